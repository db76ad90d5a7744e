#include "calc/vzr/ter_vzr.h"

#include "calc/vzr/vzr_tab.h"
#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/data/filter.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "platform/widgets/dataset_model.h"
#include "platform/widgets/db_lookup_combo.h"
#include "rules/vzr/vzr_premium.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/help.h"
#include "app/windows.h"
#include "platform/widgets/form_builder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using vlt::data::Dataset;
using vlt::data::Filter;

using vlt::widgets::caption;
using vlt::widgets::lineEdit;
using vlt::widgets::named;

namespace {

Dataset* territories() { return DataModule20->ADOTableVZRTer; }

bool hasRow(Dataset* t) { return t->isActive() && !t->isEmpty(); }

const QString kAll = QStringLiteral("все");

// Contracts that name the territory: it must stay while they do.
bool usedByContracts(const QVariant& kod)
{
    vlt::data::Connection* c = DataModule20->ADOConnection1;
    return c && !kod.isNull()
           && c->scalar(QStringLiteral("SELECT count(*) FROM DogovorVZR WHERE Territoriya = :kod"),
                        {{QStringLiteral("kod"), kod}})
                      .toLongLong()
                  > 0;
}

} // namespace

TFTerVZR::TFTerVZR(QWidget* parent) : TVltWindow(QStringLiteral("FTerVZR"), QStringLiteral("Список территорий ВЗР"), parent)
{
    build();
}

void TFTerVZR::build()
{
    auto* v = new QVBoxLayout(this);

    auto* search = new QHBoxLayout;
    search->addWidget(caption(QStringLiteral(" Поиск"), this, "Label1"));
    Edit1 = lineEdit("Edit1", this, 0, QStringLiteral("Введите англоязычное наименование"));
    search->addWidget(Edit1, 1);
    search->addWidget(caption(QStringLiteral(" Показывать"), this, "Label3"));
    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    ComboBox3->addItems({QStringLiteral("из каталога"), QStringLiteral("введенные пользователем"), kAll});
    search->addWidget(ComboBox3);
    v->addLayout(search);

    DBGrid1 = named(new QTableView(this), "DBGrid1");
    model_ = new vlt::widgets::DatasetModel(DataModule20 ? territories() : nullptr, this);
    model_->setColumns({{QStringLiteral("Ter"), QStringLiteral("Территория"), {}},
                        {QStringLiteral("RuName"), QStringLiteral("Русскоязычное наименование"), {}}});
    model_->attachView(DBGrid1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->setColumnWidth(0, 260);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->viewport()->installEventFilter(this);
    v->addWidget(DBGrid1, 1);

    auto* keys = new QHBoxLayout;
    auto key = [&](const char* name, const QString& text) {
        QPushButton* b = vlt::widgets::button(name, text, this);
        b->setAutoDefault(false);
        keys->addWidget(b);
        return b;
    };
    SelectKey = key("SelectKey", QStringLiteral("Выбрать"));
    InsertKey = key("InsertKey", QStringLiteral("Добавить"));
    EditKey = key("EditKey", QStringLiteral("Изменить"));
    DeleteKey = key("DeleteKey", QStringLiteral("Удалить"));
    keys->addStretch(1);
    ButHelp = key("ButHelp", QStringLiteral("Справка"));
    v->addLayout(keys);
    SelectKey->hide(); // the VZR tab's opener shows it

    PanelTer = named(new QGroupBox(QStringLiteral("Сведения о территории"), this), "PanelTer");
    auto* g = new QGridLayout(PanelTer);
    Edit2 = lineEdit("Edit2", PanelTer, 100, QStringLiteral("Введите англоязычное наименование территории"));
    Edit3 = lineEdit("Edit3", PanelTer, 100, QStringLiteral("Введите русскоязычное наименование территории"));
    ComboBox1 = named(new QComboBox(PanelTer), "ComboBox1");
    ComboBox1->addItems({QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2")});
    ComboBox1->setToolTip(QStringLiteral("Выберите значение коэффициента К1 по программе \"А\""));
    DBLVal = vlt::widgets::lookup("DBLVal", PanelTer, QStringLiteral("Выберите валюту"));
    if (DataModule20)
        DBLVal->setListSource(DataModule20->ADOTableVal, QStringLiteral("Kod"), QStringLiteral("Name"));
    ComboBox21 = named(new QComboBox(PanelTer), "ComboBox21");
    ComboBox21->addItems({QStringLiteral("38000"), QStringLiteral("50000"), QStringLiteral("100000")});
    ComboBox21->setToolTip(QStringLiteral("Выберите минисмальную страховую сумму по программе \"А\""));
    g->addWidget(caption(QStringLiteral(" Наименование англояз."), PanelTer), 0, 0);
    g->addWidget(Edit2, 0, 1, 1, 3);
    g->addWidget(caption(QStringLiteral(" Наименование русскояз."), PanelTer), 1, 0);
    g->addWidget(Edit3, 1, 1, 1, 3);
    g->addWidget(caption(QStringLiteral(" Коэффициент К1"), PanelTer), 2, 0);
    g->addWidget(ComboBox1, 2, 1);
    g->addWidget(caption(QStringLiteral(" Валюта"), PanelTer), 2, 2);
    g->addWidget(DBLVal, 2, 3);
    g->addWidget(caption(QStringLiteral(" Минимальная страх. сумма по программе \"А\" в у.е."), PanelTer), 3, 0, 1, 2);
    g->addWidget(ComboBox21, 3, 2, 1, 2);
    auto* pk = new QHBoxLayout;
    pk->addStretch(1);
    ButSave = vlt::widgets::button("ButSave", QStringLiteral("Сохранить"), PanelTer);
    ButExit = vlt::widgets::button("ButExit", QStringLiteral("Отмена"), PanelTer);
    ButSave->setAutoDefault(false);
    ButExit->setAutoDefault(false);
    pk->addWidget(ButSave);
    pk->addWidget(ButExit);
    g->addLayout(pk, 4, 0, 1, 4);
    g->setColumnStretch(3, 1);
    v->addWidget(PanelTer);
    PanelTer->hide();

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    auto item = [this](const char* name, const QString& caption) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };

    using vlt::guarded;
    auto click = [this](QPushButton* b, QAction* a, void (TFTerVZR::*slot)()) {
        connect(b, &QPushButton::clicked, this, guarded([this, slot](bool) { (this->*slot)(); }));
        if (a)
            connect(a, &QAction::triggered, this, guarded([this, slot](bool) { (this->*slot)(); }));
    };
    click(SelectKey, item("PopupSelect", QStringLiteral("Выбрать")), &TFTerVZR::SelectKeyClick);
    click(InsertKey, item("PopupInsert", QStringLiteral("Добавить")), &TFTerVZR::InsertKeyClick);
    click(EditKey, item("PopupEdit", QStringLiteral("Изменить")), &TFTerVZR::EditKeyClick);
    click(DeleteKey, item("PopupDelete", QStringLiteral("Удалить")), &TFTerVZR::DeleteKeyClick);
    click(ButHelp, nullptr, &TFTerVZR::ButHelpClick);
    click(ButSave, nullptr, &TFTerVZR::ButSaveClick);
    click(ButExit, nullptr, &TFTerVZR::ButExitClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, guarded([this](const QModelIndex&) {
                if (SelectKey->isVisible())
                    SelectKeyClick();
            }));
    connect(ComboBox3, &QComboBox::activated, this, guarded([this](int) { Filt(); }));
    connect(Edit1, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit1Change(); }));
    // Upper case as typed: the names every rule compares are written so.
    for (QLineEdit* e : {Edit1, Edit2})
        connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
            if (t != t.toUpper()) {
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            }
        });
    resize(640, 480);
}

