#include "registries/kontr_list.h"

#include "calc/avia_tab.h"
#include "calc/frame_panels.h"
#include "calc/kasko_data_page.h"
#include "calc/kasko_tab.h"
#include "calc/ns_tab.h"
#include "calc/rjd_tab.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/dataset_model.h"
#include "platform/widgets/image_button.h"
#include "registries/kontr_pick.h"
#include "registries/pick_roles.h"
#include "shell/data_module.h"
#include "shell/form1.h"
#include "shell/help.h"
#include "registries/kontrag.h"
#include "shell/windows.h"
// The counterparty card
#include "registries/kontrag.h"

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
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

using vlt::data::Dataset;
using vlt::data::Filter;

namespace {

Dataset* kontragent() { return DataModule20->ADOTableKontragent; }

// The grid's model: the deletion mark shows as a red bold star.
class TKontrModel : public vlt::widgets::DatasetModel {
public:
    using DatasetModel::DatasetModel;

    QVariant data(const QModelIndex& index, int role) const override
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
};

// Writes a change of the current row at once; a failed write leaves no pending buffer.
void postOrCancel(Dataset* t)
{
    try {
        t->post();
    } catch (...) {
        if (t->isEditing())
            t->cancel();
        throw;
    }
}

void setDeletionMark(Dataset* t, bool marked)
{
    t->edit();
    t->setValue(QStringLiteral("Del"), marked);
    postOrCancel(t);
}

QVariant currentKey(Dataset* t)
{
    return t->isActive() && !t->isEmpty() ? t->value(QStringLiteral("Kod")) : QVariant();
}

// The tabs' look-ups list this table too and move its cursor to their own keys whenever its
// rows are read again (a filter, a sort, a new row); the list puts it back on its row.
void returnTo(Dataset* t, const QVariant& kod)
{
    if (kod.isValid() && !kod.isNull() && currentKey(t) != kod)
        t->locate(QStringLiteral("Kod"), kod);
}

} // namespace

TFKontrList::TFKontrList(QWidget* parent)
    : TVltWindow(QStringLiteral("FKontrList"), QStringLiteral("Список контрагентов"), parent)
{
    build();
}

