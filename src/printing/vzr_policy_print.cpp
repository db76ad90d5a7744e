#include "printing/vzr_policy_print.h"

#include "calc/frame/frame_panels.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/report/preview.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "printing/form_spb_vp.h"
#include "printing/form_vzr_band.h"
#include "printing/form_fill.h"
#include "printing/policy_print.h"
#include "rules/printing/form_offsets.h"
#include "rules/printing/vzr_policy.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/help.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

namespace vlt::printing {

namespace {

using vlt::data::Dataset;

QString field(Dataset* d, const char* name)
{
    return d->isEmpty() ? QString() : d->asString(QLatin1String(name));
}

VzrPolicyInput inputOf(TForm1* form)
{
    TVzrTab* t = form->vzr;
    Dataset* contract = DataModule20->ADOTableDogovorVZR;
    Dataset* q = DataModule20->ADOQueryVZR;
    q->close();
    q->setParam(QStringLiteral("pDS_Kod"), contract->value(QStringLiteral("Kod")));
    q->open();
    if (q->isEmpty())
        throw Error(QStringLiteral("Договор ВЗР не найден в БД"));
    // The subdivision is read afresh for every print, as the print queries are.
    Dataset* sub = DataModule20->ADOQueryNastroyki;
    sub->close();
    sub->open();
    VzrPolicyInput in;
    in.number = t->EditNumVZR->text();
    in.version = field(sub, "Version");
    in.createdText = contract->text(QStringLiteral("CDate"));
    in.today = clk::today();
    in.from = t->DBDateTimeVZRs->value();
    in.to = t->DBDateTimeVZRpo->value();
    in.issued = t->DBDateTimeVZRDate->value();
    in.days = t->Edit131->text();
    in.territory = t->DBL_VZR->shownText();
    in.currency = t->DBL_Val->shownText();
    in.variant = t->RadioGroup13->itemIndex();
    in.personsCount = t->Edit136->text();
    for (int row = 1; row <= 4; ++row)
        in.persons[size_t(row - 1)] = {t->StringGridVZR->cell(0, row), t->StringGridVZR->cell(1, row),
                                       t->StringGridVZR->cell(6, row)};
    Dataset* sums = DataModule20->ADOTableVZRSS;
    const bool sumChosen = t->DBL_VZRSS->keyValue().isValid() && t->DBL_VZRSS->keyValue().toInt() >= 0 && !sums->isEmpty();
    in.a = {t->CheckBox24->isChecked(), sumChosen ? text::general(sums->asDouble(QStringLiteral("SSum"))) : QString(),
            t->Edit134->text()};
    in.kindA = t->ComboBox18->currentIndex();
    in.b = {t->CheckBox14->isChecked(), t->Edit135->text(), t->Edit140->text()};
    in.c = {t->CheckBox17->isChecked(), t->Edit121->text(), t->Edit144->text()};
    in.d = {t->CheckBox18->isChecked(), QString(), t->Edit145->text()};
    in.e = {t->CheckBox19->isChecked(), t->ComboBox1->currentText(), t->Edit80->text()};
    in.total = contract->asDouble(QStringLiteral("StrahPrem"));
    in.special = t->Edit27->text();
    in.fio = field(q, "FIO");
    in.birth = q->text(QStringLiteral("DataR"));
    in.town = field(q, "NasPunktR");
    in.passportSeries = field(q, "SeriyaP");
    in.passportNumber = field(q, "NomerP");
    in.mobile = field(q, "TelMob");
    in.representative = field(sub, "Predstav");
    in.address = field(sub, "AdressO");
    in.agentName = field(sub, "Mail");
    in.powerOfAttorney = field(sub, "Dover");
    in.branch = field(sub, "MFil");
    in.filial = field(sub, "Filial").toInt();
    in.freeCallPhone = vzrFreeCallPhone();
    return in;
}

// A ticked programme's amount that is not a number ends the print with its message.
template <class F>
ItemFills filled(F rule)
{
    try {
        return rule();
    } catch (const std::invalid_argument& e) {
        throw Error(QString::fromStdString(e.what()));
    }
}

void groupList(TForm1* form)
{
    if (form->vzr->RadioGroup13->itemIndex() != 2)
        return;
    if (dlg::yesNo(QStringLiteral("Внимание, для группового полиса необходимо заполнить список застрахованных!\r\n"
                                  "Открыть файл списка?")))
        help::openProgramDocument(QStringLiteral("MTD/VZRSpis.doc"), QStringLiteral("Не обнаружен файл списка застрахованных!"));
}

} // namespace

void printVzrPolicy(TForm1* form)
{
    form->vzr->GridVZR();
    groupList(form);
    Dataset* settings = DataModule20->ADOTableNastroyki;
    settings->open();
    const VzrPolicyInput in = inputOf(form);
    const std::optional<VzrFormChoice> choice = vzrFormChoice(in.filial, in.number, settings->asBool(QStringLiteral("BSO")),
                                                              settings->asBool(QStringLiteral("PR6")));
    if (!choice)
        throw Error(QStringLiteral("\"%1\" не является целым числом").arg(in.number));

    if (choice->form == VzrForm::SpbVP) {
        report::Report r = layoutFSpbVP(formOffsets().FSpbVP);
        fillFSpbVP(r, filled([&] { return vzrSpbVP(in); }));
        report::preview(r);
    } else {
        const int offset = choice->form == VzrForm::SamVP ? formOffsets().FSamVP : 0;
        report::Report r = layoutVzrBand(choice->form, offset);
        applyFill(r, filled([&] { return vzrPolicyBand(choice->form, in); }));
        report::preview(r);
    }
    if (choice->declarations) {
        report::Report d = layoutFSamVPE1();
        applyFill(d, vzrDeclarations(in));
        report::preview(d);
    }
}

void linkFormSamples(); // form_samples.cpp: keeps its registrations in the program

void wireVzrPolicy()
{
    linkFormSamples();
    setPolicyPrinter(3, [] { printVzrPolicy(Form1); });
}

} // namespace vlt::printing
