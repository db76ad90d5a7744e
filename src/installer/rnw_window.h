#pragma once
// The installer's only window: the progress of the download, then the unpacking and the
// hand-back to the calculator.
#include "installer/installer.h"

#include <QThread>
#include <QWidget>

#include <atomic>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vlt::rnw {

// Downloads the archive and its signature; its only contact with the window is the progress
// signal and its end (QThread::finished), both delivered on the window thread.
class TDownLoader : public QThread {
    Q_OBJECT
public:
    TDownLoader(DownloadPlan plan, std::atomic<bool>* cancel, QObject* parent = nullptr);
    QString FURL;      // the archive address
    QString FToFolder; // the full path of the local archive file
    // Valid once the thread has ended.
    const Fetched& result() const { return result_; }

signals:
    // 0 with the expected total when the transfer begins, 1 with the bytes so far.
    void progress(int what, qint64 count);

protected:
    void run() override;

private:
    DownloadPlan plan_;
    std::atomic<bool>* cancel_;
    Fetched result_;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("ОБНОВЛЕНИЕ КАЛЬКУЛЯТОРА ВЛТ");
    static inline const QString kReceiving = QStringLiteral("Получение файла обновления...");
    static inline const QString kAbort = QStringLiteral("Прервать");

    // progPath: the program folder with a trailing slash.
    explicit TForm1(const QString& progPath, QWidget* parent = nullptr);
    ~TForm1() override;

    QLabel* Label4 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Button2 = nullptr;

    QString ProgPath;
    ProxySettings Proxy;

    // Runs once: reads the proxy and starts the download. Later calls do nothing.
    void FormActivate();
    void Download();
    void MyProgress(int what, qint64 count);
    void thrTerminate();
    bool downloading() const { return thread_ != nullptr; }
    // The outcome of the last unpacking, for a look afterwards.
    const InstallResult& lastResult() const { return result_; }

signals:
    // The calculator has been started again: the installer may end.
    void done();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Button2Click();

    bool activated_ = false;
    settings::Settings settings_;
    TDownLoader* thread_ = nullptr;
    std::atomic<bool> cancel_{false};
    InstallResult result_;
};

} // namespace vlt::rnw
