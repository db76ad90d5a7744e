#pragma once
// The main window: the frame of the program (menus, status line, clock, upgrade panel) and
// the product tabs.
#include "shell/main_menu.h"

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
class TAviaTab;
class TRjdTab;
class TVznTab;
class TFramePanels;
namespace vlt::activation { class Controller; }
namespace vlt::widgets { class StatusLine; }

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The activation handler: the program's re-synchronisation point.
    void FormActivate();

    QTabWidget* PageControl1 = nullptr;
    QList<QWidget*> tabSheets; // TabKASKO ... TabVZN, by product index
    vlt::widgets::StatusLine* StatusBar1 = nullptr;
    QLabel* Panel1 = nullptr;  // clock
    QLabel* Panel7 = nullptr;  // date line
    QLabel* Label6 = nullptr;
    QWidget* PanelObn = nullptr; // schema upgrade
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    vlt::mainmenu::Menu menu;

    // The frame above the tabs and one object per product tab, holding its controls.
    TFramePanels* frame = nullptr;
    TKaskoTab* kasko = nullptr;
    TCargoTab* cargo = nullptr;
    TDagoTab* dago = nullptr;
    TVzrTab* vzr = nullptr;
    TNsTab* ns = nullptr;
    TAviaTab* avia = nullptr;
    TRjdTab* rjd = nullptr;
    TVznTab* vzn = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void FormCreate();
    vlt::activation::Controller* activation_ = nullptr;
};