void TFTerVZR::showAsPicker() { SelectKey->show(); }

void TFTerVZR::showEvent(QShowEvent* e)
{
    TVltWindow::showEvent(e);
    vlt::runGuarded([this] { FormActivate(); });
}

void TFTerVZR::done(int result)
{
    // The tab's territory look-up lists the same table: it gets every row back.
    if (DataModule20) {
        Dataset* t = territories();
        if (t->isEditing())
            t->cancel();
        t->clearFilter();
    }
    PanelTer->hide();
    TVltWindow::done(result);
}

bool TFTerVZR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton && DBGrid1->isEnabled())
            PopupMenu1->popup(e->globalPosition().toPoint());
    }
    return TVltWindow::eventFilter(watched, event);
}

void TFTerVZR::FormActivate()
{
    Edit1->clear();
    ComboBox3->setCurrentIndex(0);
    Filt();
    ActivePan(false);
}

void TFTerVZR::Filt()
{
    Dataset* t = territories();
    t->open();
    switch (ComboBox3->currentIndex()) {
    case 0: t->setFilter(Filter::eq(QStringLiteral("Pred"), true)); break;
    case 1: t->setFilter(Filter::eq(QStringLiteral("Pred"), false)); break;
    default: t->clearFilter(); break;
    }
    t->setSort({QStringLiteral("Kod")});
    if (hasRow(t))
        t->first();
}

void TFTerVZR::Edit1Change()
{
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty())
        territories()->locate(QStringLiteral("Ter"), text, Dataset::CaseInsensitive | Dataset::PartialKey);
}

