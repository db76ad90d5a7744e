#include "registries/kontr_pick.h"

#include "calc/frame/product_unit.h"
#include "calc/avia_tab.h"
#include "calc/frame_panels.h"
#include "calc/kasko/kasko_controls.h"
#include "calc/kasko_calc_page.h"
#include "calc/kasko_data_page.h"
#include "calc/kasko_tab.h"
#include "calc/ns_tab.h"
#include "calc/rjd_tab.h"
#include "calc/tab_state.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/string_grid.h"
#include "registries/pick_roles.h"
#include "shell/data_module.h"
#include "rules/shell/date_routines.h"
#include "shell/form1.h"
#include "shell/windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace vlt::registries {

namespace {

using data::Dataset;
namespace calc = vlt::calc;

Dataset* kontragent() { return DataModule20->ADOTableKontragent; }

bool empty(Dataset* ds, const char* field) { return ds->text(QLatin1String(field)).isEmpty(); }

// The branch code of the user's subdivision.
QString branchCode()
{
    Dataset* q = DataModule20->ADOQueryNastroyki;
    q->open();
    return q->isEmpty() ? QString() : q->asString(QStringLiteral("MFil"));
}

QDate kaskoStart() { return Form1->kasko->data->DBDateTimeKASKOs->value(); }

// Whole years from a date of the current counterparty to the KASKO start date.
int yearsTo(Dataset* k, const char* field) { return FullYears(kaskoStart(), k->asDate(QLatin1String(field))); }

bool limitedDrivers() { return Form1->kasko->calc->ComboBox11->currentIndex() == 0; }

// The KASKO policyholder as driver 1 of a limited list; false when refused.
bool putPolicyholderAsDriverOne(Dataset* k)
{
    TKaskoCalcPage* calcPage = Form1->kasko->calc;
    TKaskoDataPage* dataPage = Form1->kasko->data;
    const int age = yearsTo(k, "DataR");
    std::optional<int> experience;
    if (!empty(k, "DataStaz"))
        experience = yearsTo(k, "DataStaz");

    DriverOneFacts facts;
    facts.age = age;
    facts.experience = experience;
    if (experience) {
        Dataset* ages = DataModule20->ADOTableAge;
        Dataset* staz = DataModule20->ADOTableStaz;
        facts.minAge = ages->isActive() && !ages->isEmpty() ? int(ages->asInt(QStringLiteral("MinA"))) : 0;
        facts.minExperience = staz->isActive() && !staz->isEmpty() ? int(staz->asInt(QStringLiteral("MinS"))) : 0;
        if (!empty(k, "Kbm"))
            facts.kbm = k->asInt(QStringLiteral("Kbm"));
        facts.chosenKbm = calcPage->DBL_KbmKASKO->keyValue().toLongLong();
    }
    const QString refusal = driverOneRefusal(facts);
    if (!refusal.isEmpty()) {
        dlg::message(refusal);
        return false;
    }

    dlg::message(kDriverOneAdded);
    StrahInVod = true;

    Dataset* terms = DataModule20->ADOTableSrokStrah;
    DeductibleFacts d;
    d.vehicleValue = text::parseNumber(calcPage->Edit5->text()).valueOr(0);
    d.creditTerm = terms->isActive() && !terms->isEmpty() && terms->asBool(QStringLiteral("Kred"));
    d.ageCondition = calcPage->ComboBox23->currentIndex();
    d.experienceCondition = calcPage->ComboBox17->currentIndex();
    d.age = age;
    d.experience = experience;
    const QString deductible = registries::driverDeductible(d, calc::kasko::ui::driverDeductibleBand);

    DriverPerson p;
    p.fio = k->asString(QStringLiteral("FIO"));
    p.kod = k->asInt(QStringLiteral("Kod"));
    p.dataStaz = k->text(QStringLiteral("DataStaz"));
    p.serVU = k->asString(QStringLiteral("SerVU"));
    p.vodUdostov = k->asString(QStringLiteral("VodUdostov"));
    p.dataR = k->text(QStringLiteral("DataR"));
    p.kbm = k->text(QStringLiteral("Kbm"));
    p.klass = k->asString(QStringLiteral("Klass"));
    const QStringList cells = driverOneCells(p, age, experience, deductible);
    for (int c = 0; c < cells.size(); ++c)
        dataPage->StringGridKASKO->setCell(c, 1, cells[c]);
    calcPage->OsUsl();
    return true;
}

// St Petersburg admits no open drivers list for a natural person.
void forceLimitedDriversInSpb(int type)
{
    QComboBox* drivers = Form1->kasko->calc->ComboBox11;
    if (!forcesLimitedDrivers(branchCode(), type, drivers->currentIndex()))
        return;
    dlg::message(kSpbUnlimitedRefused);
    drivers->setCurrentIndex(0);
    drivers->setEnabled(false);
    Form1->kasko->calc->KolVod();
}

bool pickPolicyholder(Dataset* k, const QVariant& kod, int type)
{
    const int tab = Form1->PageControl1->currentIndex();
    const bool limited = limitedDrivers();

    PolicyholderFacts p;
    p.type = type;
    p.innEmpty = empty(k, "INN");
    p.domREmpty = empty(k, "DomR");
    p.nomerPEmpty = empty(k, "NomerP");
    p.vidanPEmpty = empty(k, "VidanP");
    p.dataVPEmpty = empty(k, "DataVP");
    p.dataREmpty = empty(k, "DataR");
    if (!p.dataREmpty)
        p.age = yearsTo(k, "DataR");
    const QString refusal = policyholderRefusal(p, limited, tab == calc::VZR);
    if (!refusal.isEmpty()) {
        dlg::message(refusal);
        return false;
    }
    if (tab == calc::KASKO && type == NaturalPerson && limited && !putPolicyholderAsDriverOne(k))
        return false;

    Form1->frame->DBLookupStrahovatel->setKeyValue(kod);
    forceLimitedDriversInSpb(type);
    colourTabAfterPick(tab);
    return true;
}

void pickBeneficiary(const QVariant& kod, int type)
{
    TKaskoDataPage* page = Form1->kasko->data;
    if (bankRefusesBeneficiary(page->DBL_Banks->keyValue().toLongLong(), type)) {
        dlg::message(kBankBeneficiaryRefused);
        page->DBL_Banks->setKeyValue(0);
    } else {
        page->DBLookupPriobretatel->setKeyValue(kod);
    }
    forceLimitedDriversInSpb(type);
    colourTabAfterPick(calc::KASKO);
}

} // namespace

