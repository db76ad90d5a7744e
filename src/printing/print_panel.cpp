#include "printing/print_panel.h"

#include "calc/frame/frame_panels.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/report/preview.h"
#include "platform/widgets/image_button.h"
#include "printing/policy_print.h"
#include "printing/print_from_file.h"
#include "rules/printing/print_panel_rules.h"
#include "app/activation.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QTabWidget>

namespace vlt::printing {

namespace {

// Windows colours of the links ($BBGGRR in the form) as Qt colours.
const char* const kInk = "#003F72";       // $723F00
const char* const kScrollBar = "#D4D0C8"; // the system colour of scroll bars (COLOR_SCROLLBAR)

TForm1* form()
{
    return Form1;
}

QHash<int, std::function<void()>>& handlers()
{
    static QHash<int, std::function<void()>> h;
    return h;
}

QString productOfTab(int tab)
{
    static const char* const names[] = {"КАСКО", "ГРУЗЫ", "ДАГО", "ВЗР", "НС", "АВИА", "РЖД", "ВЗНОСЫ"};
    return tab >= 0 && tab < 8 ? QString::fromUtf8(names[tab]) : QString();
}

// The document a handler prints on the current tab, as the agent knows it.
QString documentName(Document d)
{
    const int tab = form() ? form()->PageControl1->currentIndex() : -1;
    switch (d) {
    case Document::CommercialOffer: return QStringLiteral("Коммерческое предложение КАСКО");
    case Document::Application:
        return tab == 3 ? QStringLiteral("Правила страхования ВЗР") : QStringLiteral("Заявление ") + productOfTab(tab);
    case Document::Policy: return QStringLiteral("Полис ") + productOfTab(tab);
    case Document::RulesExtract: return QStringLiteral("Выписка из правил НС");
    case Document::Contract: return QStringLiteral("Договор КАСКО");
    case Document::Act: return QStringLiteral("Акт осмотра");
    case Document::Receipt: return QStringLiteral("Квитанция");
    case Document::Invoice: return QStringLiteral("Счет на оплату");
    }
    return {};
}

void paint(TLinkLabel* link, const char* background, const char* text)
{
    link->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; } QLabel:disabled { color: #8A8A8A; }")
                            .arg(QLatin1String(text), QLatin1String(background)));
}

// Moving the mouse over the panel's frame paints the links back.
class FrameHover : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            vlt::runGuarded([] { ResButtons(); });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void setDocumentHandler(Document document, std::function<void()> handler)
{
    if (handler)
        handlers().insert(int(document), std::move(handler));
    else
        handlers().remove(int(document));
}

void runDocument(Document document)
{
    const auto it = handlers().constFind(int(document));
    if (it != handlers().constEnd()) {
        // The commercial offer hides the panel itself, after its refusals.
        if (document != Document::CommercialOffer)
            hidePrintPanel();
        (*it)();
        return;
    }
    hidePrintPanel();
    sayNotBuilt(document);
}

void sayNotBuilt(Document document)
{
    vlt::dlg::message(QStringLiteral("Печатная форма «%1» в этой версии программы еще не построена.").arg(documentName(document)));
}

void hidePrintPanel()
{
    if (form() && form()->frame)
        form()->frame->Panel_Print->hide();
}

void hoverLink(TLinkLabel* link)
{
    paint(link, kInk, "#FFFFFF");
}

void ResButtons()
{
    if (!form() || !form()->frame)
        return;
    for (TLinkLabel* l : form()->frame->printLinks())
        paint(l, kScrollBar, kInk);
}

void Image8Click()
{
    TFramePanels* f = form()->frame;
    const PanelLayout l = panelLayout(form()->PageControl1->currentIndex());
    f->Label69->setText(l.label69);
    f->Label69->setEnabled(l.label69Enabled);
    f->Label67->setText(l.label67);
    f->Label67->setEnabled(l.label67Enabled);
    for (TLinkLabel* link : f->printLinks()) {
        if (link == f->Label69 || link == f->Label67 || link == f->Label191)
            continue;
        link->setEnabled(l.otherEnabled.contains(link->objectName()));
    }
    f->Label191->setEnabled(true);
    ResButtons();
    f->Panel_Print->show();
}

void connectPrinting(TForm1* w)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    installPolicyPrinting();
    TFramePanels* f = w->frame;
    QObject::connect(f->Image8, &vlt::widgets::ImageButton::clicked, w, vlt::guarded([] { Image8Click(); }));
    for (TLinkLabel* link : f->printLinks())
        QObject::connect(link, &TLinkLabel::hovered, link, vlt::guarded([link] { hoverLink(link); }));
    f->Shape10->installEventFilter(new FrameHover(f->Shape10));
    QObject::connect(f->Label191, &TLinkLabel::clicked, w, vlt::guarded([] { hidePrintPanel(); }));

    const struct {
        TLinkLabel* link;
        Document document;
    } links[] = {
        {f->Label189, Document::CommercialOffer}, {f->Label69, Document::Application},
        {f->Label67, Document::Policy},           {f->Label244, Document::RulesExtract},
        {f->Label190, Document::Contract},        {f->Label154, Document::Act},
        {f->Label112, Document::Receipt},         {f->Label105, Document::Invoice},
    };
    for (const auto& l : links)
        QObject::connect(l.link, &TLinkLabel::clicked, w, vlt::guarded([d = l.document] { runDocument(d); }));

    const struct {
        const char* item;
        Document document;
    } items[] = {
        {"M_K", Document::CommercialOffer}, {"M_U", Document::Application}, {"M_Z", Document::Application},
        {"M_P", Document::Policy},          {"M_PRFB", Document::RulesExtract}, {"M_D", Document::Contract},
        {"M_A", Document::Act},             {"M_Kv", Document::Receipt},    {"N12", Document::Invoice},
    };
    for (const auto& i : items)
        QObject::connect(w->menu[QLatin1String(i.item)], &QAction::triggered, w,
                         vlt::guarded([d = i.document](bool) { runDocument(d); }));
    QObject::connect(w->menu[QStringLiteral("M_File")], &QAction::triggered, w, vlt::guarded([](bool) { M_FileClick(); }));

    // Closing a preview is closing a modal window of the program.
    vlt::report::setPreviewClosedHook([] { vlt::activation::modalWindowClosed(); });
}

} // namespace vlt::printing
