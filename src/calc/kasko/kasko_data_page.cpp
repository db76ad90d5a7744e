#include "calc/kasko/kasko_data_page.h"

#include "calc/subsystem_hooks.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

using vlt::widgets::DBDateEdit;
using vlt::widgets::DBLookupCombo;
using vlt::widgets::RadioGroup;
using vlt::widgets::StringGrid;
using vlt::widgets::TimeEdit;
using vlt::widgets::caption;
using vlt::widgets::dateEdit;
using vlt::widgets::digitsOnly;
using vlt::widgets::fixWidthToChars;
using vlt::widgets::lineEdit;
using vlt::widgets::named;
using vlt::widgets::timeEdit;

TKaskoDataPage::TKaskoDataPage(TForm1* form, QWidget* dataPage, QWidget* checkPage) : QObject(form), form_(form)
{
    buildDataPage(dataPage);
    buildCheckPage(checkPage);
    bindData();
}

void TKaskoDataPage::buildDataPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);
    v->addWidget(buildUpperHalf(page));

    ScrollBox1 = named(new QScrollArea(page), "ScrollBox1");
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setFrameShape(QFrame::StyledPanel);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* inner = new QWidget(ScrollBox1);
    inner->setObjectName(QStringLiteral("ScrollBox1Contents"));
    auto* lv = new QVBoxLayout(inner);
    lv->setContentsMargins(4, 4, 4, 4);
    lv->setSpacing(6);
    auto* row1 = new QHBoxLayout;
    row1->addWidget(buildDrivers(inner), 0);
    row1->addWidget(buildInstalments(inner), 1);
    lv->addLayout(row1);

    auto* row2 = new QHBoxLayout;
    row2->addWidget(buildSecurity(inner), 1);
    row2->addWidget(buildEquipment(inner), 1);
    row2->addWidget(buildInspection(inner), 0);
    lv->addLayout(row2);

    lv->addWidget(buildConditions(inner));
    lv->addStretch(1);
    ScrollBox1->setWidget(inner);
    wheelViewport_ = ScrollBox1->viewport();
    ScrollBox1->viewport()->installEventFilter(this);
    v->addWidget(ScrollBox1, 1);
}

