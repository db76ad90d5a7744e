#include "calc/vzr/vzr_tab.h"

#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "rules/vzr/vzr_premium.h"
#include "app/windows.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

using vlt::widgets::DBDateEdit;
using vlt::widgets::DBEdit;
using vlt::widgets::DBLookupCombo;
using vlt::widgets::RadioGroup;
using vlt::widgets::StringGrid;
using vlt::widgets::TimeEdit;
using vlt::widgets::button;
using vlt::widgets::caption;
using vlt::widgets::fixWidthToChars;
using vlt::widgets::named;
using vlt::widgets::amountKeys;
using vlt::widgets::bold;
using vlt::widgets::dateEdit;
using vlt::widgets::digitsOnly;
using vlt::widgets::lineEdit;
using vlt::widgets::list;
using vlt::widgets::readOnlyEdit;
using vlt::widgets::separator;
using vlt::widgets::widenDropDown;

namespace {

constexpr int PersonRows = 4;
constexpr int PersonColumns = 8;

} // namespace

TVzrTerritoryLookup::TVzrTerritoryLookup(QWidget* parent) : DBLookupCombo(parent) {}

void TVzrTerritoryLookup::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        DBLookupCombo::keyPressEvent(e);
        return;
    default:
        e->accept(); // no stepping, no drop-down, no search by typing; nor scrolling the page
    }
}

void TVzrTerritoryLookup::wheelEvent(QWheelEvent* e) { e->ignore(); }

QStringList TVzrTab::programmeAItems() { return vlt::calc::vzr::programmeAItems(); }

QStringList TVzrTab::specialConditionItems()
{
    return {
        QStringLiteral("НЕТ"),
        QStringLiteral("Танцы, фигурное катание (1,5)"),
        QStringLiteral("Экстремальный спорт (2,8)"),
        QStringLiteral("Профессиональный зимний спорт (2,5)"),
        QStringLiteral("Любительский зимний спорт (2)"),
        QStringLiteral("Прочие виды проф. спорта (2)"),
        QStringLiteral("Детский спорт (2)"),
        QStringLiteral("Охота, рыбалка-любители (кроме СПб)(2,5)"),
        QStringLiteral("*** Другое ***"),
        QStringLiteral("Работники авиации (1,3)"),
        QStringLiteral("Журналисты (пов. опасность) (1,5)"),
        QStringLiteral("Перевозчики (1,2)"),
        QStringLiteral("Водолазы (2)"),
        QStringLiteral("Спасатели МЧС (3)"),
        QStringLiteral("Инженеры (пов. опасность) (2)"),
        QStringLiteral("Горняки, взрывники (2,5)"),
        QStringLiteral("Нефтяники (3)"),
        QStringLiteral("Моряки (покрытие в доке, порту) (2)"),
        QStringLiteral("Моряки (покрытие 24 часа) (2,5)"),
        QStringLiteral("Строители, высотники (2,5)"),
        QStringLiteral("Другие виды деятельности (1,8)"),
    };
}

TVzrTab::TVzrTab(TForm1* form, QWidget* sheet) : QObject(form), form_(form), sheet_(sheet)
{
    auto* outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(0, 0, 0, 0);
    ScrollVZR = named(new QScrollArea(sheet), "ScrollVZR");
    ScrollVZR->setWidgetResizable(true);
    ScrollVZR->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(ScrollVZR);
    inner->setObjectName(QStringLiteral("ScrollVZRContents"));

    // Three columns in the order of entry: the policy and the trip with its travellers, then
    // programme A with its factors, then the further programmes; the special conditions and
    // the total close the two right-hand columns.
    auto* g = new QGridLayout(inner);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(buildPolicy(inner));
    left->addWidget(buildTerritory(inner));
    left->addWidget(buildTerm(inner));
    left->addWidget(buildPersons(inner));
    left->addStretch(1);

    auto* middle = new QVBoxLayout;
    middle->setSpacing(4);
    middle->addWidget(buildProgrammeA(inner));
    middle->addWidget(buildFactors(inner));
    middle->addStretch(1);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(buildProgrammesBE(inner));
    right->addStretch(1);

    g->addLayout(left, 0, 0, 2, 1);
    g->addLayout(middle, 0, 1);
    g->addLayout(right, 0, 2);
    g->addWidget(buildTotal(inner), 1, 1, 1, 2);
    g->setColumnStretch(0, 0);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(0, 1);

    ScrollVZR->setWidget(inner);
    outer->addWidget(ScrollVZR);
    bindData();
    connectHandlers();
}

