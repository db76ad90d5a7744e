#include "exchange/export_panel.h"

#include "exchange/export_run.h"
#include "exchange/xml_bord.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vlt::exchange {

namespace {

QFrame* panel(bool create)
{
    if (!Form1)
        return nullptr;
    auto* p = Form1->findChild<QFrame*>(QStringLiteral("PanelXML"));
    if (p || !create)
        return p;
    p = new QFrame(Form1);
    p->setObjectName(QStringLiteral("PanelXML"));
    p->setFrameShape(QFrame::Box);
    p->setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(p);
    auto* text = new QLabel(kPanelText, p);
    text->setObjectName(QStringLiteral("LabelXML"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    auto* anim = new QProgressBar(p);
    anim->setObjectName(QStringLiteral("RxGIFAnim"));
    anim->setRange(0, 0); // runs without a measure: the server says nothing of its progress
    anim->setTextVisible(false);
    lay->addWidget(text);
    lay->addWidget(anim);
    p->hide();
    return p;
}

} // namespace

void showPanel()
{
    QFrame* p = panel(true);
    if (!p)
        return;
    p->resize(qMin(520, Form1->width() - 20), 110);
    p->move((Form1->width() - p->width()) / 2, (Form1->height() - p->height()) / 2);
    p->raise();
    p->show();
    Form1->repaint();
}

void hidePanel()
{
    if (QFrame* p = panel(false)) {
        p->hide();
        Form1->repaint();
    }
}

void setProgress(int percent)
{
    if (FXMLBord && FXMLBord->ProgressBar1) {
        FXMLBord->ProgressBar1->setValue(percent);
        FXMLBord->ProgressBar1->repaint();
    }
}

} // namespace vlt::exchange
