#include "registries/bso.h"

#include "platform/clock.h"
#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/data/statement.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/dataset_model.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "registries/registry_list.h"
#include "rules/registries/bso_rules.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "app/globals.h"
#include "app/help.h"
#include "platform/widgets/form_builder.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace bso = vlt::rules::bso;
using vlt::data::Dataset;

using vlt::widgets::named;

namespace {

Dataset* ranges() { return DataModule20->ADOTableBSO; }

const QString kNote = QStringLiteral(
    "Справочник служит для ввода диапазонов номеров бланков строгой отчетности, используемых для автоматической "
    "нумерации договоров страхования (полисов) по ВЗР, НС, АВИА и РЖД (Москва), КАСКО (Нижний Новгород). и ВЗР "
    "(Екатеринбург)");

} // namespace

TFBSO::TFBSO(QWidget* parent) : TVltWindow(QStringLiteral("FBSO"), QStringLiteral("Справочник БСО"), parent)
{
    build();
}

void TFBSO::build()
{
    Label1 = named(new QLabel(kNote, this), "Label1");
    Label1->setWordWrap(true);

    DBGrid1 = named(new QTableView(this), "DBGrid1");
    model_ = new vlt::widgets::DatasetModel(ranges(), this);
    model_->setColumns({{QStringLiteral("Kod"), QStringLiteral("Номер"), {}},
                        {QStringLiteral("Date"), QStringLiteral("Дата"), {}},
                        {QStringLiteral("Seriya"), QStringLiteral("Серия"), {}},
                        {QStringLiteral("FirstNum"), QStringLiteral("Начальный"), {}},
                        {QStringLiteral("LastNum"), QStringLiteral("Конечный"), {}},
                        {QStringLiteral("CountNum"), QStringLiteral("Кол-во"), {}}});
    model_->attachView(DBGrid1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->setSortingEnabled(false);
    const int widths[] = {60, 90, 90, 100, 100, 70};
    for (int i = 0; i < 6; ++i)
        DBGrid1->setColumnWidth(i, widths[i]);
    DBGrid1->viewport()->installEventFilter(this);

    InsertKey = named(new QPushButton(QStringLiteral("Добавить"), this), "InsertKey");
    EditKey = named(new QPushButton(QStringLiteral("Изменить"), this), "EditKey");
    DeleteKey = named(new QPushButton(QStringLiteral("Удалить"), this), "DeleteKey");
    ExitKey = named(new QPushButton(QStringLiteral("Выход"), this), "ExitKey");
    auto* keys = new QHBoxLayout;
    for (QPushButton* b : {InsertKey, EditKey, DeleteKey}) {
        b->setAutoDefault(false);
        keys->addWidget(b);
    }
    keys->addStretch();
    ExitKey->setAutoDefault(false);
    keys->addWidget(ExitKey);

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    PopupInsert = PopupMenu1->addAction(QStringLiteral("Добавить"));
    PopupInsert->setObjectName(QStringLiteral("PopupInsert"));
    PopupEdit = PopupMenu1->addAction(QStringLiteral("Изменить"));
    PopupEdit->setObjectName(QStringLiteral("PopupEdit"));
    PopupDelete = PopupMenu1->addAction(QStringLiteral("Удалить"));
    PopupDelete->setObjectName(QStringLiteral("PopupDelete"));

    PanelBSO = named(new QGroupBox(QStringLiteral("Диапазон БСО"), this), "PanelBSO");
    DBLVidDS = named(new vlt::widgets::DBLookupCombo(PanelBSO), "DBLVidDS");
    DBLVidDS->setListSource(DataModule20->ADOTableVidDS, QStringLiteral("Kod"), QStringLiteral("NameDS"));
    DBDateTimeBSO = named(new vlt::widgets::DBDateEdit(PanelBSO), "DBDateTimeBSO");
    const auto edit = [this](const char* name, int maxLength, bool digits) {
        auto* e = named(new QLineEdit(PanelBSO), name);
        e->setMaxLength(maxLength);
        if (digits)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
        return e;
    };
    EditSer = edit("EditSer", 10, false);
    EditFirst = edit("EditFirst", 10, true);
    EditLast = edit("EditLast", 10, true);
    EditCount = edit("EditCount", 11, true);
    EditCount->setReadOnly(true);
    EditKom = edit("EditKom", 255, false);
    ProgressBar1 = named(new QProgressBar(PanelBSO), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ButSave = named(new QPushButton(QStringLiteral("Сохранить"), PanelBSO), "ButSave");
    ButExit = named(new QPushButton(QStringLiteral("Отмена"), PanelBSO), "ButExit");
    ButHelp = named(new QPushButton(QStringLiteral("Справка"), PanelBSO), "ButHelp");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral(" Вид БСО"), DBLVidDS);
    form->addRow(QStringLiteral(" Дата"), DBDateTimeBSO);
    form->addRow(QStringLiteral(" Серия"), EditSer);
    form->addRow(QStringLiteral(" Начальный номер"), EditFirst);
    form->addRow(QStringLiteral(" Конечный номер"), EditLast);
    form->addRow(QStringLiteral(" Количество"), EditCount);
    form->addRow(QStringLiteral(" Комментарий"), EditKom);
    auto* panelKeys = new QHBoxLayout;
    for (QPushButton* b : {ButSave, ButExit, ButHelp}) {
        b->setAutoDefault(false);
        panelKeys->addWidget(b);
    }
    auto* panel = new QVBoxLayout(PanelBSO);
    panel->addLayout(form);
    panel->addWidget(ProgressBar1);
    panel->addLayout(panelKeys);
    panel->addStretch();
    PanelBSO->setMinimumWidth(320);

    auto* body = new QHBoxLayout;
    body->addWidget(DBGrid1, 1);
    body->addWidget(PanelBSO);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(body, 1);
    layout->addLayout(keys);

    using vlt::guarded;
    const auto on = [this](auto* sender, auto signal, void (TFBSO::*slot)()) {
        connect(sender, signal, this, guarded([this, slot](bool) { (this->*slot)(); }));
    };
    on(InsertKey, &QPushButton::clicked, &TFBSO::InsertKeyClick);
    on(EditKey, &QPushButton::clicked, &TFBSO::EditKeyClick);
    on(DeleteKey, &QPushButton::clicked, &TFBSO::DeleteKeyClick);
    on(PopupInsert, &QAction::triggered, &TFBSO::InsertKeyClick);
    on(PopupEdit, &QAction::triggered, &TFBSO::EditKeyClick);
    on(PopupDelete, &QAction::triggered, &TFBSO::DeleteKeyClick);
    on(ButSave, &QPushButton::clicked, &TFBSO::ButSaveClick);
    on(ButExit, &QPushButton::clicked, &TFBSO::ButExitClick);
    connect(ExitKey, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    connect(ButHelp, &QPushButton::clicked, this,
            guarded([](bool) { vlt::help::openTopic(QStringLiteral("interface.html#w_bso")); }));
    connect(DBLVidDS, &vlt::widgets::DBLookupCombo::keyChanged, this, guarded([this](const QVariant& k) { kindChosen(k); }));
    connect(EditFirst, &QLineEdit::textChanged, this, guarded([this](const QString&) { countChanged(); }));
    connect(EditLast, &QLineEdit::textChanged, this, guarded([this](const QString&) { countChanged(); }));
    showPanel(false);
    resize(900, 460);
}

bool TFBSO::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && DBGrid1->isEnabled()) {
        PopupMenu1->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return TVltWindow::eventFilter(watched, event);
}

void TFBSO::showEvent(QShowEvent* event)
{
    TVltWindow::showEvent(event);
    vlt::runGuarded([this] {
        DataModule20->ADOTableVidDS->open();
        ranges()->open();
        ButExitClick();
    });
}

void TFBSO::showPanel(bool shown)
{
    PanelBSO->setVisible(shown);
    for (QWidget* w : {static_cast<QWidget*>(DBGrid1), static_cast<QWidget*>(InsertKey), static_cast<QWidget*>(EditKey),
                       static_cast<QWidget*>(DeleteKey), static_cast<QWidget*>(ExitKey)})
        w->setEnabled(!shown);
    ProgressBar1->setValue(0);
}

void TFBSO::resetPanel()
{
    filling_ = true;
    const auto done = qScopeGuard([this] { filling_ = false; });
    DBDateTimeBSO->setValue(vlt::clk::today());
    DBLVidDS->setKeyValue(QVariant());
    for (QLineEdit* e : {EditSer, EditFirst, EditLast, EditCount, EditKom})
        e->clear();
}

void TFBSO::kindChosen(const QVariant& key)
{
    if (filling_ || !key.isValid() || key.isNull())
        return;
    if (!bso::kindAllowed(key.toInt())) {
        vlt::dlg::message(bso::kKindRefused);
        filling_ = true;
        const auto done = qScopeGuard([this] { filling_ = false; });
        DBLVidDS->setKeyValue(QVariant());
        return;
    }
    const QString prefix = DataModule20->ADOTableVidDS->lookup(QStringLiteral("Kod"), key, QStringLiteral("Prefix")).toString();
    EditSer->setText(bso::series(PrefixOrg, prefix).left(EditSer->maxLength()));
}

void TFBSO::countChanged()
{
    const auto n = bso::count(EditFirst->text(), EditLast->text());
    if (n)
        EditCount->setText(QString::number(*n));
    else if (EditFirst->text().isEmpty() || EditLast->text().isEmpty())
        EditCount->clear();
}

void TFBSO::InsertKeyClick()
{
    BSOEditMode = false;
    editedKod_ = QVariant();
    resetPanel();
    showPanel(true);
}

void TFBSO::EditKeyClick()
{
    const QVariant kod = vlt::registries::currentKey(ranges());
    if (!kod.isValid())
        return;
    Dataset* r = ranges();
    filling_ = true;
    {
        const auto done = qScopeGuard([this] { filling_ = false; });
        DBDateTimeBSO->setValue(r->asDate(QStringLiteral("Date")));
        DBLVidDS->setKeyValue(r->value(QStringLiteral("VidDog")));
        EditFirst->setText(r->asString(QStringLiteral("FirstNum")));
        EditLast->setText(r->asString(QStringLiteral("LastNum")));
        EditSer->setText(r->asString(QStringLiteral("Seriya")));
        EditCount->setText(r->asString(QStringLiteral("CountNum")));
        EditKom->setText(r->asString(QStringLiteral("Komment")));
    }
    editedKod_ = kod;
    BSOEditMode = true;
    showPanel(true);
}

void TFBSO::DeleteKeyClick()
{
    const QVariant kod = vlt::registries::currentKey(ranges());
    if (!kod.isValid() || !vlt::dlg::yesNo(bso::kDeleteQuestion))
        return;
    vlt::data::Connection& c = *DataModule20->ADOConnection1;
    {
        vlt::data::Transaction t(c);
        // Every blank of the range goes, whatever kind it was generated for.
        c.execute(QStringLiteral("DELETE FROM BSOList WHERE BSOList.Doc=:DS;"), {{QStringLiteral("DS"), kod}});
        c.execute(QStringLiteral("DELETE FROM BSO WHERE BSO.Kod=:DS;"), {{QStringLiteral("DS"), kod}});
        t.commit();
    }
    ranges()->refresh();
    if (DataModule20->ADOTableBSOList->isActive())
        DataModule20->ADOTableBSOList->invalidate();
}

void TFBSO::ButExitClick()
{
    if (ranges()->isEditing())
        ranges()->cancel();
    BSOEditMode = false;
    editedKod_ = QVariant();
    resetPanel();
    showPanel(false);
}

void TFBSO::ButSaveClick()
{
    // The count is what the two numbers give now, not what the field last showed.
    countChanged();
    const auto count = bso::count(EditFirst->text(), EditLast->text());
    if (!count) {
        vlt::dlg::message(bso::kNoRange);
        return;
    }
    if (EditSer->text().isEmpty()) {
        vlt::dlg::message(bso::kNoSeries);
        return;
    }
    if (*count > bso::kConfirmAbove && !vlt::dlg::yesNo(bso::largeRangeQuestion(*count)))
        return;
    const qlonglong kod = writeRange(*count);
    BSOEditMode = false;
    editedKod_ = QVariant();
    ranges()->refresh();
    ranges()->locate(QStringLiteral("Kod"), kod);
    if (DataModule20->ADOTableBSOList->isActive())
        DataModule20->ADOTableBSOList->invalidate();
    resetPanel();
    showPanel(false);
}

// The range row and all its blanks in one transaction. A changed range keeps the used mark of
// every blank whose series and number it still holds.
qlonglong TFBSO::writeRange(qint64 count)
{
    vlt::data::Connection& c = *DataModule20->ADOConnection1;
    Dataset* r = ranges();
    const QVariant kind = DBLVidDS->keyValue();
    const QString series = EditSer->text(), first = EditFirst->text();
    QSet<QString> used;
    vlt::data::Transaction t(c);
    try {
        if (BSOEditMode) {
            if (!r->locate(QStringLiteral("Kod"), editedKod_))
                throw vlt::Error(QStringLiteral("Диапазон БСО не найден"));
            r->edit();
        } else {
            r->append();
        }
        r->setValue(QStringLiteral("Date"), DBDateTimeBSO->value());
        r->setValue(QStringLiteral("VidDog"), kind);
        r->setValue(QStringLiteral("FirstNum"), first);
        r->setValue(QStringLiteral("LastNum"), EditLast->text());
        r->setValue(QStringLiteral("Seriya"), series);
        r->setValue(QStringLiteral("CountNum"), qlonglong(count));
        r->setValue(QStringLiteral("Komment"), EditKom->text());
        r->post();
    } catch (...) {
        if (r->isEditing())
            r->cancel();
        throw;
    }
    const qlonglong kod = r->asInt(QStringLiteral("Kod"));
    if (BSOEditMode) {
        QSqlQuery q = c.run(QStringLiteral("SELECT Seriya, Num FROM BSOList WHERE Doc=:DS AND Isp=1"), {{QStringLiteral("DS"), kod}});
        while (q.next())
            used.insert(q.value(0).toString() + QLatin1Char('\n') + q.value(1).toString());
        // By the range, not by the kind: a range whose kind changed leaves no blanks behind.
        c.execute(QStringLiteral("DELETE FROM BSOList WHERE BSOList.Doc=:DS;"), {{QStringLiteral("DS"), kod}});
    }
    vlt::data::Statement add(c, QStringLiteral("INSERT INTO BSOList (Doc, VidDog, Seriya, Num, Isp) VALUES (:Doc, :VD, :Ser, :Num, :Isp)"));
    int shown = 0;
    for (qint64 i = 0; i < count; ++i) {
        const QString num = bso::number(first, i);
        add.bind(QStringLiteral("Doc"), kod)
            .bind(QStringLiteral("VD"), kind)
            .bind(QStringLiteral("Ser"), series)
            .bind(QStringLiteral("Num"), num)
            .bind(QStringLiteral("Isp"), used.contains(series + QLatin1Char('\n') + num))
            .exec();
        const int percent = int(std::lround((i + 1) * 100.0 / count));
        if (percent != shown) {
            ProgressBar1->setValue(shown = percent);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    t.commit();
    return kod;
}