QWidget* TVzrTab::buildPolicy(QWidget* parent)
{
    GroupBoxPolisVZR = named(new QGroupBox(QStringLiteral("Полис ВЗР"), parent), "GroupBoxPolisVZR");
    auto* g = new QGridLayout(GroupBoxPolisVZR);
    g->setVerticalSpacing(4);
    EditSerVZR = lineEdit("EditSerVZR", GroupBoxPolisVZR, 10);
    fixWidthToChars(EditSerVZR, 9);
    // "000" until a number is typed or taken from the blanks: the tab then has no contract yet.
    EditNumVZR = lineEdit("EditNumVZR", GroupBoxPolisVZR, 10, {}, QStringLiteral("000"));
    digitsOnly(EditNumVZR);
    fixWidthToChars(EditNumVZR, 11);
    DBDateTimeVZRDate = dateEdit("DBDateTimeVZRDate", GroupBoxPolisVZR);
    DBDateTimeVZRDate->setReadOnly(true);
    MaskEditVZR = named(new TimeEdit(GroupBoxPolisVZR), "MaskEditVZR");
    MaskEditVZR->setReadOnly(true);
    EditKvitVZR = lineEdit("EditKvitVZR", GroupBoxPolisVZR, 10);
    digitsOnly(EditKvitVZR);
    fixWidthToChars(EditKvitVZR, 11);
    CB_KassaVZR = named(new QCheckBox(QStringLiteral("безналичная оплата / оплата в кассу партнера"), GroupBoxPolisVZR),
                        "CB_KassaVZR");

    g->addWidget(caption(QStringLiteral(" Серия"), GroupBoxPolisVZR), 0, 0);
    g->addWidget(EditSerVZR, 0, 1);
    g->addWidget(caption(QStringLiteral(" №"), GroupBoxPolisVZR), 0, 2);
    g->addWidget(EditNumVZR, 0, 3);
    g->addWidget(caption(QStringLiteral(" Дата выдачи"), GroupBoxPolisVZR), 1, 0);
    g->addWidget(DBDateTimeVZRDate, 1, 1);
    g->addWidget(caption(QStringLiteral(" Время"), GroupBoxPolisVZR), 1, 2);
    g->addWidget(MaskEditVZR, 1, 3);
    auto* kv = new QHBoxLayout;
    kv->addWidget(caption(QStringLiteral(" Квитанция на получение СП №"), GroupBoxPolisVZR));
    kv->addSpacing(4);
    kv->addWidget(EditKvitVZR);
    kv->addStretch(1);
    g->addLayout(kv, 2, 0, 1, 5);
    g->addWidget(CB_KassaVZR, 3, 0, 1, 5);
    g->setColumnStretch(4, 1);
    return GroupBoxPolisVZR;
}

