#include "calc/dago_tab.h"

#include "calc/dago_wrap_check_box.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/time_edit.h"
#include "calc/form1.h"
#include "rules/shell/main_window_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using vlt::widgets::DBDateEdit;
using vlt::widgets::RadioGroup;
using vlt::widgets::TimeEdit;

namespace {

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel* label(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit* edit(const char* name, QWidget* parent, int maxLength, const QString& text = {})
{
    auto* e = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->setText(text);
    return e;
}

// Number edits take digits only; amount and factor edits digits and the comma (Backspace
// works in both).
void onlyChars(QLineEdit* e, const char* set)
{
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[%1]*").arg(QLatin1String(set))), e));
}

// An edit as wide as its longest expected text, so rows do not stretch it needlessly.
void widthFor(QLineEdit* e, int chars)
{
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 16);
}

DBDateEdit* dateEdit(const char* name, QWidget* parent)
{
    auto* d = named(new DBDateEdit(parent), name);
    d->setFixedWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
    return d;
}

TimeEdit* timeEdit(const char* name, QWidget* parent)
{
    auto* t = named(new TimeEdit(parent), name);
    t->setMaximumWidth(QWIDGETSIZE_MAX);
    widthFor(t, 6);
    return t;
}

QComboBox* dropDown(const char* name, QWidget* parent, const QString& hint, const QStringList& items)
{
    auto* c = named(new QComboBox(parent), name);
    c->setToolTip(hint);
    c->addItems(items);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QGroupBox* group(const QString& title, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    return g;
}

QFont bold(QFont f)
{
    f.setBold(true);
    return f;
}

} // namespace

QStringList TDagoTab::experienceItems(bool stPetersburg)
{
    if (stPetersburg)
        return {QStringLiteral("менее 6 лет"), QStringLiteral("более 6 лет")};
    return {QStringLiteral("менее 3 лет"), QStringLiteral("более 3 лет")};
}

TDagoTab::TDagoTab(TForm1* form, QWidget* sheet) : QObject(form), form_(form), sheet_(sheet)
{
    auto* v = new QVBoxLayout(sheet);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(6);

    // The policy and the OSAGO policy it rests on, then what sets the premium, then the premium.
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(buildPolicy(sheet), 0);
    top->addWidget(buildTerm(sheet), 0);
    top->addWidget(buildOsago(sheet), 1);
    v->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    middle->addWidget(buildConditions(sheet), 1);
    middle->addWidget(buildVehicle(sheet), 1);
    v->addLayout(middle);

    v->addWidget(buildPremium(sheet));
    v->addStretch(1);

    setCreationValues();
    connectRaschet();
}

QWidget* TDagoTab::buildPolicy(QWidget* parent)
{
    auto* box = group(QStringLiteral("Полис ДАГО"), parent);
    auto* g = new QGridLayout(box);
    g->setHorizontalSpacing(6);

    EditSerDAGO = edit("EditSerDAGO", box, 10);
    widthFor(EditSerDAGO, 9);
    EditNumDAGO = edit("EditNumDAGO", box, 10);
    onlyChars(EditNumDAGO, "0-9");
    widthFor(EditNumDAGO, 11);
    g->addWidget(label(QStringLiteral(" Серия"), box), 0, 0);
    g->addWidget(EditSerDAGO, 0, 1);
    g->addWidget(label(QStringLiteral(" №"), box), 0, 2);
    g->addWidget(EditNumDAGO, 0, 3);

    // Issued at the minute of saving: set by the new calculation and the save, not typed.
    DBDateTimeDAGODate = dateEdit("DBDateTimeDAGODate", box);
    DBDateTimeDAGODate->setReadOnly(true);
    MaskEditDAGO = timeEdit("MaskEditDAGO", box);
    MaskEditDAGO->setReadOnly(true);
    g->addWidget(label(QStringLiteral(" Дата выдачи"), box), 1, 0);
    g->addWidget(DBDateTimeDAGODate, 1, 1);
    g->addWidget(label(QStringLiteral(" Время"), box), 1, 2);
    g->addWidget(MaskEditDAGO, 1, 3, Qt::AlignLeft);

    // The premium receipt, unless paid by transfer or to a partner's cash desk.
    EditKvitDAGO = edit("EditKvitDAGO", box, 10);
    onlyChars(EditKvitDAGO, "0-9");
    widthFor(EditKvitDAGO, 11);
    auto* kv = new QHBoxLayout;
    kv->addWidget(label(QStringLiteral(" Квитанция на получение СП №"), box));
    kv->addWidget(EditKvitDAGO);
    kv->addStretch(1);
    g->addLayout(kv, 2, 0, 1, 4);
    CB_KassaDAGO = named(new QCheckBox(QStringLiteral("безналичная оплата / оплата в кассу партнера"), box), "CB_KassaDAGO");
    g->addWidget(CB_KassaDAGO, 3, 0, 1, 4);
    g->setRowStretch(4, 1);
    return box;
}

QWidget* TDagoTab::buildTerm(QWidget* parent)
{
    auto* box = group(QStringLiteral("Срок страхования"), parent);
    auto* g = new QGridLayout(box);
    g->setHorizontalSpacing(6);
    DBDateTimeDAGOs = dateEdit("DBDateTimeDAGOs", box);
    MaskEdit2 = timeEdit("MaskEdit2", box);
    DBDateTimeDAGOpo = dateEdit("DBDateTimeDAGOpo", box);
    g->addWidget(label(QStringLiteral(" С"), box), 0, 0);
    g->addWidget(DBDateTimeDAGOs, 0, 1);
    g->addWidget(label(QStringLiteral(" Время"), box), 0, 2);
    g->addWidget(MaskEdit2, 0, 3, Qt::AlignLeft);
    g->addWidget(label(QStringLiteral(" По"), box), 1, 0);
    g->addWidget(DBDateTimeDAGOpo, 1, 1);
    g->setRowStretch(2, 1);
    return box;
}

QWidget* TDagoTab::buildOsago(QWidget* parent)
{
    auto* box = group(QStringLiteral("Полис ОСАГО"), parent);
    auto* g = new QGridLayout(box);
    g->setHorizontalSpacing(6);
    Edit154 = edit("Edit154", box, 10);
    widthFor(Edit154, 6);
    Edit148 = edit("Edit148", box, 10);
    onlyChars(Edit148, "0-9");
    widthFor(Edit148, 11);
    DBDateTimeDAGOOSAGO = dateEdit("DBDateTimeDAGOOSAGO", box);
    auto* number = new QHBoxLayout;
    number->addWidget(Edit154);
    number->addWidget(label(QStringLiteral(" №"), box));
    number->addWidget(Edit148);
    number->addWidget(label(QStringLiteral(" от"), box));
    number->addWidget(DBDateTimeDAGOOSAGO);
    number->addStretch(1);
    g->addWidget(label(QStringLiteral(" Серия"), box), 0, 0);
    g->addLayout(number, 0, 1);

    DBDateTimeDAGOOSs = dateEdit("DBDateTimeDAGOOSs", box);
    DBDateTimeDAGOOSpo = dateEdit("DBDateTimeDAGOOSpo", box);
    auto* term = new QHBoxLayout;
    term->addWidget(DBDateTimeDAGOOSs);
    term->addWidget(label(QStringLiteral(" по"), box));
    term->addWidget(DBDateTimeDAGOOSpo);
    term->addStretch(1);
    g->addWidget(label(QStringLiteral(" Срок действия с"), box), 1, 0);
    g->addLayout(term, 1, 1);

    Edit149 = edit("Edit149", box, 255);
    g->addWidget(label(QStringLiteral(" Страховщик"), box), 2, 0);
    g->addWidget(Edit149, 2, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
    return box;
}

QWidget* TDagoTab::buildConditions(QWidget* parent)
{
    auto* box = group(QStringLiteral("Условия страхования"), parent);
    auto* v = new QVBoxLayout(box);
    v->setSpacing(6);

    // The list follows the setting Nastroyki.DAGO; the activation fills it while it is empty.
    ComboBox8 = dropDown("ComboBox8", box, QStringLiteral("Выберите страховую сумму ДАГО"), {});
    ComboBox8->setMinimumWidth(ComboBox8->fontMetrics().horizontalAdvance(QStringLiteral("10000000")) + 40);
    // Shown while the KASKO is not with the insurer for the same term; beside the sum, whose row
    // keeps its place so that the inputs below do not jump.
    Memo17 = named(new QPlainTextEdit(box), "Memo17");
    Memo17->setPlainText(QStringLiteral("ОБЯЗАТЕЛЕН ПРЕДСТРАХОВОЙ ОСМОТР\nАВАРИЙНОГО КОМИССАРА!"));
    Memo17->setReadOnly(true);
    Memo17->setFont(bold(Memo17->font()));
    Memo17->setStyleSheet(QStringLiteral("QPlainTextEdit { color: #c00000; }"));
    Memo17->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo17->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo17->setFixedHeight(Memo17->fontMetrics().lineSpacing() * 2 + 14);
    {
        QSizePolicy keep = Memo17->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        Memo17->setSizePolicy(keep);
    }
    Memo17->hide();

    auto* sum = new QHBoxLayout;
    sum->addWidget(label(QStringLiteral(" Страховая сумма, руб."), box));
    sum->addWidget(ComboBox8);
    sum->addSpacing(12);
    sum->addWidget(Memo17, 1);
    v->addLayout(sum);


    RadioGroup15 = named(new RadioGroup(QStringLiteral("Страховщик по договору КАСКО"), box), "RadioGroup15");
    RadioGroup15->setItems({
        QStringLiteral("АО \"ВЛТ\" - срок страхования полиса КАСКО совпадает с текущим полисом"),
        QStringLiteral("АО \"ВЛТ\" - срок страхования полиса КАСКО начинается ранее текущего полиса"),
        QStringLiteral("не имеется"),
    });
    RadioGroup15->setItemIndex(0);
    v->addWidget(RadioGroup15);

    RadioGroup17 = named(new RadioGroup(QStringLiteral("Признак договора"), box), "RadioGroup17");
    RadioGroup17->setColumns(3);
    RadioGroup17->setItems({QStringLiteral("первичный"), QStringLiteral("пролонгация"),
                            QStringLiteral("изменение условий")});
    RadioGroup17->setItemIndex(0);
    v->addWidget(RadioGroup17);

    // The previous DAGO policy: only for a prolongation or a change of terms.
    Label83 = label(QStringLiteral(" Основание - Договор ДАГО №"), box, "Label83");
    EditOsnDAGO = edit("EditOsnDAGO", box, 10);
    onlyChars(EditOsnDAGO, "0-9");
    widthFor(EditOsnDAGO, 11);
    Label83->setEnabled(false);
    EditOsnDAGO->setEnabled(false);
    auto* osn = new QHBoxLayout;
    osn->addWidget(Label83);
    osn->addWidget(EditOsnDAGO);
    osn->addStretch(1);
    v->addLayout(osn);

    CheckBox12 = named(new TDagoWrapCheckBox(
        QStringLiteral("отсутствие выплат за предыдущий период страхолвания по договорам ДАГО и КАСКО"), box),
        "CheckBox12");
    v->addWidget(CheckBox12);
    v->addStretch(1);
    return box;
}

QWidget* TDagoTab::buildVehicle(QWidget* parent)
{
    auto* box = group(QStringLiteral("Транспортное средство и водители"), parent);
    auto* v = new QVBoxLayout(box);
    v->setSpacing(6);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    Label312 = label(QStringLiteral(" Категория ТС"), box, "Label312");
    ComboBox26 = dropDown("ComboBox26", box, QStringLiteral("Выберите категорию ТС"),
                          {QStringLiteral("автомобиль категории B"), QStringLiteral("автомобиль категории C или D"),
                           QStringLiteral("Газели и аналоги коммерч.транспорта")});
    ComboBox26->setCurrentIndex(0);
    ComboBox27 = dropDown("ComboBox27", box, QStringLiteral("Выберите собственника ТС"),
                          {QStringLiteral("физическое лицо"), QStringLiteral("юридическое лицо")});
    ComboBox27->setCurrentIndex(0);
    g->addWidget(Label312, 0, 0);
    g->addWidget(ComboBox26, 0, 1, Qt::AlignLeft);
    g->addWidget(label(QStringLiteral(" Собственник ТС"), box), 1, 0);
    g->addWidget(ComboBox27, 1, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    v->addLayout(g);

    GroupBox14 = named(new QGroupBox(QStringLiteral("Допущенные к управлению"), box), "GroupBox14");
    auto* dv = new QVBoxLayout(GroupBox14);
    dv->setSpacing(6);
    CheckBox13 = named(new QCheckBox(QStringLiteral("Без ограничений допуска к транспортному средству"), GroupBox14),
                       "CheckBox13");
    dv->addWidget(CheckBox13);
    RadioGroup12 = named(new RadioGroup(QStringLiteral("Минимальный стаж водителя"), GroupBox14), "RadioGroup12");
    RadioGroup12->setColumns(2);
    RadioGroup12->setItems(experienceItems(false));
    RadioGroup12->setItemIndex(0);
    dv->addWidget(RadioGroup12);
    // St Petersburg alone shows the bonus-malus factor (the branch layout hides it elsewhere).
    Label313 = label(QStringLiteral("Максимальный Кбм из числа допущенных к управлению"), GroupBox14, "Label313");
    Edit78 = edit("Edit78", GroupBox14, 6, QStringLiteral("0,9"));
    onlyChars(Edit78, "0-9,");
    widthFor(Edit78, 6);
    auto* kbm = new QHBoxLayout;
    kbm->addWidget(Label313);
    kbm->addWidget(Edit78);
    kbm->addStretch(1);
    dv->addLayout(kbm);
    v->addWidget(GroupBox14);

    // St Petersburg refuses both; the branch layout enables them only there.
    CheckBox39 = named(new QCheckBox(QStringLiteral("используется в качестве такси"), box), "CheckBox39");
    CheckBox39->setEnabled(false);
    v->addWidget(CheckBox39);
    CheckBox40 = named(new TDagoWrapCheckBox(QStringLiteral(
        "Страхователь и Собственник зарегистрирован НЕ в домашнем регионе (домашним регионом считается "
        "Санкт-Петербург, Ленинградская область, Москва, Москвоская область)"), box), "CheckBox40");
    CheckBox40->setEnabled(false);
    v->addWidget(CheckBox40);
    v->addStretch(1);
    return box;
}

QWidget* TDagoTab::buildPremium(QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    auto* h = new QHBoxLayout(box);

    // Allowed by the settings option behind the access code only.
    CheckBox41 = named(new QCheckBox(QStringLiteral("ручной ввод страховой премии ДАГО:"), box), "CheckBox41");
    CheckBox41->setEnabled(false);
    EditSPDAGO = edit("EditSPDAGO", box, 0, QStringLiteral("0"));
    onlyChars(EditSPDAGO, "0-9,");
    widthFor(EditSPDAGO, 11);
    EditSPDAGO->setEnabled(false);
    h->addWidget(CheckBox41);
    h->addWidget(EditSPDAGO);
    h->addStretch(1);

    auto* caption = label(QStringLiteral("СТРАХОВАЯ ПРЕМИЯ:"), box);
    caption->setFont(bold(caption->font()));
    h->addWidget(caption);
    Label29 = label(QString(), box, "Label29");
    QFont f = bold(Label29->font());
    f.setPointSizeF(f.pointSizeF() * 1.15);
    Label29->setFont(f);
    Label29->setStyleSheet(QStringLiteral("QLabel { color: white; background: #1f4e9c; padding: 2px 6px; }"));
    Label29->setMinimumWidth(Label29->fontMetrics().horizontalAdvance(QStringLiteral("000 000,00 руб.")) + 24);
    Label29->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h->addWidget(Label29);

    // Read by saving and printing.
    LabelSpD = label(QString(), box, "LabelSpD");
    LabelSpD->hide();
    h->addWidget(LabelSpD);
    return box;
}

void TDagoTab::setCreationValues()
{
    // A new contract is issued and starts today and runs a year less a day.
    const QDate today = vlt::clk::today();
    DBDateTimeDAGODate->setValue(today);
    DBDateTimeDAGOs->setValue(today);
    DBDateTimeDAGOpo->setValue(vlt::mainwin::dagoEndDate(today));
}
