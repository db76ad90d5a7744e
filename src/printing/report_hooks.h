#pragma once
// The handlers the program's report forms carry: toner saving at each page header and the
// upload requests after a real print. A form calls attachFormHandlers once on its report;
// what it gets follows the form's name (rules/printing/report_hooks_rules.h).
//
// The requests set here, and only ever set to true, are the main window's globals
// UploadKASKORequest, UploadVZRRequest and UploadVznosRequest (app/globals.h); the
// activation consumes them and the export clears them.
#include "platform/report/report.h"

namespace vlt::printing {

// Chains onto the page header's beforePrint and the report's afterPrint, keeping handlers the
// form set itself (they run first).
void attachFormHandlers(vlt::report::Report& report);

// Recolours the items tagged exactly "EcTon" (labels, and memos when asked) by the setting
// read now.
void applyTonerSaving(vlt::report::Report& report, bool memosToo);
// Raises the request the printed form calls for, by the settings read now.
void raiseUploadRequest(const QString& form);

} // namespace vlt::printing