QWidget* TVzrTab::buildTerritory(QWidget* parent)
{
    GroupBoxTerVZR = named(new QGroupBox(QStringLiteral("Территория и валюта"), parent), "GroupBoxTerVZR");
    auto* g = new QGridLayout(GroupBoxTerVZR);
    g->setVerticalSpacing(4);
    DBL_VZR = named(new TVzrTerritoryLookup(GroupBoxTerVZR), "DBL_VZR");
    DBL_VZR->setToolTip(QStringLiteral("Выберите территорию действия полиса"));
    DBL_VZR->setMinimumContentsLength(20);
    Button1 = button("Button1", QStringLiteral("..."), GroupBoxTerVZR, QStringLiteral("Выберите территорию действия"));
    Button1->setFixedWidth(28);
    DBL_Val = named(new DBLookupCombo(GroupBoxTerVZR), "DBL_Val");
    DBL_Val->setToolTip(QStringLiteral("Выберите валюту"));
    DBL_Val->setMinimumContentsLength(12);
    Edit132 = lineEdit("Edit132", GroupBoxTerVZR, 7, QStringLiteral("Курс валюты (допустимы только числа и запятая)"),
                   QStringLiteral("1"));
    amountKeys(Edit132);
    fixWidthToChars(Edit132, 8);
    Button7 = button("Button7", QStringLiteral("ПОЛУЧИТЬ КУРС"), GroupBoxTerVZR,
                     QStringLiteral("Получить курс валюты на сегодня с сервера Центрального банка РФ"));

    g->addWidget(caption(QStringLiteral(" Территория действия"), GroupBoxTerVZR), 0, 0);
    auto* ter = new QHBoxLayout;
    ter->setSpacing(2);
    ter->addWidget(DBL_VZR, 1);
    ter->addWidget(Button1);
    g->addLayout(ter, 0, 1, 1, 3);
    g->addWidget(caption(QStringLiteral(" Валюта"), GroupBoxTerVZR), 1, 0);
    g->addWidget(DBL_Val, 1, 1, 1, 3);
    g->addWidget(caption(QStringLiteral(" Курс"), GroupBoxTerVZR), 2, 0);
    g->addWidget(Edit132, 2, 1);
    g->addWidget(Button7, 2, 2);
    g->setColumnStretch(3, 1);
    return GroupBoxTerVZR;
}

QWidget* TVzrTab::buildTerm(QWidget* parent)
{
    GroupBoxSrokVZR = named(new QGroupBox(QStringLiteral("Срок страхования"), parent), "GroupBoxSrokVZR");
    auto* h = new QHBoxLayout(GroupBoxSrokVZR);
    DBDateTimeVZRs = dateEdit("DBDateTimeVZRs", GroupBoxSrokVZR, QStringLiteral("Введите дату начала страхования"));
    DBDateTimeVZRpo = dateEdit("DBDateTimeVZRpo", GroupBoxSrokVZR, QStringLiteral("Введите дату окончания страхования"));
    Edit131 = lineEdit("Edit131", GroupBoxSrokVZR, 6, QStringLiteral("Количество дней (допустимы только числа)"),
                   QStringLiteral("1"));
    digitsOnly(Edit131);
    fixWidthToChars(Edit131, 6);
    h->addWidget(caption(QStringLiteral(" С"), GroupBoxSrokVZR));
    h->addWidget(DBDateTimeVZRs);
    h->addWidget(caption(QStringLiteral(" По"), GroupBoxSrokVZR));
    h->addWidget(DBDateTimeVZRpo);
    h->addWidget(caption(QStringLiteral(" Дней"), GroupBoxSrokVZR));
    h->addWidget(Edit131);
    h->addStretch(1);
    return GroupBoxSrokVZR;
}

