// Handlers of the receipts tab. The rules are in calc/vzn_rules; leaving the policy and
// receipt inputs colours the tab (required_fields.cpp).
#include "calc/frame/frame_panels.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_flags.h"
#include "rules/receipts/vzn_rules.h"
#include "calc/receipts/vzn_tab.h"
#include "platform/errors.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/image_button.h"
#include "calc/form1.h"
#include "app/globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void TVznTab::CB_VidStrahChange()
{
    const std::optional<vlt::calc::vzn::Kind> kind = vlt::calc::vzn::kindOf(CB_VidStrah->currentIndex(), PrefixOrg);
    if (!kind)
        return;
    Edit43->setText(kind->series);
    PolisNumLen = kind->length;
}

void TVznTab::Edit42Change()
{
    LabelVzn->setText(vlt::calc::vzn::shownAmount(Edit42->text()));
    const bool printing = !LabelVzn->text().isEmpty();
    vlt::calc::tabflags::premiumComputed(vlt::calc::Vzn, printing);
    vlt::calc::showPrinting(form_, vlt::calc::Vzn, printing);
    form_->ZapVzn();
}

void TVznTab::CB_KvitDublClick()
{
    const vlt::calc::vzn::Duplicate d = vlt::calc::vzn::duplicate(CB_KvitDubl->isChecked());
    if (d.clearNumber)
        Edit17->clear();
    if (d.date)
        DBDateTimeVznPred->setValue(*d.date);
    for (QWidget* w : {static_cast<QWidget*>(Label76), static_cast<QWidget*>(Edit17), static_cast<QWidget*>(Label81),
                       static_cast<QWidget*>(DBDateTimeVznPred)})
        w->setEnabled(d.enabled);
    form_->ZapVzn();
}

void TVznTab::connectHandlers()
{
    connect(CB_VidStrah, &QComboBox::activated, this, vlt::guarded([this](int) { CB_VidStrahChange(); }));
    connect(Edit42, &QLineEdit::textChanged, this, vlt::guarded([this](const QString&) { Edit42Change(); }));
    connect(CB_KvitDubl, &QCheckBox::toggled, this, vlt::guarded([this](bool) { CB_KvitDublClick(); }));
}
