#include "calc/ns/ns_tab.h"

#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "rules/shell/main_window_rules.h"
#include "app/windows.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

using vlt::widgets::DBDateEdit;
using vlt::widgets::DBLookupCombo;
using vlt::widgets::StringGrid;
using vlt::widgets::TimeEdit;
using vlt::widgets::amountKeys;
using vlt::widgets::bold;
using vlt::widgets::button;
using vlt::widgets::caption;
using vlt::widgets::dateEdit;
using vlt::widgets::digitsOnly;
using vlt::widgets::fixWidthToChars;
using vlt::widgets::heading;
using vlt::widgets::lineEdit;
using vlt::widgets::list;
using vlt::widgets::named;
using vlt::widgets::readOnlyEdit;
using vlt::widgets::widenDropDown;

TNsTab::TNsTab(TForm1* form, QWidget* sheet) : QObject(form), form_(form), sheet_(sheet)
{
    auto* outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(0, 0, 0, 0);
    ScrollNS = named(new QScrollArea(sheet), "ScrollNS");
    ScrollNS->setWidgetResizable(true);
    ScrollNS->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(ScrollNS);
    inner->setObjectName(QStringLiteral("ScrollNSContents"));

    // Three columns in the order of entry: the policy with its term, the product and the
    // persons it covers; then the risks and conditions of a "СТАНДАРТ" contract; then the
    // factors they give, the payment and the premium.
    auto* g = new QHBoxLayout(inner);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(6);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(buildPolicy(inner));
    left->addWidget(buildProduct(inner));
    left->addWidget(buildBeneficiary(inner));
    left->addWidget(buildPersons(inner));
    left->addStretch(1);

    auto* middle = new QVBoxLayout;
    middle->setSpacing(4);
    middle->addWidget(buildRisks(inner));
    middle->addWidget(buildFactors(inner));
    middle->addStretch(1);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(buildCoefficients(inner));
    right->addWidget(buildInstalments(inner));
    right->addStretch(1);
    right->addWidget(buildPremium(inner));

    g->addLayout(left, 5);
    g->addLayout(middle, 3);
    g->addLayout(right, 3);

    // Tight frames: six person rows, eleven factors and the instalments must fit one screen.
    for (QGroupBox* box : inner->findChildren<QGroupBox*>())
        if (QLayout* l = box->layout())
            l->setContentsMargins(6, 2, 6, 4);

    ScrollNS->setWidget(inner);
    outer->addWidget(ScrollNS);
    bindData();
    connectHandlers();
}

QList<QCheckBox*> TNsTab::factorBoxes() const
{
    return {CheckBoxNS91, CheckBoxNS92, CheckBoxNS93, CheckBoxNS94, CheckBoxNS95, CheckBoxNS96,
            CheckBoxNS97, CheckBoxNS98, CheckBoxNS99, CheckBoxNS910, CheckBoxNS911};
}

QList<QLineEdit*> TNsTab::factorEdits() const
{
    return {EditNS_K1, EditNS_K2, EditNS_K3, EditNS_K4, EditNS_K5, EditNS_K6, EditNS_K7, EditNS_K8, EditNS_K9};
}

