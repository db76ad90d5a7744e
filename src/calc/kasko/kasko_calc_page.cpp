#include "calc/kasko/kasko_calc_page.h"

#include "rules/shell/branch_layout.h"
#include "rules/kasko/kasko_factors.h"
#include "calc/frame/frame_icons.h"
#include "platform/errors.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using vlt::widgets::DBEdit;
using vlt::widgets::DBLookupCombo;
using vlt::widgets::ImageButton;
using vlt::widgets::RadioGroup;
using vlt::widgets::amountKeys;
using vlt::widgets::checkBox;
using vlt::widgets::figureLabel;
using vlt::widgets::fixWidthToChars;
using vlt::widgets::heading;
using vlt::widgets::helpButton;
using vlt::widgets::list;
using vlt::widgets::lookup;
using vlt::widgets::named;
using vlt::widgets::overlay;
using vlt::widgets::radioGroup;

TKaskoCalcPage::TKaskoCalcPage(TForm1* form, QWidget* page) : QObject(form), form_(form), page_(page)
{
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    ScrollCalc = named(new QScrollArea(page), "ScrollCalc");
    ScrollCalc->setWidgetResizable(true);
    ScrollCalc->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(ScrollCalc);
    inner->setObjectName(QStringLiteral("ScrollCalcContents"));
    auto* h = new QHBoxLayout(inner);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(6);

    // The user works from the vehicle over the terms and drivers to the factors and result.
    auto* col1 = new QVBoxLayout;
    col1->addWidget(buildVehicle(inner));
    col1->addStretch(1);
    auto* col2 = new QVBoxLayout;
    col2->addWidget(buildTerms(inner));
    col2->addWidget(buildDrivers(inner));
    col2->addStretch(1);
    auto* col3 = new QVBoxLayout;
    col3->addWidget(buildFactors(inner));
    col3->addWidget(buildResult(inner));
    col3->addStretch(1);
    h->addLayout(col1, 10);
    h->addLayout(col2, 11);
    h->addLayout(col3, 9);
    ScrollCalc->setWidget(inner);
    v->addWidget(ScrollCalc);

    buildDiscounts(page);
    buildProlongation(page);
    // The two panels float over the page: they follow its size whenever they are shown.
    page->installEventFilter(this);
    PanSkid->installEventFilter(this);
    Pan_Prol->installEventFilter(this);

    // Creation keys of the form: term and OSAGO class start on key 0.
    DBL_SrokStrah->setKeyValue(0);
    DBL_KbmKASKO->setKeyValue(0);
    bindData();

    connect(Image6, &ImageButton::clicked, this, vlt::guarded([this] { LabelSNClick(); }));
    connect(LabelSN, &ImageButton::clicked, this, vlt::guarded([this] { LabelSNClick(); }));
    connect(Button11, &QPushButton::clicked, this, vlt::guarded([this](bool) { Button11Click(); }));
    // Vehicle block handlers (kasko_vehicle_handlers.cpp).
    if (form_)
        connectVehicle();
    // Premium computation (kasko_raschet.cpp).
    if (form_)
        connectRaschet();
}

QLabel* TKaskoCalcPage::caption(QWidget* input, const QString& text, const char* name)
{
    QLabel* l = vlt::widgets::caption(text, input->parentWidget(), name);
    if (!name)
        l->setObjectName(input->objectName() + QStringLiteral("Caption"));
    l->setBuddy(input);
    captions_.insert(input, l);
    return l;
}

