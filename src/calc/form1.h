#pragma once
// The main window: the frame of the program (menus, status line, clock, upgrade panel) and
// the product tabs. The frame and the tabs' routines are defined in calc/; the handlers that
// reach the other subsystems (FormActivate, Panels, the schema upgrade) are start-up's, in
// shell/, and nothing in calc/ calls them: start-up installs the activation.
#include "calc/main_menu.h"

#include <QMainWindow>

class QLabel;
class QProgressBar;
class QTabWidget;
class QTimer;

class TKaskoTab;
class TCargoTab;
class TDagoTab;
class TVzrTab;
class TNsTab;
class TTravelAccidentTab;
class TVznTab;
class TFramePanels;
namespace vlt::calc { class ProductUnit; }
namespace vlt::widgets { class StatusLine; }

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The activation handler: the program's re-synchronisation point (shell/form1_activate.cpp).
    void FormActivate();

    QTabWidget* PageControl1 = nullptr;
    QList<QWidget*> tabSheets; // TabKASKO ... TabVZN, by product index
    vlt::widgets::StatusLine* StatusBar1 = nullptr;
    QLabel* Panel1 = nullptr;  // clock
    QLabel* Panel7 = nullptr;  // date line
    QLabel* Label6 = nullptr;
    QWidget* PanelObn = nullptr; // schema upgrade
    QProgressBar* ProgressBar1 = nullptr;
    // ---- Schema upgrade panel (built here, run by shell/schema_upgrade.cpp)
    class QPlainTextEdit* MemoObn = nullptr;
    class QPushButton* Button8 = nullptr;
    // Builds PanelObn (title, memo, progress bar, OK) hidden, inside parent.
    QWidget* buildPanelObn(QWidget* parent);
    void Button8Click();
    QTimer* Timer1 = nullptr;
    // ---- Status line and clock (calc/status_tick.cpp)
    QLabel* Image16 = nullptr; // Russian keyboard layout
    QLabel* Image17 = nullptr; // English (US) keyboard layout
    // Once a second: the clock, the keyboard layout and the contract or hint text.
    void Timer1Timer();
    vlt::mainmenu::Menu menu;

    // The frame above the tabs and one object per product tab, holding its controls.
    TFramePanels* frame = nullptr;
    TKaskoTab* kasko = nullptr;
    TCargoTab* cargo = nullptr;
    TDagoTab* dago = nullptr;
    TVzrTab* vzr = nullptr;
    TNsTab* ns = nullptr;
    TTravelAccidentTab* avia = nullptr; // АВИА and РЖД: one tab class serving both
    TTravelAccidentTab* rjd = nullptr;
    TVznTab* vzn = nullptr;

    // The product units, one per tab index (calc/frame/product_unit.h): the frame, the save,
    // New calculation, the reopening and the printing ask the tab's unit.
    QList<vlt::calc::ProductUnit*> units;
    vlt::calc::ProductUnit* unit(int tab) const { return units.value(tab); }
    vlt::calc::ProductUnit* currentUnit() const;

    // ---- Branch layout (shell/panels.cpp) and required-field marking (calc/required_fields.cpp)
    // Lays the window out for the branch of the subdivision; run by the activation while
    // NeedPanels is set, which it clears.
    void Panels();
    // Colour each tab's inputs: light green filled, light pink required and empty, white not
    // required.
    void ZapKASKO();
    void ZapDAGO();
    void ZapVZR();
    void ZapNS();
    void ZapAVIA();
    void ZapRJD();
    void ZapVzn();
    // The cash-desk boxes: ticked, the tab's receipt number is emptied and disabled.
    void CB_KassaKASKOClick();
    void CB_KassaDAGOClick();
    void CB_KassaVZRClick();
    void CB_KassaNSClick();
    void CB_KassaAVIAClick();
    void CB_KassaRJDClick();
    // Runs the colouring when an input of a tab is left; once, at creation.
    void connectRequiredFields();

    // ---- Product tabs and their contract state (calc/tab_control.cpp)
    // Lays the frame out for the current tab and its flags, puts the tab's live row into
    // insert state and numbers it from the blanks where the branch does so.
    void TabControl();
    // The same for the two pages of the KASKO tab.
    void PageKASKO();
    // The user's change of tab (the travel-agency rule) and of KASKO page.
    void PageControl1Changing();
    void PageControl1Change();
    void PageControl2Change();
    // The product switch of the "Договор" menu: selects the tab and lays the frame out.
    void PageChange(int tab);
    // The current tab's required-field colouring.
    void applyRequiredFieldMarking();
    // Connects the tab changes and the product switch; once, at creation.
    void connectTabFrame();
    class TTabFrame* tabFrame = nullptr;

    // ---- Saving a contract: the checks and the clock check (calc/save_command.cpp)
    // The save command (tool bar Image2, M_Save, Ctrl+S): the clock check, the current tab's
    // checks in their order, then the write.
    void Image2Click();
    // Asks the time server for the time and keeps its offset from the PC clock; a failed
    // query leaves no server time and says so.
    void CheckTime();
    bool SNTPKnown = false;  // a server time was had at the last clock check
    qint64 SNTPOffsetMs = 0; // the server's clock minus the PC's, while SNTPKnown
    // Binds Image2 and M_Save; once, at creation.
    void connectSave();

    // ---- New calculation and change mode (calc/new_calculation.cpp, calc/change_mode.cpp)
    // New calculation (M_NewStrah, Ctrl+N): on confirmation resets the current tab, gives up
    // or keeps its live row and clears its flags; lays the frame out whatever the answer.
    void M_NewStrahClick();
    // Change of the saved contract shown (Image14, M_Change): on confirmation its row goes
    // into edit state, the issue date to today, and the tab into change mode.
    void Image14Click();
    // Binds M_NewStrah, Image4, M_Change and Image14; once, at creation.
    void connectNewAndChange();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void FormCreate();
    bool frameLaidOut_ = false;
};
