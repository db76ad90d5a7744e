#pragma once
// The KASKO commercial offer FSpbKK and its handler M_KClick: the calculation of the tab for
// every programme variant, previewed with the calculation sheet (composite QRCR_K), then the
// offer's Word enclosure for the client's kind.
#include "platform/report/report.h"
#include "printing/kasko_form_parts.h"
#include "rules/printing/kasko_offer.h"

class TForm1;

namespace vlt::printing {

struct OfferFill {
    kaskoforms::HeaderTexts header;
    QString risk, term, brand, model, year, sum; // ComboBox14, DBL_SrokStrah, ..., Edit5
    QString representative, phone;               // Nastroyki.Predstav, Phone
    OfferInput input;
};

vlt::report::Report& FSpbKK();
void fillOffer(vlt::report::Report& r, const OfferFill& f);

void M_KClick(TForm1* form);

} // namespace vlt::printing
