#include "installer/rnw_window.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/signature.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <climits>
#include <cstdio>

namespace vlt::rnw {

namespace {

// Our own artwork, in the colours of the calculator's splash window.
QPixmap drawPicture(int w, int h)
{
    QPixmap pm(w, h);
    QPainter p(&pm);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(24, 74, 138));
    g.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"), 16, QFont::Bold);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("Калькулятор ВЛТ"));
    return pm;
}

int to32(qint64 n) { return n < 0 ? 0 : n > INT_MAX ? INT_MAX : int(n); }

void logLine(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

TDownLoader::TDownLoader(DownloadPlan plan, std::atomic<bool>* cancel, QObject* parent)
    : QThread(parent), FURL(plan.archiveUrl), FToFolder(plan.archiveFile), plan_(std::move(plan)),
      cancel_(cancel)
{
}

void TDownLoader::run()
{
    DownloadPlan p = plan_;
    p.archiveUrl = FURL;
    p.archiveFile = FToFolder;
    p.options.cancel = cancel_;
    qint64 announced = -2; // the total last announced; -2: the transfer has not begun
    qint64 reported = -1;
    p.options.progress = [&](qint64 received, qint64 total) {
        if (total != announced) {
            announced = total;
            emit progress(0, total < 0 ? 0 : total);
        }
        if (received != reported) {
            reported = received;
            emit progress(1, received);
        }
    };
    result_ = fetch(p);
}

TForm1::TForm1(const QString& progPath, QWidget* parent) : QWidget(parent), ProgPath(progPath)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setFixedSize(370, 181);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(0, 0, 370, 96);
    picture->setPixmap(drawPicture(370, 96));

    Label4 = new QLabel(kReceiving, this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(12, 104, 346, 18);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(12, 126, 346, 18);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    Button2 = new QPushButton(kAbort, this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(140, 150, 90, 25);
    connect(Button2, &QPushButton::clicked, this, guarded([this](bool) { Button2Click(); }));

    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

TForm1::~TForm1()
{
    if (thread_) {
        cancel_ = true;
        thread_->wait();
    }
}

bool TForm1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        runGuarded([this] { FormActivate(); });
    return QWidget::event(e);
}

void TForm1::FormActivate()
{
    if (activated_)
        return;
    activated_ = true;
    // A database that cannot be opened is the standard error box, and nothing is downloaded.
    Proxy = readProxy(ProgPath);
    Download();
}

void TForm1::Download()
{
    settings_ = settings::load(ProgPath);
    // Without a trusted key no archive could ever be installed: nothing is downloaded.
    if (sig::publicKeyFromHex(settings_.updatePublicKey).isEmpty()) {
        result_ = install(ProgPath, ProgPath + kArchiveFile, {}, settings_.updatePublicKey);
        logLine(result_.logLine());
        dlg::warning(QStringLiteral("Обновление не установлено: %1. "
                                    "Будет запущена прежняя версия калькулятора.")
                         .arg(result_.message));
        restartCalculator(ProgPath);
        // From the event loop, as after a download: whoever waits for the end is listening.
        QMetaObject::invokeMethod(this, &TForm1::done, Qt::QueuedConnection);
        return;
    }
    cancel_ = false;
    thread_ = new TDownLoader(plan(ProgPath, settings_, Proxy), &cancel_, this);
    connect(thread_, &TDownLoader::progress, this, &TForm1::MyProgress, Qt::QueuedConnection);
    connect(thread_, &QThread::finished, this, guarded([this] { thrTerminate(); }));
    thread_->start();
}

void TForm1::MyProgress(int what, qint64 count)
{
    if (what == 0) {
        ProgressBar1->setMaximum(to32(count));
        ProgressBar1->setValue(0);
    } else if (what == 1) {
        ProgressBar1->setValue(qMin(to32(count), ProgressBar1->maximum()));
    }
}

void TForm1::thrTerminate()
{
    if (!thread_)
        return;
    const Fetched fetched = thread_->result();
    thread_->deleteLater();
    thread_ = nullptr;

    if (!fetched.failure.isEmpty())
        logLine(fetched.failure);
    if (!fetched.canceled) {
        result_ = install(ProgPath, ProgPath + kArchiveFile, fetched.signature, settings_.updatePublicKey);
        if (!result_.installed()) {
            logLine(result_.logLine());
            // A failed download stays silent; an archive that arrived and was refused is said,
            // so that a tampered or unsigned update does not pass unnoticed.
            if (fetched.failure.isEmpty())
                dlg::warning(QStringLiteral("Обновление не установлено: %1. "
                                            "Будет запущена прежняя версия калькулятора.")
                                 .arg(result_.message));
        }
    }
    restartCalculator(ProgPath);
    emit done();
}

void TForm1::Button2Click()
{
    // Aborting the download still hands back to the calculator in its old version.
    if (thread_)
        cancel_ = true;
    else
        close();
}

void TForm1::closeEvent(QCloseEvent* e)
{
    if (thread_) {
        cancel_ = true;
        e->ignore(); // the end of the thread starts the calculator and ends the installer
        return;
    }
    QWidget::closeEvent(e);
}

} // namespace vlt::rnw
