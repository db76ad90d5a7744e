// The DAGO premium of the tab: RaschetDAGO reads the tab and the settings into the calculator
// (calc/dago_premium), shows its messages in order and writes the premium back; the handlers
// of the inputs keep the dependent controls in step and compute again.
#include "calc/cargo/cargo_tab.h"
#include "calc/frame/tab_control.h"
#include "rules/dago/dago_premium.h"
#include "calc/dago/dago_tab.h"
#include "calc/dago/dago_wrap_check_box.h"
#include "calc/frame/frame_panels.h"
#include "calc/frame/tab_flags.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "app/data_module.h"
#include "rules/shell/date_routines.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

using vlt::data::Dataset;
using vlt::widgets::RadioGroup;
namespace dago = vlt::calc::dago;

namespace {

// Runs its routine whenever a watched input loses the focus.
class TDagoLeaveWatcher : public QObject {
public:
    TDagoLeaveWatcher(std::function<void()> routine, QObject* parent)
        : QObject(parent), routine_(std::move(routine)) {}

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

bool hasRow(Dataset* ds) { return ds && ds->isActive() && !ds->isEmpty(); }

} // namespace

void TDagoTab::connectRaschet()
{
    using vlt::guarded;
    connect(ComboBox8, &QComboBox::activated, this, guarded([this](int) { Edit78Change(); }));
    connect(Edit78, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit78Change(); }));
    connect(CheckBox13, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox13Click(); }));
    connect(ComboBox26, &QComboBox::activated, this, guarded([this](int) { ComboBox26Change(); }));
    connect(ComboBox27, &QComboBox::activated, this, guarded([this](int) { ComboBox27CloseUp(); }));
    connect(RadioGroup15, &RadioGroup::itemIndexChanged, this, guarded([this](int) { RadioGroup15Click(); }));
    connect(RadioGroup17, &RadioGroup::itemIndexChanged, this, guarded([this](int) { RadioGroup17Click(); }));
    for (QCheckBox* box : {static_cast<QCheckBox*>(CheckBox12), CheckBox39, static_cast<QCheckBox*>(CheckBox40)})
        connect(box, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox12Click(); }));
    connect(RadioGroup12, &RadioGroup::itemIndexChanged, this, guarded([this](int) { RadioGroup12Click(); }));
    connect(EditSPDAGO, &QLineEdit::textChanged, this, guarded([this](const QString&) { RadioGroup12Click(); }));
    connect(CheckBox41, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox41Click(); }));

    // Leaving the cargo tab's start date sets the DAGO term too, as it always has.
    auto* leave = new TDagoLeaveWatcher([this] { DBDateTimeDAGOsExit(); }, this);
    DBDateTimeDAGOs->installEventFilter(leave);
    if (form_ && form_->cargo && form_->cargo->DBDateTimeEditEh2)
        form_->cargo->DBDateTimeEditEh2->installEventFilter(leave);
}

template <class Body>
void TDagoTab::handle(Body body)
{
    ++handlerDepth_;
    try {
        body();
    } catch (...) {
        if (--handlerDepth_ == 0)
            recomputePending_ = false;
        throw;
    }
    if (--handlerDepth_ == 0 && recomputePending_) {
        recomputePending_ = false;
        RaschetDAGO();
    }
}

void TDagoTab::recompute()
{
    if (handlerDepth_ > 0)
        recomputePending_ = true;
    else
        RaschetDAGO();
}