QWidget* TKaskoDataPage::buildUpperHalf(QWidget* page)
{
    auto* top = new QWidget(page);
    auto* v = new QVBoxLayout(top);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    auto* h = new QHBoxLayout;
    v->addLayout(h);

    // Policy: number, issue date and time, and the previous policy of a prolongation.
    auto* polis = new QGroupBox(QStringLiteral("Полис КАСКО"), top);
    auto* g = new QGridLayout(polis);
    g->setHorizontalSpacing(6);
    EditSerKASKO = lineEdit("EditSerKASKO", polis, 10);
    fixWidthToChars(EditSerKASKO, 9);
    EditNumKASKO = lineEdit("EditNumKASKO", polis, 10);
    digitsOnly(EditNumKASKO);
    fixWidthToChars(EditNumKASKO, 11);
    DBDateTimeKASKODate = dateEdit("DBDateTimeKASKODate", polis);
    MaskEdit3 = timeEdit("MaskEdit3", polis);
    g->addWidget(caption(QStringLiteral(" Серия"), polis), 0, 0);
    g->addWidget(EditSerKASKO, 0, 1);
    g->addWidget(caption(QStringLiteral(" №"), polis), 0, 2);
    g->addWidget(EditNumKASKO, 0, 3);
    g->addWidget(caption(QStringLiteral(" Дата выдачи"), polis), 0, 4);
    g->addWidget(DBDateTimeKASKODate, 0, 5);
    g->addWidget(caption(QStringLiteral(" Время выдачи"), polis), 0, 6);
    g->addWidget(MaskEdit3, 0, 7);

    // Shown by the contract sign for a prolongation or a change of terms.
    auto* osn = new QWidget(polis);
    auto* oh = new QHBoxLayout(osn);
    oh->setContentsMargins(0, 0, 0, 0);
    Label77 = caption(QStringLiteral(" Основание - Договор КАСКО Серия"), osn, "Label77");
    EditOsnSerKASKO = lineEdit("EditOsnSerKASKO", osn, 10, QStringLiteral("Серия предыдущего полиса КАСКО"));
    fixWidthToChars(EditOsnSerKASKO, 9);
    Label305 = caption(QStringLiteral(" Номер"), osn, "Label305");
    EditOsnKASKO = lineEdit("EditOsnKASKO", osn, 10, QStringLiteral("Номер предыдущего полиса КАСКО (допустимы только числа)"));
    digitsOnly(EditOsnKASKO);
    fixWidthToChars(EditOsnKASKO, 11);
    Label306 = caption(QStringLiteral(" Дата"), osn, "Label306");
    DBDTOsnKASKO = dateEdit("DBDTOsnKASKO", osn, QStringLiteral("Дата предыдущего полиса"));
    // The save takes this design value for "not entered".
    DBDTOsnKASKO->setValue(QDate(2013, 1, 1));
    for (QWidget* w : {static_cast<QWidget*>(Label77), static_cast<QWidget*>(EditOsnSerKASKO),
                       static_cast<QWidget*>(Label305), static_cast<QWidget*>(EditOsnKASKO),
                       static_cast<QWidget*>(Label306), static_cast<QWidget*>(DBDTOsnKASKO)}) {
        oh->addWidget(w);
        w->hide();
    }
    oh->addStretch(1);
    g->addWidget(osn, 1, 0, 1, 9);

    // The premium receipt, unless paid by transfer or to a partner's cash desk.
    CB_KassaKASKO = named(new QCheckBox(QStringLiteral("безналичная оплата / оплата в кассу партнера"), polis), "CB_KassaKASKO");
    EditKvitKASKO = lineEdit("EditKvitKASKO", polis, 10);
    digitsOnly(EditKvitKASKO);
    fixWidthToChars(EditKvitKASKO, 11);
    auto* kv = new QHBoxLayout;
    kv->addWidget(caption(QStringLiteral(" Квитанция на получение СП №"), polis));
    kv->addWidget(EditKvitKASKO);
    kv->addSpacing(12);
    kv->addWidget(CB_KassaKASKO);
    kv->addStretch(1);
    g->addLayout(kv, 2, 0, 1, 9);
    g->setColumnStretch(8, 1);
    h->addWidget(polis, 0);

    GroupBox6 = named(new QGroupBox(QStringLiteral("Срок страхования"), top), "GroupBox6");
    auto* sg = new QGridLayout(GroupBox6);
    DBDateTimeKASKOs = dateEdit("DBDateTimeKASKOs", GroupBox6, QStringLiteral("Введите дату начала действия договора"));
    DBDateTimeKASKOpo = dateEdit("DBDateTimeKASKOpo", GroupBox6, QStringLiteral("Введите дату окончания действия договора"));
    sg->addWidget(caption(QStringLiteral(" С"), GroupBox6), 0, 0);
    sg->addWidget(DBDateTimeKASKOs, 0, 1);
    sg->addWidget(caption(QStringLiteral(" По"), GroupBox6), 1, 0);
    sg->addWidget(DBDateTimeKASKOpo, 1, 1);
    sg->setRowStretch(2, 1);
    h->addWidget(GroupBox6, 0);

    // Creditor bank first: its choice may set the beneficiary.
    auto* bank = new QGroupBox(QStringLiteral("Кредит"), top);
    auto* kg = new QGridLayout(bank);
    DBL_Banks = named(new DBLookupCombo(bank), "DBL_Banks");
    DBL_Banks->setToolTip(QStringLiteral("Выберите банк-кредитор"));
    DBL_Banks->setMinimumContentsLength(20);
    Edit152 = lineEdit("Edit152", bank, 50);
    kg->addWidget(caption(QStringLiteral(" Банк кредитор"), bank), 0, 0);
    kg->addWidget(DBL_Banks, 0, 1);
    kg->addWidget(caption(QStringLiteral(" Договор залога №"), bank), 1, 0);
    kg->addWidget(Edit152, 1, 1);
    kg->setColumnStretch(1, 1);
    kg->setRowStretch(2, 1);
    h->addWidget(bank, 1);

    auto* ben = new QGroupBox(QStringLiteral("Выгодоприобретатель"), top);
    auto* bh = new QHBoxLayout(ben);
    DBLookupPriobretatel = named(new DBLookupCombo(ben), "DBLookupPriobretatel");
    DBLookupPriobretatel->setToolTip(QStringLiteral("Выберите выгодоприобретателя"));
    DBLookupPriobretatel->setMinimumContentsLength(40);
    Button4 = named(new QPushButton(QStringLiteral("..."), ben), "Button4");
    Button4->setToolTip(QStringLiteral("Выберите выгодоприобретателя"));
    Button4->setFixedWidth(28);
    CheckBox4 = named(new QCheckBox(QStringLiteral("Выгодоприобретателем является Страхователь"), ben), "CheckBox4");
    bh->addWidget(caption(QStringLiteral(" Выгодоприобретатель"), ben));
    bh->addWidget(DBLookupPriobretatel, 1);
    bh->addWidget(Button4);
    bh->addSpacing(12);
    bh->addWidget(CheckBox4);
    v->addWidget(ben);
    return top;
}