QWidget* TVzrTab::buildPersons(QWidget* parent)
{
    GroupBoxLicaVZR = named(new QGroupBox(QStringLiteral("Застрахованные лица"), parent), "GroupBoxLicaVZR");
    auto* v = new QVBoxLayout(GroupBoxLicaVZR);
    v->setSpacing(4);

    RadioGroup13 = new RadioGroup(QStringLiteral("Вариант страхования"), GroupBoxLicaVZR);
    RadioGroup13->setObjectName(QStringLiteral("RadioGroup13")); // before the items, named after it
    RadioGroup13->setToolTip(QStringLiteral("Выберите вариант страхования"));
    RadioGroup13->setColumns(3);
    RadioGroup13->setItems({QStringLiteral("ЛИЧНЫЙ"), QStringLiteral("СЕМЕЙНЫЙ"), QStringLiteral("ГРУППОВОЙ")});
    RadioGroup13->setItemIndex(0);
    v->addWidget(RadioGroup13);

    StringGridVZR = named(new StringGrid(PersonColumns, PersonRows + 1, GroupBoxLicaVZR), "StringGridVZR");
    // The documented widths, widened where the font needs more to show a birth date, a
    // factor such as 0,85 or a premium whole.
    const struct {
        const char* header;
        int width;
        const char* sample;
    } columns[PersonColumns] = {{"Фамилия, Имя, Отчество", 188, ""}, {"ДР", 60, "00.00.0000"}, {"K2", 20, "0,85"},
                                {"K6", 20, "0,85"}, {"СП А", 60, "00000,00"}, {"", 0, ""}, {"", 0, ""}, {"", 0, ""}};
    StringGridVZR->horizontalHeader()->setMinimumSectionSize(20); // the narrow K2 and K6 columns
    int shownWidth = 0;
    for (int c = 0; c < PersonColumns; ++c) {
        const QString header = QString::fromUtf8(columns[c].header);
        StringGridVZR->setColumn(c, header, columns[c].width);
        StringGridVZR->setCell(c, 0, header);
        if (columns[c].width > 0)
            vlt::widgets::fitColumn(StringGridVZR, c, columns[c].width, QString::fromUtf8(columns[c].sample));
        shownWidth += StringGridVZR->isColumnHidden(c) ? 0 : StringGridVZR->columnWidth(c);
    }
    // Row 0 holds the titles as cells (as the code reads them); the view shows them in its
    // own header instead.
    StringGridVZR->setRowHidden(0, true);
    StringGridVZR->verticalHeader()->setVisible(false);
    StringGridVZR->horizontalHeader()->setHighlightSections(false);
    StringGridVZR->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridVZR->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridVZR->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridVZR->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowH = StringGridVZR->verticalHeader()->defaultSectionSize();
    StringGridVZR->setFixedHeight(StringGridVZR->horizontalHeader()->sizeHint().height() + PersonRows * rowH
                                  + 2 * StringGridVZR->frameWidth() + 2);
    StringGridVZR->setFixedWidth(shownWidth + 2 * StringGridVZR->frameWidth() + 2);
    v->addWidget(StringGridVZR, 0, Qt::AlignLeft);

    auto* h = new QHBoxLayout;
    ButCrVZR = button("ButCrVZR", QStringLiteral("ДОБАВИТЬ"), GroupBoxLicaVZR, QStringLiteral("Добавить застрахованное лицо"));
    ButChVZR = button("ButChVZR", QStringLiteral("ИЗМЕНИТЬ"), GroupBoxLicaVZR, QStringLiteral("Изменить застрахованное лицо"));
    ButDelVZR = button("ButDelVZR", QStringLiteral("УДАЛИТЬ"), GroupBoxLicaVZR, QStringLiteral("Удалить застрахованное лицо"));
    Edit136 = lineEdit("Edit136", GroupBoxLicaVZR, 6, QStringLiteral("Количество застрахованных (допустимы только числа)"),
                   QStringLiteral("0"));
    digitsOnly(Edit136);
    Edit136->setReadOnly(true); // the group variant opens it for typing
    fixWidthToChars(Edit136, 6);
    h->addWidget(ButCrVZR);
    h->addWidget(ButChVZR);
    h->addWidget(ButDelVZR);
    h->addSpacing(8);
    h->addWidget(caption(QStringLiteral(" Количество"), GroupBoxLicaVZR));
    h->addWidget(Edit136);
    h->addStretch(1);
    v->addLayout(h);
    return GroupBoxLicaVZR;
}

