#include "calc/cargo/cargo_tab.h"

#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/time_edit.h"
#include "calc/form1.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using vlt::widgets::dateEdit;
using vlt::widgets::fixedWidth;
using vlt::widgets::lineEdit;
using vlt::widgets::named;

TCargoTab::TCargoTab(TForm1* form, QWidget* sheet) : QObject(form), form_(form), sheet_(sheet)
{
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(12, 12, 12, 12);

    LabelGruzNote = vlt::widgets::note(
        QStringLiteral("Оформление договоров страхования грузов находится в стадии разработки!"), sheet, "LabelGruzNote");
    LabelGruzNote->setAlignment(Qt::AlignCenter);
    QFont f = vlt::widgets::bold(LabelGruzNote->font());
    f.setPointSizeF(f.pointSizeF() * 1.4);
    LabelGruzNote->setFont(f);
    column->addSpacing(24);
    column->addWidget(LabelGruzNote);
    column->addSpacing(24);

    auto* policy = named(new QGroupBox(sheet), "GroupBoxGruz");
    auto* fields = new QFormLayout(policy);
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    EditSerGruz = fixedWidth(lineEdit("EditSerGruz", policy), 140);
    EditNumGruz = fixedWidth(lineEdit("EditNumGruz", policy), 140);
    vlt::widgets::digitsOnly(EditNumGruz);
    DBDateTimeGruzDate = fixedWidth(dateEdit("DBDateTimeGruzDate", policy), 120);
    MaskEditGruz = named(new vlt::widgets::TimeEdit(policy), "MaskEditGruz");
    DBDateTimeEditEh2 = fixedWidth(dateEdit("DBDateTimeEditEh2", policy), 120);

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
