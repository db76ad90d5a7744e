#include "registries/registry_list.h"

#include "platform/data/dataset.h"
#include "platform/busy.h"
#include "platform/errors.h"
#include "platform/widgets/form_builder.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using vlt::widgets::named;

namespace vlt::registries {

QVariant MarkedModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && index.column() == 0) {
        if (role == Qt::ForegroundRole)
            return QColor(Qt::red);
        if (role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
    }
    return DatasetModel::data(index, role);
}

QString deletionMark(const QVariant& del)
{
    return del.isValid() && !del.isNull() && del.toLongLong() != 0 ? QStringLiteral("*") : QString();
}

void postOrCancel(data::Dataset* t)
{
    try {
        t->post();
    } catch (...) {
        if (t->isEditing())
            t->cancel();
        throw;
    }
}

void setDeletionMark(data::Dataset* t, bool marked)
{
    t->edit();
    t->setValue(QStringLiteral("Del"), marked);
    postOrCancel(t);
}

QVariant currentKey(data::Dataset* t)
{
    return t->isActive() && !t->isEmpty() ? t->value(QStringLiteral("Kod")) : QVariant();
}

void returnTo(data::Dataset* t, const QVariant& kod)
{
    if (kod.isValid() && !kod.isNull() && currentKey(t) != kod)
        t->locate(QStringLiteral("Kod"), kod);
}

} // namespace vlt::registries

TRegistryList::TRegistryList(const QString& variable, const QString& caption, QWidget* parent)
    : TVltWindow(variable, caption, parent)
{
}

QHBoxLayout* TRegistryList::buildList(vlt::data::Dataset* table,
                                      const std::function<void(QHBoxLayout*)>& searchRow,
                                      const QList<Column>& columns)
{
    auto* v = new QVBoxLayout(this);

    Label2 = named(new QLabel(QStringLiteral(
                       "Внимание! Для удобства поиска, в списке может быть произведена сортировка по одной из "
                       "колонок. Для сортировки нажмите мышью на заголовок соответствующего столбца."),
                       this),
                   "Label2");
    Label2->setWordWrap(true);
    v->addWidget(Label2);

    auto* search = new QHBoxLayout;
    searchRow(search);
    Edit1 = named(new QLineEdit(this), "Edit1");
    ResetKey = named(new QPushButton(QStringLiteral("Сброс"), this), "ResetKey");
    ResetKey->setAutoDefault(false);
    search->addWidget(Edit1, 1);
    search->addWidget(ResetKey);
    v->addLayout(search);

    DBGrid1 = named(new QTableView(this), "DBGrid1");
    model_ = new vlt::registries::MarkedModel(table, this);
    QList<vlt::widgets::DatasetModel::Column> shown;
    for (int c = 0; c < columns.size(); ++c)
        shown.append({columns[c].field, columns[c].title,
                      c == 0 && !columns[c].format
                          ? std::function<QString(const QVariant&)>(vlt::registries::deletionMark)
                          : columns[c].format});
    model_->setColumns(shown);
    // A search as you type shows its first page at once, the rest as the grid scrolls.
    model_->setRowsAsRead(true);
    model_->attachView(DBGrid1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    // Fixed widths: measuring the contents would read every row of a big table.
    for (int c = 0; c < columns.size(); ++c)
        DBGrid1->setColumnWidth(c, columns[c].width);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setSortIndicatorShown(false);
    DBGrid1->viewport()->installEventFilter(this);
    v->addWidget(DBGrid1, 1);

    auto* keys = new QHBoxLayout;
    auto key = [&](const char* name, const QString& caption) {
        auto* b = named(new QPushButton(caption, this), name);
        b->setAutoDefault(false);
        keys->addWidget(b);
        return b;
    };
    SelectKey = key("SelectKey", QStringLiteral("Выбрать"));
    InsertKey = key("InsertKey", QStringLiteral("Добавить"));
    EditKey = key("EditKey", QStringLiteral("Изменить"));
    DeleteKey = key("DeleteKey", QStringLiteral("Удалить"));
    RestoreKey = key("RestoreKey", QStringLiteral("Восстановить"));
    keys->addStretch(1);
    v->addLayout(keys);
    // Shown by the pickers only.
    SelectKey->hide();

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    auto item = [this](const char* name, const QString& caption) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    PopupSelect = item("PopupSelect", QStringLiteral("Выбрать"));
    PopupInsert = item("PopupInsert", QStringLiteral("Добавить"));
    PopupEdit = item("PopupEdit", QStringLiteral("Изменить"));
    PopupDelete = item("PopupDelete", QStringLiteral("Удалить"));
    PopupRestore = item("PopupRestore", QStringLiteral("Восстановить"));

    using vlt::guarded;
    const auto click = [this](QPushButton* b, QAction* a, void (TRegistryList::*slot)()) {
        connect(b, &QPushButton::clicked, this, guarded([this, slot](bool) { (this->*slot)(); }));
        if (a)
            connect(a, &QAction::triggered, this, guarded([this, slot](bool) { (this->*slot)(); }));
    };
    click(SelectKey, PopupSelect, &TRegistryList::SelectKeyClick);
    click(InsertKey, PopupInsert, &TRegistryList::InsertKeyClick);
    click(EditKey, PopupEdit, &TRegistryList::EditKeyClick);
    click(DeleteKey, PopupDelete, &TRegistryList::DeleteKeyClick);
    click(RestoreKey, PopupRestore, &TRegistryList::RestoreKeyClick);
    click(ResetKey, nullptr, &TRegistryList::ResetKeyClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, guarded([this](const QModelIndex&) { SelectKeyClick(); }));
    // Each click on a title sorts by that column alone, ascending.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            guarded([this](int section) { sortBy(section); }));
    // Typing is coalesced: a burst of keystrokes searches once, after the last. The pending
    // search counts as work in progress, so whoever drives the window waits for its result.
    searchTimer_ = new QTimer(this);
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(kSearchPauseMs);
    // The pause is the whole delay the user waits: a coarse timer may add a twentieth to it.
    searchTimer_->setTimerType(Qt::PreciseTimer);
    connect(searchTimer_, &QTimer::timeout, this, guarded([this](auto&&...) {
        [[maybe_unused]] const auto running = std::move(searchPending_);
        searchPending_.reset();
        Edit1Change();
    }));
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString&) {
        searchPending_ = vlt::busy::Token();
        searchTimer_->start();
    });
    return keys;
}

void TRegistryList::dropPendingSearch()
{
    if (searchTimer_)
        searchTimer_->stop();
    searchPending_.reset();
}

bool TRegistryList::eventFilter(QObject* watched, QEvent* event)
{
    if (DBGrid1 && watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton)
            PopupMenu1->popup(e->globalPosition().toPoint());
    }
    return TVltWindow::eventFilter(watched, event);
}