QWidget* TVzrTab::buildProgrammeA(QWidget* parent)
{
    GroupBoxAVZR = named(new QGroupBox(QStringLiteral("Программа А"), parent), "GroupBoxAVZR");
    auto* g = new QGridLayout(GroupBoxAVZR);
    g->setVerticalSpacing(4);
    CheckBox24 = named(new QCheckBox(QStringLiteral("А - \"Медицинские и иные расходы граждан\""), GroupBoxAVZR),
                       "CheckBox24");
    CheckBox24->setFont(bold(CheckBox24->font()));
    // Disabled until programme A is ticked.
    ComboBox18 = list("ComboBox18", GroupBoxAVZR, programmeAItems(), -1, QStringLiteral("Выберите программу страхования"), 8);
    ComboBox18->setMinimumContentsLength(20);
    widenDropDown(ComboBox18);
    ComboBox18->setEnabled(false);
    DBL_VZRSS = named(new DBLookupCombo(GroupBoxAVZR), "DBL_VZRSS");
    DBL_VZRSS->setToolTip(QStringLiteral("Выберите размер страховой суммы"));
    DBL_VZRSS->setEnabled(false);
    ComboBox19 = list("ComboBox19", GroupBoxAVZR, specialConditionItems(), 0, QStringLiteral("Выберите особые условия"), 8);
    ComboBox19->setMinimumContentsLength(18);
    widenDropDown(ComboBox19);
    PanelVZR_OU = named(new QToolButton(GroupBoxAVZR), "PanelVZR_OU");
    PanelVZR_OU->setText(QStringLiteral("?"));
    PanelVZR_OU->setToolTip(QStringLiteral("Коэффициенты при занятии спортом и работникам рисковых профессий"));
    PanelVZR_OU->setFixedSize(22, 22);
    PanelVZR_OU->setFocusPolicy(Qt::NoFocus);
    ComboBox10 = list("ComboBox10", GroupBoxAVZR, {QStringLiteral("НЕТ"), QStringLiteral("ДА")}, 0,
                      QStringLiteral("Выберите тип круиза"), 8);
    ComboBox10->setEnabled(false);
    CheckBox23 = named(new QCheckBox(QStringLiteral("Санаторно-курортное лечение"), GroupBoxAVZR), "CheckBox23");
    CheckBox23->setEnabled(false);

    g->addWidget(CheckBox24, 0, 0, 1, 3);
    g->addWidget(caption(QStringLiteral(" Программа"), GroupBoxAVZR), 1, 0);
    g->addWidget(ComboBox18, 1, 1, 1, 2);
    g->addWidget(caption(QStringLiteral(" Страховая сумма"), GroupBoxAVZR), 2, 0);
    g->addWidget(DBL_VZRSS, 2, 1, 1, 2);
    g->addWidget(caption(QStringLiteral(" Особые условия"), GroupBoxAVZR), 3, 0);
    g->addWidget(ComboBox19, 3, 1);
    g->addWidget(PanelVZR_OU, 3, 2);
    g->addWidget(caption(QStringLiteral("Круиз"), GroupBoxAVZR), 4, 0);
    g->addWidget(ComboBox10, 4, 1, Qt::AlignLeft);
    g->addWidget(CheckBox23, 5, 0, 1, 3);
    g->setColumnStretch(1, 1);
    return GroupBoxAVZR;
}

