#include "platform/busy.h"
#include "platform/net.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>

namespace vlt::net {

void httpGetInBackground(const QString& url, const HttpOptions& options, QObject* context,
                         HttpDone done)
{
    struct Shared {
        QByteArray body;
        std::optional<NetError> failure;
        std::atomic<bool> cancel{false};
    };
    auto shared = std::make_shared<Shared>();
    QThread* worker = QThread::create([url, options, shared] {
        HttpOptions o = options;
        o.cancel = &shared->cancel;
        try {
            shared->body = httpGet(url, o);
        } catch (const NetError& e) {
            shared->failure = e;
        } catch (const std::exception& e) {
            shared->failure = NetError(NetError::Kind::Transfer, QString::fromUtf8(e.what()));
        }
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // A thread still running when the program ends would be destroyed under its feet.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, worker,
                     [worker, shared] {
                         shared->cancel = true;
                         worker->wait();
                     });
    QObject::connect(worker, &QThread::finished, context,
                     [shared, done = std::move(done), token = busy::Token()]() mutable {
                         done(shared->body, shared->failure);
                         token.release();
                     });
    worker->start();
}

} // namespace vlt::net
