// The KASKO contract sign and the prolongation panel: the previous-policy fields, the
// prolongation factor Кпр by category (rules/kasko/kasko_prolongation), the last-year inputs
// and the range checks of the three manual factors.
#include "calc/kasko/kasko_controls.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/data/dataset.h"
#include "platform/data/filter.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "rules/kasko/kasko_prolongation.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "calc/form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vlt::calc::kasko;
using namespace vlt::calc::kasko::ui;

namespace {

enum Sign { First = 0, Prolongation = 1, ChangeOfTerms = 2 };

void previousPolicyShown(TKaskoDataPage* d, bool shown)
{
    for (QWidget* w : {static_cast<QWidget*>(d->Label77), static_cast<QWidget*>(d->EditOsnSerKASKO),
                       static_cast<QWidget*>(d->Label305), static_cast<QWidget*>(d->EditOsnKASKO),
                       static_cast<QWidget*>(d->Label306), static_cast<QWidget*>(d->DBDTOsnKASKO)})
        w->setVisible(shown);
    if (shown)
        d->EditOsnSerKASKO->setText(d->EditSerKASKO->text());
    else
        d->EditOsnKASKO->clear();
}

} // namespace

void TKaskoCalcPage::connectProlongation()
{
    using vlt::guarded;
    connect(CB_Priznak, &QComboBox::activated, this, guarded([this](int) { CB_PriznakChange(); }));
    connect(CB_CatProl, &QComboBox::activated, this, guarded([this](int) { CB_CatProlChange(); }));
    for (QComboBox* c : {CB_VarProl, CB_VarDS, CB_VarOpl})
        connect(c, &QComboBox::activated, this, guarded([this](int) { CB_VarProlChange(); }));
    connect(CheckBox45, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox45Click(); }));
    connect(Pan_ShPrrol, &QToolButton::clicked, this, guarded([this](bool) { Pan_ShPrrolClick(); }));
    connect(But_ProlOK, &QPushButton::clicked, this, guarded([this](bool) { But_ProlOKClick(); }));
    connect(But_ProlClose, &QPushButton::clicked, this, guarded([this](bool) { But_ProlCloseClick(); }));
    for (QLineEdit* e : {Edit70, Edit76, Edit156})
        e->installEventFilter(this);
}

void TKaskoCalcPage::CB_PriznakChange() { PriznakKASKO(); }

void TKaskoCalcPage::PriznakKASKO()
{
    TKaskoDataPage* d = dataPage();
    if (!d)
        return;
    const int sign = CB_Priznak->currentIndex();
    const Branch branch = currentBranch();
    if (sign != First) {
        previousPolicyShown(d, true);
        DBL_KbmKASKO->setKeyValue(0);
        DBL_KbmKASKO->setEnabled(false);
        Label95->setEnabled(false);
        CheckBox46->setChecked(false);
        CheckBox46->setEnabled(false);
        if (sign == Prolongation && branch == Branch::Spb) {
            Pan_ShPrrol->show();
            DBL_KbmKASKO->setEnabled(true);
            Label95->setEnabled(true);
        } else if (sign == ChangeOfTerms) {
            Pan_ShPrrol->hide();
            CB_CatProl->setCurrentIndex(0);
            CB_VarProl->setCurrentIndex(0);
            ResetVarProl();
        }
    } else {
        vlt::data::Dataset* kbm = DataModule20->ADOTableKbmKASKO;
        kbm->setFilter(vlt::data::Filter::eq(QStringLiteral("MFil"), currentBranchCode()));
        kbm->setSort({QStringLiteral("Kod")});
        // The list is read again with its first row current; the computation reads Ко from
        // the row of the class still chosen.
        DBL_KbmKASKO->setKeyValue(DBL_KbmKASKO->keyValue());
        previousPolicyShown(d, false);
        DBL_KbmKASKO->setEnabled(true);
        Label95->setEnabled(true);
        CheckBox45->setChecked(false);
        Pan_ShPrrol->hide();
        CB_CatProl->setCurrentIndex(0);
        CB_VarProl->setCurrentIndex(0);
        CheckBox46->setEnabled(true);
        ResetVarProl();
    }
    form_->ZapKASKO();
}

void TKaskoCalcPage::CheckBox45Click()
{
    TKaskoDataPage* d = dataPage();
    if (!d)
        return;
    if (CheckBox45->isChecked()) {
        Edit70->setEnabled(true);
        CB_Priznak->setCurrentIndex(Prolongation);
        previousPolicyShown(d, true);
        DBL_KbmKASKO->setKeyValue(0);
        DBL_KbmKASKO->setEnabled(false);
        Label95->setEnabled(false);
    } else {
        Edit70->setEnabled(false);
        Edit70->setText(QStringLiteral("1"));
        CB_Priznak->setCurrentIndex(First);
        previousPolicyShown(d, false);
        DBL_KbmKASKO->setEnabled(true);
        Label95->setEnabled(true);
    }
    PriznakKASKO();
}

