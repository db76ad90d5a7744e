#include "calc/dago/dago_tab.h"

#include "calc/dago/dago_wrap_check_box.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/time_edit.h"
#include "calc/form1.h"
#include "rules/dago/dago_premium.h"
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
using vlt::widgets::bold;
using vlt::widgets::caption;
using vlt::widgets::dateEdit;
using vlt::widgets::fixWidthToChars;
using vlt::widgets::heading;
using vlt::widgets::fixedWidth;
using vlt::widgets::lineEdit;
using vlt::widgets::list;
using vlt::widgets::named;
using vlt::widgets::onlyChars;
using vlt::widgets::timeEdit;

QStringList TDagoTab::experienceItems(bool stPetersburg) { return vlt::calc::dago::experienceItems(stPetersburg); }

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
    auto* box = new QGroupBox(QStringLiteral("Полис ДАГО"), parent);
    auto* g = new QGridLayout(box);
    g->setHorizontalSpacing(6);

    EditSerDAGO = lineEdit("EditSerDAGO", box, 10);
    fixWidthToChars(EditSerDAGO, 9);
    EditNumDAGO = lineEdit("EditNumDAGO", box, 10);
    onlyChars(EditNumDAGO, "0-9");
    fixWidthToChars(EditNumDAGO, 11);
    g->addWidget(caption(QStringLiteral(" Серия"), box), 0, 0);
    g->addWidget(EditSerDAGO, 0, 1);
    g->addWidget(caption(QStringLiteral(" №"), box), 0, 2);
    g->addWidget(EditNumDAGO, 0, 3);

    // Issued at the minute of saving: set by the new calculation and the save, not typed.
    DBDateTimeDAGODate = fixedWidth(dateEdit("DBDateTimeDAGODate", box));
    DBDateTimeDAGODate->setReadOnly(true);
    MaskEditDAGO = timeEdit("MaskEditDAGO", box);
    MaskEditDAGO->setReadOnly(true);
    g->addWidget(caption(QStringLiteral(" Дата выдачи"), box), 1, 0);
    g->addWidget(DBDateTimeDAGODate, 1, 1);
    g->addWidget(caption(QStringLiteral(" Время"), box), 1, 2);
    g->addWidget(MaskEditDAGO, 1, 3, Qt::AlignLeft);

    // The premium receipt, unless paid by transfer or to a partner's cash desk.
    EditKvitDAGO = lineEdit("EditKvitDAGO", box, 10);
    onlyChars(EditKvitDAGO, "0-9");
    fixWidthToChars(EditKvitDAGO, 11);
    auto* kv = new QHBoxLayout;
    kv->addWidget(caption(QStringLiteral(" Квитанция на получение СП №"), box));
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
    auto* box = new QGroupBox(QStringLiteral("Срок страхования"), parent);
    auto* g = new QGridLayout(box);
    g->setHorizontalSpacing(6);
    DBDateTimeDAGOs = fixedWidth(dateEdit("DBDateTimeDAGOs", box));
    MaskEdit2 = timeEdit("MaskEdit2", box);
    DBDateTimeDAGOpo = fixedWidth(dateEdit("DBDateTimeDAGOpo", box));
    g->addWidget(caption(QStringLiteral(" С"), box), 0, 0);
    g->addWidget(DBDateTimeDAGOs, 0, 1);
    g->addWidget(caption(QStringLiteral(" Время"), box), 0, 2);
    g->addWidget(MaskEdit2, 0, 3, Qt::AlignLeft);
    g->addWidget(caption(QStringLiteral(" По"), box), 1, 0);
    g->addWidget(DBDateTimeDAGOpo, 1, 1);
    g->setRowStretch(2, 1);
    return box;
}

