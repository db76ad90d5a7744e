#include "registries/kontr_list.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/dataset_model.h"
#include "platform/widgets/image_button.h"
#include "registries/contract_link.h"
#include "registries/pick_roles.h"
#include "app/data_module.h"
#include "app/help.h"
#include "registries/kontrag.h"
#include "app/windows.h"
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
using vlt::registries::currentKey;
using vlt::registries::postOrCancel;
using vlt::registries::returnTo;
using vlt::registries::setDeletionMark;

namespace {

Dataset* kontragent() { return DataModule20->ADOTableKontragent; }

} // namespace

TFKontrList::TFKontrList(QWidget* parent)
    : TRegistryList(QStringLiteral("FKontrList"), QStringLiteral("Список контрагентов"), parent)
{
    build();
}

void TFKontrList::build()
{
    QHBoxLayout* keys = buildList(
        kontragent(),
        [this](QHBoxLayout* search) {
            Label1 = new QLabel(QStringLiteral(" Поиск по ФИО"), this);
            Label1->setObjectName(QStringLiteral("Label1"));
            search->addWidget(Label1);
        },
        {{QStringLiteral("Del"), QStringLiteral("Уд"), 30},
         {QStringLiteral("FIO"), QStringLiteral("ФИО"), 250},
         {QStringLiteral("DataR"), QStringLiteral("Дата рожд."), 90},
         {QStringLiteral("NasPunktR"), QStringLiteral("Город"), 130},
         {QStringLiteral("StreetR"), QStringLiteral("Улица"), 130},
         {QStringLiteral("DomR"), QStringLiteral("Дом"), 50},
         {QStringLiteral("KorpusR"), QStringLiteral("Корпус"), 60},
         {QStringLiteral("KvartiraR"), QStringLiteral("Квартира"), 70},
         {QStringLiteral("TelD"), QStringLiteral("Телефон"), 100}});
    Edit1->setToolTip(QStringLiteral("Введите часть ФИО для поиска"));
    Label1->setBuddy(Edit1);
    HelpKey = new QPushButton(QStringLiteral("Справка"), this);
    HelpKey->setObjectName(QStringLiteral("HelpKey"));
    HelpKey->setAutoDefault(false);
    keys->addWidget(HelpKey);
    connect(HelpKey, &QPushButton::clicked, this, vlt::guarded([this](bool) { HelpKeyClick(); }));

    resize(960, 560);
}

void TFKontrList::showEvent(QShowEvent* event)
{
    TRegistryList::showEvent(event);
    vlt::runGuarded([this] {
        kontragent()->open();
        clearSearch();
    });
}

void TFKontrList::done(int result)
{
    KontrSelMode = 0;
    SelectKey->hide();
    // The tabs' look-ups list the same table: leave it unfiltered, on the row the caller reads.
    vlt::runGuarded([this] { clearSearch(); });
    TRegistryList::done(result);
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
    dropPendingSearch();
    applySearch();
}

void TFKontrList::ResetKeyClick() { clearSearch(); }

void TFKontrList::HelpKeyClick() { vlt::help::openTopic(QStringLiteral("interface.html#w_strah")); }

void TFKontrList::SelectKeyClick()
{
    using namespace vlt::registries;
    Dataset* k = kontragent();
    const CounterpartyRole role = roleOf(KontrSelMode);
    // An empty list has nothing to pick; browsing still closes.
    if (!k->isActive() || k->isEmpty()) {
        if (role == Browse)
            accept();
        return;
    }
    if (k->asBool(QStringLiteral("Del"))) {
        vlt::dlg::message(kMarkedRefusal);
        return;
    }
    // The contract takes the key; a refusal (its message shown) keeps the list open.
    if (role == Browse
        || counterpartyPicked({k->value(QStringLiteral("Kod")), int(k->asInt(QStringLiteral("TipKontragenta"))), role}))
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

} // namespace vlt::registries
