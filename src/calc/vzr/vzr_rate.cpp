// The rate of the day (Button7): today's rate of the chosen currency from the feed of the
// installation settings, through the settings' proxy. The request runs on a thread of its own
// so the window keeps answering; Button7 stays disabled until it ends, and the answer is
// handled back on the window thread, where the premiums are recomputed only after a rate came.
#include "calc/vzr/vzr_tab.h"
#include "platform/busy.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/net.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/widgets/db_lookup_combo.h"
#include "rules/vzr/vzr_premium.h"
#include "app/data_module.h"
#include "app/globals.h"
#include "app/proxy_settings.h"
#include "app/windows.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <memory>

namespace vzr = vlt::calc::vzr;

namespace {

const QString kRateFailed = QStringLiteral(
    "Невозможно получить курс. Нет соединения с Интернет или неверно настроены параметры прокси-сервера!");
constexpr qint64 kMaxAnswer = 4096; // a rate line; anything longer is not the feed's answer
constexpr int kMaxRedirects = 5;

} // namespace

void TVzrTab::Button7Click()
{
    if (rateRunning_)
        return;
    const QString currency = DBL_Val->shownText();
    if (currency.isEmpty()) {
        vlt::dlg::message(QStringLiteral("Не выбрана валюта!"));
        recomputeAll();
        return;
    }
    if (currency == QStringLiteral("РУБ")) {
        vlt::dlg::message(QStringLiteral("На ") + vlt::text::date(vlt::clk::today())
                          + QStringLiteral(" курс 1 рубля РФ составляет 1 рубль РФ!"));
        Edit132->setText(QStringLiteral("1"));
        recomputeAll();
        return;
    }
    const QString code = vzr::feedCurrencyCode(currency);
    if (code.isEmpty()) {
        vlt::dlg::message(QStringLiteral("Курс получить невозможно, введите вручную!"));
        recomputeAll();
        return;
    }

    const vlt::settings::Settings inst = vlt::settings::load(ProgPath);
    vlt::data::Dataset* settingsRow = DataModule20->ADOTableNastroyki;
    settingsRow->open();
    vlt::net::HttpOptions o =
        vlt::proxy::requestOptions(vlt::proxy::proxyFields(settingsRow), inst.proxyPassword, inst.rateTimeoutMs);
    o.maxRedirects = kMaxRedirects;
    const QString url = vzr::rateAddress(inst.rateFeed, code, vlt::clk::today());

    rateRunning_ = true;
    Button7->setEnabled(false);
    auto body = std::make_shared<QByteArray>();
    auto failed = std::make_shared<bool>(false);
    auto tooLong = std::make_shared<std::atomic<bool>>(false);
    QThread* worker = QThread::create([url, o, body, failed, tooLong]() mutable {
        o.cancel = tooLong.get();
        o.progress = [tooLong](qint64 received, qint64) {
            if (received > kMaxAnswer)
                *tooLong = true;
        };
        try {
            *body = vlt::net::httpGet(url, o);
        } catch (...) {
            *failed = true;
        }
    });
    QPointer<TVzrTab> self(this);
    // Pending until the answer has been handled on the window thread.
    auto busy = std::make_shared<vlt::busy::Token>();
    connect(worker, &QThread::finished, this, [self, worker, body, failed, busy] {
        worker->deleteLater();
        if (self)
            vlt::runGuarded([&] { self->rateArrived(*body, *failed); });
        busy->release();
    });
    worker->start();
}

void TVzrTab::rateArrived(const QByteArray& body, bool failed)
{
    rateRunning_ = false;
    Button7->setEnabled(true);
    const std::optional<QString> rate = failed ? std::nullopt : vzr::parseRateAnswer(body, Edit132->maxLength());
    if (!rate) {
        vlt::dlg::message(kRateFailed);
        emit rateRequestFinished();
        return;
    }
    Edit132->setText(*rate);
    try {
        recomputeAll();
    } catch (...) {
        emit rateRequestFinished();
        throw;
    }
    emit rateRequestFinished();
}
