#include "registries/obj_list.h"

#include "calc/frame_panels.h"
#include "calc/kasko_calc_page.h"
#include "calc/kasko_tab.h"
#include "calc/tab_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/dataset_model.h"
#include "platform/widgets/db_lookup_combo.h"
#include "registries/obj.h"
#include "registries/pick_roles.h"
#include "shell/data_module.h"
#include "shell/form1.h"
#include "shell/windows.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using vlt::data::Dataset;
using vlt::data::Filter;

namespace {

Dataset* zts() { return DataModule20->ADOTableZTS; }

// The grid's model: the deletion mark shows as a red bold star.
class TObjModel : public vlt::widgets::DatasetModel {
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

// The insured-object look-up lists this table too and moves its cursor to its own key
// whenever its rows are read again (a filter, a sort, a new row); the list puts it back.
void returnTo(Dataset* t, const QVariant& kod)
{
    if (kod.isValid() && !kod.isNull() && currentKey(t) != kod)
        t->locate(QStringLiteral("Kod"), kod);
}

// Search fields of ComboBox3, in the order of its items.
const QString kSearchFields[] = {QStringLiteral("VIN"), QStringLiteral("RegZnak")};

} // namespace

TFObjList::TFObjList(QWidget* parent)
    : TVltWindow(QStringLiteral("FObjList"), QStringLiteral("Список объектов страхования"), parent)
{
    build();
}

void TFObjList::build()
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
    Label1 = named(new QLabel(QStringLiteral(" Поиск по"), this), "Label1");
    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    ComboBox3->addItems({QStringLiteral("VIN №"), QStringLiteral("Рег. знак")});
    ComboBox3->setCurrentIndex(0);
    ComboBox3->setToolTip(QStringLiteral("Выберите поле поиска"));
    Label1->setBuddy(ComboBox3);
    Edit1 = named(new QLineEdit(this), "Edit1");
    ResetKey = named(new QPushButton(QStringLiteral("Сброс"), this), "ResetKey");
    ResetKey->setAutoDefault(false);
    search->addWidget(Label1);
    search->addWidget(ComboBox3);
    search->addWidget(Edit1, 1);
    search->addWidget(ResetKey);
    v->addLayout(search);

    DBGrid1 = named(new QTableView(this), "DBGrid1");
    model_ = new TObjModel(zts(), this);
    const auto mark = [](const QVariant& del) {
        return del.isValid() && !del.isNull() && del.toLongLong() != 0 ? QStringLiteral("*") : QString();
    };
    model_->setColumns({{QStringLiteral("Del"), QStringLiteral("Уд"), mark},
                        {QStringLiteral("VIN"), QStringLiteral("VIN №"), {}},
                        {QStringLiteral("TS"), QStringLiteral("Объект страхования"), {}},
                        {QStringLiteral("RegZnak"), QStringLiteral("Рег. знак"), {}},
                        {QStringLiteral("GodV"), QStringLiteral("Год выпуска"), {}}});
    model_->attachView(DBGrid1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    // Fixed widths: measuring the contents would read every row of a big table.
    const int widths[] = {30, 170, 280, 100, 90};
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
    v->addLayout(keys);
    // Shown by the picker only.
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
    const auto click = [this](QPushButton* b, QAction* a, void (TFObjList::*slot)()) {
        connect(b, &QPushButton::clicked, this, guarded([this, slot](bool) { (this->*slot)(); }));
        if (a)
            connect(a, &QAction::triggered, this, guarded([this, slot](bool) { (this->*slot)(); }));
    };
    click(SelectKey, PopupSelect, &TFObjList::SelectKeyClick);
    click(InsertKey, PopupInsert, &TFObjList::InsertKeyClick);
    click(EditKey, PopupEdit, &TFObjList::EditKeyClick);
    click(DeleteKey, PopupDelete, &TFObjList::DeleteKeyClick);
    click(RestoreKey, PopupRestore, &TFObjList::RestoreKeyClick);
    click(ResetKey, nullptr, &TFObjList::ResetKeyClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, guarded([this](const QModelIndex&) { SelectKeyClick(); }));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            guarded([this](int section) { sortBy(section); }));
    // A change of the field searched waits for the next change of the text.
    connect(Edit1, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit1Change(); }));

    resize(760, 480);
}

void TFObjList::showEvent(QShowEvent* event)
{
    TVltWindow::showEvent(event);
    vlt::runGuarded([this] {
        zts()->open();
        clearSearch();
    });
}

bool TFObjList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton)
            PopupMenu1->popup(e->globalPosition().toPoint());
    }
    return TVltWindow::eventFilter(watched, event);
}

void TFObjList::done(int result)
{
    ObjSelMode = 0;
    SelectKey->hide();
    // The insured-object look-up lists the same table: leave it unfiltered, on the row the
    // caller reads.
    vlt::runGuarded([this] { clearSearch(); });
    TVltWindow::done(result);
}

