#pragma once
// The pre-insurance inspection act: two pages FSpbKA1 and FSpbKA2 (composite QRCR_A) to be
// completed by hand, with the policy and vehicle filled in; St Petersburg opens its
// preliminary application instead (M_AClick).
#include "platform/report/report.h"
#include "printing/kasko_form_parts.h"

class TForm1;

namespace vlt::printing {

struct ActFill {
    kaskoforms::HeaderTexts header;
    QString series, number, date;  // policy; issue date in words
    QString model, year, plate, vin, passport, certificate;
};

vlt::report::Report& FSpbKA1();
vlt::report::Report& FSpbKA2();
void fillAct(vlt::report::Report& page1, vlt::report::Report& page2, const ActFill& f);

void M_AClick(TForm1* form);

} // namespace vlt::printing
