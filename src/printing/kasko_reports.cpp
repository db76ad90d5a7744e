#include "printing/kasko_reports.h"

#include "calc/frame/tab_state.h"
#include "printing/kasko_act_form.h"
#include "printing/kasko_application_form.h"
#include "printing/kasko_offer_form.h"
#include "printing/office_documents.h"
#include "printing/print_panel.h"
#include "calc/form1.h"

#include <QTabWidget>

namespace vlt::printing {

void wireKaskoReports(TForm1* form)
{
    setDocumentHandler(Document::CommercialOffer, [form] { M_KClick(form); });
    // One handler for both tabs that offer an application: the travel rules on the VZR tab.
    setDocumentHandler(Document::Application, [form] { M_ZClick(form); });
    setApplicationPrinter(calc::KASKO, [form] { printKaskoApplication(form); });
    setDocumentHandler(Document::Act, [form] { M_AClick(form); });
}

} // namespace vlt::printing
