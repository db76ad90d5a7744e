#pragma once
// The KASKO application (FSpbKZ for St Petersburg and subdivisions 3, 19, 20; FRznKZ for the
// other branches) previewed with the calculation sheet (composite QRCR_Z), then the drivers'
// admission request FSpbADV on its own.
#include "platform/report/report.h"
#include "printing/kasko_form_parts.h"
#include "rules/printing/kasko_application.h"

#include <QMap>

class TForm1;

namespace vlt::printing {

// Every data item of the application by its item name, and those of the request.
struct ApplicationFill {
    kaskoforms::HeaderTexts header;
    QMap<QString, QString> items;
    bool smallSum = false; // the changeable-sum text prints in 4 points
};

vlt::report::Report& FSpbKZ();
vlt::report::Report& FRznKZ();
vlt::report::Report& FSpbADV();
void fillApplication(vlt::report::Report& r, const ApplicationFill& f);
void fillAdmission(vlt::report::Report& r, const ApplicationFill& f);

// The KASKO tab's application, which M_ZClick prints on that tab.
void printKaskoApplication(TForm1* form);

} // namespace vlt::printing
