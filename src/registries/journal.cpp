#include "registries/journal.h"

#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "registries/contract_link.h"
#include "registries/journal_delete.h"
#include "rules/registries/journal_rules.h"
#include "app/data_module.h"
#include "app/help.h"
#include "app/windows.h"
#include "platform/widgets/form_builder.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>

using vlt::widgets::named;

namespace journal = vlt::rules::journal;
using vlt::data::Dataset;

namespace {

Dataset* grid() { return DataModule20->ADOQueryGridDS; }
Dataset* settings() { return DataModule20->ADOTableNastroyki; }

const QString kNoPeriod = QStringLiteral(
    "Не указан период отображения договоров страхования! Установить период по умолчанию?");

// The "Пр" column: the contract sign as a coloured letter on the tooltip background.
class MarkerDelegate : public QStyledItemDelegate {
public:
    MarkerDelegate(TFDSList* list) : QStyledItemDelegate(list), list_(list) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto m = journal::marker(list_->DSListVid, index.data(Qt::UserRole));
        if (!m) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        p->save();
        p->fillRect(option.rect, option.palette.color(QPalette::ToolTipBase));
        const QColor colour = m->color == journal::MarkerColor::Green ? QColor(Qt::darkGreen)
            : m->color == journal::MarkerColor::Red                  ? QColor(Qt::red)
                                                                     : QColor(0x3a, 0x6e, 0xa5);
        p->setPen(colour);
        const QRect r = option.rect.adjusted(0, 2, -7, 0);
        p->drawText(r, Qt::AlignRight | Qt::AlignTop, m->letter);
        p->restore();
    }

private:
    TFDSList* list_;
};

QList<vlt::widgets::DatasetModel::Column> columnsOf(int kind, const journal::Listing& l)
{
    const auto plain = [](const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); };
    // The statement gives the stored ISO text; the agent reads the date as everywhere else.
    const auto date = [plain](const QVariant& v) {
        const QDate d = QDate::fromString(plain(v).left(10), Qt::ISODate);
        return d.isValid() ? vlt::text::date(d) : plain(v);
    };
    const auto letter = [kind](const QVariant& v) {
        const auto m = journal::marker(kind, v);
        return m ? m->letter : QString();
    };
    return {{QStringLiteral("Kod"), QStringLiteral("Kod"), plain},
            {QStringLiteral("PriznakDog"), QStringLiteral("Пр"), letter},
            {QStringLiteral("Seriya"), QStringLiteral("Серия"), {}},
            {QStringLiteral("Num"), QStringLiteral("Номер"), {}},
            {QStringLiteral("Date"), QStringLiteral("Дата"), date},
            {QStringLiteral("NameDS"), QStringLiteral("Вид"), {}},
            {l.holderField, QStringLiteral("Страхователь"), {}},
            {l.col7Field, l.col7Title, {}},
            {l.col8Field, l.col8Title, {}},
            {QStringLiteral("StrahPrem"), QStringLiteral("Страх. премия"), {}}};
}

} // namespace

TFDSList::TFDSList(QWidget* parent)
    : TRegistryList(QStringLiteral("FDSList"), QStringLiteral("Журнал договоров страхования"), parent)
{
    build();
}