QWidget* TKaskoDataPage::buildDrivers(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Лица, допущенные к управлению"), parent);
    auto* h = new QHBoxLayout(box);
    StringGridKASKO = named(new StringGrid(DriverColumns, DriverRows + 1, box), "StringGridKASKO");
    const struct {
        const char* header;
        int width;
    } columns[] = {{"Фамилия, Имя, Отчество", 250}, {"Возраст", 60}, {"Стаж", 60}, {"Франшиза", 80}};
    for (int c = 0; c < DriverColumns; ++c) {
        const QString header = c < 4 ? QString::fromUtf8(columns[c].header) : QString();
        StringGridKASKO->setColumn(c, header, c < 4 ? columns[c].width : 0);
        StringGridKASKO->setCell(c, 0, header);
    }
    // Row 0 holds the headers as cells (as the code reads them); the view shows them in its
    // own header instead.
    StringGridKASKO->setRowHidden(0, true);
    StringGridKASKO->verticalHeader()->setVisible(false);
    StringGridKASKO->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridKASKO->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridKASKO->horizontalHeader()->setHighlightSections(false);
    const int rowH = StringGridKASKO->verticalHeader()->defaultSectionSize();
    StringGridKASKO->setFixedHeight(StringGridKASKO->horizontalHeader()->sizeHint().height()
                                    + DriverRows * rowH + 2 * StringGridKASKO->frameWidth() + 2);
    StringGridKASKO->setFixedWidth(250 + 60 + 60 + 80 + 2 * StringGridKASKO->frameWidth() + 2);
    StringGridKASKO->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridKASKO->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    h->addWidget(StringGridKASKO);

    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* name, const char* caption, const char* hint) {
        auto* b = named(new QPushButton(QString::fromUtf8(caption), box), name);
        b->setToolTip(QString::fromUtf8(hint));
        b->setMinimumWidth(110);
        buttons->addWidget(b);
        return b;
    };
    ButCrLKASKO = button("ButCrLKASKO", "ДОБАВИТЬ", "Добавить водителя");
    ButChLKASKO = button("ButChLKASKO", "ИЗМЕНИТЬ", "Изменить водителя");
    ButDelLKASKO = button("ButDelLKASKO", "УДАЛИТЬ", "Удалить выделенного водителя");
    buttons->addStretch(1);
    h->addLayout(buttons);
    return box;
}

