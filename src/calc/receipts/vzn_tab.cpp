#include "calc/receipts/vzn_tab.h"

#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/time_edit.h"
#include "calc/form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using vlt::widgets::alignLabels;
using vlt::widgets::dateEdit;
using vlt::widgets::fixedWidth;
using vlt::widgets::lineEdit;
using vlt::widgets::onlyChars;

QStringList TVznTab::kindsOfInsurance()
{
    return {
        QStringLiteral("КАСКО"),
        QStringLiteral("ОСАГО (Обязательное страхование АГО)"),
        QStringLiteral("ДАГО (Добровольное страхование АГО)"),
        QStringLiteral("ВЗР (Страхование выезжающих за пределы ПМЖ)"),
        QStringLiteral("Страхование от несчастного случая"),
        QStringLiteral("Страхование от несчастного случая заемщиков кредита"),
        QStringLiteral("Страхование от несчастного случая АВТО\"+\""),
        QStringLiteral("Страхование от несчастного случая ЗАЩИТА"),
        QStringLiteral("Добровольное медицинское страхование"),
        QStringLiteral("Страхование общегражданской ответственности"),
        QStringLiteral("Водный транспорт - Речной маломерный флот"),
        QStringLiteral("Комплексное ипотечное страхование"),
        QStringLiteral("Имущество граждан"),
        QStringLiteral("\"ВЛТ-Уклад\""),
        QStringLiteral("\"ВЛТ-Квартал\""),
        QStringLiteral("\"ВЛТ-Очаг\""),
        QStringLiteral("\"ВЛТ-Усадьба\""),
        QStringLiteral("\"ВЛТ-Кров\""),
        QStringLiteral("\"ВЛТ-300\""),
        QStringLiteral("\"ВЛТ-Интерьер\""),
        QStringLiteral("Страхование от несчастного случая ДЕТСКИЙ"),
        QStringLiteral("Страхование от несчастного случая ПЕНСИОННЫЙ"),
        QStringLiteral("Страхование от несчастного случая СЕМЕЙНЫЙ"),
        QStringLiteral("Страхование грузов"),
        QStringLiteral("Комплексное страхование средств водного транспорта"),
        QStringLiteral("Страхование спецтехники и передвижного оборудования"),
    };
}

