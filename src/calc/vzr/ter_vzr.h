#pragma once
// The travel territories window: the list of VZRTer with its search and filter, the user's own
// territories added, changed and deleted (the catalogue's cannot be), and the pick of the
// contract's territory when the VZR tab opens it.
#include "app/window_base.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QWidget;

namespace vlt::widgets {
class DatasetModel;
class DBLookupCombo;
} // namespace vlt::widgets

class TFTerVZR : public TVltWindow {
    Q_OBJECT
public:
    explicit TFTerVZR(QWidget* parent = nullptr);

    QTableView* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;    // search
    QComboBox* ComboBox3 = nullptr; // which rows
    QPushButton* SelectKey = nullptr;
    QPushButton* InsertKey = nullptr;
    QPushButton* EditKey = nullptr;
    QPushButton* DeleteKey = nullptr;
    QPushButton* ButHelp = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QWidget* PanelTer = nullptr;
    QComboBox* ComboBox1 = nullptr;  // K1
    vlt::widgets::DBLookupCombo* DBLVal = nullptr;
    QComboBox* ComboBox21 = nullptr; // minimum sum
    QLineEdit* Edit2 = nullptr;      // English name
    QLineEdit* Edit3 = nullptr;      // Russian name
    QPushButton* ButSave = nullptr;
    QPushButton* ButExit = nullptr;

    // Opened by the VZR tab as a picker: the select button shows until a pick.
    void showAsPicker();

    void FormActivate();
    void Filt();
    void Edit1Change();
    void SelectKeyClick();
    void InsertKeyClick();
    void EditKeyClick();
    void DeleteKeyClick();
    void ButSaveClick();
    void ButExitClick();
    void ButHelpClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void ActivePan(bool shown);
    void clearPanel();
    vlt::widgets::DatasetModel* model_ = nullptr;
    bool appended_ = false; // the panel holds a row appended by Добавить
};
