#pragma once
// The frame the registry lists share: the sorting note, the search row, the grid with its
// deletion mark, the keys and their popup menu; and the small row operations they all use.
#include "platform/busy.h"
#include "platform/widgets/dataset_model.h"
#include "app/window_base.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <optional>

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTimer;

namespace vlt::data { class Dataset; }

namespace vlt::registries {

// The grid's model: the deletion mark (the first column) shows as a red bold star.
class MarkedModel : public vlt::widgets::DatasetModel {
public:
    using DatasetModel::DatasetModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

// "*" for a row marked deleted.
QString deletionMark(const QVariant& del);
// Writes a change of the current row at once; a failed write leaves no pending buffer.
void postOrCancel(data::Dataset* t);
void setDeletionMark(data::Dataset* t, bool marked);
// Kod of the current row, invalid when there is none.
QVariant currentKey(data::Dataset* t);
// The tabs' look-ups list the registries' tables too and move their cursors to their own keys
// whenever the rows are read again (a filter, a sort, a new row); a list puts it back.
void returnTo(data::Dataset* t, const QVariant& kod);

} // namespace vlt::registries

class TRegistryList : public TVltWindow {
    Q_OBJECT
public:
    QLabel* Label2 = nullptr; // the sorting note
    QLineEdit* Edit1 = nullptr;
    QPushButton* ResetKey = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* SelectKey = nullptr;
    QPushButton* InsertKey = nullptr;
    QPushButton* EditKey = nullptr;
    QPushButton* DeleteKey = nullptr;
    QPushButton* RestoreKey = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* PopupSelect = nullptr;
    QAction* PopupInsert = nullptr;
    QAction* PopupEdit = nullptr;
    QAction* PopupDelete = nullptr;
    QAction* PopupRestore = nullptr;

    vlt::widgets::DatasetModel* model() const { return model_; }
    // The pause after the last keystroke before the search runs.
    static constexpr int kSearchPauseMs = 150;

    virtual void SelectKeyClick() = 0;
    virtual void InsertKeyClick() = 0;
    virtual void EditKeyClick() = 0;
    virtual void DeleteKeyClick() = 0;
    virtual void RestoreKeyClick() = 0;
    virtual void ResetKeyClick() = 0;

protected:
    TRegistryList(const QString& variable, const QString& caption, QWidget* parent);

    struct Column {
        QString field;
        QString title;
        int width;
        std::function<QString(const QVariant&)> format = {}; // the first column: the deletion mark
    };
    // Lays the window out over table: the sorting note, the search row (searchRow adds the
    // list's own controls before Edit1 and ResetKey), the grid with these columns (the first
    // shows the deletion mark), and the keys; returns the keys row, whose end may take more.
    QHBoxLayout* buildList(vlt::data::Dataset* table,
                           const std::function<void(QHBoxLayout*)>& searchRow,
                           const QList<Column>& columns);
    // Runs the search for Edit1's text (after the typing pause).
    virtual void Edit1Change() = 0;
    // A search applied at once (a reset, a new window) makes a pending one moot.
    void dropPendingSearch();
    virtual void sortBy(int column) = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

    vlt::widgets::DatasetModel* model_ = nullptr;

private:
    QTimer* searchTimer_ = nullptr;
    std::optional<vlt::busy::Token> searchPending_;
};
