// The KASKO tab's policy: the version rule, the form of the branch, the creditor bank's and
// the changeable sum's agreements, the preview and, in subdivision 1, the inspection referral.
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/report/preview.h"
#include "platform/settings.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "printing/kasko_policy_form.h"
#include "printing/office_documents.h"
#include "printing/policy_print.h"
#include "printing/print_values.h"
#include "rules/printing/form_offsets.h"
#include "rules/printing/policy_checks.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vlt::printing {

namespace {

using vlt::data::Dataset;

PolicyPerson personOf(Dataset* q, const QString& alias)
{
    auto f = [q, &alias](const char* column) { return q->text(alias + QLatin1Char('_') + QLatin1String(column)); };
    PolicyPerson p;
    p.fio = f("FIO");
    p.kind = int(q->asInt(alias + QStringLiteral("_TipKontragenta")));
    p.inn = f("INN");
    p.series = f("SeriyaP");
    p.number = f("NomerP");
    p.issuedBy = f("VidanP");
    p.issuedOn = f("DataVP");
    p.index = f("IndexR");
    p.town = f("NasPunktR");
    p.street = f("StreetR");
    p.house = f("DomR");
    p.block = f("KorpusR");
    p.flat = f("KvartiraR");
    p.phone = f("TelMob");
    p.addressMatches = q->asBool(alias + QStringLiteral("_CheckAdr"));
    return p;
}

QStringList lines(const QPlainTextEdit* m)
{
    const QString t = m->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

int keyOf(const vlt::widgets::DBLookupCombo* l) { return l->keyValue().toInt(); }

KaskoPolicyInput inputOf(TForm1* form, Dataset* q, bool spb)
{
    TKaskoCalcPage* c = form->kasko->calc;
    TKaskoDataPage* d = form->kasko->data;
    Dataset* settings = settingsRow();
    KaskoPolicyInput in;
    in.spb = spb;
    in.filial = int(settings->asInt(QStringLiteral("Filial")));
    in.printSigners = settings->asBool(QStringLiteral("PR2"));
    in.number = d->EditNumKASKO->text();
    in.series = d->EditSerKASKO->text();
    in.version = subdivisionText("Version");
    in.created = contractTable(0)->asDateTime(QStringLiteral("CDate"));
    in.today = clk::today();
    in.issueTime = d->MaskEdit3->text();
    in.issued = d->DBDateTimeKASKODate->value();
    in.from = d->DBDateTimeKASKOs->value();
    in.to = d->DBDateTimeKASKOpo->value();
    in.sign = c->CB_Priznak->currentIndex();
    in.holder = personOf(q, QStringLiteral("t1"));
    in.beneficiary = personOf(q, QStringLiteral("t2"));
    in.bank = keyOf(d->DBL_Banks);
    if (Dataset* banks = d->DBL_Banks->listSource(); banks && banks->isActive() && !banks->isEmpty()) {
        in.bankWording = banks->asString(QStringLiteral("Vig"));
        in.bankCondition = banks->asString(QStringLiteral("OsUs1"));
    }
    in.vehicle = q->text(QStringLiteral("TS"));
    in.plate = q->text(QStringLiteral("RegZnak"));
    in.year = q->text(QStringLiteral("GodV"));
    in.vin = q->text(QStringLiteral("VIN"));
    in.ptsSeries = q->text(QStringLiteral("PTS_S"));
    in.ptsNumber = q->text(QStringLiteral("PTS_N"));
    in.certSeries = q->text(QStringLiteral("Svid_S"));
    in.certNumber = q->text(QStringLiteral("Svid_N"));

    in.equipment = c->CheckBox5->isChecked();
    in.equipmentText = d->Edit60->text();
    if (in.equipment) {
        in.equipmentSum = amountOf(c->Edit71->text());
        in.equipmentTariff = c->Edit37->text();
        in.equipmentPremium = amountOf(c->LabelDO->text());
    }
    for (int row = 1; row <= 5; ++row) {
        auto* g = d->StringGridKASKO;
        PolicyDriver& dr = in.drivers[size_t(row - 1)];
        dr.fio = g->cell(TKaskoDataPage::ColFio, row);
        dr.experienceFrom = g->cell(TKaskoDataPage::ColDataStaz, row);
        dr.licence = g->cell(TKaskoDataPage::ColLicence, row);
        dr.birth = g->cell(TKaskoDataPage::ColDataR, row);
        dr.kbm = g->cell(TKaskoDataPage::ColKlass, row);
    }
    in.risk = c->ComboBox14->currentIndex();
    in.changeableSum = c->CheckBox9->isChecked();
    if (!(spb && in.changeableSum))
        in.vehicleValue = amountOf(c->Edit5->text());
    in.tariff = c->LabelT->text();
    in.vehiclePremium = amountOf(c->LabelSpKO->text());
    in.accident = c->CheckBoxNSK->isChecked();
    if (in.accident) {
        in.accidentLimit = c->DBL_KNS->shownText();
        in.accidentTariff = c->DBEditKNS->text();
        in.accidentPremium = amountOf(c->LabelNSK->text());
    }
    in.total = amountOf(c->LabelSpK->text());
    in.instalments = keyOf(c->DBL_Rass);
    in.first = amountOf(d->Edit81->text());
    if (in.instalments != 0) {
        in.second = amountOf(d->Edit82->text());
        in.secondDue = d->DBDateTimeKASKOv2->value();
        in.thirdGiven = !d->Edit33->text().isEmpty();
        if (in.thirdGiven) {
            in.third = amountOf(d->Edit33->text());
            in.fourth = amountOf(d->Edit34->text());
            in.thirdDue = d->DBDateTimeKASKOv3->value();
            in.fourthDue = d->DBDateTimeKASKOv4->value();
        }
    }
    in.variant = keyOf(c->DBL_VarStrah);
    in.wear = c->RadioGroup2->itemIndex();
    in.valueLoss = c->RG_UTS->itemIndex();
    in.aggregate = c->RadioGroup6->itemIndex();
    in.noDeductible = c->CheckBox44->isChecked();
    in.keys = d->Edit68->text();
    in.payee = c->RadioGroup7->itemIndex();
    in.halfPrice = c->CheckBox29->isChecked();
    in.deductibleText = c->Label39->text();
    in.optionalDeductible = c->Label35->isVisibleTo(c->Label35->parentWidget());
    in.optionalDeductibleText = c->Label35->text();
    in.antiTheft = d->Edit73->text();
    in.antiTheftFits = c->RadioGroupPUS->itemIndex();
    in.conditions = lines(d->Memo12);
    in.moreConditions = lines(d->Memo2);
    in.purpose = c->DBL_CelIsp->shownText();
    in.inspection = d->RadioGroup9->itemIndex();
    in.representative = subdivisionText("Predstav");
    in.insurer = settings::load(ProgPath).insurerName;
    return in;
}

} // namespace

void printKaskoPolicy(TForm1* form)
{
    Dataset* settings = settingsRow();
    const QDateTime dateRnw = settings->isNull(QStringLiteral("DateRnw")) ? QDateTime()
                                                                          : settings->asDateTime(QStringLiteral("DateRnw"));
    Dataset* contract = contractTable(0);
    const QDateTime created = contract->isNull(QStringLiteral("CDate")) ? QDateTime()
                                                                        : contract->asDateTime(QStringLiteral("CDate"));
    if (versionRefuses(dateRnw, created)) {
        dlg::message(versionRefusalMessage());
        return;
    }
    Dataset* q = openPolicyQuery(0);
    const KaskoPolicyForm which = kaskoPolicyForm(subdivisionText("MFil"), int(settings->asInt(QStringLiteral("Filial"))));
    if (which == KaskoPolicyForm::NotYet) {
        dlg::message(kaskoNotYetMessage());
        return;
    }
    const bool spb = which == KaskoPolicyForm::FSpbKP;
    TKaskoDataPage* d = form->kasko->data;
    vlt::report::Report policy = kaskoPolicyReport(inputOf(form, q, spb), formOffsets().FSpbKP);

    if (keyOf(d->DBL_Banks) == 32
        && dlg::yesNo(QStringLiteral("Внимание, необходимо оформить дополнительное соглашение к полису\nОткрыть файл "
                                     "дополнительного соглашения?"))
        && !DopsKASKOMBBR(form))
        return;
    if (!spb) {
        vlt::report::preview(policy);
        return;
    }
    if (form->kasko->calc->CheckBox9->isChecked()
        && dlg::yesNo(QStringLiteral("Внимание, необходимо оформить дополнительное соглашение к полису на изменяемую СС!\n"
                                     "Открыть файл дополнительного соглашения?")))
        PrintDSISS(form);
    vlt::report::preview(policy);
    if (settings->asInt(QStringLiteral("Filial")) == 1) {
        ReferralInput r;
        r.holder = q->text(QStringLiteral("t1_FIO"));
        r.vehicle = q->text(QStringLiteral("TS"));
        r.vin = q->text(QStringLiteral("VIN"));
        r.plate = q->text(QStringLiteral("RegZnak"));
        r.policy = d->EditSerKASKO->text() + QStringLiteral(" № ") + d->EditNumKASKO->text();
        r.agent = subdivisionText("Predstav");
        r.issued = text::date(d->DBDateTimeKASKODate->value());
        r.dispatcher = settings::load(ProgPath).inspectionDispatcher;
        vlt::report::Report referral = referralReport(r);
        vlt::report::preview(referral);
    }
}

} // namespace vlt::printing
