// Handlers of the KASKO data page with behaviour of their own: the page-change note, the end
// of the term, the creditor bank with its beneficiary rules and the policyholder as the
// beneficiary.
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_controls.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "rules/shell/date_routines.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

using namespace vlt::calc::kasko::ui;
using vlt::data::Dataset;

namespace {

constexpr int kNoBank = 0;
constexpr int kLockingBank = 30; // the beneficiary is the policyholder, and stays so

} // namespace

void TKaskoCalcPage::connectDataPage(TKaskoDataPage* d)
{
    using vlt::guarded;
    connect(d->DBL_Banks, &QComboBox::activated, this, guarded([this](int) { DBL_BanksCloseUp(); }));
    connect(d->CheckBox4, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox4Click(); }));
    termStart_ = d->DBDateTimeKASKOs;
    termEnd_ = d->DBDateTimeKASKOpo;
    d->DBDateTimeKASKOs->installEventFilter(this);
    d->DBDateTimeKASKOpo->installEventFilter(this);
}

bool TKaskoCalcPage::termDateLeft(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut || !watched || (watched != termStart_ && watched != termEnd_)
        || QCoreApplication::closingDown())
        return false;
    vlt::guarded([this] { DBDateTimeKASKOsExit(); })();
    return true;
}

void TKaskoCalcPage::PageControl2Changing()
{
    if (Label9->text().isEmpty())
        vlt::dlg::message(QStringLiteral("Не произведен расчет стоимости полиса КАСКО!"));
}

void TKaskoCalcPage::DBDateTimeKASKOsExit()
{
    TKaskoDataPage* d = dataPage();
    if (!d || d->DBDateTimeKASKOs->isNull())
        return;
    SrokMes = integer(DataModule20->ADOTableSrokStrah, "Mes");
    d->DBDateTimeKASKOpo->setValue(CalcSrokPo(d->DBDateTimeKASKOs->value()));
}

void TKaskoCalcPage::DBL_BanksCloseUp()
{
    TKaskoDataPage* d = dataPage();
    if (!d)
        return;
    OsUsl();
    const int bank = keyOr(d->DBL_Banks, kNoBank);
    if (bank > kNoBank)
        d->CheckBox4->setChecked(false);
    // Any bank but 30 releases the beneficiary that bank 30 locked, also "no bank" and bank 1.
    if (bank != kLockingBank) {
        d->CheckBox4->setEnabled(true);
        d->Button4->setEnabled(true);
    }
    if (bank == kNoBank || bank == 1)
        return;
    if (bank == kLockingBank) {
        d->CheckBox4->setChecked(true);
        d->CheckBox4->setEnabled(false);
        d->Button4->setEnabled(false);
    } else {
        // A bank without a taxpayer number names no counterparty.
        const QString inn = text(DataModule20->ADOTableBanks, "INN");
        if (!inn.isEmpty()) {
            Dataset* k = DataModule20->ADOTableKontragent;
            k->open();
            const QVariant kod = k->lookup(QStringLiteral("INN"), inn, QStringLiteral("Kod"));
            if (kod.isValid() && !kod.isNull())
                d->DBLookupPriobretatel->setKeyValue(kod);
        }
    }
    form_->ZapKASKO();
}

void TKaskoCalcPage::CheckBox4Click()
{
    TKaskoDataPage* d = dataPage();
    if (!d)
        return;
    if (d->CheckBox4->isChecked()) {
        const int bank = keyOr(d->DBL_Banks, kNoBank);
        if (bank == kNoBank || bank == kLockingBank)
            d->DBLookupPriobretatel->setKeyValue(form_->frame->DBLookupStrahovatel->keyValue());
        else
            d->CheckBox4->setChecked(false);
    }
    form_->ZapKASKO();
}
