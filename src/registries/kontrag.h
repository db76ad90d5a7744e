#pragma once
// The counterparty card: edits the current row of the data module's Kontragent table, which
// its opener has put into insert or edit state. OK checks and posts; every other way of
// closing drops what was not posted. A black-listed person is never saved.
#include "rules/registries/kontrag_checks.h"
#include "app/window_base.h"

#include <QHash>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace vlt::data { class Dataset; }
namespace vlt::widgets {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBLookupCombo;
} // namespace vlt::widgets

class TFKontrag : public TVltWindow {
    Q_OBJECT
public:
    using DBEdit = vlt::widgets::DBEdit;
    using DBDateEdit = vlt::widgets::DBDateEdit;
    using DBLookupCombo = vlt::widgets::DBLookupCombo;

    explicit TFKontrag(QWidget* parent = nullptr);

    void ButOKClick();
    void ButExitClick();
    void ButHelpClick();
    // The black-list look-up of the card's current texts (its rows stay in ADOQueryKontr).
    bool CheckScam();
    // The layout of the type just chosen in the type list.
    void TipKontr();
    // Colours the fields by what the type and the product tab require.
    void ZapKontr();
    void CheckB_AdrRegClick(bool checked);
    void PanelKbmClick();

    // Every way of closing ends here: the close rules may keep the card open.
    void done(int result) override;

    // What the card shows, as its rules read it.
    vlt::kontrag::Card card();

    DBLookupCombo* DBLookupTipKontragenta = nullptr;
    DBEdit* DBEditFIO = nullptr;
    DBEdit* DBEditFIOKvit = nullptr;
    DBDateEdit* DBDateTimeDateR = nullptr;
    DBEdit* DBEditINN = nullptr;
    DBLookupCombo* DBLookupComboBox1 = nullptr; // identity document kind
    DBEdit* DBEditSeriya = nullptr;
    DBEdit* DBEditNomer = nullptr;
    DBEdit* DBEditVidanP = nullptr;
    DBDateEdit* DBDateTimeDataVP = nullptr;
    DBEdit* DBEditVUS = nullptr; // driving licence series
    DBEdit* DBEditVUN = nullptr; // driving licence number
    DBDateEdit* DBDateTimeVU = nullptr;
    DBLookupCombo* DBLookupPol = nullptr;
    DBDateEdit* DBDateTimeStaz = nullptr;
    DBLookupCombo* DBLookupKategory = nullptr;
    DBLookupCombo* DBLookupKbm = nullptr;
    QToolButton* PanelKbm = nullptr;
    DBEdit* DBEditULFIO = nullptr;
    DBEdit* DBEditULDocum = nullptr;

    DBEdit* DBEditIndexR = nullptr;
    DBEdit* DBEditGosVoR = nullptr;
    DBEdit* DBEditRayonR = nullptr;
    DBEdit* DBEditNasPunktR = nullptr;
    DBEdit* DBEditStreetR = nullptr;
    DBEdit* DBEditDomR = nullptr;
    DBEdit* DBEditKorpusR = nullptr;
    DBEdit* DBEditKvartiraR = nullptr;
    DBEdit* DBEditTelD = nullptr;
    DBEdit* DBEditTelMob = nullptr;
    DBEdit* DBEditEmail = nullptr;

    vlt::widgets::DBCheckBox* CheckB_AdrReg = nullptr;
    DBEdit* DBEditIndexF = nullptr;
    DBEdit* DBEditNasPunktF = nullptr;
    DBEdit* DBEditStreetF = nullptr;
    DBEdit* DBEditDomF = nullptr;
    DBEdit* DBEditKorpusF = nullptr;
    DBEdit* DBEditKvartiraF = nullptr;

    QPushButton* ButOK = nullptr; // object name "ButОК", spelled with Cyrillic О and К
    QPushButton* ButExit = nullptr;
    QPushButton* ButHelp = nullptr;

    QLabel* LabelFIO = nullptr;
    QLabel* LabelRayonR = nullptr;
    QLabel* LabelNasPunktR = nullptr;

    // The caption beside a field (every field has one; the licence number shares the
    // series' caption).
    QLabel* labelOf(QWidget* field) const { return labels_.value(field); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void applyLayout();
    void setEnabledWithLabel(QWidget* field, bool on);
    void setActualAddressEnabled(bool on);
    void closeOpisKbm();
    vlt::data::Dataset* kontragent() const;
    bool fieldSet(const QString& field) const;
    int type() const;
    int tab() const;

    QHash<QWidget*, QLabel*> labels_;
    QList<DBEdit*> actualAddress_;
    QList<DBEdit*> registrationAddress_;
    bool activating_ = false;
};
