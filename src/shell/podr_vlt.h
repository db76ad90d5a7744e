#pragma once
// The subdivisions window "Список подразделений ВЛТ": shows and edits the data of the
// insurer's subdivisions in place (no subdivision is added, deleted or renamed here). The
// list is bound to the settings' subdivision, so choosing one also changes it; the settings
// row is left for the main window's next re-read to save.
#include "app/window_base.h"

class QPushButton;

namespace vlt::widgets {
class DBEdit;
class DBLookupCombo;
} // namespace vlt::widgets

class TFPodrVLT : public TVltWindow {
    Q_OBJECT
public:
    using DBEdit = vlt::widgets::DBEdit;

    explicit TFPodrVLT(QWidget* parent = nullptr);

    void ButOKClick();
    void ButExitClick();
    void ButHelpClick();
    // Every way of closing ends here.
    void done(int result) override;

    vlt::widgets::DBLookupCombo* DBLookupComboBoxFilial = nullptr;
    DBEdit* DBEditAdressO = nullptr;
    DBEdit* DBEditTelO = nullptr;
    DBEdit* DBEditPrefix = nullptr;
    DBEdit* DBEditAdrVZR = nullptr;
    DBEdit* DBEditKt = nullptr;
    DBEdit* DBEdit1 = nullptr; // INN
    DBEdit* DBEdit2 = nullptr; // KPP
    DBEdit* DBEdit3 = nullptr; // OGRN
    DBEdit* DBEdit4 = nullptr; // Director
    DBEdit* DBEdit5 = nullptr; // DirectorR
    DBEdit* DBEdit6 = nullptr; // Dover
    QPushButton* ButOK = nullptr;
    QPushButton* ButExit = nullptr;
    QPushButton* ButHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