void TFKontrList::build()
{
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    auto* v = new QVBoxLayout(this);

    Label2 = named(new QLabel(QStringLiteral(
                       "Внимание! Для удобства поиска, в списке может быть произведена сортировка по одной из "
                       "колонок. Для сортировки нажмите мышью на заголовок соответствующего столбца."),
                       this),
                   "Label2");
    Label2->setWordWrap(true);
    v->addWidget(Label2);

    auto* search = new QHBoxLayout;
    Label1 = named(new QLabel(QStringLiteral(" Поиск по ФИО"), this), "Label1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit1->setToolTip(QStringLiteral("Введите часть ФИО для поиска"));
    Label1->setBuddy(Edit1);
    ResetKey = named(new QPushButton(QStringLiteral("Сброс"), this), "ResetKey");
    search->addWidget(Label1);
    search->addWidget(Edit1, 1);
    search->addWidget(ResetKey);
    v->addLayout(search);

    DBGrid1 = named(new QTableView(this), "DBGrid1");
    model_ = new TKontrModel(kontragent(), this);
    const auto mark = [](const QVariant& del) {
        return del.isValid() && !del.isNull() && del.toLongLong() != 0 ? QStringLiteral("*") : QString();
    };
    model_->setColumns({{QStringLiteral("Del"), QStringLiteral("Уд"), mark},
                        {QStringLiteral("FIO"), QStringLiteral("ФИО"), {}},
                        {QStringLiteral("DataR"), QStringLiteral("Дата рожд."), {}},
                        {QStringLiteral("NasPunktR"), QStringLiteral("Город"), {}},
                        {QStringLiteral("StreetR"), QStringLiteral("Улица"), {}},
                        {QStringLiteral("DomR"), QStringLiteral("Дом"), {}},
                        {QStringLiteral("KorpusR"), QStringLiteral("Корпус"), {}},
                        {QStringLiteral("KvartiraR"), QStringLiteral("Квартира"), {}},
                        {QStringLiteral("TelD"), QStringLiteral("Телефон"), {}}});
    model_->attachView(DBGrid1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    // Fixed widths: measuring the contents would read every row of a big table.
    const int widths[] = {30, 250, 90, 130, 130, 50, 60, 70, 100};
    for (int c = 0; c < int(std::size(widths)); ++c)
        DBGrid1->setColumnWidth(c, widths[c]);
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
    HelpKey = key("HelpKey", QStringLiteral("Справка"));
    ResetKey->setAutoDefault(false);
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
    const auto click = [this](QPushButton* b, QAction* a, void (TFKontrList::*slot)()) {
        connect(b, &QPushButton::clicked, this, guarded([this, slot](bool) { (this->*slot)(); }));
        if (a)
            connect(a, &QAction::triggered, this, guarded([this, slot](bool) { (this->*slot)(); }));
    };
    click(SelectKey, PopupSelect, &TFKontrList::SelectKeyClick);
    click(InsertKey, PopupInsert, &TFKontrList::InsertKeyClick);
    click(EditKey, PopupEdit, &TFKontrList::EditKeyClick);
    click(DeleteKey, PopupDelete, &TFKontrList::DeleteKeyClick);
    click(RestoreKey, PopupRestore, &TFKontrList::RestoreKeyClick);
    click(ResetKey, nullptr, &TFKontrList::ResetKeyClick);
    click(HelpKey, nullptr, &TFKontrList::HelpKeyClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, guarded([this](const QModelIndex&) { SelectKeyClick(); }));
    // Each click on a title sorts by that column alone, ascending.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            guarded([this](int section) { sortBy(section); }));
    connect(Edit1, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit1Change(); }));

    resize(960, 560);
}

void TFKontrList::showEvent(QShowEvent* event)
{
    TVltWindow::showEvent(event);
    vlt::runGuarded([this] {
        kontragent()->open();
        clearSearch();
    });
}

bool TFKontrList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton)
            PopupMenu1->popup(e->globalPosition().toPoint());
    }
    return TVltWindow::eventFilter(watched, event);
}

void TFKontrList::done(int result)
{
    KontrSelMode = 0;
    SelectKey->hide();
    // The tabs' look-ups list the same table: leave it unfiltered, on the row the caller reads.
    vlt::runGuarded([this] { clearSearch(); });
    TVltWindow::done(result);
}

void TFKontrList::Edit1Change() { applySearch(); }

void TFKontrList::applySearch()
{
    Dataset* t = kontragent();
    t->open();
    const QString text = Edit1->text().trimmed();
    if (text == applied_ && t->filter().isEmpty() == text.isEmpty())
        return;
    if (text.isEmpty()) {
        const QVariant kod = currentKey(t);
        t->clearFilter();
        returnTo(t, kod);
    } else {
        t->setFilter(Filter::contains(QStringLiteral("FIO"), text));
        // A new search stands on its first match.
        if (!t->isEmpty() && currentKey(t) != t->valueAt(0, QStringLiteral("Kod")))
            t->first();
    }
    applied_ = text;
}

void TFKontrList::sortBy(int column)
{
    Dataset* t = kontragent();
    const QString field = model_->fieldOf(column);
    if (!t->isActive() || field.isEmpty())
        return;
    const QVariant kod = currentKey(t);
    t->setSort({field});
    returnTo(t, kod);
}

void TFKontrList::clearSearch()
{
    Edit1->clear();
    applySearch();
}

void TFKontrList::ResetKeyClick() { clearSearch(); }

void TFKontrList::HelpKeyClick() { vlt::help::openTopic(QStringLiteral("interface.html#w_strah")); }

