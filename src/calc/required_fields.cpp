// Required-field marking of the product tabs: each routine reads its tab into the state of
// required_rules and paints every input with its mark; the cash-desk boxes; and the leaving
// of the inputs that runs the routines.
#include "shell/form1.h"

#include "calc/avia_tab.h"
#include "calc/cargo_tab.h"
#include "calc/dago_tab.h"
#include "calc/frame_panels.h"
#include "calc/kasko_calc_page.h"
#include "calc/kasko_data_page.h"
#include "calc/kasko_tab.h"
#include "calc/ns_tab.h"
#include "calc/required_rules.h"
#include "calc/rjd_tab.h"
#include "calc/vzn_tab.h"
#include "calc/vzr_tab.h"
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

// Paints every marked input; the inputs are matched by object name.
void paintAll(const req::Marks& marks, std::initializer_list<QWidget*> inputs)
{
    for (const auto& [name, mark] : marks.items()) {
        QWidget* target = nullptr;
        for (QWidget* w : inputs)
            if (w->objectName() == name)
                target = w;
        if (!target)
            throw vlt::Error(QStringLiteral("Нет поля %1 для разметки").arg(name));
        paint(target, mark);
    }
}

// The control's own enabled flag, whatever its page says.
bool ownEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

bool chosen(const QComboBox* c) { return c->currentIndex() >= 0 && !c->currentText().isEmpty(); }

QString firstName(const vlt::widgets::StringGrid* grid) { return grid->cell(0, 1); }

req::Receipt receipt(const QCheckBox* cashDesk, const QLineEdit* number)
{
    return {cashDesk->isChecked(), number->text()};
}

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
    TKaskoCalcPage* kc = kasko->calc;
    TKaskoDataPage* kd = kasko->data;
    req::KaskoState s;
    s.series = kd->EditSerKASKO->text();
    s.number = kd->EditNumKASKO->text();
    s.sign = kc->CB_Priznak->currentText();
    s.previousSeries = kd->EditOsnSerKASKO->text();
    s.previous = kd->EditOsnKASKO->text();
    s.receipt = receipt(kd->CB_KassaKASKO, kd->EditKvitKASKO);
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    s.beneficiary = kd->DBLookupPriobretatel->shownText();
    s.vehicle = frame->DBLookupObject->shownText();
    s.driversChoice = kc->ComboBox11->currentText();
    s.firstDriver = firstName(kd->StringGridKASKO);
    s.pledgeEnabled = ownEnabled(kd->Edit152);
    s.pledge = kd->Edit152->text();
    s.extraEquipment = kc->CheckBox5->isChecked();
    s.equipmentName = kd->Edit60->text();
    s.equipmentSum = kc->Edit71->text();
    s.keys = kd->Edit68->text();
    s.mfil = branchCode();
    paintAll(req::kasko(s), {kd->EditSerKASKO, kd->EditNumKASKO, kd->EditOsnSerKASKO, kd->EditOsnKASKO,
                             kd->EditKvitKASKO, frame->DBLookupStrahovatel, kd->DBLookupPriobretatel,
                             frame->DBLookupObject, kd->StringGridKASKO, kd->Edit152, kd->Edit60, kc->Edit71,
                             kd->Edit68});
}

void TForm1::ZapDAGO()
{
    TDagoTab* t = dago;
    req::DagoState s;
    s.series = t->EditSerDAGO->text();
    s.number = t->EditNumDAGO->text();
    s.sign = t->RadioGroup17->text();
    s.previous = t->EditOsnDAGO->text();
    s.receipt = receipt(t->CB_KassaDAGO, t->EditKvitDAGO);
    s.sumChosen = chosen(t->ComboBox8);
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    s.vehicle = frame->DBLookupObject->shownText();
    s.osagoSeries = t->Edit154->text();
    s.osagoNumber = t->Edit148->text();
    s.osagoInsurer = t->Edit149->text();
    paintAll(req::dago(s), {t->EditSerDAGO, t->EditNumDAGO, t->EditOsnDAGO, t->EditKvitDAGO, t->ComboBox8,
                            frame->DBLookupStrahovatel, frame->DBLookupObject, t->Edit154, t->Edit148, t->Edit149});
}

void TForm1::ZapVZR()
{
    TVzrTab* t = vzr;
    req::VzrState s;
    s.series = t->EditSerVZR->text();
    s.number = t->EditNumVZR->text();
    s.receipt = receipt(t->CB_KassaVZR, t->EditKvitVZR);
    s.days = t->Edit131->text();
    s.territory = t->DBL_VZR->shownText();
    s.sumInsured = t->DBL_VZRSS->shownText();
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    s.optionChosen = chosen(t->ComboBox18);
    s.group = t->RadioGroup13->itemIndex() == 2; // "ГРУППОВОЙ"
    s.count = t->Edit136->text();
    s.firstPerson = firstName(t->StringGridVZR);
    paintAll(req::vzr(s), {t->EditSerVZR, t->EditNumVZR, t->EditKvitVZR, t->Edit131, t->DBL_VZR, t->DBL_VZRSS,
                           frame->DBLookupStrahovatel, t->ComboBox18, t->StringGridVZR, t->Edit136});
}