void TFDSList::build()
{
    QHBoxLayout* keys = buildList(
        grid(),
        [&](QHBoxLayout* row) {
            Label1 = named(new QLabel(QStringLiteral(" Вид договора"), this), "Label1");
            DBLVidDS = named(new vlt::widgets::DBLookupCombo(this), "DBLVidDS");
            DBLVidDS->setListSource(DataModule20->ADOTableVidDS, QStringLiteral("Kod"), QStringLiteral("NameDS"));
            DBLVidDS->setMaxVisibleItems(8);
            DBLVidDS->setMinimumContentsLength(14);
            Label3 = named(new QLabel(QStringLiteral(" Период с"), this), "Label3");
            DateTimeDSs = named(new vlt::widgets::DBDateEdit(this), "DateTimeDSs");
            DateTimeDSs->setToolTip(QStringLiteral("Дата начала периода отображения ДС"));
            Label4 = named(new QLabel(QStringLiteral(" по"), this), "Label4");
            DateTimeDSpo = named(new vlt::widgets::DBDateEdit(this), "DateTimeDSpo");
            DateTimeDSpo->setToolTip(QStringLiteral("Дата окончания периода отображения ДС"));
            Label5 = named(new QLabel(QStringLiteral(" Фильтр по"), this), "Label5");
            ComboBox3 = named(new QComboBox(this), "ComboBox3");
            ComboBox3->addItems({QStringLiteral("Номер полиса"), QStringLiteral("Страхователь")});
            ComboBox3->setToolTip(QStringLiteral("Выберите поле поиска"));
            for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(DBLVidDS),
                               static_cast<QWidget*>(Label3), static_cast<QWidget*>(DateTimeDSs),
                               static_cast<QWidget*>(Label4), static_cast<QWidget*>(DateTimeDSpo),
                               static_cast<QWidget*>(Label5), static_cast<QWidget*>(ComboBox3)})
                row->addWidget(w);
        },
        {{QStringLiteral("Kod"), QStringLiteral("Kod"), 1, [](const QVariant& v) { return v.toString(); }},
                            {QStringLiteral("PriznakDog"), QStringLiteral("Пр"), 28},
                            {QStringLiteral("Seriya"), QStringLiteral("Серия"), 70},
                            {QStringLiteral("Num"), QStringLiteral("Номер"), 90},
                            {QStringLiteral("Date"), QStringLiteral("Дата"), 80},
                            {QStringLiteral("NameDS"), QStringLiteral("Вид"), 70},
                            {QStringLiteral("t1_FIO"), QStringLiteral("Страхователь"), 220},
                            {QStringLiteral("t2_FIO"), QStringLiteral("Выгодоприобретатель"), 180},
                            {QStringLiteral("TS"), QStringLiteral("Объект страхования"), 150},
                            {QStringLiteral("StrahPrem"), QStringLiteral("Страх. премия"), 90}});
    // The frame's keys as the journal names them.
    OpenKey = SelectKey;
    OpenKey->setObjectName(QStringLiteral("OpenKey"));
    OpenKey->setText(QStringLiteral("Открыть"));
    OpenKey->show();
    InsertKey->hide();
    RestoreKey->hide();
    ProlKey = named(new QPushButton(QStringLiteral("Ввести на основании"), this), "ProlKey");
    ProlKey->setAutoDefault(false);
    keys->insertWidget(keys->indexOf(DeleteKey), ProlKey);
    vlt::widgets::tabOrder({EditKey, ProlKey, DeleteKey});
    ButHelp = named(new QPushButton(QStringLiteral("Справка"), this), "ButHelp");
    ButHelp->setAutoDefault(false);
    keys->addWidget(ButHelp);

    PopupSelect->setText(QStringLiteral("Открыть"));
    PopupInsert->setVisible(false);
    PopupRestore->setVisible(false);
    PopupProl = new QAction(QStringLiteral("Ввести на основании"), PopupMenu1);
    PopupProl->setObjectName(QStringLiteral("PopupProl"));
    PopupMenu1->insertAction(PopupDelete, PopupProl);

    DBGrid1->setItemDelegateForColumn(1, new MarkerDelegate(this));
    DBGrid1->setColumnHidden(0, true);

    using vlt::guarded;
    connect(ProlKey, &QPushButton::clicked, this, guarded([this](bool) { ProlKeyClick(); }));
    connect(PopupProl, &QAction::triggered, this, guarded([this](bool) { ProlKeyClick(); }));
    connect(ButHelp, &QPushButton::clicked, this, guarded([this](bool) { ButHelpClick(); }));
    connect(DBLVidDS, &vlt::widgets::DBLookupCombo::keyChanged, this, guarded([this](const QVariant&) {
                if (!listing_)
                    GridDS();
            }));
    DateTimeDSs->installEventFilter(this);
    DateTimeDSpo->installEventFilter(this);
    resize(1100, 560);
}

bool TFDSList::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == DateTimeDSs || watched == DateTimeDSpo) && event->type() == QEvent::FocusOut)
        vlt::runGuarded([this] { periodLeft(); });
    return TRegistryList::eventFilter(watched, event);
}

// The period is the stored setting: what is shown goes into the settings row.
void TFDSList::periodLeft()
{
    Dataset* s = settings();
    s->open();
    if (s->isEmpty())
        return;
    const QDate from = DateTimeDSs->value(), to = DateTimeDSpo->value();
    if (s->asDate(QStringLiteral("DNDOG")) != from || s->asDate(QStringLiteral("DODOG")) != to) {
        s->edit();
        s->setValue(QStringLiteral("DNDOG"), from.isValid() ? QVariant(from) : QVariant());
        s->setValue(QStringLiteral("DODOG"), to.isValid() ? QVariant(to) : QVariant());
        vlt::registries::postOrCancel(s);
    }
    GridDS();
}

void TFDSList::showEvent(QShowEvent* event)
{
    TRegistryList::showEvent(event);
    vlt::runGuarded([this] {
        listing_ = true;
        const auto done = qScopeGuard([this] { listing_ = false; });
        Dataset* s = settings();
        s->open();
        DateTimeDSs->setValue(s->isEmpty() ? QDate() : s->asDate(QStringLiteral("DNDOG")));
        DateTimeDSpo->setValue(s->isEmpty() ? QDate() : s->asDate(QStringLiteral("DODOG")));
        Edit1->clear();
        DataModule20->ADOTableVidDS->open();
        if (DSListVid == 0)
            DBLVidDS->setKeyValue(qlonglong(vlt::registries::contractContext().tab + 1));
        listing_ = false;
        GridDS();
    });
}

