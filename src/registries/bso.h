#pragma once
// The blanks directory "Справочник БСО": ranges of strict-accountability blank numbers, each
// expanded into one BSOList row per blank, from which the tabs take the next free number.
#include "app/window_base.h"

#include <QVariant>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;

namespace vlt::widgets {
class DatasetModel;
class DBDateEdit;
class DBLookupCombo;
} // namespace vlt::widgets

class TFBSO : public TVltWindow {
    Q_OBJECT
public:
    explicit TFBSO(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // the note at the top
    QTableView* DBGrid1 = nullptr;
    QPushButton* InsertKey = nullptr;
    QPushButton* EditKey = nullptr;
    QPushButton* DeleteKey = nullptr;
    QPushButton* ExitKey = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* PopupInsert = nullptr;
    QAction* PopupEdit = nullptr;
    QAction* PopupDelete = nullptr;

    QGroupBox* PanelBSO = nullptr;
    vlt::widgets::DBLookupCombo* DBLVidDS = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeBSO = nullptr;
    QLineEdit* EditSer = nullptr;
    QLineEdit* EditFirst = nullptr;
    QLineEdit* EditLast = nullptr;
    QLineEdit* EditCount = nullptr;
    QLineEdit* EditKom = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* ButSave = nullptr;
    QPushButton* ButExit = nullptr;
    QPushButton* ButHelp = nullptr;

    // The panel edits an existing range, whose blanks are regenerated on saving.
    bool BSOEditMode = false;

    void InsertKeyClick();
    void EditKeyClick();
    void DeleteKeyClick();
    void ButSaveClick();
    void ButExitClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showPanel(bool shown);
    void resetPanel();
    void kindChosen(const QVariant& key);
    void countChanged();
    qlonglong writeRange(qint64 count);
    vlt::widgets::DatasetModel* model_ = nullptr;
    QVariant editedKod_;
    bool filling_ = false;
};
