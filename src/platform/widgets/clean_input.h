#pragma once
// Typed or pasted text never brings NUL or control characters into the program: a line edit
// drops them at once (through a validator, which also cleans text set from code), a memo
// keeps its line breaks and drops the rest.
class QObject;

namespace vlt::widgets {

// Every line edit and memo of the application from now on, as it is first shown. Edits
// with a validator of their own keep it (it admits only the characters it names).
void cleanInputEverywhere();

// One widget now (a line edit or a plain-text memo); anything else is left alone.
void cleanInput(QObject* widget);

} // namespace vlt::widgets