QWidget* TNsTab::buildPolicy(QWidget* parent)
{
    // The term shares the policy's box: the tab is tall enough without another frame.
    auto* box = new QGroupBox(QStringLiteral("Полис НС"), parent);
    box->setObjectName(QStringLiteral("GroupBoxNS_Polis"));
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(4);
    EditSerNS = lineEdit("EditSerNS", box, 10);
    fixWidthToChars(EditSerNS, 9);
    EditNumNS = lineEdit("EditNumNS", box, 10);
    digitsOnly(EditNumNS);
    fixWidthToChars(EditNumNS, 11);
    DBDateTimeNSDate = dateEdit("DBDateTimeNSDate", box);
    // "00:01" until the frame puts the current time in on entering the tab.
    MaskEditNS = named(new TimeEdit(box), "MaskEditNS");
    MaskEditNS->setMaximumWidth(QWIDGETSIZE_MAX);
    fixWidthToChars(MaskEditNS, 6);
    g->addWidget(caption(QStringLiteral(" Серия"), box), 0, 0);
    g->addWidget(EditSerNS, 0, 1);
    g->addWidget(caption(QStringLiteral(" №"), box), 0, 2);
    g->addWidget(EditNumNS, 0, 3, 1, 2, Qt::AlignLeft);
    g->addWidget(caption(QStringLiteral(" Дата выдачи"), box), 1, 0);
    g->addWidget(DBDateTimeNSDate, 1, 1);
    g->addWidget(caption(QStringLiteral(" Время"), box), 1, 2);
    g->addWidget(MaskEditNS, 1, 3, 1, 2, Qt::AlignLeft);

    DBDateTimeNSs = dateEdit("DBDateTimeNSs", box);
    DBDateTimeNSpo = dateEdit("DBDateTimeNSpo", box);
    // The days count only for the products whose term the agent sets by dates.
    Label173 = caption(QStringLiteral(" Дней"), box, "Label173");
    EditNSDni = lineEdit("EditNSDni", box, 0, QStringLiteral("Количество дней (допустимы только числа)"), QStringLiteral("1"));
    digitsOnly(EditNSDni);
    EditNSDni->setReadOnly(true);
    fixWidthToChars(EditNSDni, 4);
    Label173->hide();
    EditNSDni->hide();
    auto* term = caption(QStringLiteral("Срок страхования:"), box);
    term->setFont(bold(term->font()));
    g->addWidget(term, 2, 0, 1, 2);
    g->addWidget(Label173, 2, 2);
    g->addWidget(EditNSDni, 2, 3, 1, 2, Qt::AlignLeft);
    g->addWidget(caption(QStringLiteral(" С"), box), 3, 0);
    g->addWidget(DBDateTimeNSs, 3, 1);
    g->addWidget(caption(QStringLiteral(" По"), box), 3, 2);
    g->addWidget(DBDateTimeNSpo, 3, 3, 1, 2, Qt::AlignLeft);

    EditKvitNS = lineEdit("EditKvitNS", box, 10);
    digitsOnly(EditKvitNS);
    fixWidthToChars(EditKvitNS, 11);
    CB_KassaNS = named(new QCheckBox(QStringLiteral("безналичная оплата / оплата в кассу партнера"), box), "CB_KassaNS");
    auto* kv = new QHBoxLayout;
    kv->addWidget(caption(QStringLiteral(" Квитанция на получение СП №"), box));
    kv->addSpacing(4);
    kv->addWidget(EditKvitNS);
    kv->addStretch(1);
    g->addLayout(kv, 4, 0, 1, 6);
    g->addWidget(CB_KassaNS, 5, 0, 1, 6);
    g->setColumnStretch(5, 1);
    return box;
}

