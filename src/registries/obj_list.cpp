#include "registries/obj_list.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/dataset_model.h"
#include "platform/widgets/db_lookup_combo.h"
#include "registries/contract_link.h"
#include "registries/obj.h"
#include "registries/pick_roles.h"
#include "app/data_module.h"
#include "app/windows.h"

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
using vlt::registries::currentKey;
using vlt::registries::postOrCancel;
using vlt::registries::returnTo;
using vlt::registries::setDeletionMark;

namespace {

Dataset* zts() { return DataModule20->ADOTableZTS; }

// Search fields of ComboBox3, in the order of its items.
const QString kSearchFields[] = {QStringLiteral("VIN"), QStringLiteral("RegZnak")};

} // namespace

TFObjList::TFObjList(QWidget* parent)
    : TRegistryList(QStringLiteral("FObjList"), QStringLiteral("Список объектов страхования"), parent)
{
    build();
}

void TFObjList::build()
{
    buildList(
        zts(),
        [this](QHBoxLayout* search) {
            Label1 = new QLabel(QStringLiteral(" Поиск по"), this);
            Label1->setObjectName(QStringLiteral("Label1"));
            ComboBox3 = new QComboBox(this);
            ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
            ComboBox3->addItems({QStringLiteral("VIN №"), QStringLiteral("Рег. знак")});
            ComboBox3->setCurrentIndex(0);
            ComboBox3->setToolTip(QStringLiteral("Выберите поле поиска"));
            Label1->setBuddy(ComboBox3);
            search->addWidget(Label1);
            search->addWidget(ComboBox3);
        },
        {{QStringLiteral("Del"), QStringLiteral("Уд"), 30},
         {QStringLiteral("VIN"), QStringLiteral("VIN №"), 170},
         {QStringLiteral("TS"), QStringLiteral("Объект страхования"), 280},
         {QStringLiteral("RegZnak"), QStringLiteral("Рег. знак"), 100},
         {QStringLiteral("GodV"), QStringLiteral("Год выпуска"), 90}});
    // A change of the field searched waits for the next change of the text.

    resize(760, 480);
}

void TFObjList::showEvent(QShowEvent* event)
{
    TRegistryList::showEvent(event);
    vlt::runGuarded([this] {
        zts()->open();
        clearSearch();
    });
}

void TFObjList::done(int result)
{
    ObjSelMode = 0;
    SelectKey->hide();
    // The insured-object look-up lists the same table: leave it unfiltered, on the row the
    // caller reads.
    vlt::runGuarded([this] { clearSearch(); });
    TRegistryList::done(result);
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
    dropPendingSearch();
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
    vlt::registries::vehiclePicked({t->value(QStringLiteral("Kod")), t->asBool(QStringLiteral("Taxi"))});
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

} // namespace vlt::registries
