// Required-field marking of the product tabs: each routine reads its tab into the state of
// required_rules and paints every input with its mark; the cash-desk boxes; and the leaving
// of the inputs that runs the routines.
#include "calc/form1.h"

#include "calc/travel/avia_tab.h"
#include "calc/cargo/cargo_tab.h"
#include "calc/dago/dago_fields.h"
#include "calc/dago/dago_tab.h"
#include "calc/frame/field_table.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_fields.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_fields.h"
#include "calc/ns/ns_tab.h"
#include "calc/receipts/receipt_fields.h"
#include "calc/frame/required_rules.h"
#include "calc/travel/rjd_tab.h"
#include "calc/frame/tab_state.h"
#include "calc/travel/travel_fields.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/vzr/vzr_fields.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/errors.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <functional>

namespace req = vlt::calc::required;
namespace fields = vlt::calc::fields;
using req::Mark;

namespace {

// Runs its routine whenever one of the watched inputs loses the focus.
class TLeaveWatcher : public QObject {
public:
    TLeaveWatcher(std::function<void()> routine, QObject* parent) : QObject(parent), routine_(std::move(routine)) {}

    void watch(std::initializer_list<QWidget*> inputs)
    {
        for (QWidget* w : inputs)
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            vlt::runGuarded(routine_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> routine_;
};

void paint(QWidget* w, Mark m)
{
    const QColor c = QColor::fromRgb(req::colorOf(m));
    QPalette p = w->palette();
    auto* combo = qobject_cast<QComboBox*>(w);
    // A closed list draws its face in the button colour.
    const bool face = combo && !combo->isEditable();
    if (p.color(QPalette::Base) == c && (!face || p.color(QPalette::Button) == c))
        return;
    p.setColor(QPalette::Base, c);
    if (face)
        p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

// Paints every marked input, found by its object name among the tab's controls.
void paintAll(const req::Marks& marks, const fields::Controls& controls)
{
    for (const auto& [name, mark] : marks.items()) {
        QWidget* target = controls.find(name.toLatin1().constData());
        if (!target)
            throw vlt::Error(QStringLiteral("Нет поля %1 для разметки").arg(name));
        paint(target, mark);
    }
}

req::Receipt receipt(const fields::Reader& t) { return {t.checked("Kassa"), t.text("Kvit")}; }

// The control's own enabled flag, whatever its page says.
bool ownEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

bool chosen(const QComboBox* c) { return c->currentIndex() >= 0 && !c->currentText().isEmpty(); }

QString firstName(const vlt::widgets::StringGrid* grid) { return grid->cell(0, 1); }

QString branchCode()
{
    vlt::data::Dataset* q = DataModule20 ? DataModule20->ADOQueryNastroyki : nullptr;
    return q && q->isActive() && !q->isEmpty() ? q->asString(QStringLiteral("MFil")) : QString();
}

// Ticked: paid by transfer or at the partner's desk, no receipt of ours to number.
void cashDesk(const QCheckBox* box, QLineEdit* number)
{
    if (box->isChecked()) {
        number->clear();
        number->setEnabled(false);
    } else {
        number->setEnabled(true);
    }
}

} // namespace

void TForm1::ZapKASKO()
{
    const fields::Reader t(vlt::calc::kaskoFields(), this, vlt::calc::KASKO);
    TKaskoDataPage* kd = kasko->data;
    req::KaskoState s;
    s.series = t.text("Seriya");
    s.number = t.text("Num");
    s.sign = t.text("PriznakDog");
    s.previousSeries = t.text("SerOsn");
    s.previous = t.text("Osn");
    s.receipt = receipt(t);
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    s.beneficiary = kd->DBLookupPriobretatel->shownText();
    s.vehicle = frame->DBLookupObject->shownText();
    s.driversChoice = t.text("KolvoVodit");
    s.firstDriver = firstName(kd->StringGridKASKO);
    s.pledgeEnabled = ownEnabled(t.control("DogZaloga"));
    s.pledge = t.text("DogZaloga");
    s.extraEquipment = t.checked("PriznakDO");
    s.equipmentName = t.text("DO1");
    s.equipmentSum = t.text("SumDO");
    s.keys = t.text("Keys");
    s.mfil = branchCode();
    paintAll(req::kasko(s), t.controls());
}

void TForm1::ZapDAGO()
{
    const fields::Reader t(vlt::calc::dagoFields(), this, vlt::calc::DAGO);
    req::DagoState s;
    s.series = t.text("Seriya");
    s.number = t.text("Num");
    s.sign = qobject_cast<vlt::widgets::RadioGroup*>(t.control("PriznakDog"))->text();
    s.previous = t.text("Osn");
    s.receipt = receipt(t);
    s.sumChosen = chosen(qobject_cast<QComboBox*>(t.control("PrSS")));
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    s.vehicle = frame->DBLookupObject->shownText();
    s.osagoSeries = t.text("SeriyaOSAGO");
    s.osagoNumber = t.text("NumOSAGO");
    s.osagoInsurer = t.text("StrahOSAGO");
    paintAll(req::dago(s), t.controls());
}

void TForm1::ZapVZR()
{
    const fields::Reader t(vlt::calc::vzrFields(), this, vlt::calc::VZR);
    req::VzrState s;
    s.series = t.text("Seriya");
    s.number = t.text("Num");
    s.receipt = receipt(t);
    s.days = t.text("Dni");
    s.territory = t.shownText("Territoriya");
    s.sumInsured = t.shownText("IndexSSA");
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    s.optionChosen = chosen(qobject_cast<QComboBox*>(t.control("RiskA")));
    s.group = t.index("VarStrah") == 2; // "ГРУППОВОЙ"
    s.count = t.text("KolvoLic");
    s.firstPerson = firstName(vzr->StringGridVZR);
    paintAll(req::vzr(s), t.controls());
}

void TForm1::ZapNS()
{
    const fields::Reader t(vlt::calc::nsFields(), this, vlt::calc::NS);
    req::NsState s;
    s.series = t.text("Seriya");
    s.number = t.text("Num");
    s.sumInsured = t.text("StrahSum");
    s.receipt = receipt(t);
    s.productChosen = chosen(qobject_cast<QComboBox*>(t.control("PrStrah")));
    s.kindChosen = chosen(ns->CB_NSVidDog);
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    s.beneficiary = ns->DBLookupVigNS->shownText();
    s.firstPerson = firstName(ns->StringGridNS);
    paintAll(req::ns(s), t.controls());
}

namespace {

void markPassenger(TForm1* form, int tab, const vlt::widgets::DBLookupCombo* insured)
{
    const fields::Reader t(vlt::calc::travelFields(tab), form, tab);
    req::PassengerState s;
    s.series = t.text("Seriya");
    s.number = t.text("Num");
    s.receipt = receipt(t);
    s.journey = t.text("NumReis");
    s.ticket = t.text("NumTick");
    s.departure = t.text("TimeReis");
    s.programmeChosen = chosen(qobject_cast<QComboBox*>(t.control("PrStrah")));
    s.policyholder = form->frame->DBLookupStrahovatel->shownText();
    s.insured = insured->shownText();
    paintAll(req::passenger(tab == vlt::calc::RJD ? req::Passenger::RJD : req::Passenger::AVIA, s), t.controls());
}

} // namespace

void TForm1::ZapAVIA() { markPassenger(this, vlt::calc::AVIA, avia->DBLookupZastr); }

void TForm1::ZapRJD() { markPassenger(this, vlt::calc::RJD, rjd->DBLookupZastr); }

void TForm1::ZapVzn()
{
    const fields::Reader t(vlt::calc::receiptFields(), this, vlt::calc::Vzn);
    req::VznState s;
    s.series = t.text("Seriya");
    s.policySeries = t.text("SerDS");
    s.amount = t.text("StrahPrem");
    s.number = t.text("Num");
    s.kindChosen = chosen(qobject_cast<QComboBox*>(t.control("VidDog")));
    s.policyNumber = t.text("NumDS");
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    paintAll(req::vzn(s), t.controls());
}

void TForm1::CB_KassaKASKOClick()
{
    cashDesk(kasko->data->CB_KassaKASKO, kasko->data->EditKvitKASKO);
    ZapKASKO();
}

void TForm1::CB_KassaDAGOClick()
{
    cashDesk(dago->CB_KassaDAGO, dago->EditKvitDAGO);
    ZapDAGO();
}

void TForm1::CB_KassaVZRClick()
{
    cashDesk(vzr->CB_KassaVZR, vzr->EditKvitVZR);
    ZapVZR();
}

void TForm1::CB_KassaNSClick()
{
    cashDesk(ns->CB_KassaNS, ns->EditKvitNS);
    ZapNS();
}

void TForm1::CB_KassaAVIAClick()
{
    cashDesk(avia->CB_Kassa, avia->EditKvit);
    ZapAVIA();
}

void TForm1::CB_KassaRJDClick()
{
    cashDesk(rjd->CB_Kassa, rjd->EditKvit);
    ZapRJD();
}

void TForm1::connectRequiredFields()
{
    TKaskoCalcPage* kc = kasko->calc;
    TKaskoDataPage* kd = kasko->data;
    auto watcher = [this](void (TForm1::*routine)()) {
        return new TLeaveWatcher([this, routine] { (this->*routine)(); }, this);
    };
    watcher(&TForm1::ZapKASKO)->watch({kc->Edit71, kd->EditSerKASKO, kd->EditNumKASKO, kd->Edit60, kd->Edit68,
                                       kd->Edit152, kd->EditOsnKASKO, kd->EditKvitKASKO, kd->EditOsnSerKASKO});
    // The cargo tab's number edits colour the DAGO tab, as they always have.
    watcher(&TForm1::ZapDAGO)->watch({dago->Edit78, dago->Edit148, dago->Edit154, dago->Edit149, dago->EditSerDAGO,
                                      dago->EditNumDAGO, dago->EditOsnDAGO, dago->EditKvitDAGO, cargo->EditSerGruz,
                                      cargo->EditNumGruz});
    watcher(&TForm1::ZapVZR)->watch({vzr->EditSerVZR, vzr->EditNumVZR, vzr->EditKvitVZR});
    connect(vzr->Edit136, &QLineEdit::textChanged, this, vlt::guarded([this](const QString&) { ZapVZR(); }));
    watcher(&TForm1::ZapNS)->watch({ns->EditSerNS, ns->EditNumNS, ns->EditKvitNS, ns->ComboBoxNSProg,
                                    ns->ComboBoxNSVypl, ns->CB_NSVidDog, ns->CB_NSZdor, ns->CB_NSDrDog, ns->CB_NS24});
    watcher(&TForm1::ZapAVIA)->watch({avia->EditSer, avia->EditNum, avia->ComboBoxProg, avia->EditKvit,
                                      avia->EditNumReis, avia->EditNumTick, avia->DBDateTimeOtpr,
                                      avia->MaskEditTimeReis, avia->MaskEditTime});
    watcher(&TForm1::ZapRJD)->watch({rjd->EditSer, rjd->EditNum, rjd->EditNumReis, rjd->DBDateTimeOtpr,
                                     rjd->MaskEditTimeReis, rjd->EditNumTick, rjd->ComboBoxProg,
                                     rjd->EditKvit});
    watcher(&TForm1::ZapVzn)->watch({vzn->EditSerVzn, vzn->EditNumVzn, vzn->Edit43, vzn->Edit44, vzn->CB_VidStrah});

    auto onToggle = [this](QCheckBox* box, void (TForm1::*handler)()) {
        connect(box, &QCheckBox::toggled, this, vlt::guarded([this, handler](bool) { (this->*handler)(); }));
    };
    onToggle(kd->CB_KassaKASKO, &TForm1::CB_KassaKASKOClick);
    onToggle(dago->CB_KassaDAGO, &TForm1::CB_KassaDAGOClick);
    onToggle(vzr->CB_KassaVZR, &TForm1::CB_KassaVZRClick);
    onToggle(ns->CB_KassaNS, &TForm1::CB_KassaNSClick);
    onToggle(avia->CB_Kassa, &TForm1::CB_KassaAVIAClick);
    onToggle(rjd->CB_Kassa, &TForm1::CB_KassaRJDClick);
}