QWidget* TVzrTab::buildFactors(QWidget* parent)
{
    GroupBoxKVZR = named(new QGroupBox(QStringLiteral("Используемые коэффициенты"), parent), "GroupBoxKVZR");
    auto* g = new QGridLayout(GroupBoxKVZR);
    g->setVerticalSpacing(4);
    const QString one = QStringLiteral("1");
    Edit35 = readOnlyEdit("Edit35", GroupBoxKVZR, QStringLiteral("Базовый тариф по программе \"А\" (у.е./рублей в день)"));
    DBEdit2 = named(new DBEdit(GroupBoxKVZR), "DBEdit2");
    DBEdit2->setToolTip(QStringLiteral("Территория пребывания"));
    Edit52 = readOnlyEdit("Edit52", GroupBoxKVZR, QStringLiteral("Максимальный коэффициент по возрасту застрахованных лиц"), one);
    Edit122 = readOnlyEdit("Edit122", GroupBoxKVZR, QStringLiteral("Коэффициент занятия спортом"), one);
    Edit123 = readOnlyEdit("Edit123", GroupBoxKVZR, QStringLiteral("Коэффициент рисковых профессий"), one);
    Edit62 = readOnlyEdit("Edit62", GroupBoxKVZR, QStringLiteral("Круизный коэффициент"), one);
    Edit26 = readOnlyEdit("Edit26", GroupBoxKVZR, QStringLiteral("Максимальный коэффициент категории страхователя"), one);
    Edit83 = readOnlyEdit("Edit83", GroupBoxKVZR, QStringLiteral("Групповой коэффициент"), one);
    Edit84 = readOnlyEdit("Edit84", GroupBoxKVZR, QStringLiteral("Коэффициент санаторно-курортного лечения"), one);
    Edit18 = readOnlyEdit("Edit18", GroupBoxKVZR, QStringLiteral("Коэффициент многократных поездок"), one);
    CheckBox21 = named(new QCheckBox(QStringLiteral("Ккс"), GroupBoxKVZR), "CheckBox21");
    Edit36 = lineEdit("Edit36", GroupBoxKVZR, 0, QStringLiteral("Коммерческий коэффициент (Ккс)"), one);
    amountKeys(Edit36);
    Edit36->setEnabled(false); // enabled by its box
    Edit134 = readOnlyEdit("Edit134", GroupBoxKVZR, QStringLiteral("Страховая премия по программе \"А\" в рублях"));

    g->addWidget(caption(QStringLiteral(" Тариф"), GroupBoxKVZR), 0, 0);
    g->addWidget(Edit35, 0, 1);
    const struct {
        const char* caption;
        QWidget* edit;
    } factors[] = {{"К1", DBEdit2}, {"К2", Edit52}, {"К3", Edit122}, {"К4", Edit123}, {"К5", Edit62},
                   {"К6", Edit26},  {"К7", Edit83}, {"К8", Edit84},  {"К9", Edit18}};
    for (int i = 0; i < 9; ++i) {
        const int row = 1 + i / 3;
        const int col = (i % 3) * 2;
        auto* l = caption(QString::fromUtf8(factors[i].caption), GroupBoxKVZR);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, row, col);
        fixWidthToChars(factors[i].edit, 6);
        g->addWidget(factors[i].edit, row, col + 1);
    }
    for (int col : {0, 2, 4})
        g->setColumnMinimumWidth(col, 36);
    fixWidthToChars(Edit35, 6);
    fixWidthToChars(Edit36, 6);
    g->addWidget(CheckBox21, 4, 0);
    g->addWidget(Edit36, 4, 1);
    auto* prem = caption(QStringLiteral("Премия по программе А, руб."), GroupBoxKVZR);
    prem->setFont(bold(prem->font()));
    g->addWidget(prem, 5, 0, 1, 4);
    fixWidthToChars(Edit134, 11);
    g->addWidget(Edit134, 5, 4, 1, 2);
    g->setColumnStretch(6, 1);
    return GroupBoxKVZR;
}

