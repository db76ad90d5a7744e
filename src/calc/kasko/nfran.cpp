#include "calc/kasko/nfran.h"

#include "calc/kasko/kasko_controls.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/tab_state.h"
#include "platform/data/dataset.h"
#include "platform/data/filter.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "rules/kasko/kasko_nfran.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace vlt::calc::kasko;
using namespace vlt::calc::kasko::ui;
using vlt::data::Dataset;
using vlt::data::Filter;

using vlt::widgets::named;

namespace {

TKaskoCalcPage* calcPage() { return Form1 && Form1->kasko ? Form1->kasko->calc : nullptr; }

DeductibleListInput listInput(TKaskoCalcPage* p, int kind)
{
    DeductibleListInput in;
    in.branch = currentBranch();
    in.variantKey = keyOr(p->DBL_VarStrah, -1);
    in.modelGroup = p->GrModel;
    in.grStoimFran = p->GrStoimFran;
    in.kindIndex = qMax(0, kind);
    return in;
}

} // namespace

TFNFran::TFNFran(QWidget* parent) : TVltWindow(QStringLiteral("FNFran"), QStringLiteral("Необязательная франшиза"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    GroupBox1 = named(new QGroupBox(QStringLiteral("Размер франшизы"), this), "GroupBox1");
    auto* g = new QVBoxLayout(GroupBox1);

    CB_VidFran = named(new QComboBox(GroupBox1), "CB_VidFran");
    CB_VidFran->setToolTip(QStringLiteral("Выберите вид франшизы"));
    CB_VidFran->addItems(kDeductibleKinds);
    CB_VidFran->setCurrentIndex(0);
    g->addWidget(CB_VidFran);

    auto* row = new QHBoxLayout;
    DBL_NFran = vlt::widgets::lookup("DBL_NFran", GroupBox1, QStringLiteral("Выберите размер франшизы"));
    DBL_NFran->setMinimumWidth(280);
    if (DataModule20)
        DBL_NFran->setListSource(DataModule20->ADOTableNFran, QStringLiteral("Kod"), QStringLiteral("FName"));
    row->addWidget(DBL_NFran, 1);
    LabelF = vlt::widgets::caption(QString(), GroupBox1, "LabelF");
    LabelF->setMinimumWidth(90);
    LabelF->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(LabelF);
    g->addLayout(row);

    Label5 = vlt::widgets::note(QStringLiteral("Введите согласованный с уполномоченным представителем АО \"ВЛТ\" размер "
                                               "безусловной франшизы в рублях"),
                                GroupBox1, "Label5");
    Label5->hide();
    g->addWidget(Label5);
    EditFran = vlt::widgets::lineEdit("EditFran", GroupBox1, 25, QStringLiteral("Введите размер безусловной франшизы "));
    vlt::widgets::amountKeys(EditFran);
    EditFran->hide();
    g->addWidget(EditFran);
    layout->addWidget(GroupBox1);

    auto* buttons = new QHBoxLayout;
    ButOK = vlt::widgets::button("ButOK", QStringLiteral("ОК"), this);
    ButOK->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(ButOK);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CB_VidFran, &QComboBox::activated, this, vlt::guarded([this](int) { CB_VidFranChange(); }));
    connect(DBL_NFran, &vlt::widgets::DBLookupCombo::keyChanged, this,
            vlt::guarded([this](const QVariant&) { DBL_NFranChange(); }));
    connect(ButOK, &QPushButton::clicked, this, vlt::guarded([this](bool) { ButOKClick(); }));
}

void TFNFran::showEvent(QShowEvent* event)
{
    TVltWindow::showEvent(event);
    vlt::runGuarded([this] { FormActivate(); });
}

void TFNFran::changeEvent(QEvent* event)
{
    TVltWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        vlt::runGuarded([this] { FormActivate(); });
}

int TFNFran::kindIndex() { return FNFran ? qMax(0, FNFran->CB_VidFran->currentIndex()) : 0; }

std::optional<std::pair<QString, bool>> TFNFran::typedAmount()
{
    if (!FNFran)
        return std::nullopt;
    return std::make_pair(FNFran->EditFran->text(), !FNFran->EditFran->isHidden());
}

void TFNFran::clearChoice()
{
    CB_VidFran->setCurrentIndex(0);
    DBL_NFran->setKeyValue(0);
    EditFran->clear();
    LabelF->clear();
}