QWidget* TKaskoDataPage::buildSecurity(QWidget* parent)
{
    GroupBox9 = named(new QGroupBox(QStringLiteral("Противоугонные системы и ключи"), parent), "GroupBox9");
    auto* g = new QGridLayout(GroupBox9);
    Edit73 = lineEdit("Edit73", GroupBox9, 255);
    Edit73->setText(QStringLiteral("штатная"));
    Label110 = caption(QStringLiteral(" ПУС 2"), GroupBox9, "Label110");
    Edit74 = lineEdit("Edit74", GroupBox9, 255);
    CheckBoxAZ = named(new QCheckBox(QStringLiteral("Используется автозапуск"), GroupBox9), "CheckBoxAZ");
    Edit68 = lineEdit("Edit68", GroupBox9, 2, QStringLiteral("Введите количество ключей от ЗТС"));
    fixWidthToChars(Edit68, 3);
    g->addWidget(caption(QStringLiteral(" ПУС 1"), GroupBox9), 0, 0);
    g->addWidget(Edit73, 0, 1, 1, 3);
    g->addWidget(Label110, 1, 0);
    g->addWidget(Edit74, 1, 1, 1, 3);
    g->addWidget(caption(QStringLiteral(" Количество ключей"), GroupBox9), 2, 0);
    g->addWidget(Edit68, 2, 1);
    g->addWidget(CheckBoxAZ, 2, 2);
    g->setColumnStretch(3, 1);
    return GroupBox9;
}

QWidget* TKaskoDataPage::buildInstalments(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Оплата страховой премии"), parent);
    auto* g = new QGridLayout(box);
    Label119 = caption(QStringLiteral(" 1."), box, "Label119");
    Edit81 = lineEdit("Edit81", box, 0);
    Edit81->setReadOnly(true);
    fixWidthToChars(Edit81, 12);
    g->addWidget(Label119, 0, 0);
    g->addWidget(Edit81, 0, 1);

    // Instalments 2 to 4 appear with a payment variant in instalments; until then their
    // captions are disabled and the fields hidden.
    auto row = [&](int r, QLabel*& num, const char* numName, const char* numText, QLineEdit*& sum,
                   const char* sumName, const char* sumHint, QLabel*& due, const char* dueName,
                   DBDateEdit*& date, const char* dateName, const char* dateHint) {
        num = caption(QString::fromUtf8(numText), box, numName);
        sum = lineEdit(sumName, box, 0, QString::fromUtf8(sumHint));
        fixWidthToChars(sum, 12);
        due = caption(QStringLiteral(" оплатить до"), box, dueName);
        date = dateEdit(dateName, box, QString::fromUtf8(dateHint));
        g->addWidget(num, r, 0);
        g->addWidget(sum, r, 1);
        g->addWidget(due, r, 2);
        g->addWidget(date, r, 3);
        for (QWidget* w : {static_cast<QWidget*>(num), static_cast<QWidget*>(sum),
                           static_cast<QWidget*>(due), static_cast<QWidget*>(date)})
            w->hide();
        num->setEnabled(false);
        due->setEnabled(false);
    };
    row(1, Label118, "Label118", " 2.", Edit82, "Edit82", "Сумма второго взноса", Label120, "Label120",
        DBDateTimeKASKOv2, "DBDateTimeKASKOv2", "Дата оплаты второго взноса");
    row(2, Label121, "Label121", " 3.", Edit33, "Edit33", "Сумма третьего взноса", Label86, "Label86",
        DBDateTimeKASKOv3, "DBDateTimeKASKOv3", "Дата оплаты третьего взноса");
    row(3, Label122, "Label122", " 4.", Edit34, "Edit34", "Сумма четвертого взноса", Label123, "Label123",
        DBDateTimeKASKOv4, "DBDateTimeKASKOv4", "Дата оплаты четвертого взноса");
    g->setColumnStretch(4, 1);
    g->setRowStretch(4, 1);
    return box;
}

