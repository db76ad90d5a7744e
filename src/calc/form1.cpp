#include "calc/form1.h"

#include "calc/travel/avia_tab.h"
#include "calc/cargo/cargo_tab.h"
#include "calc/dago/dago_tab.h"
#include "calc/frame/product_unit.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/rjd_tab.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/status_line.h"
#include "app/data_module.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char* const kSheetNames[] = {"TabKASKO", "TabOSAGO", "TabDAGO", "TabVZR",
                                   "TabNS", "TabAVIA", "TabRJD", "TabVZN"};
const char* const kSheetTitles[] = {"КАСКО", "ГРУЗЫ", "ДАГО", "ВЗР", "НС", "АВИА", "РЖД", "ВЗНОСЫ"};

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(vlt::program::kTitle);
    resize(1280, 800);
    buildFrame();
    FormCreate();
}

void TForm1::buildFrame()
{
    menu = vlt::mainmenu::build(this);
    connect(menu[QStringLiteral("M_Exit")], &QAction::triggered, this, vlt::guarded([this](bool) { close(); }));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Panel_Main"));
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(4, 4, 4, 0);

    auto* top = new QHBoxLayout;
    Panel7 = new QLabel(central);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setFrameShape(QFrame::Panel);
    Panel7->setFrameShadow(QFrame::Sunken);
    Panel1 = new QLabel(QStringLiteral("15:00:00"), central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFixedWidth(80);
    Label6 = new QLabel(central);
    Label6->setObjectName(QStringLiteral("Label6"));
    top->addWidget(Panel7, 1);
    top->addWidget(Label6);
    top->addWidget(Panel1);
    v->addLayout(top);

    PanelObn = buildPanelObn(central);
    v->addWidget(PanelObn);

    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int i = 0; i < 8; ++i) {
        auto* sheet = new QWidget(PageControl1);
        sheet->setObjectName(QLatin1String(kSheetNames[i]));
        tabSheets.append(sheet);
        PageControl1->addTab(sheet, QString::fromUtf8(kSheetTitles[i]));
    }
    auto* frameHost = new QWidget(central);
    frameHost->setObjectName(QStringLiteral("Panel_Frame"));
    frame = new TFramePanels(this, frameHost);
    v->addWidget(frameHost);
    v->addWidget(PageControl1, 1);
    kasko = new TKaskoTab(this, tabSheets[0]);
    cargo = new TCargoTab(this, tabSheets[1]);
    dago = new TDagoTab(this, tabSheets[2]);
    vzr = new TVzrTab(this, tabSheets[3]);
    ns = new TNsTab(this, tabSheets[4]);
    avia = makeAviaTab(this, tabSheets[5]);
    rjd = makeRjdTab(this, tabSheets[6]);
    vzn = new TVznTab(this, tabSheets[7]);
    units = vlt::calc::makeUnits(this);
    // Required-field marking: leaving an input colours its tab.
    connectRequiredFields();
    setCentralWidget(central);

    StatusBar1 = new vlt::widgets::StatusLine({360, 120, 75, 305, 255}, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    StatusBar1->setPanelText(0, QStringLiteral(" Данные необходимо вводить в порядке очередности, сверху вниз!"));
    StatusBar1->setPanelText(1, QStringLiteral(" Версия ПО: ") + vlt::versionText(vlt::kProgVersion));
    // While another workstation holds the database, the window says why it does not answer
    // (painted at once: the event loop waits for the database too).
    if (DataModule20)
        DataModule20->ADOConnection1->setWaitingHandler([bar = QPointer<QStatusBar>(StatusBar1)](bool waiting) {
            if (!bar)
                return;
            if (waiting) {
                bar->showMessage(kWaitingForDatabase);
                bar->repaint();
            } else {
                bar->clearMessage();
            }
        });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    auto badge = [this](const char* name, const QString& text, const QString& hint) {
        auto* l = new QLabel(text, StatusBar1);
        l->setObjectName(QLatin1String(name));
        l->setToolTip(hint);
        l->setFixedSize(22, 16);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("background:#1d4f91; color:white; font-size:8pt; font-weight:bold;"));
        StatusBar1->addWidget(l);
        return l;
    };
    Image16 = badge("Image16", QStringLiteral("RU"), QStringLiteral("РУССКИЙ"));
    Image17 = badge("Image17", QStringLiteral("EN"), QStringLiteral("АНГЛИЙСКИЙ"));
    Image17->hide();
    connect(Timer1, &QTimer::timeout, this, vlt::guarded([this] { Timer1Timer(); }));
    Timer1->start();
    connectTabFrame();
    // Saving a contract (calc/save_command.cpp).
    connectSave();
    connectNewAndChange();
    // The Help menu's new-version command, the print panel and menu, and the activation
    // handler are connected by start-up (shell/program.cpp), which knows those subsystems.
}

void TForm1::FormCreate()
{
    ProgressBar1->setValue(0);
    NeedPanels = true;
    ProgPath = vlt::program::programFolder();
    ProgVersion = vlt::kProgVersion;
    PrCheckRnw = true;
    KvitMin = 210001;
    KvitMax = 260000;
    // The persons grids' headers, today's dates and the end dates of a new contract, and the
    // look-ups' first keys, are set by each tab as it is built (before this handler runs).
    // The first connect to the database; a failure shows the error box and start-up goes on.
    if (DataModule20)
        vlt::runGuarded([] { DataModule20->ADOTableNastroyki->open(); });
}

// The schema upgrade's panel; the upgrade itself (shell/schema_upgrade.cpp) fills it.
QWidget* TForm1::buildPanelObn(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("PanelObn"));
    auto* v = new QVBoxLayout(panel);
    auto* title = new QLabel(QStringLiteral("Обновление файла базы данных"), panel);
    title->setObjectName(QStringLiteral("LabelObn"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    MemoObn = new QPlainTextEdit(panel);
    MemoObn->setObjectName(QStringLiteral("MemoObn"));
    MemoObn->setReadOnly(true);
    MemoObn->setMaximumHeight(120);
    ProgressBar1 = new QProgressBar(panel);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Button8 = new QPushButton(QStringLiteral("ОК"), panel);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->setEnabled(false);
    connect(Button8, &QPushButton::clicked, this, vlt::guarded([this](bool) { Button8Click(); }));
    v->addWidget(title);
    v->addWidget(MemoObn);
    v->addWidget(ProgressBar1);
    v->addWidget(Button8, 0, Qt::AlignRight);
    panel->hide();
    return panel;
}

void TForm1::Button8Click()
{
    // The installation carries no fixed name and number for the one corrected agent record,
    // so that correction is skipped.
    PanelObn->hide();
}

TForm1::~TForm1() { qDeleteAll(units); }

vlt::calc::ProductUnit* TForm1::currentUnit() const { return unit(PageControl1->currentIndex()); }

void TForm1::closeEvent(QCloseEvent* event)
{
    if (vlt::program::terminated()) {
        event->accept();
        return;
    }
    if (vlt::dlg::okCancel(vlt::program::kExitQuestion)) {
        event->accept();
        vlt::program::endByUser();
    } else {
        event->ignore();
    }
}