QWidget* TDagoTab::buildOsago(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Полис ОСАГО"), parent);
    auto* g = new QGridLayout(box);
    g->setHorizontalSpacing(6);
    Edit154 = lineEdit("Edit154", box, 10);
    fixWidthToChars(Edit154, 6);
    Edit148 = lineEdit("Edit148", box, 10);
    onlyChars(Edit148, "0-9");
    fixWidthToChars(Edit148, 11);
    DBDateTimeDAGOOSAGO = fixedWidth(dateEdit("DBDateTimeDAGOOSAGO", box));
    auto* number = new QHBoxLayout;
    number->addWidget(Edit154);
    number->addWidget(caption(QStringLiteral(" №"), box));
    number->addWidget(Edit148);
    number->addWidget(caption(QStringLiteral(" от"), box));
    number->addWidget(DBDateTimeDAGOOSAGO);
    number->addStretch(1);
    g->addWidget(caption(QStringLiteral(" Серия"), box), 0, 0);
    g->addLayout(number, 0, 1);

    DBDateTimeDAGOOSs = fixedWidth(dateEdit("DBDateTimeDAGOOSs", box));
    DBDateTimeDAGOOSpo = fixedWidth(dateEdit("DBDateTimeDAGOOSpo", box));
    auto* term = new QHBoxLayout;
    term->addWidget(DBDateTimeDAGOOSs);
    term->addWidget(caption(QStringLiteral(" по"), box));
    term->addWidget(DBDateTimeDAGOOSpo);
    term->addStretch(1);
    g->addWidget(caption(QStringLiteral(" Срок действия с"), box), 1, 0);
    g->addLayout(term, 1, 1);

    Edit149 = lineEdit("Edit149", box, 255);
    g->addWidget(caption(QStringLiteral(" Страховщик"), box), 2, 0);
    g->addWidget(Edit149, 2, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
    return box;
}

QWidget* TDagoTab::buildConditions(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Условия страхования"), parent);
    auto* v = new QVBoxLayout(box);
    v->setSpacing(6);

    // The list follows the setting Nastroyki.DAGO; the activation fills it while it is empty.
    ComboBox8 = list("ComboBox8", box, {}, 0, QStringLiteral("Выберите страховую сумму ДАГО"));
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
    sum->addWidget(caption(QStringLiteral(" Страховая сумма, руб."), box));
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
    Label83 = caption(QStringLiteral(" Основание - Договор ДАГО №"), box, "Label83");
    EditOsnDAGO = lineEdit("EditOsnDAGO", box, 10);
    onlyChars(EditOsnDAGO, "0-9");
    fixWidthToChars(EditOsnDAGO, 11);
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
    auto* box = new QGroupBox(QStringLiteral("Транспортное средство и водители"), parent);
    auto* v = new QVBoxLayout(box);
    v->setSpacing(6);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    Label312 = caption(QStringLiteral(" Категория ТС"), box, "Label312");
    ComboBox26 = list("ComboBox26", box,
                      {QStringLiteral("автомобиль категории B"), QStringLiteral("автомобиль категории C или D"),
                       QStringLiteral("Газели и аналоги коммерч.транспорта")},
                      0, QStringLiteral("Выберите категорию ТС"));
    ComboBox27 = list("ComboBox27", box, {QStringLiteral("физическое лицо"), QStringLiteral("юридическое лицо")}, 0,
                      QStringLiteral("Выберите собственника ТС"));
    g->addWidget(Label312, 0, 0);
    g->addWidget(ComboBox26, 0, 1, Qt::AlignLeft);
    g->addWidget(caption(QStringLiteral(" Собственник ТС"), box), 1, 0);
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
    Label313 = caption(QStringLiteral("Максимальный Кбм из числа допущенных к управлению"), GroupBox14, "Label313");
    Edit78 = lineEdit("Edit78", GroupBox14, 6, {}, QStringLiteral("0,9"));
    onlyChars(Edit78, "0-9,");
    fixWidthToChars(Edit78, 6);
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
    EditSPDAGO = lineEdit("EditSPDAGO", box, 0, {}, QStringLiteral("0"));
    onlyChars(EditSPDAGO, "0-9,");
    fixWidthToChars(EditSPDAGO, 11);
    EditSPDAGO->setEnabled(false);
    h->addWidget(CheckBox41);
    h->addWidget(EditSPDAGO);
    h->addStretch(1);

    auto* premium = heading(QStringLiteral("СТРАХОВАЯ ПРЕМИЯ:"), box);
    h->addWidget(premium);
    Label29 = caption(QString(), box, "Label29");
    QFont f = bold(Label29->font());
    f.setPointSizeF(f.pointSizeF() * 1.15);
    Label29->setFont(f);
    Label29->setStyleSheet(QStringLiteral("QLabel { color: white; background: #1f4e9c; padding: 2px 6px; }"));
    Label29->setMinimumWidth(Label29->fontMetrics().horizontalAdvance(QStringLiteral("000 000,00 руб.")) + 24);
    Label29->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h->addWidget(Label29);

    // Read by saving and printing.
    LabelSpD = caption(QString(), box, "LabelSpD");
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