QWidget* TKaskoCalcPage::buildVehicle(QWidget* parent)
{
    GroupBoxTS = named(new QGroupBox(QStringLiteral("Транспортное средство"), parent), "GroupBoxTS");
    auto* g = new QGridLayout(GroupBoxTS);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    QWidget* box_ = GroupBoxTS;
    int row = 0;
    auto addRow = [&](QWidget* input, QLabel* cap, QWidget* extra = nullptr) {
        g->addWidget(cap, row, 0);
        if (extra) {
            auto* line = new QHBoxLayout;
            line->setSpacing(4);
            line->addWidget(input, 1);
            line->addWidget(extra);
            g->addLayout(line, row, 1);
        } else {
            g->addWidget(input, row, 1);
        }
        ++row;
    };

    ComboBox14 = list("ComboBox14", box_, {QStringLiteral("КАСКО"), QStringLiteral("УЩЕРБ")}, -1,
                      QStringLiteral("Выберите вид риска"), 10);
    addRow(ComboBox14, caption(ComboBox14, QStringLiteral(" Риск")));
    ComboBox16 = list("ComboBox16", box_, {QStringLiteral("Отечественный"), QStringLiteral("Иностранный")}, -1,
                      QStringLiteral("Выберите производителя"), 10);
    addRow(ComboBox16, caption(ComboBox16, QStringLiteral(" Производитель ТС")));
    DBL_Marka = lookup("DBL_Marka", box_, QStringLiteral("Выберите марку транспортного средства"));
    addRow(DBL_Marka, caption(DBL_Marka, QStringLiteral(" Марка ТС")));
    DBL_Model = lookup("DBL_Model", box_, QStringLiteral("Выберите модель транспортного средства"));
    addRow(DBL_Model, caption(DBL_Model, QStringLiteral(" Модель ТС")));

    // The model's groups of the branch's columns: working values, never shown.
    DBEdit33 = named(new DBEdit(box_), "DBEdit33");
    DBEdit33->setReadOnly(true);
    DBEdit33->hide();
    DBEdit34 = named(new DBEdit(box_), "DBEdit34");
    DBEdit34->setReadOnly(true);
    DBEdit34->hide();
    g->addWidget(DBEdit33, row, 0);
    g->addWidget(DBEdit34, row, 1);
    ++row;

    ComboBox3 = list("ComboBox3", box_, vlt::shell::branch::manufactureYears(), -1, QStringLiteral("Выберите год выпуска"), 10);
    ComboBox3->setMaxVisibleItems(18);
    Label4 = caption(ComboBox3, QStringLiteral(" Год выпуска ТС"), "Label4");
    addRow(ComboBox3, Label4);

    Edit5 = named(new QLineEdit(box_), "Edit5");
    Edit5->setToolTip(QStringLiteral(
        "Введите стоимость транспортного средства в рублях (допустимы только числа и запятая)"));
    amountKeys(Edit5);
    addRow(Edit5, caption(Edit5, QStringLiteral(" Стоимость ТС (руб.)")));

    // Tariff row and anti-theft requirements of the model.
    DBEdit1 = named(new DBEdit(box_), "DBEdit1");
    DBEdit1->setReadOnly(true);
    fixWidthToChars(DBEdit1, 5);
    DBEdit3 = named(new DBEdit(box_), "DBEdit3");
    DBEdit3->setReadOnly(true);
    fixWidthToChars(DBEdit3, 3);
    Panel8 = helpButton("Panel8", box_, QStringLiteral("Показать уполномоченные Страховщиком центры по проверке систем защиты"));
    Panel8->hide();
    {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(DBEdit1);
        line->addSpacing(8);
        line->addWidget(caption(DBEdit3, QStringLiteral(" Группа ПУС")));
        line->addWidget(DBEdit3);
        line->addWidget(Panel8);
        line->addStretch(1);
        g->addWidget(caption(DBEdit1, QStringLiteral(" Группа ТС")), row, 0);
        g->addLayout(line, row, 1);
        ++row;
    }
    Memo1 = named(new QPlainTextEdit(box_), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(72);
    Memo1->hide();
    g->addWidget(Memo1, row++, 0, 1, 2);

    RadioGroupPUS = radioGroup("RadioGroupPUS", QStringLiteral("Соответствие требованиям Страховщика"),
                           {QStringLiteral("Соответствуют"), QStringLiteral("НЕ соответствуют")}, -1, box_);
    RadioGroupPUS->setColumns(2);
    PanPUS = helpButton("PanPUS", box_);
    {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(RadioGroupPUS, 1);
        line->addWidget(PanPUS, 0, Qt::AlignVCenter);
        g->addLayout(line, row++, 0, 1, 2);
    }

    CheckBox38 = checkBox("CheckBox38", QStringLiteral("Спутниковая сигнализация"), box_);
    CheckBox28 = checkBox("CheckBox28", QStringLiteral("Новое ТС в автосалоне"), box_);
    CheckBox25 = checkBox("CheckBox25", QStringLiteral("Правый руль"), box_);
    CheckBox27 = checkBox("CheckBox27", QStringLiteral("Рефрижератор"), box_);
    CheckBox10 = checkBox("CheckBox10", QStringLiteral("Ремонт НЕ на СТО дилера (для гарантийных а/м)"), box_, false);
    CheckBox2 = checkBox("CheckBox2", QStringLiteral("Ремонт на СТО дилера (для негарантийных а/м)"), box_, false);
    {
        auto* opts = new QGridLayout;
        opts->setVerticalSpacing(2);
        opts->addWidget(CheckBox38, 0, 0);
        opts->addWidget(CheckBox28, 0, 1);
        opts->addWidget(CheckBox25, 1, 0);
        opts->addWidget(CheckBox27, 1, 1);
        opts->addWidget(CheckBox10, 2, 0, 1, 2);
        opts->addWidget(CheckBox2, 3, 0, 1, 2);
        g->addLayout(opts, row++, 0, 1, 2);
    }

    // Use and owner of the vehicle.
    DBL_CelIsp = lookup("DBL_CelIsp", box_, QStringLiteral("Выберите цель использования транспортного средства"));
    addRow(DBL_CelIsp, caption(DBL_CelIsp, QStringLiteral(" Цель использования ТС")));
    DBL_RegS = lookup("DBL_RegS", box_, QStringLiteral("Выберите регион регистрации Собственника/Страхователя ТС"));
    LabelRS = caption(DBL_RegS, QStringLiteral(" Регион регистрации Собствен./Страховат."), "LabelRS");
    LabelRS->setWordWrap(true);
    addRow(DBL_RegS, LabelRS);
    ComboBoxRSU = list("ComboBoxRSU", box_,
                       {QStringLiteral("повышающий коэффициент"), QStringLiteral("обязательная франшиза")}, 0, {}, 10);
    ComboBoxRSU->setEnabled(false);
    LabelRSU = caption(ComboBoxRSU, QStringLiteral(" Условие по регистрации собственника ТС"), "LabelRSU");
    LabelRSU->setWordWrap(true);
    LabelRSU->setEnabled(false);
    addRow(ComboBoxRSU, LabelRSU);

    g->setColumnStretch(1, 1);
    return GroupBoxTS;
}

QWidget* TKaskoCalcPage::buildTerms(QWidget* parent)
{
    GroupBoxUsl = named(new QGroupBox(QStringLiteral("Условия страхования"), parent), "GroupBoxUsl");
    auto* g = new QGridLayout(GroupBoxUsl);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    QWidget* box_ = GroupBoxUsl;
    int row = 0;
    auto addRow = [&](QWidget* input, QLabel* cap, QWidget* extra = nullptr) {
        g->addWidget(cap, row, 0);
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(input, 1);
        if (extra)
            line->addWidget(extra);
        g->addLayout(line, row, 1);
        ++row;
    };

    CB_Priznak = list("CB_Priznak", box_,
                      {QStringLiteral("первичный"), QStringLiteral("пролонгация"), QStringLiteral("изменение условий")},
                      0, QStringLiteral("Выберите признак договора"), 10);
    Label73 = caption(CB_Priznak, QStringLiteral(" Признак договора"), "Label73");
    Pan_ShPrrol = named(new QToolButton(box_), "Pan_ShPrrol");
    Pan_ShPrrol->setText(QStringLiteral("П"));
    Pan_ShPrrol->setToolTip(QStringLiteral("Выбрать вариант расчета"));
    Pan_ShPrrol->setFixedSize(22, 22);
    Pan_ShPrrol->hide();
    addRow(CB_Priznak, Label73, Pan_ShPrrol);

    DBL_SrokStrah = lookup("DBL_SrokStrah", box_);
    addRow(DBL_SrokStrah, caption(DBL_SrokStrah, QStringLiteral(" Срок страхования")));
    DBL_VarStrah = lookup("DBL_VarStrah", box_, QStringLiteral("Выберите вариант страхования"));
    Pan_VS = helpButton("Pan_VS", box_);
    addRow(DBL_VarStrah, caption(DBL_VarStrah, QStringLiteral(" Вариант страхования")), Pan_VS);
    CheckBox3 = checkBox("CheckBox3", QStringLiteral("Исключить франшизу для \"ЭКОНОМ\""), box_, false);
    g->addWidget(CheckBox3, row++, 1);

    // Choices of two items, each item with its explanation beside it.
    auto withHelp = [&](RadioGroup* r, QToolButton* first, QToolButton* second) {
        auto* w = new QWidget(box_);
        auto* line = new QHBoxLayout(w);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(2);
        line->addWidget(r, 1);
        if (first) {
            auto* helps = new QVBoxLayout;
            helps->setContentsMargins(0, 14, 0, 2);
            helps->addWidget(first);
            helps->addWidget(second);
            line->addLayout(helps);
        }
        return w;
    };
    RadioGroup6 = radioGroup("RadioGroup6", QStringLiteral("Страховая сумма"),
                         {QStringLiteral("- неагрегатная"), QStringLiteral("- агрегатная")}, 0, box_);
    Panel9 = helpButton("Panel9", box_);
    Panel10 = helpButton("Panel10", box_);
    RadioGroup2 = radioGroup("RadioGroup2", QStringLiteral("Износ ТС"),
                         {QStringLiteral("- с учетом износа"), QStringLiteral("- без учета износа")}, 1, box_);
    Panel4 = helpButton("Panel4", box_);
    Panel5 = helpButton("Panel5", box_);
    RG_UTS = radioGroup("RG_UTS", QStringLiteral("Возмещение по ущербу"),
                    {QStringLiteral("с учетом УТС"), QStringLiteral("без учета УТС")}, 1, box_);
    Panel2 = helpButton("Panel2", box_);
    Panel3 = helpButton("Panel3", box_);
    RadioGroup7 = radioGroup("RadioGroup7", QStringLiteral("Выбор формы возмещения"),
                         {QStringLiteral("Страховщиком"), QStringLiteral("Страхователем")}, 0, box_);
    {
        auto* choices = new QGridLayout;
        choices->setSpacing(4);
        choices->addWidget(withHelp(RadioGroup6, Panel9, Panel10), 0, 0);
        choices->addWidget(withHelp(RadioGroup2, Panel4, Panel5), 0, 1);
        choices->addWidget(withHelp(RG_UTS, Panel2, Panel3), 1, 0);
        choices->addWidget(withHelp(RadioGroup7, nullptr, nullptr), 1, 1);
        g->addLayout(choices, row++, 0, 1, 2);
    }

    DBL_KbmKASKO = lookup("DBL_KbmKASKO", box_, QStringLiteral("Выберите класс Кбм по ОСАГО "));
    Label95 = caption(DBL_KbmKASKO, QStringLiteral(" Класс Кбм по ОСАГО"), "Label95");
    addRow(DBL_KbmKASKO, Label95);
    CheckBox11 = checkBox("CheckBox11", QStringLiteral("Переход из другой страховой компании"), box_, false);
    g->addWidget(CheckBox11, row++, 0, 1, 2);

    g->setColumnStretch(1, 1);
    return GroupBoxUsl;
}

QWidget* TKaskoCalcPage::buildDrivers(QWidget* parent)
{
    GroupBoxVod = named(new QGroupBox(QStringLiteral("Лица, допущенные к управлению"), parent), "GroupBoxVod");
    auto* g = new QGridLayout(GroupBoxVod);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    QWidget* box_ = GroupBoxVod;
    const QStringList conditions = {QStringLiteral("повышающий коэффициент"), QStringLiteral("обязательная франшиза")};

    ComboBox11 = list("ComboBox11", box_,
                      {QStringLiteral("ограниченный список"),
                       QStringLiteral("неограниченное количество (для физических лиц)"),
                       QStringLiteral("согласно путевого листа (для юридических лиц)")},
                      0, {}, 10);
    Label300 = caption(ComboBox11, QStringLiteral(" Количество водителей"), "Label300");
    DBL_Staz = lookup("DBL_Staz", box_,
                      QStringLiteral("Выберите стаж вождения наименее опытного водителя из допущенных к управлению"));
    ComboBox17 = list("ComboBox17", box_, conditions, 0, {}, 10);
    Label302 = caption(ComboBox17, QStringLiteral(" Условие по стажу водителей"), "Label302");
    DBL_Age = lookup("DBL_Age", box_,
                     QStringLiteral("Выберите возраст наиболее молодого водителя, допущенного к управлению"));
    Label303 = caption(DBL_Age, QStringLiteral(" Возраст водителей"), "Label303");
    ComboBox23 = list("ComboBox23", box_, conditions, 0, {}, 10);
    Label304 = caption(ComboBox23, QStringLiteral(" Условие по возрасту водителей"), "Label304");

    const QList<QPair<QLabel*, QWidget*>> rows = {
        {Label300, ComboBox11},
        {caption(DBL_Staz, QStringLiteral(" Стаж водителей")), DBL_Staz},
        {Label302, ComboBox17},
        {Label303, DBL_Age},
        {Label304, ComboBox23},
    };
    for (int i = 0; i < rows.size(); ++i) {
        g->addWidget(rows[i].first, i, 0);
        g->addWidget(rows[i].second, i, 1);
    }
    g->setColumnStretch(1, 1);
    return GroupBoxVod;
}

QWidget* TKaskoCalcPage::buildFactors(QWidget* parent)
{
    GroupBox3 = named(new QGroupBox(QStringLiteral("Используемые коэффициенты"), parent), "GroupBox3");
    auto* g = new QGridLayout(GroupBox3);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    QWidget* box_ = GroupBox3;

    QList<QLineEdit*> edits;
    for (const vlt::calc::kasko::Factor& f : vlt::calc::kasko::factors()) {
        if (f.manual)
            continue;
        auto* edit = named(new QLineEdit(box_), f.edit);
        edit->setReadOnly(true);
        edit->setToolTip(QString::fromUtf8(f.hint));
        fixWidthToChars(edit, 5);
        caption(edit, QString::fromUtf8(f.label ? f.label : f.caption), f.labelName);
        edits.append(edit);
        factorEdits_.insert(QString::fromLatin1(f.edit), edit);
    }
    // The members by the names of the factor table.
    const auto e = [&](const char* name) { return factorEdits_.value(QLatin1String(name)); };
    Edit155 = e("Edit155"), Edit2 = e("Edit2"), Edit1 = e("Edit1"), Edit3 = e("Edit3"), Edit4 = e("Edit4");
    Edit13 = e("Edit13"), Edit7 = e("Edit7"), Edit8 = e("Edit8"), Edit9 = e("Edit9"), Edit10 = e("Edit10");
    Edit11 = e("Edit11"), Edit14 = e("Edit14"), Edit15 = e("Edit15"), Edit16 = e("Edit16"), Edit30 = e("Edit30");
    Edit38 = e("Edit38"), Edit39 = e("Edit39"), Edit40 = e("Edit40"), Edit45 = e("Edit45"), Edit75 = e("Edit75");
    Edit77 = e("Edit77"), Edit79 = e("Edit79"), Edit88 = e("Edit88"), Edit157 = e("Edit157"), Edit69 = e("Edit69");
    Label316 = captionOf(Edit88);

    constexpr int perRow = 3;
    for (int i = 0; i < edits.size(); ++i) {
        const int r = i / perRow;
        const int c = (i % perRow) * 2;
        QLabel* cap = captionOf(edits[i]);
        cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(cap, r, c);
        g->addWidget(edits[i], r, c + 1);
    }
    // The prolongation factor is typed by the user once its box is ticked.
    CheckBox45 = checkBox("CheckBox45", QStringLiteral("Кпр"), box_);
    CheckBox45->setToolTip(QStringLiteral("Коэффициент пролонгации (Кпр)"));
    Edit70 = named(new QLineEdit(QStringLiteral("1"), box_), "Edit70");
    Edit70->setEnabled(false);
    amountKeys(Edit70);
    fixWidthToChars(Edit70, 5);
    const int next = int(edits.size());
    g->addWidget(CheckBox45, next / perRow, (next % perRow) * 2, Qt::AlignRight);
    g->addWidget(Edit70, next / perRow, (next % perRow) * 2 + 1);
    for (int c = 0; c < perRow; ++c)
        g->setColumnStretch(c * 2, 1);
    return GroupBox3;
}

QWidget* TKaskoCalcPage::buildResult(QWidget* parent)
{
    GroupBoxItog = named(new QGroupBox(QStringLiteral("Расчет страховой премии"), parent), "GroupBoxItog");
    auto* g = new QGridLayout(GroupBoxItog);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    QWidget* box_ = GroupBoxItog;
    int row = 0;

    Label311 = vlt::widgets::caption(QStringLiteral(" Вариант оплаты"), box_, "Label311");
    DBL_Rass = lookup("DBL_Rass", box_, QStringLiteral("Выберите вариант оплаты"));
    Label311->setBuddy(DBL_Rass);
    captions_.insert(DBL_Rass, Label311);
    g->addWidget(Label311, row, 0);
    g->addWidget(DBL_Rass, row++, 1, 1, 2);

    CheckBox16 = checkBox("CheckBox16", QStringLiteral("Установить необязательную безусловную франшизу"), box_);
    CheckBox16->setToolTip(QStringLiteral("Установить необязательную безусловную франшизу"));
    g->addWidget(CheckBox16, row++, 0, 1, 3);
    Label35 = figureLabel("Label35", box_);
    Label35->hide();
    g->addWidget(Label35, row++, 1);

    LabelB = figureLabel("LabelB", box_, QStringLiteral("Базовый тариф"));
    g->addWidget(caption(LabelB, QStringLiteral(" База")), row, 0);
    g->addWidget(LabelB, row++, 1);
    LabelT = figureLabel("LabelT", box_, QStringLiteral("Итоговый тариф"));
    g->addWidget(caption(LabelT, QStringLiteral(" Итоговый тариф, %")), row, 0);
    g->addWidget(LabelT, row++, 1);
    Label39 = figureLabel("Label39", box_);
    g->addWidget(caption(Label39, QStringLiteral(" Обязат. франшиза ")), row, 0);
    g->addWidget(Label39, row++, 1);

    Label9 = figureLabel("Label9", box_);
    {
        QFont f = Label9->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.25);
        Label9->setFont(f);
        Label9->setStyleSheet(QStringLiteral("QLabel { color: white; background: #1f4e9c; padding: 2px 6px; }"));
        Label9->setMinimumWidth(Label9->fontMetrics().horizontalAdvance(QStringLiteral("0000000,00 руб.")) + 16);
    }
    g->addWidget(heading(QStringLiteral("СТРАХОВАЯ ПРЕМИЯ:"), box_), row, 0);
    g->addWidget(Label9, row++, 1, 1, 2);

    // Working values read by saving and printing; never shown.
    EditTK = named(new QLineEdit(box_), "EditTK");
    EditTK->setReadOnly(true);
    EditTK->hide();
    LabelSpKO = vlt::widgets::caption(QString(), box_, "LabelSpKO");
    LabelSpKO->hide();
    LabelSpK = vlt::widgets::caption(QString(), box_, "LabelSpK");
    LabelSpK->hide();
    g->addWidget(EditTK, row, 0);
    g->addWidget(LabelSpKO, row, 1);
    g->addWidget(LabelSpK, row++, 2);

    const QString hint = QStringLiteral("Выбрать страхование ДО, НС, скидки и надбавки");
    Image6 = named(new ImageButton(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(24),
                                   hint, box_),
                   "Image6");
    LabelSN = named(new ImageButton(QPixmap(), hint, box_), "LabelSN");
    LabelSN->setText(QStringLiteral("ДО, НС, СКИДКИ И НАДБАВКИ"));
    {
        QFont f = LabelSN->font();
        f.setBold(true);
        f.setUnderline(true);
        LabelSN->setFont(f);
        LabelSN->setStyleSheet(QStringLiteral("QLabel { color: #1f4e9c; }"));
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        line->addWidget(Image6);
        line->addWidget(LabelSN);
        line->addStretch(1);
        g->addLayout(line, row++, 0, 1, 3);
    }
    g->setColumnStretch(2, 1);
    return GroupBoxItog;
}

