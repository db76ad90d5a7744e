#include "printing/print_panel.h"

#include "calc/frame_panels.h"
#include "calc/tab_state.h"
#include "platform/errors.h"
#include "platform/widgets/image_button.h"
#include "shell/form1.h"

#include <QEvent>
#include <QFrame>
#include <QTabWidget>

namespace vlt::printing {

namespace {

const char* const kNormal = "QLabel { color: #003F72; background: #D4D0C8; } QLabel:disabled { color: #8A8A8A; }";
const char* const kHover = "QLabel { color: #FFFFFF; background: #003F72; } QLabel:disabled { color: #8A8A8A; }";

struct TabLinks {
    const char* application; // Label69
    bool applicationEnabled;
    const char* policy;      // Label67
    bool policyEnabled;
    bool kaskoDocuments;     // Label189, Label244, Label190, Label154, Label105
};

TabLinks linksOf(int tab)
{
    switch (tab) {
    case calc::KASKO: return {" Заявление КАСКО", true, " Полис КАСКО", true, true};
    case calc::DAGO: return {" Заявление ДАГО", false, " Полис ДАГО", true, false};
    case calc::VZR: return {" Правила страхования", true, " Полис ВЗР", true, false};
    case calc::NS: return {" Заявление", false, " Полис НС", true, false};
    case calc::AVIA: return {" Заявление", false, " Полис АВИА", true, false};
    case calc::RJD: return {" Заявление", false, " Полис РЖД", true, false};
    default: return {" Заявление", false, " Полис", false, false}; // receipts; the cargo tab never prints
    }
}

class ShapeHover : public QObject {
public:
    ShapeHover(TForm1* form) : QObject(form), form_(form) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove)
            ResButtons(form_);
        return QObject::eventFilter(o, e);
    }

private:
    TForm1* form_;
};

} // namespace

void ResButtons(TForm1* form)
{
    for (TLinkLabel* l : form->frame->printLinks())
        l->setStyleSheet(QLatin1String(kNormal));
}

void Image8Click(TForm1* form)
{
    TFramePanels* f = form->frame;
    const TabLinks t = linksOf(form->PageControl1->currentIndex());
    f->Label69->setText(QString::fromUtf8(t.application));
    f->Label69->setEnabled(t.applicationEnabled);
    f->Label67->setText(QString::fromUtf8(t.policy));
    f->Label67->setEnabled(t.policyEnabled);
    for (TLinkLabel* l : {f->Label189, f->Label244, f->Label190, f->Label154, f->Label105})
        l->setEnabled(t.kaskoDocuments);
    f->Label112->setEnabled(form->PageControl1->currentIndex() != calc::OSAGO);
    f->Label191->setEnabled(true);
    ResButtons(form);
    f->Panel_Print->show();
}

void wirePrintPanel(TForm1* form)
{
    const char* const kWired = "vltPrintPanelWired";
    if (form->property(kWired).toBool())
        return;
    form->setProperty(kWired, true);
    TFramePanels* f = form->frame;
    QObject::connect(f->Image8, &vlt::widgets::ImageButton::clicked, form, vlt::guarded([form] { Image8Click(form); }));
    QObject::connect(f->Label191, &TLinkLabel::clicked, form, vlt::guarded([f] { f->Panel_Print->hide(); }));
    for (TLinkLabel* l : f->printLinks())
        QObject::connect(l, &TLinkLabel::hovered, form, [l] { l->setStyleSheet(QLatin1String(kHover)); });
    f->Shape10->installEventFilter(new ShapeHover(form));
}

} // namespace vlt::printing