TVznTab::TVznTab(TForm1* form, QWidget* sheet) : QObject(form), form_(form), sheet_(sheet)
{
    const QString digits = QStringLiteral("0-9");
    const QString receiptNumberHint = QStringLiteral("Введите номер квитанции (допустимы только числа)");
    const QString receiptDateHint = QStringLiteral("Введите дату выдачи квитанции");

    auto* outer = new QHBoxLayout(sheet);
    outer->setContentsMargins(12, 12, 12, 12);
    auto* column = new QVBoxLayout;
    outer->addLayout(column);
    outer->addStretch(1);

    // The policy paid, in the order the agent fills it in.
    auto* policy = new QGroupBox(sheet);
    policy->setObjectName(QStringLiteral("GroupBoxVznPolis"));
    auto* pf = new QFormLayout(policy);
    pf->setLabelAlignment(Qt::AlignLeft);
    pf->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    CB_VidStrah = new QComboBox(policy);
    CB_VidStrah->setObjectName(QStringLiteral("CB_VidStrah"));
    CB_VidStrah->setToolTip(QStringLiteral("Выберите вид страхования"));
    CB_VidStrah->addItems(kindsOfInsurance());
    CB_VidStrah->setCurrentIndex(-1);
    CB_VidStrah->setMaxVisibleItems(26);
    CB_VidStrah->setMinimumWidth(420);
    Edit43 = fixedWidth(lineEdit("Edit43", policy, 10, QStringLiteral("Введите серию полиса страхования")), 140);
    Edit44 = fixedWidth(lineEdit("Edit44", policy, 10, QStringLiteral("Введите номер полиса страхования")), 140);
    DBDateTimeDSDate = fixedWidth(dateEdit("DBDateTimeDSDate", policy, QStringLiteral("Введите дату выдачи полиса страхования")), 120);
    CB_NumVzn = new QComboBox(policy);
    CB_NumVzn->setObjectName(QStringLiteral("CB_NumVzn"));
    CB_NumVzn->setToolTip(QStringLiteral("Выберите номер взноса"));
    CB_NumVzn->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                         QStringLiteral("доплата")});
    CB_NumVzn->setCurrentIndex(0);
    CB_NumVzn->setFixedWidth(140);
    Edit42 = fixedWidth(lineEdit("Edit42", policy, 0, QStringLiteral("Введите сумму взноса в рублях")), 140);
    onlyChars(Edit42, digits + QLatin1Char(','));

    pf->addRow(QStringLiteral(" Вид страхования"), CB_VidStrah);
    pf->addRow(QStringLiteral(" Серия полиса страхования"), Edit43);
    pf->addRow(QStringLiteral(" Номер полиса страхования"), Edit44);
    pf->addRow(QStringLiteral(" Дата выдачи полиса страхования"), DBDateTimeDSDate);
    pf->addRow(QStringLiteral(" Номер взноса"), CB_NumVzn);
    pf->addRow(QStringLiteral(" Сумма взноса (рублей)"), Edit42);
    column->addWidget(policy);

    // The receipt's own series, number and date, and the receipt it may replace.
    auto* receipt = new QGroupBox(QStringLiteral("Квитанция на получение взноса"), sheet);
    receipt->setObjectName(QStringLiteral("GroupBoxKvit"));
    auto* rf = new QFormLayout(receipt);
    rf->setLabelAlignment(Qt::AlignLeft);
    rf->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    EditSerVzn = fixedWidth(lineEdit("EditSerVzn", receipt, 10, QStringLiteral("Введите серию квитанции")), 140);
    EditNumVzn = fixedWidth(lineEdit("EditNumVzn", receipt, 10, receiptNumberHint), 140);
    onlyChars(EditNumVzn, digits);
    DBDateTimeVznDate = fixedWidth(dateEdit("DBDateTimeVznDate", receipt, receiptDateHint), 120);
    DBDateTimeVznDate->setReadOnly(true);
    // The creation of the main window dates the receipt today.
    DBDateTimeVznDate->setValue(vlt::clk::today());
    MaskEditKvit = new vlt::widgets::TimeEdit(receipt);
    MaskEditKvit->setObjectName(QStringLiteral("MaskEditKvit"));
    MaskEditKvit->setReadOnly(true);
    auto* when = new QHBoxLayout;
    when->addWidget(DBDateTimeVznDate);
    when->addWidget(MaskEditKvit);
    when->addStretch(1);

    CB_KvitDubl = new QCheckBox(QStringLiteral("выдача взамен (дубликат) квитанции"), receipt);
    CB_KvitDubl->setObjectName(QStringLiteral("CB_KvitDubl"));
    Label76 = new QLabel(QStringLiteral(" Номер квитанции"), receipt);
    Label76->setObjectName(QStringLiteral("Label76"));
    // The replaced number goes into PredNum, a column of 10 characters: a longer number
    // could be typed but never saved.
    Edit17 = fixedWidth(lineEdit("Edit17", receipt, 10, receiptNumberHint), 140);
    onlyChars(Edit17, digits);
    Label81 = new QLabel(QStringLiteral(" Дата квитанции"), receipt);
    Label81->setObjectName(QStringLiteral("Label81"));
    DBDateTimeVznPred = fixedWidth(dateEdit("DBDateTimeVznPred", receipt, receiptDateHint), 120);
    for (QWidget* w : {static_cast<QWidget*>(Label76), static_cast<QWidget*>(Edit17),
                       static_cast<QWidget*>(Label81), static_cast<QWidget*>(DBDateTimeVznPred)})
        w->setEnabled(false);
    Label76->setBuddy(Edit17);
    Label81->setBuddy(DBDateTimeVznPred);

    rf->addRow(QStringLiteral(" Серия"), EditSerVzn);
    rf->addRow(QStringLiteral(" Номер"), EditNumVzn);
    rf->addRow(QStringLiteral(" Дата"), when);
    rf->addRow(CB_KvitDubl);
    rf->addRow(Label76, Edit17);
    rf->addRow(Label81, DBDateTimeVznPred);
    column->addWidget(receipt);
    alignLabels({pf, rf});

    // The amount as it will be printed.
    auto* premiumRow = new QHBoxLayout;
    auto* premiumCaption = new QLabel(QStringLiteral("СТРАХОВАЯ ПРЕМИЯ:"), sheet);
    premiumCaption->setObjectName(QStringLiteral("LabelVznCaption"));
    LabelVzn = new QLabel(sheet);
    LabelVzn->setObjectName(QStringLiteral("LabelVzn"));
    QFont big = premiumCaption->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    premiumCaption->setFont(big);
    LabelVzn->setFont(big);
    LabelVzn->setMinimumWidth(160);
    premiumRow->addWidget(premiumCaption);
    premiumRow->addWidget(LabelVzn);
    premiumRow->addStretch(1);
    column->addSpacing(8);
    column->addLayout(premiumRow);
    column->addStretch(1);
    connectHandlers();
}
