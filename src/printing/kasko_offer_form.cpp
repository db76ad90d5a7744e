#include "printing/kasko_offer_form.h"

#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/tab_state.h"
#include "platform/data/filter.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "platform/shell.h"
#include "platform/report/forms.h"
#include "platform/report/preview.h"
#include "platform/widgets/db_lookup_combo.h"
#include "printing/kasko_sheet_form.h"
#include "printing/print_panel.h"
#include "printing/report_hooks.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/help.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vlt::printing {

using namespace vlt::report;
using kaskoforms::cell;
using kaskoforms::inverse;

namespace {

constexpr double kWidth = 180;

struct BlockPlace {
    OfferBlock block;
    const char* suffix;
    const char* caption;
    int column, row;
};

const BlockPlace kPlaces[] = {
    {Elita, "El", "\"ЭЛИТА\"", 0, 0},
    {StandartPlus, "StP", "СТАНДАРТ+", 0, 1},
    {Standart, "St", "\"СТАНДАРТ\"", 0, 2},
    {HalfPrice, "Half", "КАСКО за полцены", 0, 3},
    {ElitaPlus, "ElP", "\"ЭЛИТА+\"", 1, 0},
    {ElitaProfiPlus, "ElPrP", "\"ЭЛИТА - ПРОФИ+\"", 1, 1},
    {ElitaProfi, "ElPr", "\"ЭЛИТА - ПРОФИ\"", 1, 2},
    {Econom, "Ek", "\"ЭКОНОМ\"", 1, 3},
};

constexpr double kBlockHeight = 27;
constexpr double kColumnWidth = 88;
constexpr double kName = 28, kFran = 30, kPrem = 30;

std::vector<Item> detailItems()
{
    std::vector<Item> items;
    auto add = [&items](Item i) { items.push_back(std::move(i)); };
    add(memo(QStringLiteral("Intro"), {0, 1, kWidth, 9}, {}, Font{.pt = 9}));
    double y = 11;
    const char* const lines[][2] = {{" Марка/модель ТС", "Vehicle"}, {" Год выпуска", "Year"}, {" Страховая Сумма, руб.", "Sum"}};
    for (const auto& l : lines) {
        add(inverse({}, {0, y, 45, 5}, QString::fromUtf8(l[0])));
        add(cell(QLatin1String(l[1]), {45, y, 135, 5}, {}, 9, Align::Left, true));
        y += 5.5;
    }
    y += 2;
    for (int col = 0; col < 2; ++col) {
        const double x = col * (kColumnWidth + 4);
        add(inverse({}, {x, y, kName, 5}, QStringLiteral("Вариант"), 8, Align::Center));
        add(inverse({}, {x + kName, y, kFran, 5}, QStringLiteral("Франшиза, руб."), 8, Align::Center));
        add(inverse({}, {x + kName + kFran, y, kPrem, 5}, QStringLiteral("Страх. премия, руб."), 8, Align::Center));
    }
    const double top = y + 5.5;
    for (const BlockPlace& p : kPlaces) {
        const double x = p.column * (kColumnWidth + 4);
        const double by = top + p.row * kBlockHeight;
        const QString s = QLatin1String(p.suffix);
        add(cell(QStringLiteral("Var") + s, {x, by, kName, 6}, QString::fromUtf8(p.caption), 8, Align::Center, true));
        add(cell(QStringLiteral("Fran") + s, {x + kName, by, kFran, 6}, {}, 9, Align::Center, true));
        add(cell(QStringLiteral("Prem") + s, {x + kName + kFran, by, kPrem, 6}, {}, 9, Align::Center, true));
        if (p.block == HalfPrice)
            continue;
        add(label({}, {x, by + 7, kName, 4}, QStringLiteral("Тариф, %"), Font{.pt = 7}, Align::Center));
        add(label(QStringLiteral("Tar") + s, {x, by + 11, kName, 5}, {}, Font{.pt = 9, .bold = true}, Align::Center));
        add(memo(QStringLiteral("FranList") + s, {x + kName, by + 6.5, kFran, 19.5}, {}, Font{.pt = 7}, Align::Right));
        add(memo(QStringLiteral("PremList") + s, {x + kName + kFran, by + 6.5, kPrem, 19.5}, {}, Font{.pt = 7}, Align::Right));
    }
    y = top + 4 * kBlockHeight + 1;
    add(inverse({}, {0, y, kWidth, 5}, QStringLiteral("Требования по противоугонным системам"), 8, Align::Center));
    y += 5.5;
    add(memo(QStringLiteral("AntiTheft1"), {0, y, 88, 70}, {}, Font{.pt = 6.5}));
    add(memo(QStringLiteral("AntiTheft2"), {92, y, 88, 70}, {}, Font{.pt = 6.5}));
    y += 71;
    add(kaskoforms::boxMemo(QStringLiteral("Summary"), {0, y, kWidth, 12}, {}, 8.5));
    y += 13;
    add(label({}, {0, y, kWidth, 5}, QStringLiteral("Будем рады видеть Вас в числе наших клиентов!"), Font{.pt = 9, .bold = true},
              Align::Center));
    y += 6;
    add(label(QStringLiteral("Signature"), {0, y, 120, 4.5}, {}, Font{.pt = 9}));
    add(label(QStringLiteral("Phone"), {120, y, 60, 4.5}, {}, Font{.pt = 9}, Align::Right));
    return items;
}

Report layout()
{
    Report r;
    r.name = QStringLiteral("FSpbKK");
    r.title = QStringLiteral("Коммерческое предложение КАСКО");
    r.margins = {5, 5, 15, 15};
    r.duplex = true;
    std::vector<Item> detail = detailItems();
    double bottom = 0;
    for (const Item& i : detail)
        bottom = std::max(bottom, i.mm.bottom());
    r.bands = {
        Band{.kind = BandKind::PageHeader, .name = QStringLiteral("PageHeaderBand1"), .heightMm = kaskoforms::kHeaderHeightMm,
             .items = kaskoforms::headerItems(kWidth)},
        Band{.kind = BandKind::Detail, .name = QStringLiteral("DetailBand1"), .heightMm = bottom + 1, .items = std::move(detail)},
    };
    attachFormHandlers(r);
    return r;
}

} // namespace

