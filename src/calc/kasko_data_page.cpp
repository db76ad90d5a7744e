#include "calc/kasko_data_page.h"

#include "shell/form1.h"

#include <QLabel>
#include <QVBoxLayout>

TKaskoDataPage::TKaskoDataPage(TForm1* form, QWidget* dataPage, QWidget* checkPage) : QObject(form), form_(form)
{
    {
        auto* layout = new QVBoxLayout(dataPage);
        auto* note = new QLabel(QStringLiteral("Страница пока не реализована."), dataPage);
        note->setObjectName(QStringLiteral("PendingNote"));
        note->setAlignment(Qt::AlignCenter);
        layout->addWidget(note);
    }
    {
        auto* layout = new QVBoxLayout(checkPage);
        auto* note = new QLabel(QStringLiteral("Страница пока не реализована."), checkPage);
        note->setObjectName(QStringLiteral("PendingNote"));
        note->setAlignment(Qt::AlignCenter);
        layout->addWidget(note);
    }
}
