#include "printing/office_documents.h"
#include "printing/kasko_application_form.h"
#include "printing/print_panel.h"
#include "printing/print_values.h"

#include "calc/frame/frame_panels.h"
#include "calc/frame/tab_state.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/office/office.h"
#include "platform/settings.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "rules/printing/kasko_documents.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/help.h"
#include "app/program.h"
#include "app/windows.h"

#include <QAction>
#include <QHash>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace vlt::printing {

namespace {

using vlt::data::Dataset;

const QString kNoWord = QStringLiteral("Не удалось вызвать WORD!");

QString mtd(const QString& file) { return help::documentPath(program::programFolder(), QStringLiteral("MTD/") + file); }

// A template of MTD filled and shown; false after the template's message or Word's.
bool wordDocument(const QString& file, const QString& missing, const Fill& values)
{
    const QString path = mtd(file);
    if (path.isEmpty()) {
        dlg::message(missing);
        return false;
    }
    if (!office::open(office::fillWord(path, values))) {
        dlg::message(kNoWord);
        return false;
    }
    return true;
}

void excelDocument(const QString& file, const QString& missing, const Fill& cells)
{
    const QString path = mtd(file);
    if (path.isEmpty()) {
        dlg::message(missing);
        return;
    }
    const QString filled = office::fillExcel(path, cells);
    if (!office::open(filled))
        throw Error(QStringLiteral("Не удалось открыть документ %1 в программе для электронных таблиц").arg(filled));
}


// The tab shows the saved contract: its number is the one of the contract row.
bool saved(TForm1* form)
{
    Dataset* t = DataModule20->ADOTableDogovorKASKO;
    return t->isActive() && !t->isEmpty() && t->asString(QStringLiteral("Num")) == form->kasko->data->EditNumKASKO->text();
}

DocumentState state(TForm1* form)
{
    TKaskoCalcPage* c = form->kasko->calc;
    TKaskoDataPage* d = form->kasko->data;
    DocumentState s;
    s.number = d->EditNumKASKO->text();
    s.saved = saved(form);
    Dataset* sub = subdivisionRow();
    s.branch = sub->isEmpty() ? QString() : sub->asString(QStringLiteral("MFil"));
    s.halfPrice = c->CheckBox29->isChecked();
    s.changeableSum = c->CheckBox9->isChecked();
    s.cashless = d->CB_KassaKASKO->isChecked();
    return s;
}

bool refused(const QString& refusal)
{
    if (refusal.isEmpty())
        return false;
    dlg::message(refusal);
    return true;
}

// The print query on the contract row the tab shows.
Dataset* contractQuery()
{
    Dataset* q = DataModule20->ADOQueryKASKO;
    q->close();
    q->setParam(QStringLiteral("pDS_Kod"), DataModule20->ADOTableDogovorKASKO->value(QStringLiteral("Kod")));
    q->open();
    if (q->isEmpty())
        throw Error(QStringLiteral("Договор КАСКО не найден в БД"));
    return q;
}

Policyholder holderOf(Dataset* q)
{
    auto t1 = [q](const char* column) { return q->asString(QStringLiteral("t1_") + QLatin1String(column)); };
    Policyholder p;
    p.kind = int(q->asInt(QStringLiteral("t1_TipKontragenta")));
    p.fio = t1("FIO");
    p.inn = t1("INN");
    p.ulFio = t1("ULFIO");
    p.ulDocum = t1("ULDocum");
    p.index = t1("IndexR");
    p.town = t1("NasPunktR");
    p.street = t1("StreetR");
    p.house = t1("DomR");
    p.block = t1("KorpusR");
    p.flat = t1("KvartiraR");
    p.passportSeries = t1("SeriyaP");
    p.passportNumber = t1("NomerP");
    return p;
}

Subdivision subdivisionOf(Dataset* q)
{
    auto f = [q](const char* column) { return q->isEmpty() ? QString() : q->asString(QLatin1String(column)); };
    Subdivision s;
    s.branch = f("MFil");
    s.town = f("Gorod");
    s.director = f("Director");
    s.directorGenitive = f("DirectorR");
    s.powerOfAttorney = f("Dover");
    s.address = f("AdressO");
    s.phone = f("TelO");
    s.inn = f("INN");
    s.kpp = f("KPP");
    s.ogrn = f("OGRN");
    return s;
}

} // namespace

void PrintPrVZR()
{
    help::openProgramDocument(QStringLiteral("MTD/VZRUsl.doc"), QStringLiteral("Не обнаружен файл Правил страхования ВЗР!"));
}

namespace {

QHash<int, std::function<void()>>& applicationPrinters()
{
    static QHash<int, std::function<void()>> p;
    return p;
}

} // namespace

void setApplicationPrinter(int tab, std::function<void()> print)
{
    if (print)
        applicationPrinters().insert(tab, std::move(print));
    else
        applicationPrinters().remove(tab);
}

void M_ZClick(TForm1* form)
{
    hidePrintPanel();
    const auto it = applicationPrinters().constFind(form->PageControl1->currentIndex());
    if (it != applicationPrinters().constEnd())
        (*it)();
}