Report& FSpbKK()
{
    static Report form = layout();
    return form;
}

void fillOffer(Report& r, const OfferFill& f)
{
    kaskoforms::setHeader(r, f.header);
    r.item(QStringLiteral("Intro")).text = QStringLiteral("Мы подготовили расчет страховой премии по страхованию Вашего ТС по риску ")
        + f.risk + QStringLiteral(" на ") + f.term + QStringLiteral(".");
    r.item(QStringLiteral("Vehicle")).text = f.brand + QStringLiteral("   ") + f.model;
    r.item(QStringLiteral("Year")).text = f.year;
    r.item(QStringLiteral("Sum")).text = f.sum;
    const OfferTexts t = commercialOffer(f.input);
    for (const BlockPlace& p : kPlaces) {
        const QString s = QLatin1String(p.suffix);
        const OfferCell& c = t.blocks[p.block];
        r.item(QStringLiteral("Fran") + s).text = c.deductible;
        r.item(QStringLiteral("Prem") + s).text = c.premium;
        if (p.block == HalfPrice)
            continue;
        r.item(QStringLiteral("Tar") + s).text = c.tariff;
        r.item(QStringLiteral("FranList") + s).text = c.deductibleLines.join(QLatin1Char('\n'));
        r.item(QStringLiteral("PremList") + s).text = c.premiumLines.join(QLatin1Char('\n'));
    }
    r.item(QStringLiteral("AntiTheft1")).text = t.antiTheft1.join(QLatin1Char('\n'));
    r.item(QStringLiteral("AntiTheft2")).text = t.antiTheft2.join(QLatin1Char('\n'));
    r.item(QStringLiteral("Summary")).text = t.summary.join(QLatin1Char('\n'));
    r.item(QStringLiteral("Signature")).text = QStringLiteral("С Уважением, ") + f.representative;
    r.item(QStringLiteral("Phone")).text = QStringLiteral("тел: ") + f.phone;
}

namespace {

using vlt::data::Dataset;

double numberOf(const QString& shown)
{
    QString t = shown;
    t.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QStringLiteral("руб."));
    const auto p = vlt::text::parseNumber(t);
    if (!p.ok())
        throw vlt::Error(QStringLiteral("\"%1\" не является числом").arg(shown));
    return p.value;
}

QList<DeductibleRow> deductibleRows(const QString& where, const QString& branch, const QVariant& band, bool spb)
{
    Dataset* q = DataModule20->ADOQueryFran;
    q->close();
    q->setSql((spb ? QStringLiteral("SELECT Kod, Kf, PrF FROM NFran\n") : QStringLiteral("SELECT Kod, Kf, Fran FROM NFran\n")) + where);
    q->setParam(QStringLiteral("p_Fil"), branch);
    if (band.isValid())
        q->setParam(QStringLiteral("p_gp"), band);
    q->open();
    QList<DeductibleRow> rows;
    for (q->first(); !q->eof(); q->next())
        rows << DeductibleRow{q->asDouble(QStringLiteral("Kf")), spb ? q->asDouble(QStringLiteral("PrF")) : 0,
                              spb ? 0 : q->asDouble(QStringLiteral("Fran"))};
    return rows;
}