void TFTerVZR::ActivePan(bool shown)
{
    PanelTer->setVisible(shown);
    for (QWidget* w : {static_cast<QWidget*>(DBGrid1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(ComboBox3),
                       static_cast<QWidget*>(SelectKey), static_cast<QWidget*>(InsertKey),
                       static_cast<QWidget*>(EditKey), static_cast<QWidget*>(DeleteKey)})
        w->setEnabled(!shown);
}

void TFTerVZR::clearPanel()
{
    Edit2->clear();
    Edit3->clear();
    ComboBox1->setCurrentIndex(-1);
    ComboBox21->setCurrentIndex(-1);
    DBLVal->setKeyValue(-1);
}

void TFTerVZR::SelectKeyClick()
{
    Dataset* t = territories();
    if (!hasRow(t))
        return;
    const QVariant kod = t->value(QStringLiteral("Kod"));
    Dataset* contract = DataModule20->ADOTableDogovorVZR;
    contract->open();
    if (!contract->isEditing())
        contract->edit();
    TVzrTab* tab = Form1->vzr;
    tab->DBL_VZR->setKeyValue(kod);
    tab->StranaVZR();
    SelectKey->hide();
    tab->ChangeTer_VZR();
    Form1->ZapVZR();
    accept();
}

void TFTerVZR::DeleteKeyClick()
{
    Dataset* t = territories();
    if (!hasRow(t) || !vlt::dlg::yesNo(QStringLiteral("Вы действительно хотите удалить территорию?")))
        return;
    if (t->asBool(QStringLiteral("Pred"))) {
        vlt::dlg::message(QStringLiteral("Эта территория из каталога - удаление отменено!"));
        return;
    }
    if (usedByContracts(t->value(QStringLiteral("Kod")))) {
        vlt::dlg::message(QStringLiteral("Эта территория указана в сохраненных договорах - удаление отменено!"));
        return;
    }
    t->remove();
}

void TFTerVZR::InsertKeyClick()
{
    Dataset* t = territories();
    t->open();
    clearPanel();
    t->append();
    appended_ = true;
    ActivePan(true);
}

void TFTerVZR::EditKeyClick()
{
    Dataset* t = territories();
    if (!hasRow(t))
        return;
    if (t->asBool(QStringLiteral("Pred"))) {
        vlt::dlg::message(QStringLiteral("Эта территория из каталога - изменение отменено!"));
        return;
    }
    Edit2->setText(t->asString(QStringLiteral("Ter")));
    Edit3->setText(t->asString(QStringLiteral("RuName")));
    ComboBox21->setCurrentIndex(t->isNull(QStringLiteral("MSS")) ? -1 : int(t->asInt(QStringLiteral("MSS"))));
    ComboBox1->setCurrentIndex(t->isNull(QStringLiteral("IndK1")) ? -1 : int(t->asInt(QStringLiteral("IndK1"))));
    DBLVal->setKeyValue(t->value(QStringLiteral("Val")));
    appended_ = false;
    ActivePan(true);
}

void TFTerVZR::ButSaveClick()
{
    const QString refusal = vlt::calc::vzr::territoryNameRefusal(Edit2->text());
    if (!refusal.isEmpty()) {
        vlt::dlg::message(refusal);
        return;
    }
    // A territory without its factor would price every contract with nothing: refused.
    if (ComboBox1->currentIndex() < 0) {
        vlt::dlg::message(QStringLiteral("Не выбрано значение коэффициента К1!"));
        return;
    }
    Dataset* t = territories();
    if (!t->isEditing())
        t->edit();
    t->setValue(QStringLiteral("Ter"), Edit2->text().trimmed());
    t->setValue(QStringLiteral("RuName"), Edit3->text());
    t->setValue(QStringLiteral("MSS"), qMax(0, ComboBox21->currentIndex()));
    t->setValue(QStringLiteral("IndK1"), ComboBox1->currentIndex());
    t->setValue(QStringLiteral("K1"), vlt::text::parseNumber(ComboBox1->currentText()).value);
    t->setValue(QStringLiteral("Val"), DBLVal->keyValue());
    t->setValue(QStringLiteral("Pred"), false);
    t->post();
    const QVariant kod = t->value(QStringLiteral("Kod"));
    appended_ = false;
    clearPanel();
    ActivePan(false);
    ComboBox3->setCurrentIndex(2);
    Filt();
    t->locate(QStringLiteral("Kod"), kod);
}

void TFTerVZR::ButExitClick()
{
    Dataset* t = territories();
    if (t->isEditing())
        t->cancel();
    appended_ = false;
    clearPanel();
    ActivePan(false);
}

void TFTerVZR::ButHelpClick() { vlt::help::openTopic(QStringLiteral("interface.html#w_tervzr")); }

void TVzrTab::Button1Click()
{
    FTerVZR->showAsPicker();
    FTerVZR->exec();
}