QWidget* TKaskoDataPage::buildEquipment(QWidget* parent)
{
    GroupBox8 = named(new QGroupBox(QStringLiteral("Дополнительное оборудование ТС"), parent), "GroupBox8");
    auto* g = new QGridLayout(GroupBox8);
    const QString hint = QStringLiteral("Введите наименование дополнительного оборудования");
    auto row = [&](int r, QLabel*& l, const char* lname, const char* text, QLineEdit*& e, const char* ename) {
        l = caption(QString::fromUtf8(text), GroupBox8, lname);
        e = lineEdit(ename, GroupBox8, 100, hint);
        // Enabled by ticking the equipment cover.
        l->setEnabled(false);
        e->setEnabled(false);
        g->addWidget(l, r, 0);
        g->addWidget(e, r, 1);
    };
    row(0, Label107, "Label107", " 1.", Edit60, "Edit60");
    row(1, Label98, "Label98", " 2.", Edit61, "Edit61");
    row(2, Label109, "Label109", " 3.", Edit72, "Edit72");
    g->setColumnStretch(1, 1);
    return GroupBox8;
}

QWidget* TKaskoDataPage::buildInspection(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    RadioGroup9 = named(new RadioGroup(QStringLiteral("Результаты предстраховой экспертизы"), box), "RadioGroup9");
    RadioGroup9->setItems({QStringLiteral("согласно Акту осмотра"), QStringLiteral("новое ЗТС (в автосалоне)"),
                           QStringLiteral("непрерывная пролонгация"),
                           QStringLiteral("не требуется - безубыточный переход из другой СК")});
    RadioGroup9->setItemIndex(0);
    h->addWidget(RadioGroup9, 1);
    PanPSO = named(new QToolButton(box), "PanPSO");
    PanPSO->setText(QStringLiteral("?"));
    PanPSO->setToolTip(QStringLiteral("Предстраховой осмотр"));
    PanPSO->setFixedSize(24, 24);
    h->addWidget(PanPSO, 0, Qt::AlignTop);
    return box;
}

QWidget* TKaskoDataPage::buildConditions(QWidget* parent)
{
    GroupBox12 = named(new QGroupBox(QStringLiteral("Особые условия"), parent), "GroupBox12");
    auto* v = new QVBoxLayout(GroupBox12);
    Memo12 = named(new QPlainTextEdit(GroupBox12), "Memo12");
    Memo12->setReadOnly(true);
    Memo12->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo12->setMinimumHeight(Memo12->fontMetrics().lineSpacing() * 6 + 12);
    Label38 = caption(QStringLiteral("При необходимости, введите дополнительный текст в раздел \"Особые условия\":"),
                    GroupBox12, "Label38");
    Memo2 = named(new QPlainTextEdit(GroupBox12), "Memo2");
    Memo2->setMinimumHeight(Memo2->fontMetrics().lineSpacing() * 3 + 12);
    v->addWidget(Memo12);
    v->addWidget(Label38);
    v->addWidget(Memo2);
    return GroupBox12;
}