void TKaskoCalcPage::buildDiscounts(QWidget* page)
{
    PanSkid = overlay("PanSkid", page);
    auto* v = new QVBoxLayout(PanSkid);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(6);
    QWidget* p = PanSkid;
    v->addWidget(heading(QStringLiteral("ДО, НС, СКИДКИ И НАДБАВКИ"), p), 0, Qt::AlignHCenter);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(8);

    // Add-on covers: additional equipment and the occupants' accident cover.
    auto* addOns = new QGroupBox(QStringLiteral("Дополнительное страхование"), p);
    {
        auto* g = new QGridLayout(addOns);
        g->setVerticalSpacing(4);
        int row = 0;
        CheckBox5 = checkBox("CheckBox5", QStringLiteral("Страхование дополнительного обрудования"), addOns);
        g->addWidget(CheckBox5, row++, 0, 1, 2);
        Edit71 = named(new QLineEdit(addOns), "Edit71");
        Edit71->setToolTip(QStringLiteral("Введите страховую сумму дополнительного оборудования"));
        Edit71->setMaxLength(25);
        amountKeys(Edit71);
        Label108 = caption(Edit71, QStringLiteral(" Страховая сумма ДО (рублей)"), "Label108");
        Edit37 = named(new QLineEdit(addOns), "Edit37");
        Edit37->setToolTip(QStringLiteral("Тариф на страхование дополнительного оборудования"));
        Edit37->setReadOnly(true);
        amountKeys(Edit37);
        Label80 = caption(Edit37, QStringLiteral(" Тариф на ДО, %"), "Label80");
        LabelDO = figureLabel("LabelDO", addOns);
        LabelDO->setText(QStringLiteral("0,00"));
        Label33 = caption(LabelDO, QStringLiteral(" Страховая премия ДО, рублей"), "Label33");
        for (QWidget* w : {static_cast<QWidget*>(Label108), static_cast<QWidget*>(Edit71),
                           static_cast<QWidget*>(Label80), static_cast<QWidget*>(Edit37),
                           static_cast<QWidget*>(Label33), static_cast<QWidget*>(LabelDO)})
            w->setEnabled(false);
        g->addWidget(Label108, row, 0);
        g->addWidget(Edit71, row++, 1);
        g->addWidget(Label80, row, 0);
        g->addWidget(Edit37, row++, 1);
        g->addWidget(Label33, row, 0);
        g->addWidget(LabelDO, row++, 1);

        CheckBoxNSK = checkBox("CheckBoxNSK", QStringLiteral("Страхование от несчастного случая по паушальной системе (НС)"),
                          addOns);
        g->addWidget(CheckBoxNSK, row++, 0, 1, 2);
        DBL_KNS = lookup("DBL_KNS", addOns, QStringLiteral("Выберите лимит отвественности"));
        Label34 = caption(DBL_KNS, QStringLiteral(" Лимит ответственности при НС (рублей)"), "Label34");
        DBEditKNS = named(new DBEdit(addOns), "DBEditKNS");
        // It shows the tariff row's rate; the tariff table itself is never written from here.
        DBEditKNS->setReadOnly(true);
        Label32 = caption(DBEditKNS, QStringLiteral(" Тариф на НС, %"), "Label32");
        LabelNSK = figureLabel("LabelNSK", addOns);
        LabelNSK->setText(QStringLiteral("0,00"));
        Label40 = caption(LabelNSK, QStringLiteral(" Страховая премия НС, рублей"), "Label40");
        for (QWidget* w : {static_cast<QWidget*>(Label34), static_cast<QWidget*>(DBL_KNS),
                           static_cast<QWidget*>(Label32), static_cast<QWidget*>(DBEditKNS),
                           static_cast<QWidget*>(Label40), static_cast<QWidget*>(LabelNSK)})
            w->setEnabled(false);
        g->addWidget(Label34, row, 0);
        g->addWidget(DBL_KNS, row++, 1);
        g->addWidget(Label32, row, 0);
        g->addWidget(DBEditKNS, row++, 1);
        g->addWidget(Label40, row, 0);
        g->addWidget(LabelNSK, row++, 1);
        g->setRowStretch(row, 1);
        g->setColumnStretch(1, 1);
    }
    columns->addWidget(addOns, 1);

    // Programmes and options.
    auto* programmes = new QGroupBox(QStringLiteral("Программы и опции"), p);
    {
        auto* g = new QGridLayout(programmes);
        g->setVerticalSpacing(4);
        int row = 0;
        auto addLine = [&](QWidget* first, QWidget* second = nullptr, QWidget* third = nullptr) {
            auto* line = new QHBoxLayout;
            line->setSpacing(6);
            line->addWidget(first);
            if (second)
                line->addWidget(second);
            if (third)
                line->addWidget(third);
            line->addStretch(1);
            g->addLayout(line, row++, 0);
        };
        CheckBox6 = checkBox("CheckBox6", QStringLiteral("Прогр. \"Тотальное КАСКО\""), programmes, false);
        addLine(CheckBox6);
        CheckBox7 = checkBox("CheckBox7", QStringLiteral("Прогр. \"Зима КАСКО 2017\""), programmes, false);
        addLine(CheckBox7);
        CheckBox8 = checkBox("CheckBox8", QStringLiteral("Прогр. \"До первого случая\""), programmes, false);
        addLine(CheckBox8);
        CheckBox29 = checkBox("CheckBox29", QStringLiteral("Программа \"КАСКО за полцены\""), programmes, false);
        Pan50X50 = helpButton("Pan50X50", programmes);
        ImageDS50 = named(new ImageButton(vlt::calc::icons::print().scaled(22, 22, Qt::KeepAspectRatio,
                                                                           Qt::SmoothTransformation),
                                          QStringLiteral("Печать дополнительного соглашения к программе "
                                                         "\"КАСКО за полцены\""),
                                          programmes),
                          "ImageDS50");
        addLine(CheckBox29, Pan50X50, ImageDS50);
        CheckBox46 = checkBox("CheckBox46", QStringLiteral("Программа \"КАСКО для родителей\""), programmes);
        Pan_Det = helpButton("Pan_Det", programmes);
        addLine(CheckBox46, Pan_Det);

        auto* rule = new QFrame(programmes);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
        g->addWidget(rule, row++, 0);

        CheckBox44 = checkBox("CheckBox44", QStringLiteral("Без франшизы за тотал/угон"), programmes);
        addLine(CheckBox44);
        CheckBox9 = checkBox("CheckBox9", QStringLiteral("Изменяемая страх.сумма"), programmes);
        DSISS = named(new ImageButton(vlt::calc::icons::print().scaled(22, 22, Qt::KeepAspectRatio,
                                                                       Qt::SmoothTransformation),
                                      QStringLiteral("Печать дополнительного соглашения к изменяемой страховой сумме"),
                                      programmes),
                      "DSISS");
        addLine(CheckBox9, DSISS);
        CheckBox1 = checkBox("CheckBox1", QStringLiteral("Расширение зоны покрытия за пределы РФ"), programmes);
        Pan_ZP = helpButton("Pan_ZP", programmes);
        addLine(CheckBox1, Pan_ZP);
        ComboBox2 = list("ComboBox2", programmes,
                         {QStringLiteral("Финляндия"), QStringLiteral("Страны Шенгенского соглашения"),
                          QStringLiteral("Весь мир"), QStringLiteral("Другие страны")},
                         -1, {}, 10);
        ComboBox2->setEnabled(false);
        {
            auto* line = new QHBoxLayout;
            line->addSpacing(22);
            line->addWidget(ComboBox2, 1);
            g->addLayout(line, row++, 0);
        }
        g->setRowStretch(row, 1);
    }
    columns->addWidget(programmes, 1);

    // Commercial and commission factors, typed by the user once their box is ticked.
    auto* discounts = new QGroupBox(QStringLiteral("Скидки и надбавки"), p);
    {
        auto* g = new QGridLayout(discounts);
        g->setVerticalSpacing(4);
        CheckBox20 = checkBox("CheckBox20", QStringLiteral("Ккс"), discounts);
        CheckBox20->setToolTip(QStringLiteral("Коммерческий коэффициент (Ккс)"));
        Edit156 = named(new QLineEdit(QStringLiteral("1"), discounts), "Edit156");
        Edit156->setEnabled(false);
        amountKeys(Edit156);
        fixWidthToChars(Edit156, 5);
        CheckBox47 = checkBox("CheckBox47", QStringLiteral("Ккв"), discounts);
        CheckBox47->setToolTip(QStringLiteral("Коэффициент комиссионного вознаграждения (Ккв)"));
        Edit76 = named(new QLineEdit(QStringLiteral("1"), discounts), "Edit76");
        Edit76->setEnabled(false);
        amountKeys(Edit76);
        fixWidthToChars(Edit76, 5);
        Pan_Bezub = helpButton("Pan_Bezub", discounts);
        g->addWidget(CheckBox20, 0, 0);
        g->addWidget(Edit156, 0, 1);
        g->addWidget(CheckBox47, 1, 0);
        g->addWidget(Edit76, 1, 1);
        g->addWidget(vlt::widgets::caption(QStringLiteral("Скидка за безубыточный переход"), discounts, "Pan_BezubCaption"), 2, 0);
        g->addWidget(Pan_Bezub, 2, 1, Qt::AlignLeft);
        g->setRowStretch(3, 1);
        g->setColumnStretch(2, 1);
    }
    columns->addWidget(discounts, 0);
    v->addLayout(columns, 1);

    Button11 = named(new QPushButton(QStringLiteral("Закрыть"), p), "Button11");
    v->addWidget(Button11, 0, Qt::AlignRight);
}