QMap<int, double> variantFactors(const QString& branch)
{
    Dataset* q = DataModule20->ADOQueryVarStrah;
    q->close();
    q->setSql(QStringLiteral("SELECT Kod, Kh FROM VarStrah\nWHERE MFil=:pFil;"));
    q->setParam(QStringLiteral("pFil"), branch);
    q->open();
    QMap<int, double> kh;
    for (int key : {5, 3, 6, 1, 4, 0}) {
        q->setFilter(vlt::data::Filter::eq(QStringLiteral("Kod"), key));
        if (!q->isEmpty())
            kh.insert(key, q->asDouble(QStringLiteral("Kh")));
    }
    return kh;
}

double currentK(Dataset* t)
{
    return t->isActive() && !t->isEmpty() ? t->asDouble(QStringLiteral("K")) : 0;
}

OfferFill readTab(TForm1* form)
{
    TKaskoCalcPage* c = form->kasko->calc;
    OfferFill f;
    f.header = kaskoforms::currentHeader();
    f.risk = c->ComboBox14->currentText();
    f.term = c->DBL_SrokStrah->currentText();
    f.brand = c->DBL_Marka->currentText();
    f.model = c->DBL_Model->currentText();
    f.year = c->ComboBox3->currentText();

    OfferInput& in = f.input;
    in.sum = numberOf(c->Edit5->text());
    f.sum = vlt::text::grouped(in.sum);
    Dataset* sub = DataModule20->ADOQueryNastroyki;
    sub->open();
    Dataset* opt = DataModule20->ADOTableNastroyki;
    opt->open();
    in.branch = kaskoforms::branch();
    f.representative = sub->isEmpty() ? QString() : sub->text(QStringLiteral("Predstav"));
    f.phone = opt->isEmpty() ? QString() : opt->text(QStringLiteral("Phone"));
    in.mspo = sub->isEmpty() ? 0 : sub->asDouble(QStringLiteral("mspo"));
    in.mspi = sub->isEmpty() ? 0 : sub->asDouble(QStringLiteral("mspi"));
    in.kff = sub->isEmpty() ? 0 : sub->asDouble(QStringLiteral("Kff"));

    for (const char* e : {"Edit155", "Edit1", "Edit77", "Edit14", "Edit9", "Edit15", "Edit3", "Edit38", "Edit10", "Edit157",
                          "Edit7", "Edit39", "Edit45", "Edit75", "Edit16", "Edit79", "Edit8", "Edit30", "Edit88", "Edit70",
                          "Edit76", "Edit156", "Edit4", "Edit13", "Edit69"})
        if (auto* edit = form->findChild<QLineEdit*>(QLatin1String(e)))
            in.factors.insert(QLatin1String(e), numberOf(edit->text()));
    in.kprTicked = c->CheckBox45->isChecked();
    in.kkvTicked = c->CheckBox47->isChecked();
    in.kksTicked = c->CheckBox20->isChecked();
    in.baseTariff = numberOf(c->LabelB->text());
    in.noDeductibleTotal = c->CheckBox44->isChecked();
    in.chosenVariant = c->DBL_VarStrah->keyValue().toInt();
    in.chosenVariantText = c->DBL_VarStrah->currentText();
    in.accidentPremium = c->CheckBoxNSK->isChecked() ? numberOf(c->LabelNSK->text()) : 0;
    in.mandatoryDeductible = c->Label39->text();
    in.optionalDeductible = c->Label35->text();
    in.halfPrice = c->CheckBox29->isChecked();
    in.repairOutsideDealer = c->CheckBox10->isChecked();
    in.domestic = c->ComboBox16->currentIndex() == 0;
    in.experienceCondition = c->ComboBox17->currentText();
    in.ageCondition = c->ComboBox23->currentText();
    in.experienceK = currentK(DataModule20->ADOTableStaz);
    in.ageK = currentK(DataModule20->ADOTableAge);
    in.finalTariff = c->LabelT->text();
    in.premiumShown = c->Label9->text();
    in.antiTheft = c->Memo1->toPlainText().split(QLatin1Char('\n'));
    if (c->Memo1->toPlainText().isEmpty())
        in.antiTheft.clear();
    in.valueBand = c->GrStoim;
    in.kh = variantFactors(in.branch);
    if (in.branch == QLatin1String("Spb")) {
        in.spbRows3 = deductibleRows(QStringLiteral("WHERE VidTS=3 and MFil=:p_Fil order by Kod;"), in.branch, {}, true);
        in.spbRows1 = deductibleRows(QStringLiteral("WHERE VidTS=1 and MFil=:p_Fil order by Kod;"), in.branch, {}, true);
    } else {
        in.bandRows = deductibleRows(QStringLiteral("WHERE VidTS=0 and GP=:p_gp and MFil=:p_Fil order by Kod;"), in.branch,
                                     QString::number(deductibleBand(in.valueBand)), false);
    }
    return f;
}