QWidget* TVzrTab::buildProgrammesBE(QWidget* parent)
{
    GroupBoxBEVZR = named(new QGroupBox(QStringLiteral("Программы В, С, Д, Е"), parent), "GroupBoxBEVZR");
    auto* v = new QVBoxLayout(GroupBoxBEVZR);
    v->setSpacing(3);
    const QFont strong = bold(GroupBoxBEVZR->font());
    auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        for (QWidget* w : widgets)
            h->addWidget(w);
        h->addStretch(1);
        return h;
    };
    auto money = [&](const char* name, const QString& hint) {
        QLineEdit* e = readOnlyEdit(name, GroupBoxBEVZR, hint);
        fixWidthToChars(e, 9);
        return e;
    };
    auto tariff = [&](const char* name, const QString& hint) {
        QLineEdit* e = readOnlyEdit(name, GroupBoxBEVZR, hint);
        fixWidthToChars(e, 6);
        return e;
    };

    // B: trip cancellation. Its inputs wait for the box.
    CheckBox14 = named(new QCheckBox(QStringLiteral("В - \"Несостоявшаяся поездка\""), GroupBoxBEVZR), "CheckBox14");
    CheckBox14->setFont(strong);
    LabelSSB = caption(QStringLiteral("Страховая сумма по программе \"В\" (стоимость тура) в рублях"), GroupBoxBEVZR, "LabelSSB");
    LabelSSB->setWordWrap(true);
    Edit135 = lineEdit("Edit135", GroupBoxBEVZR, 8, QStringLiteral("Введите страховую сумму по риску \"В\" в рублях"));
    amountKeys(Edit135);
    fixWidthToChars(Edit135, 10);
    auto* rbs = new QWidget(GroupBoxBEVZR); // one parent: the four buttons exclude each other
    rbs->setObjectName(QStringLiteral("PanelRBVZR"));
    auto* rg = new QGridLayout(rbs);
    rg->setContentsMargins(8, 0, 0, 0);
    rg->setVerticalSpacing(2);
    auto radio = [&](const char* name, const QString& caption, int row, int col) {
        auto* b = named(new QRadioButton(caption, rbs), name);
        rg->addWidget(b, row, col);
        return b;
    };
    RB1 = radio("RB1", QStringLiteral("\"МЕД\""), 0, 0);
    RB2 = radio("RB2", QStringLiteral("\"ВИЗА\""), 0, 1);
    RB3 = radio("RB3", QStringLiteral("\"VIP МЕД\""), 1, 0);
    RB4 = radio("RB4", QStringLiteral("\"VIP ВИЗА\""), 1, 1);
    rg->setColumnStretch(2, 1);
    Edit141 = tariff("Edit141", QStringLiteral("Тариф по программе \"В\""));
    Edit140 = money("Edit140", QStringLiteral("Страховая премия по программе \"В\" в рублях"));
    for (QWidget* w : {static_cast<QWidget*>(LabelSSB), static_cast<QWidget*>(Edit135), static_cast<QWidget*>(RB1),
                       static_cast<QWidget*>(RB2), static_cast<QWidget*>(RB3), static_cast<QWidget*>(RB4)})
        w->setEnabled(false);
    v->addWidget(CheckBox14);
    auto* bsum = new QHBoxLayout;
    bsum->addWidget(LabelSSB, 1);
    bsum->addWidget(Edit135, 0, Qt::AlignVCenter);
    v->addLayout(bsum);
    v->addWidget(rbs);
    v->addLayout(row({caption(QStringLiteral(" Тариф, %"), GroupBoxBEVZR), Edit141,
                      caption(QStringLiteral(" Премия, руб."), GroupBoxBEVZR), Edit140}));
    v->addWidget(separator(GroupBoxBEVZR));

    // C: baggage.
    CheckBox17 = named(new QCheckBox(QStringLiteral("С - \"Утрата багажа\""), GroupBoxBEVZR), "CheckBox17");
    CheckBox17->setFont(strong);
    Label215 = caption(QStringLiteral("Страховая сумма по прогр. \"С\" (от 500 до 2500 у.е. или до 100000 руб.) Внимание! "
                                    "При страховании по программе А1 необходимо вводить страховую сумму в рублях, при "
                                    "страховании по программе А2 - в у.е. "),
                     GroupBoxBEVZR, "Label215");
    Label215->setWordWrap(true);
    Edit121 = lineEdit("Edit121", GroupBoxBEVZR, 6, QStringLiteral("Введите страховую сумму по риску \"С\""));
    fixWidthToChars(Edit121, 8);
    Edit124 = tariff("Edit124", QStringLiteral("Тариф по программе \"С\" (у.е./рублей)"));
    Edit143 = money("Edit143", QStringLiteral("Страховая премия по программе \"С\" в условных единицах"));
    Edit144 = money("Edit144", QStringLiteral("Страховая премия по программе \"С\" в рублях"));
    Label215->setEnabled(false);
    Edit121->setEnabled(false);
    v->addWidget(CheckBox17);
    v->addWidget(Label215);
    v->addLayout(row({caption(QStringLiteral(" Сумма"), GroupBoxBEVZR), Edit121,
                      caption(QStringLiteral(" Тариф, %"), GroupBoxBEVZR), Edit124}));
    v->addLayout(row({caption(QStringLiteral(" Премия, у.е."), GroupBoxBEVZR), Edit143,
                      caption(QStringLiteral(" руб."), GroupBoxBEVZR), Edit144}));
    v->addWidget(separator(GroupBoxBEVZR));

    // D: departure delay.
    CheckBox18 = named(new QCheckBox(QStringLiteral("Д - \"Задержка отправления\""), GroupBoxBEVZR), "CheckBox18");
    CheckBox18->setFont(strong);
    Edit129 = tariff("Edit129", QStringLiteral("Базовый тариф по программе \"Д\""));
    Edit145 = money("Edit145", QStringLiteral("Страховая премия по программе \"Д\" в рублях"));
    v->addWidget(CheckBox18);
    v->addLayout(row({caption(QStringLiteral(" Тариф"), GroupBoxBEVZR), Edit129,
                      caption(QStringLiteral(" Премия, руб."), GroupBoxBEVZR), Edit145}));
    v->addWidget(separator(GroupBoxBEVZR));

    // E: accident. The sums are filled by territory when the box is ticked.
    CheckBox19 = named(new QCheckBox(QStringLiteral("Е - \"Страхование от несчастного случая\""), GroupBoxBEVZR),
                       "CheckBox19");
    CheckBox19->setFont(strong);
    LabelSSE = caption(QStringLiteral(" Страховая сумма по программе \"Е\""), GroupBoxBEVZR, "LabelSSE");
    ComboBox1 = list("ComboBox1", GroupBoxBEVZR, {}, -1, QStringLiteral("Выберите страховую сумму по программе \"Е\""), 8);
    fixWidthToChars(ComboBox1, 10);
    LabelSSE->setEnabled(false);
    ComboBox1->setEnabled(false);
    Edit12 = tariff("Edit12", QStringLiteral("Базовый тариф по программе \"Е\""));
    Edit80 = money("Edit80", QStringLiteral("Страховая премия по программе \"Е\" в рублях"));
    v->addWidget(CheckBox19);
    v->addLayout(row({LabelSSE, ComboBox1}));
    v->addLayout(row({caption(QStringLiteral(" Тариф"), GroupBoxBEVZR), Edit12,
                      caption(QStringLiteral(" Премия, руб."), GroupBoxBEVZR), Edit80}));
    return GroupBoxBEVZR;
}

