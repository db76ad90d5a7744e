#include "calc/kasko_calc_page.h"

#include "shell/form1.h"

#include <QLabel>
#include <QVBoxLayout>

TKaskoCalcPage::TKaskoCalcPage(TForm1* form, QWidget* page) : QObject(form), form_(form)
{
    {
        auto* layout = new QVBoxLayout(page);
        auto* note = new QLabel(QStringLiteral("Страница пока не реализована."), page);
        note->setObjectName(QStringLiteral("PendingNote"));
        note->setAlignment(Qt::AlignCenter);
        layout->addWidget(note);
    }
}