void TFDSList::GridDS()
{
    if (listing_)
        return;
    listing_ = true;
    const auto done = qScopeGuard([this] { listing_ = false; });
    const QDate from = DateTimeDSs->value(), to = DateTimeDSpo->value();
    if (!from.isValid() || !to.isValid()) {
        if (!vlt::dlg::yesNo(kNoPeriod))
            return;
        Dataset* s = settings();
        s->open();
        s->edit();
        s->setValue(QStringLiteral("DNDOG"), QDate::fromString(journal::kDefaultPeriodStart, Qt::ISODate));
        s->setValue(QStringLiteral("DODOG"), QDate::fromString(journal::kDefaultPeriodEnd, Qt::ISODate));
        vlt::registries::postOrCancel(s);
        DateTimeDSs->setValue(s->asDate(QStringLiteral("DNDOG")));
        DateTimeDSpo->setValue(s->asDate(QStringLiteral("DODOG")));
        DBLVidDS->setKeyValue(qlonglong(journal::KASKO));
        listing_ = false;
        GridDS();
        return;
    }
    const int chosen = DBLVidDS->keyValue().toInt();
    const auto l = journal::listing(chosen);
    if (!l)
        return; // the cargo kind has no table: the listing stays as it was
    DSListVid = chosen;
    const QString typed = Edit1->text();
    const bool search = !typed.isEmpty() && journal::searchable(chosen);
    const auto field = search ? std::optional(journal::SearchField(ComboBox3->currentIndex())) : std::nullopt;
    auto lq = journal::listingQuery(chosen, field, typed, holderKeyed());
    if (!lq->probeSql.isEmpty()
        && DataModule20->ADOConnection1->scalar(lq->probeSql, lq->params).toInt() >= journal::kIndexedAtMost)
        lq = journal::listingQuery(chosen, field, typed, holderKeyed(), false);
    Dataset* q = grid();
    q->close();
    q->setSql(lq->sql);
    // Only the rows shown are read: a year of contracts lists at once, and no statement stays
    // open on the shared file while the user scrolls.
    q->setPaging(QStringLiteral("Kod"), lq->countSql);
    q->setParam(QStringLiteral("pDateNach"), from);
    q->setParam(QStringLiteral("pDateKon"), to);
    for (auto it = lq->params.constBegin(); it != lq->params.constEnd(); ++it)
        q->setParam(it.key(), it.value());
    // Every listing starts in the order of Kod; a column title sorts it otherwise.
    q->setSort({});
    q->open();
    model_->setColumns(columnsOf(chosen, *l));
    // The key column is there for the commands, not for the eye.
    DBGrid1->setColumnHidden(0, true);
    if (!q->isEmpty())
        q->first();
}

void TFDSList::Edit1Change() { GridDS(); }

// Databases made before the counterparties' sorting key keep the plain search.
bool TFDSList::holderKeyed() const
{
    return DataModule20->ADOConnection1->tableInfo(QStringLiteral("Kontragent"))
        .generated.contains(QStringLiteral("FIOOrder"), Qt::CaseInsensitive);
}

void TFDSList::sortBy(int column)
{
    Dataset* q = grid();
    const QString field = model_->fieldOf(column);
    if (!q->isActive() || field.isEmpty() || !q->hasField(field))
        return;
    q->setSort({field});
}

void TFDSList::ResetKeyClick() { Edit1->clear(); }

void TFDSList::ButHelpClick() { vlt::help::openTopic(QStringLiteral("ds.html")); }

QVariant TFDSList::currentKey() const { return vlt::registries::currentKey(grid()); }

void TFDSList::OpenKeyClick()
{
    const QVariant kod = currentKey();
    const int kind = DSListVid;
    // The journal closes first: the tab's frame runs with the main window in front.
    accept();
    if (const auto& open = vlt::registries::journalRequests().open)
        open(kind, kod, vlt::registries::OpenMode::View);
}

void TFDSList::EditKeyClick()
{
    const QVariant kod = currentKey();
    const int kind = DSListVid;
    if (vlt::dlg::yesNo(journal::kChangeQuestion))
        if (const auto& open = vlt::registries::journalRequests().open)
            open(kind, kod, vlt::registries::OpenMode::Change);
    accept();
}

void TFDSList::ProlKeyClick()
{
    const QVariant kod = currentKey();
    const int kind = DSListVid;
    Dataset* q = grid();
    const QVariant sign = kod.isValid() && q->hasField(QStringLiteral("PriznakDog"))
        ? q->value(QStringLiteral("PriznakDog"))
        : QVariant();
    accept();
    if (const auto& enter = vlt::registries::journalRequests().enterOnBasis)
        enter(kind, kod, sign);
}

void TFDSList::DeleteKeyClick()
{
    const QVariant kod = currentKey();
    if (!vlt::dlg::yesNo(QStringLiteral("Вы действительно хотите удалить текущий договор страхования?")))
        return;
    vlt::registries::actions::markDeleted(DSListVid, kod);
    GridDS();
}
