#pragma once
// The KASKO report documents of the print panel and menu: the commercial offer, the
// application (on the VZR tab the travel rules) and the inspection act.
class TForm1;

namespace vlt::printing {

// Installs the document handlers; once.
void wireKaskoReports(TForm1* form);

} // namespace vlt::printing