QWidget* TNsTab::buildProduct(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Страховой продукт"), parent);
    box->setObjectName(QStringLiteral("GroupBoxNS_Prog"));
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(4);
    ComboBoxNSProg = list("ComboBoxNSProg", box,
                          {QStringLiteral("ДЕТСКИЙ ГОДОВОЙ"), QStringLiteral("ДЕТСКИЙ УЧЕБНЫЙ"),
                           QStringLiteral("ДЕТСКИЙ ШКОЛЬНЫЙ"), QStringLiteral("ДЕТСКИЙ КАНИКУЛЫ"),
                           QStringLiteral("ЗАЩИТА"), QStringLiteral("ПЕНСИОННЫЙ"), QStringLiteral("СЕМЕЙНЫЙ"),
                           QStringLiteral("СПОРТИВНЫЙ")},
                          -1, {}, 12);
    CB_NSVidDog = list("CB_NSVidDog", box,
                       {QStringLiteral("ЭКСПРЕСС"), QStringLiteral("СТАНДАРТ"), QStringLiteral("СТАНДАРТ ГРУППОВОЙ")},
                       -1, {}, 12);
    // Both as wide as their longest item.
    for (QComboBox* c : {ComboBoxNSProg, CB_NSVidDog})
        c->setMinimumContentsLength(19);
    // Shown for an "ЭКСПРЕСС" contract; the sum chosen is copied into the sum edit.
    DBL_NSSS = named(new DBLookupCombo(box), "DBL_NSSS");
    DBL_NSSS->setToolTip(QStringLiteral("Выберите размер страховой суммы "));
    DBL_NSSS->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    DBL_NSSS->setMinimumContentsLength(10);
    DBL_NSSS->hide();
    EditSSNS = lineEdit("EditSSNS", box, 15,
                    QStringLiteral("Введите страховую сумму в рублях (допустимы только числа и запятая)"));
    amountKeys(EditSSNS);
    fixWidthToChars(EditSSNS, 14);
    Memo23 = named(new QPlainTextEdit(box), "Memo23");
    Memo23->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo23->setFixedHeight(Memo23->fontMetrics().lineSpacing() * 2 + 12);

    g->addWidget(caption(QStringLiteral(" Страховой продукт"), box), 0, 0);
    g->addWidget(ComboBoxNSProg, 0, 1);
    g->addWidget(caption(QStringLiteral(" Вид договора"), box), 1, 0);
    g->addWidget(CB_NSVidDog, 1, 1);
    g->addWidget(caption(QStringLiteral(" Страховая сумма, рублей"), box), 2, 0);
    auto* sums = new QHBoxLayout;
    sums->addWidget(EditSSNS);
    sums->addWidget(DBL_NSSS);
    sums->addStretch(1);
    g->addLayout(sums, 2, 1, 1, 2);
    g->addWidget(Memo23, 3, 0, 1, 3);
    g->setColumnStretch(2, 1);
    return box;
}

QWidget* TNsTab::buildBeneficiary(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Выгодоприобретатель"), parent);
    box->setObjectName(QStringLiteral("GroupBoxNS_Vig"));
    auto* h = new QHBoxLayout(box);
    DBLookupVigNS = named(new DBLookupCombo(box), "DBLookupVigNS");
    DBLookupVigNS->setMinimumContentsLength(24);
    Button10 = button("Button10", QStringLiteral("..."), box, QStringLiteral("Выберите застрахованное лицо"));
    Button10->setFixedWidth(28);
    h->addWidget(caption(QStringLiteral(" Выгодоприобретатель"), box));
    h->addWidget(DBLookupVigNS, 1);
    h->addWidget(Button10);
    return box;
}

