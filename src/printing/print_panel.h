#pragma once
// The print panel (Panel_Print, opened by the print picture Image8) and the "Печать" menu:
// both lead to the same document handlers. Every handler hides the panel as its first step
// (the commercial offer's own handler does so itself, after its refusals).
#include <functional>

class TForm1;
class TLinkLabel;

namespace vlt::printing {

enum class Document {
    CommercialOffer, // M_KClick
    Application,     // M_ZClick (on the VZR tab: the travel rules)
    Policy,          // M_PClick
    RulesExtract,    // M_PRFBClick
    Contract,        // M_DClick
    Act,             // M_AClick
    Receipt,         // M_KvClick
    Invoice,         // M_ScClick
};

// The handler a document's form installs; until one does, choosing the document says that
// it is not built yet. nullptr restores that message.
void setDocumentHandler(Document document, std::function<void()> handler);
// Runs the document's handler as the menu item or panel link does.
void runDocument(Document document);
// The message of a document whose form for the current tab is not built yet.
void sayNotBuilt(Document document);

// Image8Click: captions and states for the current tab, colours reset, panel shown.
void Image8Click();
// The hover colours of one link; ResButtons paints all nine back.
void hoverLink(TLinkLabel* link);
void ResButtons();
void hidePrintPanel(); // Label191Click, and the first step of every document handler

// Binds the print picture, the panel's links and frame, and the menu items; once.
void connectPrinting(TForm1* form);

} // namespace vlt::printing
