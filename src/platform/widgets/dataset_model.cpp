#include "platform/widgets/dataset_model.h"

#include "platform/errors.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace vlt::widgets {

using data::Dataset;

DatasetModel::DatasetModel(Dataset* ds, QObject* parent) : QAbstractTableModel(parent), ds_(ds)
{
    if (!ds)
        return;
    connect(ds, &Dataset::rowsChanged, this, [this] {
        // A hidden grid keeps the rows it was told of (counting a big table's rows again on
        // every change is what it would cost) and is reset when shown.
        if (view_ && !view_->isVisible()) {
            stale_ = true;
            return;
        }
        beginResetModel();
        endResetModel();
    });
    connect(ds, &Dataset::currentChanged, this, guarded([this] { currentChanged(); }));
    connect(ds, &Dataset::fieldChanged, this, guarded([this](const QString&) { currentChanged(); }));
    connect(ds, &Dataset::stateChanged, this, guarded([this](Dataset::State) { currentChanged(); }));
}

void DatasetModel::setColumns(const QList<Column>& columns)
{
    beginResetModel();
    columns_ = columns;
    endResetModel();
}

QStringList DatasetModel::fields() const
{
    if (!columns_.isEmpty()) {
        QStringList f;
        for (const Column& c : columns_)
            f << c.field;
        return f;
    }
    if (!ds_ || !ds_->isActive())
        return {};
    return ds_->fieldNames();
}

QString DatasetModel::fieldOf(int column) const { return fields().value(column); }

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    if (stale_)
        return shownRows_;
    if (parent.isValid() || !ds_ || !ds_->isActive())
        return shownRows_ = 0;
    int n = 0;
    runGuarded([&] { n = rowsAsRead_ ? ds_->rowsRead() : ds_->recordCount(); });
    return shownRows_ = n;
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    return rowsAsRead_ && !parent.isValid() && !stale_ && ds_ && ds_->canReadMore();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    const int before = shownRows_;
    int after = before;
    runGuarded([&] {
        ds_->readMore();
        after = ds_->rowsRead();
    });
    if (after <= before)
        return;
    beginInsertRows({}, before, after - 1);
    shownRows_ = after;
    endInsertRows();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(fields().size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !ds_ || !ds_->isActive())
        return {};
    if (role != Qt::DisplayRole && role != Qt::UserRole && role != Qt::EditRole)
        return {};
    const QString field = fieldOf(index.column());
    // Nothing may be thrown into the view; a failure shows empty.
    try {
        if (role == Qt::UserRole)
            return ds_->valueAt(index.row(), field);
        if (index.column() < columns_.size() && columns_[index.column()].format)
            return columns_[index.column()].format(ds_->valueAt(index.row(), field));
        return ds_->textAt(index.row(), field);
    } catch (...) {
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < columns_.size() && !columns_[section].title.isEmpty())
        return columns_[section].title;
    return fieldOf(section);
}

void DatasetModel::sort(int column, Qt::SortOrder order)
{
    if (!ds_ || !ds_->isActive())
        return;
    const QString field = fieldOf(column);
    if (field.isEmpty())
        return;
    runGuarded([&] { ds_->setSort({order == Qt::DescendingOrder ? field + QStringLiteral(" DESC") : field}); });
}

bool DatasetModel::eventFilter(QObject* watched, QEvent* event)
{
    // A grid shown again catches up with the row that became current while it was hidden.
    // The event type comes first: a view being destroyed still sends events, and is no
    // longer a QTableView that the guarded pointer could hand out.
    if (event->type() == QEvent::Show && watched == view_) {
        if (stale_) {
            beginResetModel();
            stale_ = false;
            endResetModel();
            behind_ = true;
        }
        if (behind_)
            runGuarded([this] { currentChanged(); });
    }
    return QAbstractTableModel::eventFilter(watched, event);
}

void DatasetModel::currentChanged()
{
    // Without a view (a combo's list), or with a hidden one, nothing shows the current row;
    // asking for its place could read every key of a big table.
    if (!view_ || !ds_ || !ds_->isActive())
        return;
    if (!view_->isVisible()) {
        behind_ = true;
        return;
    }
    behind_ = false;
    const int row = ds_->position();
    if (row < 0)
        return;
    // Finding the current row may have read past the rows the view was given.
    if (row >= shownRows_) {
        beginResetModel();
        endResetModel();
    }
    emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
    if (view_->selectionModel() && !syncing_) {
        syncing_ = true;
        view_->selectionModel()->setCurrentIndex(index(row, std::max(0, view_->currentIndex().column())),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        syncing_ = false;
    }
}

void DatasetModel::attachView(QTableView* view)
{
    view_ = view;
    view->installEventFilter(this);
    view->setModel(this);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guarded([this](const QModelIndex& now, const QModelIndex&) {
                if (syncing_ || !now.isValid() || !ds_ || !ds_->isActive())
                    return;
                syncing_ = true;
                try {
                    ds_->moveTo(now.row());
                } catch (...) {
                    syncing_ = false;
                    throw;
                }
                syncing_ = false;
            }));
    runGuarded([this] { currentChanged(); });
}

} // namespace vlt::widgets
