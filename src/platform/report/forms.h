#pragma once
// The program's report forms by name, each with a function that prepares it on the data at
// hand, so that tools can render every form (render_windows writes each page to PNG).
// A form registers itself once: `static const FormEntry entry("FSpbKP", [] { ... return prepare(r); });`
#include "platform/report/prepare.h"

#include <QStringList>
#include <functional>

namespace vlt::report {

using FormPreparer = std::function<Prepared()>;
struct FormEntry {
    FormEntry(const char* name, FormPreparer prepareForm);
};
QStringList registeredForms(); // sorted
// Throws std::runtime_error for a name that is not registered.
Prepared prepareForm(const QString& name);

} // namespace vlt::report
