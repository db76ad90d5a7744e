#pragma once
// The vehicle list "Список объектов страхования": browses, searches, adds, changes, marks,
// restores and picks the rows of the data module's ZTS table. It owns no data: the current
// row of ADOTableZTS is the current vehicle, which the card edits and the pick writes into
// the contract being entered.
#include "registries/registry_list.h"

#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace vlt::widgets { class DatasetModel; }

class TFObjList : public TRegistryList {
    Q_OBJECT
public:
    explicit TFObjList(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;    // " Поиск по"
    QComboBox* ComboBox3 = nullptr; // the field searched

    void SelectKeyClick() override;
    void InsertKeyClick() override;
    void EditKeyClick() override;
    void DeleteKeyClick() override;
    void RestoreKeyClick() override;
    void ResetKeyClick() override;

    // Closing returns the pick role to browse, whichever way the window closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void Edit1Change() override;
    // Filters the table by the search text in the chosen field; an empty text shows every
    // row again and keeps the current one.
    void applySearch();
    void clearSearch();
    void sortBy(int column) override;
    void openCard();
    // The pick of role 1: the vehicle handed to the contract being entered.
    void pickIntoContract();
};

namespace vlt::obj {

inline const QString kMarkedRefusal = QStringLiteral("Выбор невозможен. Объект страхования помечен на удаление!");
inline const QString kDeleteQuestion =
    QStringLiteral("Вы действительно хотите пометить на удаление данный объект страхования?");
inline const QString kMarked = QStringLiteral("Объект страхования помечен на удаление!");
inline const QString kNotMarked = QStringLiteral("Операция отменена. Объект страхования не помечен на удаление!");
inline const QString kRestored = QStringLiteral("Объект страхования восстановлен!");
// CelIsp.Kod of the taxi purpose of use.
constexpr int kPurposeTaxi = 3;

} // namespace vlt::obj

namespace vlt::registries {

// Opens the list modally as a registry (role 0).
void browseVehicles();
// Opens the list modally as the picker of the current contract's vehicle (role 1).
void pickVehicle();

} // namespace vlt::registries