void TFObjList::Edit1Change() { applySearch(); }

void TFObjList::applySearch()
{
    Dataset* t = zts();
    t->open();
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty()) {
        // Every vehicle again, those without a plate or VIN too.
        if (t->filter().isEmpty())
            return;
        const QVariant kod = currentKey(t);
        t->clearFilter();
        returnTo(t, kod);
        return;
    }
    const int i = qBound(0, ComboBox3->currentIndex(), 1);
    t->setFilter(Filter::contains(kSearchFields[i], text));
    // A new search stands on its first match.
    if (!t->isEmpty() && t->position() != 0)
        t->first();
}

void TFObjList::clearSearch()
{
    Edit1->clear();
    applySearch();
}

void TFObjList::ResetKeyClick() { clearSearch(); }

void TFObjList::sortBy(int column)
{
    Dataset* t = zts();
    const QString field = model_->fieldOf(column);
    if (!t->isActive() || field.isEmpty())
        return;
    const QVariant kod = currentKey(t);
    t->setSort({field});
    returnTo(t, kod);
}

void TFObjList::openCard()
{
    Dataset* t = zts();
    // The row the card posts is the current vehicle from then on.
    QVariant posted;
    const QMetaObject::Connection watch = connect(t, &Dataset::stateChanged, this, [t, &posted](Dataset::State s) {
        if (s == Dataset::State::Browse)
            posted = currentKey(t);
    });
    struct Unwatch {
        QMetaObject::Connection c;
        ~Unwatch() { QObject::disconnect(c); }
    } unwatch{watch};
    FObj->exec();
    // The card posts on OK and cancels otherwise; a row it left pending is not kept.
    if (t->isEditing())
        t->cancel();
    returnTo(t, posted);
    // Coming back from the card activates the list again.
    clearSearch();
}

void TFObjList::InsertKeyClick()
{
    Dataset* t = zts();
    t->open();
    t->append();
    openCard();
}

void TFObjList::EditKeyClick()
{
    Dataset* t = zts();
    if (!t->isActive() || t->isEmpty())
        return;
    t->edit();
    openCard();
}

void TFObjList::DeleteKeyClick()
{
    Dataset* t = zts();
    if (!t->isActive() || t->isEmpty())
        return;
    if (!vlt::dlg::yesNo(vlt::obj::kDeleteQuestion))
        return;
    setDeletionMark(t, true);
    vlt::dlg::message(vlt::obj::kMarked);
}

void TFObjList::RestoreKeyClick()
{
    Dataset* t = zts();
    if (!t->isActive() || t->isEmpty())
        return;
    if (!t->asBool(QStringLiteral("Del"))) {
        vlt::dlg::message(vlt::obj::kNotMarked);
        return;
    }
    setDeletionMark(t, false);
    vlt::dlg::message(vlt::obj::kRestored);
}

void TFObjList::SelectKeyClick()
{
    Dataset* t = zts();
    if (!t->isActive() || t->isEmpty())
        return;
    if (t->asBool(QStringLiteral("Del"))) {
        vlt::dlg::message(vlt::obj::kMarkedRefusal);
        return;
    }
    if (ObjSelMode != 1) {
        EditKeyClick();
        return;
    }
    pickIntoContract();
    accept();
}

void TFObjList::pickIntoContract()
{
    Dataset* t = zts();
    const QVariant kod = t->value(QStringLiteral("Kod"));
    const bool taxi = t->asBool(QStringLiteral("Taxi"));
    // The look-up writes the key into the row its tab holds in insert or edit state.
    Form1->frame->DBLookupObject->setKeyValue(kod);
    switch (Form1->PageControl1->currentIndex()) {
    case vlt::calc::KASKO: {
        TKaskoCalcPage* calc = Form1->kasko->calc;
        if (taxi)
            calc->DBL_CelIsp->setKeyValue(vlt::obj::kPurposeTaxi);
        // The purpose of use now follows the vehicle, until a new calculation.
        calc->DBL_CelIsp->setReadOnly(true);
        calc->RaschetKASKO();
        Form1->ZapKASKO();
        break;
    }
    case vlt::calc::DAGO:
        Form1->ZapDAGO();
        break;
    default:
        break;
    }
}

namespace vlt::registries {

void browseVehicles()
{
    ObjSelMode = 0;
    FObjList->exec();
}

void pickVehicle()
{
    FObjList->SelectKey->show();
    ObjSelMode = 1;
    FObjList->exec();
}

void wireVehiclePickers(TForm1* form)
{
    const char* const kWired = "vltVehiclePickersWired";
    if (form->property(kWired).toBool())
        return;
    form->setProperty(kWired, true);
    QObject::connect(form->menu[QStringLiteral("M_Object")], &QAction::triggered, form,
                     guarded([](bool) { browseVehicles(); }));
    QObject::connect(form->frame->Button5, &QPushButton::clicked, form, guarded([](bool) { pickVehicle(); }));
}

} // namespace vlt::registries