QWidget* TNsTab::buildRisks(QWidget* parent)
{
    GroupBoxNS_Risk = named(new QGroupBox(QStringLiteral("Страховые риски, прочие условия"), parent), "GroupBoxNS_Risk");
    auto* v = new QVBoxLayout(GroupBoxNS_Risk);
    v->setSpacing(2);
    CheckBoxNSR1 = named(new QCheckBox(QStringLiteral("Травма в результате несчастного случая"), GroupBoxNS_Risk),
                         "CheckBoxNSR1");
    CheckBoxNSR2 = named(new QCheckBox(QStringLiteral("Инвалидность в результате несчастного случая"), GroupBoxNS_Risk),
                         "CheckBoxNSR2");
    CheckBoxNSR3 = named(new QCheckBox(QStringLiteral("Смерть в результате несчастного случая"), GroupBoxNS_Risk),
                         "CheckBoxNSR3");
    v->addWidget(CheckBoxNSR1);
    v->addWidget(CheckBoxNSR2);
    v->addWidget(CheckBoxNSR3);
    v->addSpacing(4);

    // Each choice under its caption: the captions are long and the column narrow.
    auto choice = [&](QLabel*& label, const char* captionName, const QString& text, QWidget* control) {
        label = caption(text, GroupBoxNS_Risk, captionName);
        v->addWidget(label);
        v->addWidget(control);
    };
    CB_NSZdor = list("CB_NSZdor", GroupBoxNS_Risk,
                     {QStringLiteral("не учитывается"), QStringLiteral("инвалид 2 группы"),
                      QStringLiteral("инвалид 1 группы"), QStringLiteral("употребление наркотиков / алкоголизм")},
                     0, {}, 12);
    choice(LabelNSZdor, "LabelNSZdor", QStringLiteral(" Состояние здоровья Застрахованного"), CB_NSZdor);
    CB_NS24 = list("CB_NS24", GroupBoxNS_Risk,
                   {QStringLiteral("24 часа в сутки"), QStringLiteral("на время работы (учебы)")}, 0, {}, 12);
    choice(LabelNS24, "LabelNS24", QStringLiteral(" Временной промежуток"), CB_NS24);
    CB_NSDrDog = list("CB_NSDrDog", GroupBoxNS_Risk,
                      {QStringLiteral("не имеется"), QStringLiteral("более 1 договора"),
                       QStringLiteral("более 3-х договоров")},
                      0, {}, 12);
    choice(LabelNSDrDog, "LabelNSDrDog", QStringLiteral(" Наличие других договоров страхования"), CB_NSDrDog);
    ComboBoxNSVypl = list("ComboBoxNSVypl", GroupBoxNS_Risk,
                          {QStringLiteral("не учитываются (новый договор)"),
                           QStringLiteral("отсутствие более 1 года (пролонгация)"),
                           QStringLiteral("отсутствие более 2 лет (пролонгация)"),
                           QStringLiteral("отсутствие более 3 лет (пролонгация)"),
                           QStringLiteral("одна или несколько выплат (пролонгация)")},
                          0, {}, 12);
    widenDropDown(ComboBoxNSVypl);
    choice(Label285, "Label285", QStringLiteral(" Наличие/отсутствие страховых выплат"), ComboBoxNSVypl);
    // Filtered by the product; it does not enter the premium.
    DBL_NSSport = named(new DBLookupCombo(GroupBoxNS_Risk), "DBL_NSSport");
    DBL_NSSport->setToolTip(QStringLiteral("Выберите вариант / вид спорта "));
    DBL_NSSport->setMinimumContentsLength(12);
    DBL_NSSport->setEnabled(false);
    choice(Label258, "Label258", QStringLiteral(" Занятие спортом"), DBL_NSSport);
    widenDropDown(CB_NSZdor);
    return GroupBoxNS_Risk;
}

QWidget* TNsTab::buildFactors(QWidget* parent)
{
    // Enabled for the ЗАЩИТА product only; until a product is chosen it stays off.
    GroupBoxNS_Factor = named(new QGroupBox(QStringLiteral("Различные факторы риска"), parent), "GroupBoxNS_Factor");
    auto* v = new QVBoxLayout(GroupBoxNS_Factor);
    v->setSpacing(1);
    const struct {
        QCheckBox* TNsTab::*member;
        const char* name;
        const char* caption;
    } boxes[] = {
        {&TNsTab::CheckBoxNS91, "CheckBoxNS91", "К91 - отсутствие опасных объектов"},
        {&TNsTab::CheckBoxNS92, "CheckBoxNS92", "К92 - офисная деятельность"},
        {&TNsTab::CheckBoxNS93, "CheckBoxNS93", "К93 - частые разъезды"},
        {&TNsTab::CheckBoxNS94, "CheckBoxNS94", "К94 - наличие систем пожаротушения"},
        {&TNsTab::CheckBoxNS95, "CheckBoxNS95", "К95 - наличие охраны помещения"},
        {&TNsTab::CheckBoxNS96, "CheckBoxNS96", "К96 - наличие сотрудника и мер по ОТ"},
        {&TNsTab::CheckBoxNS97, "CheckBoxNS97", "К97 - отсутствие оживленных дорог"},
        {&TNsTab::CheckBoxNS98, "CheckBoxNS98", "К98 - отсутствие НС за последние 5 лет"},
        {&TNsTab::CheckBoxNS99, "CheckBoxNS99", "К99 - предприятие содержит ОПО"},
        {&TNsTab::CheckBoxNS910, "CheckBoxNS910", "К910 - служебный транспорт"},
        {&TNsTab::CheckBoxNS911, "CheckBoxNS911", "К911 - имеется личная служба охраны"},
    };
    for (const auto& b : boxes) {
        QCheckBox* box = named(new QCheckBox(QString::fromUtf8(b.caption), GroupBoxNS_Factor), b.name);
        box->setEnabled(false);
        this->*b.member = box;
        v->addWidget(box);
    }
    GroupBoxNS_Factor->setEnabled(false);
    return GroupBoxNS_Factor;
}

