#pragma once
// The "Настройка" menu items of the settings and subdivisions windows.
class TForm1;

namespace vlt::shellwin {

// Connects M_Pred (the settings window, without blocking the main window) and M_Podr (the
// subdivisions window, modal). Connecting twice changes nothing.
void wireSettingsMenu(TForm1* form);

// The two openers, for the other callers of these windows.
void showSettings();
void showSubdivisions();

} // namespace vlt::shellwin
