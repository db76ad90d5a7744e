#include "calc/frame_panels.h"

#include "shell/form1.h"

#include <QHBoxLayout>
#include <QWidget>

TFramePanels::TFramePanels(TForm1* form, QWidget* host) : QObject(form), form_(form)
{
    auto* row = new QHBoxLayout(host);
    row->setContentsMargins(0, 0, 0, 0);
    Panel_But = new QWidget(host);
    Panel_But->setObjectName(QStringLiteral("Panel_But"));
    Panel_Strah = new QWidget(host);
    Panel_Strah->setObjectName(QStringLiteral("Panel_Strah"));
    Panel_Print = new QWidget(host);
    Panel_Print->setObjectName(QStringLiteral("Panel_Print"));
    Panel_Print->hide();
    row->addWidget(Panel_But);
    row->addWidget(Panel_Strah, 1);
    row->addWidget(Panel_Print);
}