void openEnclosure(TForm1* form)
{
    const bool legalEntity = form->kasko->calc->ComboBox11->currentIndex() == 2;
    const QString path = vlt::help::documentPath(ProgPath, legalEntity ? QStringLiteral("MTD/KASKO_UL.doc")
                                                                           : QStringLiteral("MTD/KASKO_FL.doc"));
    if (!path.isEmpty())
        vlt::shell::openFile(path);
}

} // namespace

void M_KClick(TForm1* form)
{
    TKaskoCalcPage* c = form->kasko->calc;
    Dataset* term = DataModule20->ADOTableSrokStrah;
    const bool credit = term->isActive() && !term->isEmpty() && term->asBool(QStringLiteral("Kred"));
    const QString refusal = offerRefusal(credit, c->CB_VarProl->currentText());
    if (!refusal.isEmpty()) {
        vlt::dlg::message(refusal);
        return;
    }
    hidePrintPanel();
    if (!PrOpen.KASKO)
        c->RaschetKASKO();
    fillOffer(FSpbKK(), readTab(form));
    DataModule20->ADOQueryVarStrah->setFilter(vlt::data::Filter::eq(QStringLiteral("Kod"), 0));
    PrintRasKASKO(form);
    kaskoforms::previewPages(FSpbKK(), FSpbKR());
    openEnclosure(form);
}

namespace {

OfferFill sample(const QString& branch)
{
    OfferFill f;
    f.header = kaskoforms::sampleHeader(branch);
    f.risk = QStringLiteral("КАСКО");
    f.term = QStringLiteral("1 год");
    f.brand = QStringLiteral("Образец");
    f.model = QStringLiteral("Седан 1.6");
    f.year = QStringLiteral("2024");
    f.sum = QStringLiteral("1 250 000,00");
    f.representative = QStringLiteral("Иванова Мария Петровна");
    f.phone = QStringLiteral("(812) 000-00-00");
    OfferInput& in = f.input;
    in.branch = branch;
    in.baseTariff = 5.32;
    in.sum = 1250000;
    in.factors = {{QStringLiteral("Edit16"), 1}, {QStringLiteral("Edit4"), 1.05}, {QStringLiteral("Edit69"), 0.5}};
    in.kh = {{0, 0.6}, {1, 1}, {3, 1.05}, {4, 1.1}, {5, 1.25}, {6, 1.2}};
    in.accidentPremium = 500;
    in.mandatoryDeductible = QStringLiteral("15000,00");
    in.chosenVariant = 2;
    in.chosenVariantText = QStringLiteral("ЭЛИТА");
    in.kff = 0.5;
    in.experienceK = 1;
    in.ageK = 1;
    in.mspo = 15000;
    in.finalTariff = QStringLiteral("5,59");
    in.premiumShown = QStringLiteral("70 375,00 руб.");
    for (int i = 1; i <= 30; ++i)
        in.antiTheft << QStringLiteral("%1. Требование к противоугонной системе группы %2").arg(i).arg(1 + i % 4);
    const QList<DeductibleRow> spb{{0.92, 0.01, 0}, {0.87, 0.02, 0}, {0.8, 0.03, 0}, {0.75, 0.04, 0}, {0.7, 0.05, 0}, {0.65, 0.06, 0}};
    in.spbRows3 = spb;
    in.spbRows1 = spb;
    in.bandRows = {{0.97, 0, 40000}, {0.92, 0, 80000}, {0.9, 0, 100000}};
    return f;
}

Prepared prepareSample(const QString& branch)
{
    Report r = layout();
    fillOffer(r, sample(branch));
    r.name = QStringLiteral("FSpbKK_") + branch;
    return prepare(r);
}

const FormEntry sampleSpb("FSpbKK_Spb", [] { return prepareSample(QStringLiteral("Spb")); });
const FormEntry sampleNN("FSpbKK_NN", [] { return prepareSample(QStringLiteral("NN")); });
const FormEntry sampleMsk("FSpbKK_Msk", [] { return prepareSample(QStringLiteral("Msk")); });

} // namespace

} // namespace vlt::printing