void TKaskoCalcPage::CB_CatProlChange()
{
    CheckBox45->setChecked(true);
    const int category = CB_CatProl->currentIndex();
    const bool variants = category >= 1 && category <= 3;
    if (!variants)
        CB_VarProl->setCurrentIndex(0);
    CB_VarProl->setEnabled(variants);
    ResetVarProl();
}

void TKaskoCalcPage::CB_VarProlChange() { ResetVarProl(); }

void TKaskoCalcPage::ResetVarProl()
{
    const bool lastYear = CB_VarProl->currentIndex() == 1;
    for (QWidget* w : {static_cast<QWidget*>(CB_VarDS), static_cast<QWidget*>(CB_VarOpl),
                       static_cast<QWidget*>(Edit85), static_cast<QWidget*>(Edit86), static_cast<QWidget*>(Edit87),
                       static_cast<QWidget*>(Label74), static_cast<QWidget*>(Label75),
                       static_cast<QWidget*>(Label236), static_cast<QWidget*>(Label237),
                       static_cast<QWidget*>(Label315)})
        w->setEnabled(lastYear);
    if (!lastYear) {
        CB_VarDS->setCurrentIndex(-1);
        CB_VarOpl->setCurrentIndex(0);
        for (QLineEdit* e : {Edit85, Edit86, Edit87})
            e->setText(QStringLiteral("0"));
    }
    const ProlongationFactor r =
        prolongationFactor({CB_CatProl->currentIndex(), CB_VarProl->currentIndex(), Edit5->text(), keyOr(DBL_KbmKASKO, 0)});
    if (r.kpr)
        Edit70->setText(*r.kpr);
    if (r.forceCurrentVariant) {
        CB_VarProl->setCurrentIndex(0);
        CB_VarProl->setEnabled(false);
    }
}

namespace {

void rangeCheck(QLineEdit* e, ManualFactor f)
{
    if (const auto refusal = manualFactorRefusal(f, e->text())) {
        vlt::dlg::message(*refusal);
        e->setText(QStringLiteral("1"));
    }
}

} // namespace

void TKaskoCalcPage::KProl() { rangeCheck(Edit70, ManualFactor::Prolongation); }
void TKaskoCalcPage::Kkv() { rangeCheck(Edit76, ManualFactor::Commission); }
void TKaskoCalcPage::KKomSk() { rangeCheck(Edit156, ManualFactor::Commercial); }

void TKaskoCalcPage::Pan_ShPrrolClick()
{
    const struct {
        bool missing;
        const char* message;
    } inputs[] = {
        {ComboBox14->currentIndex() < 0, "Не выбран риск!"},
        {ComboBox16->currentIndex() < 0, "Не выбран производитель ТС!"},
        {DBL_Marka->shownText().isEmpty(), "Не выбрана марка ТС!"},
        {DBL_Model->shownText().isEmpty(), "Не выбрана модель ТС!"},
        {ComboBox3->currentIndex() < 0, "Не выбран год выпуска ТС!"},
        {Edit5->text().isEmpty(), "Не введена стоимость транспортного средства!"},
    };
    for (const auto& i : inputs) {
        if (i.missing) {
            vlt::dlg::message(QString::fromUtf8(i.message));
            return;
        }
    }
    Pan_Prol->show();
    Pan_Prol->raise();
}

void TKaskoCalcPage::But_ProlOKClick()
{
    const bool economy = keyOr(DBL_VarStrah, -1) == kVariantEconomy;
    if (CB_VarProl->currentIndex() == 1) {
        CheckBox16->setEnabled(false);
        if (CB_VarDS->currentIndex() < 0) {
            vlt::dlg::message(QStringLiteral("Выберите вариант страхования предыдущего периода!"));
            return;
        }
        if (Edit85->text().isEmpty() || Edit85->text() == QLatin1String("0")) {
            vlt::dlg::message(QStringLiteral("Введите итоговый тариф за предыдущий период страхования!"));
            return;
        }
        LabelB->setText(Edit85->text());
        const QString optional = Edit87->text();
        if (!optional.isEmpty() && optional != QLatin1String("0")) {
            CheckBox16->setChecked(true);
            Label35->setText(vlt::text::fixed(vlt::text::parseNumber(optional).valueOr(0)));
            Label35->show();
        } else {
            CheckBox16->setChecked(false);
            Label35->clear();
            Label35->hide();
        }
    } else {
        CheckBox16->setEnabled(!economy);
        if (CB_CatProl->currentIndex() == 0) {
            vlt::dlg::message(QStringLiteral("Выберите категорию пролонгации Страхователя!"));
            return;
        }
    }
    RaschetKASKO();
    Pan_Prol->hide();
}

void TKaskoCalcPage::But_ProlCloseClick()
{
    CB_CatProl->setCurrentIndex(0);
    CB_VarProl->setCurrentIndex(0);
    CB_VarDS->setCurrentIndex(-1);
    ResetVarProl();
    CheckBox16->setChecked(false);
    CheckBox45->setChecked(false);
    RaschetKASKO();
    Pan_Prol->hide();
}