void TKaskoCalcPage::buildProlongation(QWidget* page)
{
    Pan_Prol = overlay("Pan_Prol", page);
    auto* v = new QVBoxLayout(Pan_Prol);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(6);
    QWidget* p = Pan_Prol;
    v->addWidget(heading(QStringLiteral("Расчет пролонгации"), p), 0, Qt::AlignHCenter);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    int row = 0;
    auto addRow = [&](QLabel* cap, QWidget* input) {
        g->addWidget(cap, row, 0);
        g->addWidget(input, row++, 1);
    };
    auto wide = [](QComboBox* c) {
        c->setMinimumContentsLength(18);
        return c;
    };
    auto amount = [&](QLineEdit*& e, const char* name, const QString& hint) {
        e = named(new QLineEdit(QStringLiteral("0"), p), name);
        e->setToolTip(hint);
        e->setEnabled(false);
        amountKeys(e);
        fixWidthToChars(e, 10);
        return e;
    };

    CB_VarProl = wide(list("CB_VarProl", p, {QStringLiteral("текущий расчет"), QStringLiteral("тариф прошлого года")}, 0,
                      QStringLiteral("Выберите вариант расчета"), 10));
    CB_VarProl->setEnabled(false);
    Label230 = caption(CB_VarProl, QStringLiteral(" Вариант расчета СП"), "Label230");
    addRow(Label230, CB_VarProl);
    CB_CatProl = wide(list("CB_CatProl", p,
                      {QStringLiteral("не используется"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                       QStringLiteral("D"), QStringLiteral("E")},
                      0, QStringLiteral("Выберите категорию пролонгации"), 10));
    Label235 = caption(CB_CatProl, QStringLiteral(" Категория"), "Label235");
    addRow(Label235, CB_CatProl);
    amount(Edit85, "Edit85", QStringLiteral("Введите итоговый тариф прошлого периода страхования"));
    Label236 = caption(Edit85, QStringLiteral(" Итоговый тариф прошлого периода"), "Label236");
    addRow(Label236, Edit85);
    amount(Edit86, "Edit86", QStringLiteral("Введите размер обязательной франшизы по прошлому периоду страхования"));
    Label237 = caption(Edit86, QStringLiteral(" Обязательная франшиза (исключая \"ЭКОНОМ\")"), "Label237");
    addRow(Label237, Edit86);
    amount(Edit87, "Edit87", QStringLiteral("Введите размер необязательной франшизы по прошлому периоду страхования"));
    Label315 = caption(Edit87, QStringLiteral(" Необязательная франшиза"), "Label315");
    addRow(Label315, Edit87);
    CB_VarDS = wide(list("CB_VarDS", p, {QStringLiteral("ЭКОНОМ"), QStringLiteral("СТАНДАРТ"), QStringLiteral("ЭЛИТА")}, -1,
                    QStringLiteral("Выберите вариант страхования прошлого периода"), 10));
    CB_VarDS->setEnabled(false);
    Label74 = caption(CB_VarDS, QStringLiteral(" Вариант страхования прошлого периода"), "Label74");
    addRow(Label74, CB_VarDS);
    CB_VarOpl = wide(list("CB_VarOpl", p, {QStringLiteral("единовременно"), QStringLiteral("рассрочка")}, 0,
                     QStringLiteral("Выберите вариант оплаты прошлого периода"), 10));
    CB_VarOpl->setEnabled(false);
    Label75 = caption(CB_VarOpl, QStringLiteral(" Вариант оплаты прошлого периода"), "Label75");
    addRow(Label75, CB_VarOpl);
    // The last-year inputs and their captions are off while the current computation is chosen.
    for (QLabel* l : {Label236, Label237, Label315, Label74, Label75})
        l->setEnabled(false);
    v->addLayout(g);

    But_ProlOK = named(new QPushButton(QStringLiteral("ОК"), p), "But_ProlOK");
    But_ProlClose = named(new QPushButton(QStringLiteral("Отмена"), p), "But_ProlClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(But_ProlOK);
    buttons->addWidget(But_ProlClose);
    v->addLayout(buttons);
}

void TKaskoCalcPage::bindData()
{
    TDataModule20* dm = DataModule20;
    if (!dm)
        return;
    const QString kod = QStringLiteral("Kod");
    DBL_Marka->setListSource(dm->ADOTableMarka, kod, QStringLiteral("MName"));
    DBL_Model->setListSource(dm->ADOTableTS, kod, QStringLiteral("Model"));
    // St Petersburg's columns until the branch layout binds the branch's own.
    DBEdit33->setDataSource(dm->DataSourceTS, QStringLiteral("Gruppa"));
    DBEdit34->setDataSource(dm->DataSourceTS, QStringLiteral("Opis"));
    DBEdit1->setDataSource(dm->DataSourceGP, QStringLiteral("GPT"));
    DBEdit3->setDataSource(dm->DataSourcePUS, QStringLiteral("GPP"));
    DBL_SrokStrah->setListSource(dm->ADOTableSrokStrah, kod, QStringLiteral("SName"));
    DBL_VarStrah->setListSource(dm->ADOTableVarStrah, kod, QStringLiteral("VName"));
    DBL_CelIsp->setListSource(dm->ADOTableCelIsp, kod, QStringLiteral("CName"));
    DBL_RegS->setListSource(dm->ADOTableRegSobst, kod, QStringLiteral("RName"));
    DBL_KbmKASKO->setListSource(dm->ADOTableKbmKASKO, kod, QStringLiteral("Klass"));
    DBL_Rass->setListSource(dm->ADOTableRass, kod, QStringLiteral("RName"));
    DBL_Staz->setListSource(dm->ADOTableStaz, kod, QStringLiteral("SName"));
    DBL_Age->setListSource(dm->ADOTableAge, kod, QStringLiteral("AName"));
    DBL_KNS->setListSource(dm->ADOTableKNS, kod, QStringLiteral("SSName"));
    DBEditKNS->setDataSource(dm->DataSourceKNS, QStringLiteral("Tarif"));
}

void TKaskoCalcPage::LabelSNClick() { PanSkid->show(); }

void TKaskoCalcPage::Button11Click() { PanSkid->hide(); }

void TKaskoCalcPage::placeOverlays()
{
    // The discounts panel lies over the top of the page, as wide as the page; the prolongation
    // panel sits in its middle.
    if (!PanSkid->isHidden()) {
        const QRect area = page_->rect().adjusted(4, 4, -4, -4);
        PanSkid->setGeometry(area.x(), area.y(), area.width(), qMin(area.height(), PanSkid->sizeHint().height()));
        PanSkid->raise();
    }
    if (!Pan_Prol->isHidden()) {
        const QSize s = Pan_Prol->sizeHint().boundedTo(page_->size());
        Pan_Prol->setGeometry(QRect(QPoint((page_->width() - s.width()) / 2, (page_->height() - s.height()) / 3), s));
        Pan_Prol->raise();
    }
}

bool TKaskoCalcPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == page_ && event->type() == QEvent::Resize)
        placeOverlays();
    if ((watched == PanSkid || watched == Pan_Prol) && event->type() == QEvent::Show)
        placeOverlays();
    termDateLeft(watched, event);
    // Leaving a manual factor checks its range.
    if (event->type() == QEvent::FocusOut) {
        if (watched == Edit70)
            vlt::guarded([this] { KProl(); })();
        else if (watched == Edit76)
            vlt::guarded([this] { Kkv(); })();
        else if (watched == Edit156)
            vlt::guarded([this] { KKomSk(); })();
    }
    return QObject::eventFilter(watched, event);
}