void TDagoTab::RaschetDAGO()
{
    TDataModule20* dm = DataModule20;
    Dataset* settings = dm ? dm->ADOTableNastroyki : nullptr;
    Dataset* sub = dm ? dm->ADOQueryNastroyki : nullptr;
    if (settings)
        settings->open();

    dago::DagoInput in;
    in.manual = CheckBox41->isChecked();
    in.manualPremium = EditSPDAGO->text();
    in.contractSign = RadioGroup17->itemIndex();
    in.lossFree = CheckBox12->isChecked();
    in.refusalShown = PrMsgDAGO;
    in.list600 = hasRow(settings) && settings->asBool(QStringLiteral("DAGO"));
    in.kaskoInsurer = RadioGroup15->itemIndex();
    in.sumIndex = ComboBox8->currentIndex();
    in.category = ComboBox26->currentIndex();
    in.owner = ComboBox27->currentIndex();
    in.unlimited = CheckBox13->isChecked();
    in.experience = RadioGroup12->itemIndex();
    in.kbm = Edit78->text();
    in.stPetersburg = hasRow(sub) && sub->asString(QStringLiteral("MFil")) == QLatin1String("Spb");
    in.taxi = CheckBox39->isChecked();
    in.outOfRegion = CheckBox40->isChecked();

    const dago::DagoResult r = dago::dagoPremium(in);
    for (const QString& m : r.messages)
        vlt::dlg::message(m);
    PrMsgDAGO = r.refusalShown;
    if (r.selectSum >= 0)
        ComboBox8->setCurrentIndex(r.selectSum); // a plain list: no handler runs
    if (!r.computed) {
        vlt::dlg::error(r.error);
        return;
    }

    Label29->setText(r.shown);
    LabelSpD->setText(r.plain);
    vlt::calc::tabflags::premiumComputed(vlt::calc::DAGO, true);
    vlt::calc::showPrinting(form_, vlt::calc::DAGO, true);
}

void TDagoTab::Edit78Change()
{
    handle([this] {
        if (dago::kbmRefused(Edit78->text(), CheckBox13->isChecked())) {
            vlt::dlg::message(dago::kMsgKbm);
            Edit78->setText(QStringLiteral("0"));
        }
        recompute();
    });
}

void TDagoTab::CheckBox13Click()
{
    handle([this] {
        const bool unlimited = CheckBox13->isChecked();
        if (unlimited) {
            RadioGroup12->setEnabled(false);
            RadioGroup12->setItemIndex(0);
        } else {
            RadioGroup12->setEnabled(true);
        }
        Label313->setEnabled(!unlimited);
        Edit78->setEnabled(!unlimited);
        Edit78->setText(unlimited ? QStringLiteral("1") : QStringLiteral("0,9"));
        recompute();
    });
}

void TDagoTab::ComboBox26Change()
{
    handle([this] {
        const bool categoryB = ComboBox26->currentIndex() == 0;
        if (!categoryB)
            ComboBox8->setCurrentIndex(dago::kTopSum); // a plain list: no handler runs
        ComboBox8->setEnabled(categoryB);
        GroupBox14->setEnabled(categoryB);
        recompute();
    });
}

void TDagoTab::ComboBox27CloseUp()
{
    handle([this] {
        if (ComboBox27->currentIndex() == 1) {
            CheckBox13->setChecked(true);
            GroupBox14->setEnabled(false);
        } else {
            GroupBox14->setEnabled(true);
            Edit78->setText(QStringLiteral("1"));
        }
        recompute();
    });
}

void TDagoTab::RadioGroup15Click()
{
    handle([this] {
        Memo17->setVisible(RadioGroup15->itemIndex() != 0);
        recompute();
    });
}

void TDagoTab::RadioGroup17Click()
{
    handle([this] {
        const bool basis = RadioGroup17->itemIndex() != 0;
        Label83->setEnabled(basis);
        EditOsnDAGO->setEnabled(basis);
        if (!basis)
            EditOsnDAGO->clear();
        if (form_)
            form_->ZapDAGO();
        recompute();
    });
}

void TDagoTab::CheckBox12Click()
{
    handle([this] { recompute(); });
}

void TDagoTab::RadioGroup12Click()
{
    handle([this] { recompute(); });
}

void TDagoTab::CheckBox41Click()
{
    handle([this] {
        if (CheckBox41->isChecked()) {
            EditSPDAGO->setEnabled(true);
            return;
        }
        EditSPDAGO->setEnabled(false);
        EditSPDAGO->setText(QStringLiteral("0"));
        // Also when the edit already read "0": the table premium replaces the manual one.
        recompute();
    });
}

void TDagoTab::DBDateTimeDAGOsExit()
{
    SrokMes = 12;
    DBDateTimeDAGOpo->setValue(CalcSrokPo(DBDateTimeDAGOs->value()));
}