void TFNFran::restoreChoice(int kind, const QVariant& key)
{
    setKinds(true);
    CB_VidFran->setCurrentIndex(qBound(0, kind, int(kDeductibleKinds.size()) - 1));
    Dataset* t = DataModule20->ADOTableNFran;
    t->open();
    t->setFilter(Filter::eq(QStringLiteral("MFil"), currentBranchCode()));
    t->setSort({QStringLiteral("Kod")});
    DBL_NFran->setKeyValue(key.isValid() && !key.isNull() ? key : QVariant(0));
}

void TFNFran::filterRows(const DeductibleRows& rows)
{
    Dataset* t = DataModule20->ADOTableNFran;
    t->open();
    Filter f = Filter::eq(QStringLiteral("MFil"), currentBranchCode()) && Filter::eq(QStringLiteral("VidTS"), rows.vidTS);
    if (rows.gp)
        f = f && Filter::eq(QStringLiteral("GP"), *rows.gp);
    t->setFilter(f);
    t->setSort({QStringLiteral("Kod")});
    // The chosen row stays current when the new list still holds it.
    const QVariant key = DBL_NFran->keyValue();
    if (key.isValid() && DBL_NFran->rowOf(key) >= 0)
        t->locate(QStringLiteral("Kod"), key);
}

void TFNFran::showRows(const DeductibleRows& rows)
{
    filterRows(rows);
    DBL_NFran->show();
    LabelF->show();
    Label5->hide();
    EditFran->hide();
    EditFran->clear();
}

void TFNFran::showTyped()
{
    DBL_NFran->hide();
    LabelF->hide();
    Label5->show();
    EditFran->show();
}

void TFNFran::showCentred()
{
    adjustSize();
    if (Form1) {
        const QRect main = Form1->frameGeometry();
        move(main.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
}

void TFNFran::setKinds(bool all)
{
    if (all) {
        for (int i = CB_VidFran->count(); i < kDeductibleKinds.size(); ++i)
            CB_VidFran->addItem(kDeductibleKinds[i]);
        for (int i = 1; i < kDeductibleKinds.size(); ++i)
            CB_VidFran->setItemText(i, kDeductibleKinds[i]);
    } else {
        while (CB_VidFran->count() > 1)
            CB_VidFran->removeItem(CB_VidFran->count() - 1);
    }
}

void TFNFran::FormActivate()
{
    TKaskoCalcPage* p = calcPage();
    if (!p || !DataModule20)
        return;
    Dataset* t = DataModule20->ADOTableNFran;
    const std::optional<int> vidTS = hasRow(t) ? std::optional<int>(integer(t, "VidTS")) : std::nullopt;
    setKinds(offersAllKinds(currentBranch(), keyOr(p->DBL_VarStrah, -1), vidTS));
}

void TFNFran::CB_VidFranChange()
{
    TKaskoCalcPage* p = calcPage();
    if (!p)
        return;
    filterRows(rowsAtKindChange(listInput(p, CB_VidFran->currentIndex())));
}

void TFNFran::DBL_NFranChange()
{
    TKaskoCalcPage* p = calcPage();
    if (!p || !DataModule20 || DBL_NFran->rowOf(DBL_NFran->keyValue()) < 0)
        return;
    Dataset* t = DataModule20->ADOTableNFran;
    const DeductibleRow row{real(t, "Fran"), real(t, "PrF"), integer(t, "VidTS")};
    if (const auto amount = rowAmount(currentBranch(), p->Edit5->text(), row))
        LabelF->setText(*amount);
}

void TFNFran::ButOKClick()
{
    TKaskoCalcPage* p = calcPage();
    if (!p)
        return;
    const DeductibleConfirm c = confirmDeductible(currentBranch(), p->DBEdit33->text(), EditFran->text());
    if (c.message)
        vlt::dlg::message(*c.message);
    if (c.label35)
        p->Label35->setText(*c.label35);
    if (c.close)
        close();
}

// ---- the calculation page's box

void TKaskoCalcPage::CheckBox16Click()
{
    // The prolongation panel and a reopened contract set the box themselves.
    if (CB_VarProl->currentIndex() == 1 || PrOpen.KASKO)
        return;
    vlt::windows::create(QStringLiteral("FNFran"));
    TFNFran* w = FNFran;
    if (!CheckBox16->isChecked()) {
        w->clearChoice();
        Label35->hide();
        return;
    }
    GrStoimFran = deductibleBand(GrStoim);
    if (typedDeductibleGroup(DBEdit33->text()))
        w->showTyped();
    else
        w->showRows(rowsAtOpening(listInput(this, w->CB_VidFran->currentIndex())));
    w->showCentred();
    Label35->show();
}

void TKaskoCalcPage::connectDeductible()
{
    connect(CheckBox16, &QCheckBox::toggled, this, vlt::guarded([this](bool) { CheckBox16Click(); }));
}
