#pragma once
// The contracts journal "Журнал договоров страхования": the saved, not deleted contracts or
// receipts of one kind within a period, searched by number or policyholder as the user types;
// from it a contract is opened, changed, entered anew on its basis or marked deleted.
#include "registries/registry_list.h"

class QComboBox;

namespace vlt::widgets {
class DBDateEdit;
class DBLookupCombo;
} // namespace vlt::widgets

class TFDSList : public TRegistryList {
    Q_OBJECT
public:
    explicit TFDSList(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // " Вид договора"
    QLabel* Label3 = nullptr; // " Период с"
    QLabel* Label4 = nullptr; // " по"
    QLabel* Label5 = nullptr; // " Фильтр по"
    vlt::widgets::DBLookupCombo* DBLVidDS = nullptr;
    vlt::widgets::DBDateEdit* DateTimeDSs = nullptr;
    vlt::widgets::DBDateEdit* DateTimeDSpo = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QPushButton* OpenKey = nullptr; // the frame's select key, shown as "Открыть"
    QPushButton* ProlKey = nullptr;
    QPushButton* ButHelp = nullptr;
    QAction* PopupProl = nullptr;

    // The kind last listed; 0 until the first listing of the run.
    int DSListVid = 0;

    // Lists the kind chosen in the period with the search text; asks for a missing period.
    void GridDS();
    void OpenKeyClick();
    void EditKeyClick() override; // ChangeDS
    void ProlKeyClick();
    void DeleteKeyClick() override;
    void ResetKeyClick() override;
    void ButHelpClick();

    void SelectKeyClick() override { OpenKeyClick(); }
    void InsertKeyClick() override {}
    void RestoreKeyClick() override {}

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void Edit1Change() override;
    void sortBy(int column) override;
    void periodLeft();
    QVariant currentKey() const;
    bool holderKeyed() const;
    bool listing_ = false;
};
