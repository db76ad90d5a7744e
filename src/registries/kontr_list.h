#pragma once
// The counterparty list "Список контрагентов": browses, searches, adds, changes, marks,
// restores and picks the rows of the data module's Kontragent table. It owns no data: the
// current row of ADOTableKontragent is the current counterparty, which the card edits and
// the callers read after the window closes.
#include "registries/registry_list.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace vlt::widgets { class DatasetModel; }

class TFKontrList : public TRegistryList {
    Q_OBJECT
public:
    explicit TFKontrList(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;      // " Поиск по ФИО"
    QPushButton* HelpKey = nullptr;

    void SelectKeyClick() override;
    void InsertKeyClick() override;
    void EditKeyClick() override;
    void DeleteKeyClick() override;
    void RestoreKeyClick() override;
    void ResetKeyClick() override;
    void HelpKeyClick();

    // Closing returns the pick role to browse, whichever way the window closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void Edit1Change() override;
    // Filters the table by the search text; an empty text shows every row again and keeps
    // the current one.
    void applySearch();
    void clearSearch();
    void sortBy(int column) override;
    void openCard();

    QString applied_; // the search text the table is filtered by
};

namespace vlt::registries {

// Opens the list modally as a registry (role 0).
void browseCounterparties();
// Opens the list modally as a picker in a role: the select button shows, the role is set.
void pickCounterparty(int role);

} // namespace vlt::registries