QWidget* TNsTab::buildCoefficients(QWidget* parent)
{
    GroupBoxNS_Koef = named(new QGroupBox(QStringLiteral("Используемые коэффициенты"), parent), "GroupBoxNS_Koef");
    auto* g = new QGridLayout(GroupBoxNS_Koef);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(6);
    int row = 0;
    auto line = [&](const QString& text, QLineEdit* e) {
        auto* l = caption(text, GroupBoxNS_Koef);
        l->setWordWrap(true);
        fixWidthToChars(e, 6);
        g->addWidget(l, row, 0);
        g->addWidget(e, row, 1, Qt::AlignTop);
        ++row;
    };
    EditTarNS = readOnlyEdit("EditTarNS", GroupBoxNS_Koef);
    line(QStringLiteral("База"), EditTarNS);
    const struct {
        QLineEdit* TNsTab::*member;
        const char* name;
        const char* caption;
    } factors[] = {
        {&TNsTab::EditNS_K1, "EditNS_K1", "Возраст Застрахованного"},
        {&TNsTab::EditNS_K2, "EditNS_K2", "Состояние здоровья Застрахованного"},
        {&TNsTab::EditNS_K3, "EditNS_K3", "Срок Страхования"},
        {&TNsTab::EditNS_K4, "EditNS_K4", "Временной промежуток"},
        {&TNsTab::EditNS_K5, "EditNS_K5", "Количество Застрахованных"},
        {&TNsTab::EditNS_K6, "EditNS_K6", "Занятие спортом"},
        {&TNsTab::EditNS_K7, "EditNS_K7", "Наличие действующих договоров по другим видам страхования в АО \"ВЛТ\""},
        {&TNsTab::EditNS_K8, "EditNS_K8", "Наличие/отсутствие страховых выплат"},
        {&TNsTab::EditNS_K9, "EditNS_K9", "Наличие других факторов для группового страхования"},
    };
    for (const auto& f : factors) {
        QLineEdit* e = readOnlyEdit(f.name, GroupBoxNS_Koef, {}, QStringLiteral("1"));
        this->*f.member = e;
        line(QString::fromUtf8(f.caption), e);
    }

    // K10: a commercial factor the agent may type once the box is ticked.
    CheckBox42 = named(new QCheckBox(QStringLiteral("К10 - прочие факторы / коммерческий коэф."), GroupBoxNS_Koef),
                       "CheckBox42");
    EditNS_KK = lineEdit("EditNS_KK", GroupBoxNS_Koef, 10, QStringLiteral("Коммерческий коэффициент"), QStringLiteral("1,00"));
    amountKeys(EditNS_KK);
    fixWidthToChars(EditNS_KK, 6);
    EditNS_KK->setEnabled(false);
    g->addWidget(CheckBox42, row, 0);
    g->addWidget(EditNS_KK, row, 1);
    ++row;

    EditNS_Itog = readOnlyEdit("EditNS_Itog", GroupBoxNS_Koef);
    auto* itog = caption(QStringLiteral("Итоговый тариф"), GroupBoxNS_Koef);
    itog->setFont(bold(itog->font()));
    fixWidthToChars(EditNS_Itog, 6);
    g->addWidget(itog, row, 0);
    g->addWidget(EditNS_Itog, row, 1);
    g->setColumnStretch(0, 1);
    return GroupBoxNS_Koef;
}

