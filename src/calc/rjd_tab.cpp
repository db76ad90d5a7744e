#include "calc/rjd_tab.h"

#include "shell/form1.h"

#include <QLabel>
#include <QVBoxLayout>

TRjdTab::TRjdTab(TForm1* form, QWidget* sheet) : QObject(form), form_(form), sheet_(sheet)
{
    auto* layout = new QVBoxLayout(sheet);
    auto* note = new QLabel(QStringLiteral("Вкладка пока не реализована."), sheet);
    note->setObjectName(QStringLiteral("PendingNote"));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
}