QWidget* TVzrTab::buildTotal(QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QStringLiteral("GroupBoxItogVZR"));
    auto* h = new QHBoxLayout(box);
    Edit27 = lineEdit("Edit27", box, 255, QStringLiteral("Введите особые условия"));
    h->addWidget(caption(QStringLiteral(" Особые условия"), box));
    h->addWidget(Edit27, 1);
    h->addSpacing(12);
    auto* total = caption(QStringLiteral("ИТОГО СТРАХ. ПРЕМИЯ:"), box);
    total->setFont(bold(total->font()));
    h->addWidget(total);
    Label196 = caption(QString(), box, "Label196");
    {
        QFont f = bold(Label196->font());
        f.setPointSizeF(f.pointSizeF() * 1.15);
        Label196->setFont(f);
        Label196->setStyleSheet(QStringLiteral("QLabel { color: white; background: #1f4e9c; padding: 2px 6px; }"));
        Label196->setMinimumWidth(Label196->fontMetrics().horizontalAdvance(QStringLiteral("0 000 000,00 руб.")) + 16);
        Label196->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    h->addWidget(Label196);
    LabelSpV = caption(QString(), box, "LabelSpV");
    LabelSpV->hide();
    return box;
}

void TVzrTab::bindData()
{
    // Dates of a new contract: issue, start and end today.
    const QDate today = vlt::clk::today();
    DBDateTimeVZRDate->setValue(today);
    DBDateTimeVZRs->setValue(today);
    DBDateTimeVZRpo->setValue(today);

    // K1 is the contract's territory's, written when a territory is picked (or a contract
    // reopened); the territories list may be browsed elsewhere meanwhile.
    DBEdit2->setReadOnly(true);

    // Bound, not opened: the database may not be connected yet.
    if (!DataModule20)
        return;
    DBL_VZR->setListSource(DataModule20->ADOTableVZRTer, QStringLiteral("Kod"), QStringLiteral("Ter"));
    DBL_VZR->setDataSource(DataModule20->ADOTableDogovorVZR, QStringLiteral("Territoriya"));
    // The currency and the sum insured are copied into the row by the save.
    DBL_Val->setListSource(DataModule20->ADOTableVal, QStringLiteral("Kod"), QStringLiteral("Name"));
    DBL_VZRSS->setListSource(DataModule20->ADOTableVZRSS, QStringLiteral("Kod"), QStringLiteral("SName"));
    DBL_VZRSS->setKeyValue(-1); // nothing chosen
}
