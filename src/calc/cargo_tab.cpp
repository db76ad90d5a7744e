#include "calc/cargo_tab.h"

#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/time_edit.h"
#include "calc/form1.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TCargoTab::TCargoTab(TForm1* form, QWidget* sheet) : QObject(form), form_(form), sheet_(sheet)
{
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(12, 12, 12, 12);

    LabelGruzNote = new QLabel(QStringLiteral("Оформление договоров страхования грузов находится в стадии разработки!"), sheet);
    LabelGruzNote->setObjectName(QStringLiteral("LabelGruzNote"));
    LabelGruzNote->setAlignment(Qt::AlignCenter);
    LabelGruzNote->setWordWrap(true);
    QFont f = LabelGruzNote->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    LabelGruzNote->setFont(f);
    column->addSpacing(24);
    column->addWidget(LabelGruzNote);
    column->addSpacing(24);

    auto* policy = new QGroupBox(sheet);
    policy->setObjectName(QStringLiteral("GroupBoxGruz"));
    auto* fields = new QFormLayout(policy);
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    EditSerGruz = new QLineEdit(policy);
    EditSerGruz->setObjectName(QStringLiteral("EditSerGruz"));
    EditSerGruz->setFixedWidth(140);
    EditNumGruz = new QLineEdit(policy);
    EditNumGruz->setObjectName(QStringLiteral("EditNumGruz"));
    EditNumGruz->setFixedWidth(140);
    EditNumGruz->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditNumGruz));
    DBDateTimeGruzDate = new vlt::widgets::DBDateEdit(policy);
    DBDateTimeGruzDate->setObjectName(QStringLiteral("DBDateTimeGruzDate"));
    DBDateTimeGruzDate->setFixedWidth(120);
    MaskEditGruz = new vlt::widgets::TimeEdit(policy);
    MaskEditGruz->setObjectName(QStringLiteral("MaskEditGruz"));
    DBDateTimeEditEh2 = new vlt::widgets::DBDateEdit(policy);
    DBDateTimeEditEh2->setObjectName(QStringLiteral("DBDateTimeEditEh2"));
    DBDateTimeEditEh2->setFixedWidth(120);

    auto* issued = new QHBoxLayout;
    issued->addWidget(DBDateTimeGruzDate);
    issued->addWidget(MaskEditGruz);
    issued->addStretch(1);
    fields->addRow(QStringLiteral(" Серия полиса"), EditSerGruz);
    fields->addRow(QStringLiteral(" Номер полиса"), EditNumGruz);
    fields->addRow(QStringLiteral(" Дата выдачи"), issued);
    fields->addRow(QStringLiteral(" Дата начала действия"), DBDateTimeEditEh2);

    auto* row = new QHBoxLayout;
    row->addWidget(policy);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
}
