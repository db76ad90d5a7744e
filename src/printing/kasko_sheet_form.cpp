#include "printing/kasko_sheet_form.h"

#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_premium_globals.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/errors.h"
#include "platform/report/forms.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "printing/report_hooks.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "calc/form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <stdexcept>

namespace vlt::printing {

using namespace vlt::report;
using kaskoforms::cell;
using kaskoforms::inverse;

namespace {

constexpr double kWidth = 180;

struct FactorCell {
    const char* caption;
    const char* source;
};

// Three columns of the factor grid, row by row.
const FactorCell kFactors[][3] = {
    {{" Тб - базовый тариф", "LabelB"}, {" Кв - водительский стаж", "Edit4"}, {" Кз - расширение зоны покр.", "Edit15"}},
    {{" Кх - вариант страхования", "Edit2"}, {" Ке - оплата", "Edit7"}, {" Кр - ремонт на СТО дилера", "Edit16"}},
    {{" Ксс - вид страховой суммы", "Edit1"}, {" Кб - переход из другой СК", "Edit9"}, {" Кс - срок страхования", "Edit10"}},
    {{" Кк - количество водителей", "Edit3"}, {" Кфв - форма возмещения", "Edit14"}, {" Кф - франшиза", "Edit11"}},
    {{" Кп - правый руль", "Edit38"}, {" Кц - цель использования", "Edit157"}, {" Ккс - коммерч. коэффициент", "Edit156"}},
    {{" Ку - возраст доп. к управл.", "Edit13"}, {" Крф - рефрижератор", "Edit39"}, {" Кфф - \"КАСКО за полцены\"", "Edit40"}},
    {{" Кт - территория филиала", "Edit155"}, {nullptr, "Edit45"}, {" Крс - регион собственника", "Edit79"}},
    {{"Кд - КАСКО для родителей", "Edit75"}, {" Кпр - коэф. пролонгации", "Edit70"}, {" Ккв - комис. вознаграждение", "Edit76"}},
    {{" Ки - износ ТС", "Edit77"}, {" Ко - класс Кбм по ОСАГО", "Edit8"}, {" Кус - утрата тов. стоимости", "Edit30"}},
    {{" Та - амортизация / \"ЭКОНОМ\"", "Edit69"}, {" Каз - автозапуск", "Edit88"}, {nullptr, nullptr}},
};

struct ProgrammeRow {
    const char* name;
    const char* text; // empty: set by branch
    const char* marks;
};

const ProgrammeRow kProgramme[] = {
    {"RowTheft", "Угон, кража, грабеж, разбой", "+++++++"},
    {"RowOthers", "ДТП, при условии участия в ДТП иных участников, кроме Страхователя, и установления личностей всех "
                  "участников ДТП", "+++++++"},
    {"RowAccident", "Дорожно-транспортные происшествия", "-++++++"},
    {"RowFalling", "Падения на ЗТС посторонних предметов (в т.ч. снега и льда)", "-++++++"},
    {"RowRoad", "Несоответствующее (нормам, установленным компетентным государственным органом) состояние дорожного "
                "покрытия", "-++++++"},
    {"RowAnimals", "Наружные повреждения ЗТС животными", "-++++++"},
    {"RowThirdParties", "Противоправные действия третьих лиц", "-++++++"},
    {"RowFire", "Пожар, удар молнии, взрыв", "--++-++"},
    {"RowNature", "Стихийные бедствия", "--++-++"},
    {"RowGlass", "Повреждение стекол без справок компетентных органов: без ограничения числа случаев, лобовое стекло - "
                 "один случай за срок страхования; для \"СТАНДАРТ\" и \"СТАНДАРТ+\" - в пределах 2% от страховой суммы",
     "-++++++"},
    {"Row2pct", "", "-+--+--"},
    {"Row3pct", "", "--++-++"},
    {"RowCommissioner", "Выезд аварийного комиссара", "+++++++"},
    {"RowInstalment", "Возможна беспроцентная рассрочка платежа", "+++++++"},
    {"RowDynamic3", "Динамическая франшиза начиная с 3-го события, размер - 3% от СС, на 4-е событие - 4% и т.д. Франшиза "
                    "суммируется со всеми другими франшизами", "-+--+--"},
    {"RowDynamic2", "Динамическая франшиза начиная со 2-го события, размер - 2% от СС, на 3-е событие - 3% и т.д. Франшиза "
                    "суммируется со всеми другими франшизами", "---+--+"},
    {"RowOffices", "Дополнительные пункты урегулирования убытков: ул. Пробная, д. 2; ул. Тестовая, д. 5; "
                   "пр. Примерный, д. 7; ул. Учебная, д. 9", "+++++++"},
    {"RowTow", "", "+++++++"},
    {"RowStorage", "", "+++++++"},
    {"RowMandatory", "Обязательная франшиза в размере 3% от страховой суммы или             + 2% к тарифу!", "+------"},
    {"RowNoDepreciation", "Выплата по рискам «Угон» и «Ущерб ЗТС» (при полной гибели) без учета амортизационного износа",
     "----+++"},
    {"RowSchengen", "Расширение территории страхования на страны Шенгенского соглашения", "----+++"},
};

constexpr double kFeatureWidth = 117;
constexpr double kMarkWidth = 9;

double rowHeight(const QString& text)
{
    // About 90 characters of 7-point Arial to a line of the feature column.
    const int lines = std::max(1, int(std::ceil(text.size() / 88.0)));
    return lines * 2.8 + 0.9;
}

// The longest text a row may take, so the branch texts fit whatever the branch.
QString widestText(const ProgrammeRow& r)
{
    if (QLatin1String(r.name) == QLatin1String("Row2pct") || QLatin1String(r.name) == QLatin1String("Row3pct")
        || QLatin1String(r.name) == QLatin1String("RowTow") || QLatin1String(r.name) == QLatin1String("RowStorage"))
        return QString(120, QLatin1Char('x'));
    return QString::fromUtf8(r.text);
}

std::vector<Item> detailItems()
{
    std::vector<Item> items;
    auto add = [&items](Item i) { items.push_back(std::move(i)); };

    // Risk table.
    double y = 0;
    add(inverse({}, {0, y, 70, 6}, QStringLiteral(" Страховые риски"), 8));
    add(inverse({}, {70, y, 30, 6}, QStringLiteral("Страховая Сумма"), 8, Align::Center));
    add(inverse({}, {100, y, 25, 6}, QStringLiteral("Страховой Тариф"), 8, Align::Center));
    add(inverse({}, {125, y, 30, 6}, QStringLiteral("Страховая Премия"), 8, Align::Center));
    add(inverse({}, {155, y, 25, 6}, QStringLiteral("Общий взнос"), 8, Align::Center));
    const char* const risks[][2] = {{"Damage", "   Ущерб ЗТС"}, {"DamageTheft", "   Ущерб и Угон ЗТС"},
                                    {"Equipment", "   Ущерб и Хищение ДО"}, {"Accident", "   Несчастный случай"}};
    y = 6;
    for (const auto& r : risks) {
        const QString n = QLatin1String(r[0]);
        add(cell({}, {0, y, 62, 5}, QString::fromUtf8(r[1])));
        add(cell(n + QStringLiteral("Mark"), {62, y, 8, 5}, {}, 8, Align::Center, true));
        add(cell(n + QStringLiteral("Sum"), {70, y, 30, 5}, {}, 8, Align::Right));
        add(cell(n + QStringLiteral("Tariff"), {100, y, 25, 5}, {}, 8, Align::Right));
        add(cell(n + QStringLiteral("Premium"), {125, y, 30, 5}, {}, 8, Align::Right));
        y += 5;
    }
    add(cell(QStringLiteral("Total"), {155, 6, 25, 20}, {}, 9, Align::Center, true));

    // Factor grid.
    y = 28;
    for (const auto& row : kFactors) {
        for (int c = 0; c < 3; ++c) {
            const FactorCell& f = row[c];
            if (!f.source)
                continue;
            const double x = c * 60;
            const QString source = QLatin1String(f.source);
            Item cap = inverse(f.caption ? QString() : QStringLiteral("CapKsp"), {x, y, 44, 4.2},
                               f.caption ? QString::fromUtf8(f.caption) : QString(), 7);
            add(cap);
            add(cell(QStringLiteral("F_") + source, {x + 44, y, 15, 4.2}, {}, 8, Align::Center));
        }
        y += 4.6;
    }

    // Notes and the responsible person.
    y += 1;
    for (const char* n : {"NoteTariff", "NoteDiscount", "NoteProlongation"}) {
        add(label(QLatin1String(n), {0, y, kWidth, 4}, {}, Font{.pt = 8, .bold = true}));
        y += 4;
    }
    y += 1;
    add(inverse({}, {0, y, 40, 6}, QStringLiteral(" Ответственное лицо"), 8));
    add(cell({}, {42, y, 68, 6}, {}));
    add(cell({}, {112, y, 68, 6}, {}));
    y += 8;

    // Programme table.
    add(label({}, {0, y, kWidth, 5}, QStringLiteral("Страховые продукты"), Font{.pt = 10, .bold = true}, Align::Center));
    y += 5;
    add(label({}, {0, y, kWidth, 4},
              QStringLiteral("1-\"ЭКОНОМ\", 2-\"СТАНДАРТ\", 3-\"ЭЛИТА\", 4-\"ЭЛИТА-ПРОФИ\", 5-\"СТАНДАРТ+\",  6-\"ЭЛИТА+\", "
                             "7-\"ЭЛИТА-ПРОФИ+\""),
              Font{.pt = 7}, Align::Center));
    y += 4.5;
    add(inverse({}, {0, y, kFeatureWidth, 5}, QStringLiteral("Страховые риски"), 8, Align::Center));
    for (int k = 0; k < 7; ++k)
        add(inverse({}, {kFeatureWidth + k * kMarkWidth, y, kMarkWidth, 5}, QString::number(k + 1), 8, Align::Center));
    y += 5;
    for (const ProgrammeRow& r : kProgramme) {
        const double h = rowHeight(widestText(r));
        const QString n = QLatin1String(r.name);
        Item text = memo(n, {0, y, kFeatureWidth, h}, QString::fromUtf8(r.text), Font{.pt = 7});
        text.frame = Frame::box(0.15);
        text.vertical = Qt::AlignVCenter;
        add(text);
        for (int k = 0; k < 7; ++k)
            add(cell(n + QStringLiteral("_%1").arg(k + 1), {kFeatureWidth + k * kMarkWidth, y, kMarkWidth, h},
                     QString(QLatin1Char(r.marks[k])), 9, Align::Center, true));
        y += h;
    }
    return items;
}

double bottomOf(const std::vector<Item>& items)
{
    double b = 0;
    for (const Item& i : items)
        b = std::max(b, i.mm.bottom());
    return b;
}

Report layout()
{
    Report r;
    r.name = QStringLiteral("FSpbKR");
    r.title = QStringLiteral("Расчет КАСКО");
    r.margins = {5, 10, 15, 15};
    r.duplex = true;
    std::vector<Item> detail = detailItems();
    const double detailHeight = bottomOf(detail) + 1;
    r.bands = {
        Band{.kind = BandKind::PageHeader, .name = QStringLiteral("PageHeaderBand1"), .heightMm = kaskoforms::kHeaderHeightMm,
             .items = kaskoforms::headerItems(kWidth)},
        Band{.kind = BandKind::Title, .name = QStringLiteral("TitleBand1"), .heightMm = 19, .items = {
            label({}, {0, 0, kWidth, 6}, QStringLiteral("РАСЧЕТ, ПРОИЗВОДИМЫЙ СТРАХОВЩИКОМ"), Font{.pt = 11, .bold = true}, Align::Center),
            inverse({}, {0, 7, 30, 5}, QStringLiteral(" Марка, модель")),
            cell(QStringLiteral("BrandModel"), {30, 7, 80, 5}, {}),
            inverse({}, {112, 7, 30, 5}, QStringLiteral(" Год выпуска")),
            cell(QStringLiteral("Year"), {142, 7, 38, 5}, {}, 8, Align::Center),
            inverse({}, {0, 13, 30, 5}, QStringLiteral(" Группа тарифов")),
            cell(QStringLiteral("TariffGroup"), {30, 13, 20, 5}, {}, 8, Align::Center),
            inverse({}, {52, 13, 26, 5}, QStringLiteral(" Группа ПУС")),
            cell(QStringLiteral("AntiTheftGroup"), {78, 13, 32, 5}, {}, 8, Align::Center),
            inverse({}, {112, 13, 30, 5}, QStringLiteral(" Кбм по ОСАГО")),
            cell(QStringLiteral("Kbm"), {142, 13, 38, 5}, {}, 8, Align::Center)}},
        Band{.kind = BandKind::Detail, .name = QStringLiteral("DetailBand1"), .heightMm = detailHeight, .items = std::move(detail)},
    };
    attachFormHandlers(r);
    return r;
}

void setRisk(Report& r, const QString& name, const RiskRow& row)
{
    r.item(name + QStringLiteral("Mark")).text = row.mark;
    r.item(name + QStringLiteral("Sum")).text = row.sum;
    r.item(name + QStringLiteral("Tariff")).text = row.tariff;
    r.item(name + QStringLiteral("Premium")).text = row.premium;
}

void showRow(Report& r, const char* name, bool shown)
{
    const QString n = QLatin1String(name);
    for (Item* i : r.items())
        if (i->name == n || i->name.startsWith(n + QLatin1Char('_')))
            i->printed = shown;
}

} // namespace

Report& FSpbKR()
{
    static Report form = layout();
    return form;
}

void fillSheet(Report& r, const SheetFill& f)
{
    const SheetTexts s = calculationSheet(f.input);
    kaskoforms::setHeader(r, f.header);
    r.item(QStringLiteral("BrandModel")).text = f.brandModel;
    r.item(QStringLiteral("Year")).text = f.year;
    r.item(QStringLiteral("TariffGroup")).text = f.tariffGroup;
    r.item(QStringLiteral("AntiTheftGroup")).text = f.antiTheftGroup;
    r.item(QStringLiteral("Kbm")).text = f.kbm;
    setRisk(r, QStringLiteral("Damage"), s.damage);
    setRisk(r, QStringLiteral("DamageTheft"), s.damageTheft);
    setRisk(r, QStringLiteral("Equipment"), s.equipment);
    setRisk(r, QStringLiteral("Accident"), s.accident);
    r.item(QStringLiteral("Total")).text = s.total;
    for (const auto& row : kFactors)
        for (const FactorCell& c : row)
            if (c.source)
                r.item(QStringLiteral("F_") + QLatin1String(c.source)).text = f.factors.value(QLatin1String(c.source));
    r.item(QStringLiteral("CapKsp")).text = s.kspCaption;
    r.item(QStringLiteral("NoteTariff")).text = s.noteTariff;
    r.item(QStringLiteral("NoteDiscount")).text = s.noteDiscount;
    r.item(QStringLiteral("NoteProlongation")).text = s.noteProlongation;
    r.item(QStringLiteral("Row2pct")).text = s.text2;
    r.item(QStringLiteral("Row3pct")).text = s.text3;
    r.item(QStringLiteral("RowTow")).text = s.towText;
    r.item(QStringLiteral("RowStorage")).text = s.storageText;
    for (const char* n : {"RowCommissioner", "RowInstalment"})
        showRow(r, n, s.rowsA);
    for (const char* n : {"RowDynamic3", "RowDynamic2", "RowOffices", "RowMandatory", "RowSchengen"})
        showRow(r, n, s.rowsB);
    showRow(r, "RowNoDepreciation", s.rowsC);
    showRow(r, "RowTow", s.tow);
    showRow(r, "RowStorage", s.storage);
}

void PrintRasKASKO(TForm1* form)
{
    TKaskoCalcPage* c = form->kasko->calc;
    TKaskoDataPage* d = form->kasko->data;
    SheetFill f;
    f.header = kaskoforms::currentHeader();
    f.brandModel = c->DBL_Marka->currentText() + QLatin1Char(' ') + c->DBL_Model->currentText();
    f.year = c->ComboBox3->currentText();
    f.tariffGroup = c->DBEdit1->text();
    f.antiTheftGroup = c->DBEdit3->text();
    f.kbm = c->DBL_KbmKASKO->keyValue().toInt() != 0 ? c->DBL_KbmKASKO->currentText() : QStringLiteral("-");
    f.factors.insert(QStringLiteral("LabelB"), c->LabelB->text());
    for (const auto& row : kFactors)
        for (const FactorCell& cellOf : row)
            if (cellOf.source && QLatin1String(cellOf.source) != QLatin1String("LabelB"))
                if (auto* e = form->findChild<QLineEdit*>(QLatin1String(cellOf.source)))
                    f.factors.insert(QLatin1String(cellOf.source), e->text());

    SheetInput& in = f.input;
    vlt::data::Dataset* opt = DataModule20->ADOTableNastroyki;
    opt->open();
    in.branch = kaskoforms::branch();
    in.extraServices = !opt->isEmpty() && opt->asBool(QStringLiteral("Dop_Uslugi"));
    in.kItog = KItogKASKO;
    in.methodTariff = c->EditTK->text();
    in.baseTariff = c->LabelB->text();
    in.prolongation = c->CB_Priznak->currentIndex() == 1;
    in.previousSeries = d->EditOsnSerKASKO->text();
    in.previousNumber = d->EditOsnKASKO->text();
    in.previousDate = d->DBDTOsnKASKO->value();
    in.damageOnly = c->ComboBox14->currentIndex() == 1;
    in.sum = c->Edit5->text();
    in.tariff = c->LabelT->text();
    in.premium = c->LabelSpKO->text();
    in.total = c->LabelSpK->text();
    in.equipment = c->CheckBox5->isChecked();
    in.equipmentSum = c->Edit71->text();
    in.equipmentTariff = c->Edit37->text();
    vlt::data::Dataset* term = DataModule20->ADOTableSrokStrah;
    in.creditTerm = term->isActive() && !term->isEmpty() && term->asBool(QStringLiteral("Kred"));
    in.creditYears = in.creditTerm ? int(term->asInt(QStringLiteral("Let"))) : 0;
    in.accident = c->CheckBoxNSK->isChecked();
    in.accidentSum = c->DBL_KNS->currentText();
    in.accidentTariff = c->DBEditKNS->text();
    in.accidentPremium = c->LabelNSK->text();
    try {
        fillSheet(FSpbKR(), f);
    } catch (const std::invalid_argument& e) {
        throw vlt::Error(QString::fromStdString(e.what()));
    }
}

namespace {

SheetFill sample(const QString& branch, bool extra)
{
    SheetFill f;
    f.header = kaskoforms::sampleHeader(branch);
    f.brandModel = QStringLiteral("Образец Седан 1.6 (пример)");
    f.year = QStringLiteral("2024");
    f.tariffGroup = QStringLiteral("3");
    f.antiTheftGroup = QStringLiteral("2");
    f.kbm = QStringLiteral("9");
    f.factors = {{QStringLiteral("LabelB"), QStringLiteral("5,32")}, {QStringLiteral("Edit4"), QStringLiteral("1")},
                 {QStringLiteral("Edit2"), QStringLiteral("1,1")}, {QStringLiteral("Edit45"), QStringLiteral("0,95")}};
    SheetInput& in = f.input;
    in.branch = branch;
    in.extraServices = extra;
    in.kItog = 0.5;
    in.methodTariff = QStringLiteral("5,5");
    in.baseTariff = QStringLiteral("5,32");
    in.prolongation = true;
    in.previousSeries = QStringLiteral("КСП");
    in.previousNumber = QStringLiteral("00012345");
    in.previousDate = QDate(2025, 12, 29);
    in.sum = QStringLiteral("1 250 000,00");
    in.tariff = QStringLiteral("4,25");
    in.premium = QStringLiteral("53125,00");
    in.total = QStringLiteral("54125,00");
    in.equipment = true;
    in.equipmentSum = QStringLiteral("40000");
    in.equipmentTariff = QStringLiteral("2,5");
    in.accident = true;
    in.accidentSum = QStringLiteral("100 000");
    in.accidentTariff = QStringLiteral("0,5");
    in.accidentPremium = QStringLiteral("500,00");
    return f;
}

Prepared prepareSample(const QString& branch, bool extra)
{
    Report r = layout();
    fillSheet(r, sample(branch, extra));
    r.name = QStringLiteral("FSpbKR_") + branch;
    return prepare(r);
}

const FormEntry sampleSpb("FSpbKR_Spb", [] { return prepareSample(QStringLiteral("Spb"), true); });
const FormEntry sampleMsk("FSpbKR_Msk", [] { return prepareSample(QStringLiteral("Msk"), true); });
const FormEntry sampleEkb("FSpbKR_Ekb", [] { return prepareSample(QStringLiteral("Ekb"), false); });
const FormEntry sampleNN("FSpbKR_NN", [] { return prepareSample(QStringLiteral("NN"), true); });
const FormEntry sampleUfa("FSpbKR_Ufa", [] { return prepareSample(QStringLiteral("Ufa"), true); });
const FormEntry sampleSam("FSpbKR_Sam", [] { return prepareSample(QStringLiteral("Sam"), true); });

} // namespace

} // namespace vlt::printing