QWidget* TNsTab::buildPersons(QWidget* parent)
{
    GroupBoxNS_Lica = named(new QGroupBox(QStringLiteral("Застрахованные лица"), parent), "GroupBoxNS_Lica");
    auto* h = new QHBoxLayout(GroupBoxNS_Lica);
    StringGridNS = named(new StringGrid(PersonColumns, PersonRows + 1, GroupBoxNS_Lica), "StringGridNS");
    const struct {
        const char* header;
        int width;
    } columns[] = {{"Фамилия, Имя, Отчество", 248}, {"Дата рождения", 100}};
    for (int c = 0; c < PersonColumns; ++c) {
        const QString header = c < 2 ? QString::fromUtf8(columns[c].header) : QString();
        StringGridNS->setColumn(c, header, c < 2 ? columns[c].width : 0);
        StringGridNS->setCell(c, 0, header);
    }
    // Row 0 holds the titles as cells (as the code reads them); the view shows them in its
    // own header instead.
    StringGridNS->setRowHidden(0, true);
    StringGridNS->verticalHeader()->setVisible(false);
    StringGridNS->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridNS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridNS->horizontalHeader()->setHighlightSections(false);
    StringGridNS->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridNS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowH = StringGridNS->verticalHeader()->defaultSectionSize();
    StringGridNS->setFixedHeight(StringGridNS->horizontalHeader()->sizeHint().height() + PersonRows * rowH
                                 + 2 * StringGridNS->frameWidth() + 2);
    StringGridNS->setFixedWidth(248 + 100 + 2 * StringGridNS->frameWidth() + 2);
    h->addWidget(StringGridNS, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    ButCrNS = button("ButCrNS", QStringLiteral("ДОБАВИТЬ"), GroupBoxNS_Lica, QStringLiteral("Добавить застрахованное лицо"));
    ButChNS = button("ButChNS", QStringLiteral("ИЗМЕНИТЬ"), GroupBoxNS_Lica, QStringLiteral("Изменить застрахованное лицо"));
    ButDelNS = button("ButDelNS", QStringLiteral("УДАЛИТЬ"), GroupBoxNS_Lica, QStringLiteral("Удалить застрахованное лицо"));
    for (QPushButton* b : {ButCrNS, ButChNS, ButDelNS}) {
        b->setMinimumWidth(100);
        side->addWidget(b);
    }
    side->addStretch(1);
    // The persons with both a name and a birth date, counted by the grid routine.
    Edit64 = lineEdit("Edit64", GroupBoxNS_Lica, 0, {}, QStringLiteral("0"));
    digitsOnly(Edit64);
    Edit64->setReadOnly(true);
    fixWidthToChars(Edit64, 3);
    side->addWidget(caption(QStringLiteral(" Количество"), GroupBoxNS_Lica));
    side->addWidget(Edit64);
    h->addLayout(side);
    h->addStretch(1);
    return GroupBoxNS_Lica;
}

QWidget* TNsTab::buildInstalments(QWidget* parent)
{
    GroupBoxNS_Opl = named(new QGroupBox(QStringLiteral("Порядок оплаты страховой премии"), parent), "GroupBoxNS_Opl");
    auto* g = new QGridLayout(GroupBoxNS_Opl);
    g->setVerticalSpacing(4);
    ComboBoxNS_Opl = list("ComboBoxNS_Opl", GroupBoxNS_Opl,
                          {QStringLiteral("единовременно"), QStringLiteral("50%+50% через 3 месяца")}, 0,
                          QStringLiteral("Выберите вариант оплаты страховой премии"), 12);
    g->addWidget(caption(QStringLiteral(" Вариант оплаты"), GroupBoxNS_Opl), 0, 0);
    g->addWidget(ComboBoxNS_Opl, 0, 1, 1, 2);

    // The two halves appear with the instalment variant.
    Label293 = caption(QStringLiteral(" 1 взнос"), GroupBoxNS_Opl, "Label293");
    Edit63 = readOnlyEdit("Edit63", GroupBoxNS_Opl);
    fixWidthToChars(Edit63, 12);
    Label292 = caption(QStringLiteral(" 2 взнос"), GroupBoxNS_Opl, "Label292");
    Edit66 = readOnlyEdit("Edit66", GroupBoxNS_Opl, QStringLiteral("Сумма второго взноса"));
    fixWidthToChars(Edit66, 12);
    Label294 = caption(QStringLiteral(" оплатить до"), GroupBoxNS_Opl, "Label294");
    DBDateTimeNSSP2 = dateEdit("DBDateTimeNSSP2", GroupBoxNS_Opl, QStringLiteral("Дата оплаты второго взноса"));
    g->addWidget(Label293, 1, 0);
    g->addWidget(Edit63, 1, 1);
    g->addWidget(Label292, 2, 0);
    g->addWidget(Edit66, 2, 1);
    g->addWidget(Label294, 3, 0);
    g->addWidget(DBDateTimeNSSP2, 3, 1);
    for (QWidget* w : {static_cast<QWidget*>(Label293), static_cast<QWidget*>(Edit63),
                       static_cast<QWidget*>(Label292), static_cast<QWidget*>(Edit66),
                       static_cast<QWidget*>(Label294), static_cast<QWidget*>(DBDateTimeNSSP2)})
        w->hide();
    g->setColumnStretch(2, 1);
    return GroupBoxNS_Opl;
}

QWidget* TNsTab::buildPremium(QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QStringLiteral("GroupBoxNS_Itog"));
    auto* h = new QHBoxLayout(box);
    auto* premium = heading(QStringLiteral("СТРАХОВАЯ ПРЕМИЯ:"), box);
    h->addWidget(premium);
    LabelNS = caption(QString(), box, "LabelNS");
    QFont f = bold(LabelNS->font());
    f.setPointSizeF(f.pointSizeF() * 1.15);
    LabelNS->setFont(f);
    LabelNS->setStyleSheet(QStringLiteral("QLabel { color: white; background: #1f4e9c; padding: 2px 6px; }"));
    LabelNS->setMinimumWidth(LabelNS->fontMetrics().horizontalAdvance(QStringLiteral("0 000 000,00 руб.")) + 16);
    LabelNS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h->addWidget(LabelNS, 1);
    LabelSpN = caption(QString(), box, "LabelSpN");
    LabelSpN->hide();
    return box;
}

void TNsTab::bindData()
{
    // Dates of a new contract: issue and start today, the end a year on less a day.
    const QDate today = vlt::clk::today();
    DBDateTimeNSDate->setValue(today);
    DBDateTimeNSs->setValue(today);
    DBDateTimeNSpo->setValue(vlt::mainwin::dagoEndDate(today));

    // Bound, not opened: the database may not be connected yet.
    if (!DataModule20)
        return;
    DBLookupVigNS->setListSource(DataModule20->ADOTableKontragent, QStringLiteral("Kod"), QStringLiteral("FIO"));
    DBLookupVigNS->setDataSource(DataModule20->ADOTableDogovorNS, QStringLiteral("Vigodopriobretatel"));
    // The save writes the sport's key itself; the express sum only fills the sum edit.
    DBL_NSSS->setListSource(DataModule20->ADOTableNSStrSum, QStringLiteral("Kod"), QStringLiteral("SSName"));
    DBL_NSSport->setListSource(DataModule20->ADOTableNSSport, QStringLiteral("Kod"), QStringLiteral("SpName"));
}
