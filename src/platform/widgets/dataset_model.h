#pragma once
// A dataset shown by a QTableView (or a combo's list). Rows are read from the dataset only as
// the view asks for them, so a table of many thousand rows shows at once. attachView() makes
// the view's current row follow the dataset's and the other way round (a hidden view catches
// up when it is shown, its rows too); a click on a column title sorts the dataset by that column (one key,
// ascending first).
#include "platform/data/dataset.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <functional>

class QTableView;

namespace vlt::widgets {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;                                    // empty: the field name
        std::function<QString(const QVariant&)> format;   // empty: the field's text
    };

    explicit DatasetModel(data::Dataset* ds, QObject* parent = nullptr);
    data::Dataset* dataset() const { return ds_; }
    // Empty: every field of the dataset, titled by name.
    void setColumns(const QList<Column>& columns);
    QString fieldOf(int column) const;

    // With rowsAsRead, a search shows the rows it has read and more as the view scrolls to
    // them, so a keystroke never counts every match; otherwise every row is counted (a
    // combo's list, whose places must all be there).
    void setRowsAsRead(bool on) { rowsAsRead_ = on; }
    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the shown text; Qt::UserRole: the raw value.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void attachView(QTableView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList fields() const;
    void currentChanged();
    QPointer<data::Dataset> ds_;
    QList<Column> columns_;
    QPointer<QTableView> view_;
    bool syncing_ = false;
    bool behind_ = false; // the view was hidden when the current row changed
    bool stale_ = false;  // the rows changed while the view was hidden
    mutable int shownRows_ = 0; // the count the view was last given
    bool rowsAsRead_ = false;
};

} // namespace vlt::widgets