void TFKontrList::SelectKeyClick()
{
    if (vlt::registries::pickCurrentCounterparty())
        accept();
}

void TFKontrList::openCard()
{
    Dataset* t = kontragent();
    // The row the card posts is the current counterparty from then on.
    QVariant posted;
    const QMetaObject::Connection watch =
        connect(t, &Dataset::stateChanged, this, vlt::guarded([t, &posted](Dataset::State s) {
                    if (s == Dataset::State::Browse)
                        posted = currentKey(t);
                }));
    const auto unwatch = qScopeGuard([watch] { QObject::disconnect(watch); });
    FKontrag->exec();
    // The card posts on OK and cancels otherwise; a row it left pending is not kept.
    if (t->isEditing())
        t->cancel();
    returnTo(t, posted);
    // Coming back from the card activates the list again.
    clearSearch();
}

void TFKontrList::InsertKeyClick()
{
    Dataset* t = kontragent();
    t->open();
    KontrIsNew = true;
    t->append();
    t->setValue(QStringLiteral("TipKontragenta"), int(vlt::registries::NaturalPerson));
    openCard();
}

void TFKontrList::EditKeyClick()
{
    Dataset* t = kontragent();
    if (!t->isActive() || t->isEmpty())
        return;
    KontrIsNew = false;
    KontrOldFIO = t->asString(QStringLiteral("FIO"));
    t->edit();
    openCard();
}

void TFKontrList::DeleteKeyClick()
{
    Dataset* t = kontragent();
    if (!t->isActive() || t->isEmpty())
        return;
    if (!vlt::dlg::yesNo(vlt::registries::kDeleteQuestion))
        return;
    setDeletionMark(t, true);
    vlt::dlg::message(vlt::registries::kMarked);
}

void TFKontrList::RestoreKeyClick()
{
    Dataset* t = kontragent();
    if (!t->isActive() || t->isEmpty())
        return;
    if (!t->asBool(QStringLiteral("Del"))) {
        vlt::dlg::message(vlt::registries::kNotMarked);
        return;
    }
    setDeletionMark(t, false);
    vlt::dlg::message(vlt::registries::kRestored);
}

namespace vlt::registries {

namespace {

// A plain caption that opens something when clicked.
class TClickCaption : public QObject {
public:
    TClickCaption(QLabel* label, std::function<void()> onClick) : QObject(label), onClick_(std::move(onClick))
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() == QEvent::MouseButtonRelease && label->isEnabled()) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton && label->rect().contains(e->position().toPoint()))
                runGuarded(onClick_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

} // namespace

void browseCounterparties()
{
    KontrSelMode = Browse;
    FKontrList->exec();
}

void pickCounterparty(int role)
{
    FKontrList->SelectKey->show();
    KontrSelMode = role;
    FKontrList->exec();
}

void wireCounterpartyPickers(TForm1* form)
{
    const char* const kWired = "vltCounterpartyPickersWired";
    if (form->property(kWired).toBool())
        return;
    form->setProperty(kWired, true);

    QObject::connect(form->menu[QStringLiteral("M_Kontr")], &QAction::triggered, form,
                     guarded([](bool) { browseCounterparties(); }));
    QObject::connect(form->frame->Image9, &widgets::ImageButton::clicked, form, guarded([] { browseCounterparties(); }));
    new TClickCaption(form->frame->Label48, [] { browseCounterparties(); });

    const auto picker = [form](QPushButton* button, CounterpartyRole role) {
        QObject::connect(button, &QPushButton::clicked, form, guarded([role](bool) { pickCounterparty(role); }));
    };
    picker(form->frame->Button3, Policyholder);
    picker(form->kasko->data->Button4, Beneficiary);
    picker(form->ns->Button10, NsBeneficiary);
    picker(form->avia->Button2, AviaInsured);
    picker(form->rjd->Button9, RjdInsured);
}

} // namespace vlt::registries