void TKaskoDataPage::buildCheckPage(QWidget* page)
{
    // Nothing in the program shows these controls; they keep their places for when it does.
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    Image11 = caption(QString(), page, "Image11");
    Image11->setFixedSize(48, 48);
    Label82 = caption(QString(), page, "Label82");
    top->addWidget(Image11);
    top->addWidget(Label82, 1);
    v->addLayout(top);
    MemoPredstrah = named(new QPlainTextEdit(page), "MemoPredstrah");
    MemoPredstrah->setReadOnly(true);
    v->addWidget(MemoPredstrah);

    auto* files = new QHBoxLayout;
    auto* folders = new QVBoxLayout;
    DriveComboBox1 = named(new QComboBox(page), "DriveComboBox1");
    for (const QFileInfo& d : QDir::drives())
        DriveComboBox1->addItem(QDir::toNativeSeparators(d.absolutePath()));
    DirectoryListBox1 = named(new QListWidget(page), "DirectoryListBox1");
    folders->addWidget(DriveComboBox1);
    folders->addWidget(DirectoryListBox1, 1);
    files->addLayout(folders, 1);
    ListView1 = named(new QListWidget(page), "ListView1");
    files->addWidget(ListView1, 1);
    v->addLayout(files, 1);

    auto* send = new QHBoxLayout;
    EditMail = lineEdit("EditMail", page, 0);
    Button6 = named(new QPushButton(QStringLiteral("Загрузить фотоматериалы"), page), "Button6");
    send->addWidget(EditMail, 1);
    send->addWidget(Button6);
    v->addLayout(send);

    GroupBox4 = named(new QGroupBox(QStringLiteral("Комментарий для андеррайтера (при необходимости)"), page), "GroupBox4");
    auto* gv = new QVBoxLayout(GroupBox4);
    Memo3 = named(new QPlainTextEdit(GroupBox4), "Memo3");
    gv->addWidget(Memo3);
    v->addWidget(GroupBox4);

    for (QWidget* w : {static_cast<QWidget*>(Image11), static_cast<QWidget*>(Label82),
                       static_cast<QWidget*>(MemoPredstrah), static_cast<QWidget*>(Button6),
                       static_cast<QWidget*>(DriveComboBox1), static_cast<QWidget*>(DirectoryListBox1),
                       static_cast<QWidget*>(ListView1), static_cast<QWidget*>(EditMail),
                       static_cast<QWidget*>(GroupBox4)})
        w->hide();
    connect(Button6, &QPushButton::clicked, this, vlt::guarded([this](bool) {
        vlt::calc::hooks::sendToUnderwriter(EditMail->text(), Memo3->toPlainText());
    }));
    connect(DriveComboBox1, &QComboBox::activated, this, vlt::guarded([this](int) { DriveComboBox1Change(); }));
    connect(DirectoryListBox1, &QListWidget::itemClicked, this, vlt::guarded([this](QListWidgetItem* item) {
                DirectoryListBox1Click(item->data(Qt::UserRole).toString());
            }));
}

void TKaskoDataPage::bindData()
{
    // Dates of a new contract: issue and start today. The end date comes from the term when
    // the page is opened.
    DBDateTimeKASKODate->setValue(vlt::clk::today());
    DBDateTimeKASKOs->setValue(vlt::clk::today());

    // Bound, not opened: the database may not be connected yet.
    if (!DataModule20)
        return;
    DBLookupPriobretatel->setListSource(DataModule20->ADOTableKontragent, QStringLiteral("Kod"), QStringLiteral("FIO"));
    DBLookupPriobretatel->setDataSource(DataModule20->ADOTableDogovorKASKO, QStringLiteral("Vigodopriobretatel"));
    DBL_Banks->setListSource(DataModule20->ADOTableBanks, QStringLiteral("Kod"), QStringLiteral("BName"));
    DBL_Banks->setKeyValue(0); // no bank
}

bool TKaskoDataPage::eventFilter(QObject* watched, QEvent* event)
{
    if (wheelViewport_ && watched == wheelViewport_ && event->type() == QEvent::Wheel) {
        const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int steps = qMax(1, qAbs(dy) / QWheelEvent::DefaultDeltasPerStep);
        if (dy < 0)
            vlt::runGuarded([&] { ScrollBox1MouseWheelDown(steps); });
        else if (dy > 0)
            vlt::runGuarded([&] { ScrollBox1MouseWheelUp(steps); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TKaskoDataPage::ScrollBox1MouseWheelDown(int steps)
{
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    bar->setValue(bar->value() + WheelStep * steps);
}

void TKaskoDataPage::ScrollBox1MouseWheelUp(int steps)
{
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    bar->setValue(bar->value() - WheelStep * steps);
}