bool pickCurrentCounterparty()
{
    Dataset* k = kontragent();
    const CounterpartyRole role = roleOf(KontrSelMode);
    // An empty list has nothing to pick; browsing still closes.
    if (!k->isActive() || k->isEmpty())
        return role == Browse;
    if (k->asBool(QStringLiteral("Del"))) {
        dlg::message(kMarkedRefusal);
        return false;
    }
    const QVariant kod = k->value(QStringLiteral("Kod"));
    const int type = int(k->asInt(QStringLiteral("TipKontragenta")));
    switch (role) {
    case Policyholder:
        return pickPolicyholder(k, kod, type);
    case Beneficiary:
        pickBeneficiary(kod, type);
        return true;
    case NsBeneficiary:
        Form1->ns->DBLookupVigNS->setKeyValue(kod);
        colourTabAfterPick(calc::NS);
        return true;
    case AviaInsured:
        Form1->avia->DBLookupZastrAVIA->setKeyValue(kod);
        colourTabAfterPick(calc::AVIA);
        return true;
    case RjdInsured:
        Form1->rjd->DBLookupZastrRJD->setKeyValue(kod);
        colourTabAfterPick(calc::RJD);
        return true;
    case Browse:
        break;
    }
    return true;
}

void colourTabAfterPick(int tab)
{
    if (vlt::calc::ProductUnit* unit = Form1->unit(tab))
        unit->markRequired();
}

} // namespace vlt::registries