void TForm1::ZapNS()
{
    TNsTab* t = ns;
    req::NsState s;
    s.series = t->EditSerNS->text();
    s.number = t->EditNumNS->text();
    s.sumInsured = t->EditSSNS->text();
    s.receipt = receipt(t->CB_KassaNS, t->EditKvitNS);
    s.productChosen = chosen(t->ComboBoxNSProg);
    s.kindChosen = chosen(t->CB_NSVidDog);
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    s.beneficiary = t->DBLookupVigNS->shownText();
    s.firstPerson = firstName(t->StringGridNS);
    paintAll(req::ns(s), {t->EditSerNS, t->EditNumNS, t->EditSSNS, t->EditKvitNS, t->ComboBoxNSProg,
                          t->CB_NSVidDog, frame->DBLookupStrahovatel, t->DBLookupVigNS, t->StringGridNS});
}

void TForm1::ZapAVIA()
{
    TAviaTab* t = avia;
    req::PassengerState s;
    s.series = t->EditSerAVIA->text();
    s.number = t->EditNumAVIA->text();
    s.receipt = receipt(t->CB_KassaAVIA, t->EditKvitAVIA);
    s.journey = t->EditAVIANumReis->text();
    s.ticket = t->EditAVIANumTick->text();
    s.departure = t->MaskEditAVIATimeReis->text();
    s.programmeChosen = chosen(t->ComboBoxAVIAProg);
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    s.insured = t->DBLookupZastrAVIA->shownText();
    paintAll(req::passenger(req::Passenger::AVIA, s),
             {t->EditSerAVIA, t->EditNumAVIA, t->EditKvitAVIA, t->EditAVIANumReis, t->EditAVIANumTick,
              t->MaskEditAVIATimeReis, t->ComboBoxAVIAProg, frame->DBLookupStrahovatel, t->DBLookupZastrAVIA});
}

void TForm1::ZapRJD()
{
    TRjdTab* t = rjd;
    req::PassengerState s;
    s.series = t->EditSerRJD->text();
    s.number = t->EditNumRJD->text();
    s.receipt = receipt(t->CB_KassaRJD, t->EditKvitRJD);
    s.journey = t->EditRJDNumReis->text();
    s.ticket = t->EditRJDNumTick->text();
    s.departure = t->MaskEditRJDTimeReis->text();
    s.programmeChosen = chosen(t->ComboBoxRJDProg);
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    s.insured = t->DBLookupZastrRJD->shownText();
    paintAll(req::passenger(req::Passenger::RJD, s),
             {t->EditSerRJD, t->EditNumRJD, t->EditKvitRJD, t->EditRJDNumReis, t->EditRJDNumTick,
              t->MaskEditRJDTimeReis, t->ComboBoxRJDProg, frame->DBLookupStrahovatel, t->DBLookupZastrRJD});
}

void TForm1::ZapVzn()
{
    TVznTab* t = vzn;
    req::VznState s;
    s.series = t->EditSerVzn->text();
    s.policySeries = t->Edit43->text();
    s.amount = t->Edit42->text();
    s.number = t->EditNumVzn->text();
    s.kindChosen = chosen(t->CB_VidStrah);
    s.policyNumber = t->Edit44->text();
    s.policyholder = frame->DBLookupStrahovatel->shownText();
    paintAll(req::vzn(s), {t->EditSerVzn, t->Edit43, t->Edit42, t->EditNumVzn, t->CB_VidStrah, t->Edit44,
                           frame->DBLookupStrahovatel});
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
    cashDesk(avia->CB_KassaAVIA, avia->EditKvitAVIA);
    ZapAVIA();
}

void TForm1::CB_KassaRJDClick()
{
    cashDesk(rjd->CB_KassaRJD, rjd->EditKvitRJD);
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
    watcher(&TForm1::ZapAVIA)->watch({avia->EditSerAVIA, avia->EditNumAVIA, avia->ComboBoxAVIAProg, avia->EditKvitAVIA,
                                      avia->EditAVIANumReis, avia->EditAVIANumTick, avia->DBDateTimeAVIAOtpr,
                                      avia->MaskEditAVIATimeReis, avia->MaskEditAVIATime});
    watcher(&TForm1::ZapRJD)->watch({rjd->EditSerRJD, rjd->EditNumRJD, rjd->EditRJDNumReis, rjd->DBDateTimeRJDOtpr,
                                     rjd->MaskEditRJDTimeReis, rjd->EditRJDNumTick, rjd->ComboBoxRJDProg,
                                     rjd->EditKvitRJD});
    watcher(&TForm1::ZapVzn)->watch({vzn->EditSerVzn, vzn->EditNumVzn, vzn->Edit43, vzn->Edit44, vzn->CB_VidStrah});

    auto onToggle = [this](QCheckBox* box, void (TForm1::*handler)()) {
        connect(box, &QCheckBox::toggled, this, vlt::guarded([this, handler](bool) { (this->*handler)(); }));
    };
    onToggle(kd->CB_KassaKASKO, &TForm1::CB_KassaKASKOClick);
    onToggle(dago->CB_KassaDAGO, &TForm1::CB_KassaDAGOClick);
    onToggle(vzr->CB_KassaVZR, &TForm1::CB_KassaVZRClick);
    onToggle(ns->CB_KassaNS, &TForm1::CB_KassaNSClick);
    onToggle(avia->CB_KassaAVIA, &TForm1::CB_KassaAVIAClick);
    onToggle(rjd->CB_KassaRJD, &TForm1::CB_KassaRJDClick);
}