void M_PRFBClick(TForm1* form)
{
    hidePrintPanel();
    help::openProgramDocument(QStringLiteral("MTD/NSPravKASKO.doc"),
                                  QStringLiteral("Не обнаружен файл выписки из правил добровольного страхования от несчастных "
                                     "случаев и болезней!"));
}

void ImageDS50Click(TForm1* form)
{
    if (refused(halfPriceRefusal(state(form))))
        return;
    TKaskoDataPage* d = form->kasko->data;
    HalfPriceInput in;
    in.series = d->EditSerKASKO->text();
    in.number = d->EditNumKASKO->text();
    in.issued = d->DBDateTimeKASKODate->value();
    in.today = clk::today();
    in.deductible = form->kasko->calc->Label39->text();
    in.deductibleAmount = amountOf(in.deductible);
    in.holder = holderOf(contractQuery());
    in.subdivision = subdivisionOf(subdivisionRow());
    wordDocument(QStringLiteral("DopsKASKO50.doc"),
                 QStringLiteral("Не обнаружен шаблон дополнительного соглашения к договору страхования КАСКО!"),
                 halfPriceAgreement(in));
}

void PrintDSISS(TForm1* form)
{
    if (refused(changeableSumRefusal(state(form))))
        return;
    Dataset* q = contractQuery();
    excelDocument(QStringLiteral("DopsKASKOISS.xls"), QStringLiteral("Не обнаружен шаблон дополнительного соглашения!"),
                  changeableSumAgreement(form->kasko->data->EditNumKASKO->text(), q->asString(QStringLiteral("t1_FIO")),
                                         form->kasko->calc->Edit5->text()));
}

void M_DClick(TForm1* form)
{
    hidePrintPanel();
    if (refused(contractRefusal(state(form))))
        return;
    TKaskoDataPage* d = form->kasko->data;
    ContractInput in;
    in.series = d->EditSerKASKO->text();
    in.number = d->EditNumKASKO->text();
    in.today = clk::today();
    in.holder = holderOf(contractQuery());
    in.subdivision = subdivisionOf(subdivisionRow());
    in.insurer.branchNameOpening = settings::load(ProgPath).branchNameOpening;
    wordDocument(QStringLiteral("DogovorKASKO.doc"), QStringLiteral("Не обнаружен шаблон договора страхования КАСКО!"),
                 kaskoContract(in));
}

void M_ScClick(TForm1* form)
{
    hidePrintPanel();
    if (form->PageControl1->currentIndex() != 0)
        return;
    // The first instalment must be current before the invoice takes it.
    form->kasko->calc->RassKASKO();
    if (refused(invoiceRefusal(state(form))))
        return;
    TKaskoDataPage* d = form->kasko->data;
    InvoiceInput in;
    in.today = clk::today();
    in.fio = contractQuery()->asString(QStringLiteral("t1_FIO"));
    in.series = d->EditSerKASKO->text();
    in.number = d->EditNumKASKO->text();
    in.firstInstalment = d->Edit81->text();
    in.firstInstalmentAmount = amountOf(in.firstInstalment);
    excelDocument(QStringLiteral("Schet.xls"), QStringLiteral("Не обнаружен шаблон счета на оплату!"), invoice(in));
}

bool DopsKASKOMBBR(TForm1* form)
{
    TKaskoDataPage* d = form->kasko->data;
    BankAgreementInput in;
    in.series = d->EditSerKASKO->text();
    in.number = d->EditNumKASKO->text();
    in.issued = d->DBDateTimeKASKODate->value();
    in.today = clk::today();
    in.holder = holderOf(contractQuery());
    in.subdivision = subdivisionOf(subdivisionRow());
    return wordDocument(QStringLiteral("DopsKASKOMBBR.doc"),
                        QStringLiteral("Не обнаружен шаблон дополнительного соглашения к договору страхования КАСКО!"),
                        bankAgreement(in));
}

void wireOfficeDocuments(TForm1* form)
{
    const char* const kWired = "vltOfficeDocumentsWired";
    if (form->property(kWired).toBool())
        return;
    form->setProperty(kWired, true);

    auto onPicture = [form](vlt::widgets::ImageButton* picture, std::function<void()> handler) {
        QObject::connect(picture, &vlt::widgets::ImageButton::clicked, form, vlt::guarded([handler] { handler(); }));
    };

    // The print panel's links and the print menu's items run these through the panel.
    if (QAction* a = form->menu[QStringLiteral("M_VZR_Usl")])
        QObject::connect(a, &QAction::triggered, form, vlt::guarded([](bool) { PrintPrVZR(); }));
    setApplicationPrinter(calc::VZR, [] { PrintPrVZR(); });
    setDocumentHandler(Document::RulesExtract, [form] { M_PRFBClick(form); });
    setDocumentHandler(Document::Contract, [form] { M_DClick(form); });
    setDocumentHandler(Document::Invoice, [form] { M_ScClick(form); });
    onPicture(form->kasko->calc->ImageDS50, [form] { ImageDS50Click(form); });
    onPicture(form->kasko->calc->DSISS, [form] { PrintDSISS(form); });
}

} // namespace vlt::printing
