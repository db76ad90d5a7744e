#include "calc/registry_picks.h"

#include "calc/frame/product_unit.h"
#include "calc/travel/avia_tab.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/rjd_tab.h"
#include "calc/open_contract.h"
#include "calc/frame/required_rules.h"
#include "calc/frame/tab_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/string_grid.h"
#include "registries/contract_link.h"
#include "registries/kontr_list.h"
#include "registries/obj_list.h"
#include "calc/journal_actions.h"
#include "calc/reopen.h"
#include "platform/widgets/image_button.h"
#include "calc/kasko/kasko_controls.h"
#include "app/data_module.h"
#include "rules/shell/date_routines.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QTabWidget>

namespace vlt::calc::picks {

namespace {

using data::Dataset;
using namespace vlt::registries;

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

namespace {

// The tab's side of a counterparty pick: the role's checks, then the key into its look-up.
bool takeCounterparty(const CounterpartyPick& pick)
{
    Dataset* k = kontragent();
    switch (pick.role) {
    case Policyholder:
        return pickPolicyholder(k, pick.kod, pick.type);
    case Beneficiary:
        pickBeneficiary(pick.kod, pick.type);
        return true;
    case NsBeneficiary:
        Form1->ns->DBLookupVigNS->setKeyValue(pick.kod);
        colourTabAfterPick(calc::NS);
        return true;
    case AviaInsured:
        Form1->avia->DBLookupZastr->setKeyValue(pick.kod);
        colourTabAfterPick(calc::AVIA);
        return true;
    case RjdInsured:
        Form1->rjd->DBLookupZastr->setKeyValue(pick.kod);
        colourTabAfterPick(calc::RJD);
        return true;
    case Browse:
        break;
    }
    return true;
}

// The tab's side of a vehicle pick: the key into the frame's look-up, which writes it into
// the row its tab holds in insert or edit state.
void takeVehicle(const VehiclePick& pick)
{
    Form1->frame->DBLookupObject->setKeyValue(pick.kod);
    switch (Form1->PageControl1->currentIndex()) {
    case calc::KASKO: {
        TKaskoCalcPage* calcPage = Form1->kasko->calc;
        if (pick.taxi)
            calcPage->DBL_CelIsp->setKeyValue(vlt::obj::kPurposeTaxi);
        // The purpose of use now follows the vehicle, until a new calculation.
        calcPage->DBL_CelIsp->setReadOnly(true);
        calcPage->RaschetKASKO();
        Form1->ZapKASKO();
        break;
    }
    case calc::DAGO:
        Form1->ZapDAGO();
        break;
    default:
        break;
    }
}

ContractContext currentContract()
{
    ContractContext c;
    if (!Form1)
        return c;
    if (Form1->PageControl1)
        c.tab = Form1->PageControl1->currentIndex();
    if (Form1->kasko) {
        TKaskoCalcPage* calcPage = Form1->kasko->calc;
        c.kaskoProlongation = calcPage->CB_Priznak->currentText() == calc::required::kProlongation;
        c.kaskoVehicle = (calcPage->DBL_Marka->shownText() + QLatin1Char(' ') + calcPage->DBL_Model->shownText()).trimmed();
        c.kaskoYear = calcPage->ComboBox3->currentText();
    }
    return c;
}

// A plain caption that opens something when clicked.
class TClickCaption : public QObject {
public:
    TClickCaption(QLabel* label, std::function<void()> onClick) : QObject(label), onClick_(std::move(onClick))
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() == QEvent::MouseButtonRelease && label->isEnabled()) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton && label->rect().contains(e->position().toPoint()))
                runGuarded(onClick_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

// Once per main window: a second call changes nothing.
bool firstWiring(TForm1* form, const char* mark)
{
    if (form->property(mark).toBool())
        return false;
    form->setProperty(mark, true);
    return true;
}

} // namespace

void wireCounterpartyPickers(TForm1* form)
{
    setContractContextProvider(currentContract);
    setCounterpartyPickHandler(takeCounterparty);
    if (!firstWiring(form, "vltCounterpartyPickersWired"))
        return;
    QObject::connect(form->menu[QStringLiteral("M_Kontr")], &QAction::triggered, form,
                     guarded([](bool) { browseCounterparties(); }));
    QObject::connect(form->frame->Image9, &widgets::ImageButton::clicked, form, guarded([] { browseCounterparties(); }));
    new TClickCaption(form->frame->Label48, [] { browseCounterparties(); });

    const auto picker = [form](QPushButton* button, CounterpartyRole role) {
        QObject::connect(button, &QPushButton::clicked, form, guarded([role](bool) { pickCounterparty(role); }));
    };
    picker(form->frame->Button3, Policyholder);
    picker(form->kasko->data->Button4, Beneficiary);
    picker(form->ns->Button10, NsBeneficiary);
    picker(form->avia->pickButton, AviaInsured);
    picker(form->rjd->pickButton, RjdInsured);
}

void wireVehiclePickers(TForm1* form)
{
    setContractContextProvider(currentContract);
    setVehiclePickHandler(takeVehicle);
    if (!firstWiring(form, "vltVehiclePickersWired"))
        return;
    QObject::connect(form->menu[QStringLiteral("M_Object")], &QAction::triggered, form,
                     guarded([](bool) { browseVehicles(); }));
    QObject::connect(form->frame->Button5, &QPushButton::clicked, form, guarded([](bool) { pickVehicle(); }));
}

void wireJournal(TForm1* form)
{
    setContractContextProvider(currentContract);
    JournalRequests r;
    r.open = [](int kind, const QVariant& kod, OpenMode mode) {
        openContract(kind, kod, mode);
    };
    r.enterOnBasis = [form](int kind, const QVariant& kod, const QVariant& sign) {
        vlt::calc::actions::enterOnBasis(form, kind, kod, sign);
    };
    setJournalRequests(std::move(r));
}

void colourTabAfterPick(int tab)
{
    if (vlt::calc::ProductUnit* unit = Form1->unit(tab))
        unit->markRequired();
}

} // namespace vlt::calc::picks
