#include "shell/form1.h"

#include "platform/dialogs.h"
#include "shell/globals.h"
#include "shell/program.h"

#include <QCloseEvent>
#include <QLabel>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(vlt::program::kTitle);
    resize(1280, 800);
    auto* frame = new QLabel(QStringLiteral("Вкладки продуктов пока не реализованы."), this);
    frame->setObjectName(QStringLiteral("PendingNote"));
    frame->setAlignment(Qt::AlignCenter);
    setCentralWidget(frame);
    FormCreate();
}

void TForm1::FormCreate()
{
    ProgPath = vlt::program::programFolder();
    ProgVersion = vlt::kProgVersion;
    PrCheckRnw = true;
    KvitMin = 210001;
    KvitMax = 260000;
    NeedPanels = true;
}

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

void TForm1::FormActivate()
{
    // The activation duties arrive with the main window's own frame.
}
