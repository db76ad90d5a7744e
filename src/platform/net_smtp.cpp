#include "platform/clock.h"
#include "platform/net.h"
#include "platform/net_curl.h"

#include <QFileInfo>

namespace vlt::net {

namespace {

using detail::Easy;
using K = NetError::Kind;

// RFC 2047 encoded words of at most 45 bytes of UTF-8 each, whole characters only, so that
// each word stays within the 75 characters a header word may take.
QByteArray encodeHeader(const QString& text)
{
    bool plain = !text.contains(QStringLiteral("=?"));
    for (QChar c : text)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (plain)
        return text.toLatin1();
    QList<QByteArray> words;
    QByteArray chunk;
    for (char32_t cp : text.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(&cp, 1).toUtf8();
        if (chunk.size() + bytes.size() > 45) {
            words.append(chunk);
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words.append(chunk);
    QByteArray out;
    for (const QByteArray& w : words) {
        if (!out.isEmpty())
            out += ' ';
        out += "=?UTF-8?B?" + w.toBase64() + "?=";
    }
    return out;
}

bool plainAddress(const QString& a)
{
    static const QString forbidden = QStringLiteral("<>,;\"\\ \t");
    if (a.isEmpty() || detail::breaksLine(a))
        return false;
    for (QChar c : a)
        if (forbidden.contains(c) || c.unicode() < 0x20)
            return false;
    return a.contains(QLatin1Char('@'));
}

// Declared before the easy handle that uses it, so that it is freed after that handle.
class Mime {
public:
    Mime() = default;
    ~Mime() { curl_mime_free(mime_); }
    Mime(const Mime&) = delete;
    Mime& operator=(const Mime&) = delete;
    curl_mime* init(CURL* h) { return mime_ = curl_mime_init(h); }
    curl_mime* get() const { return mime_; }

private:
    curl_mime* mime_ = nullptr;
};

} // namespace

void smtpSend(const SmtpServer& s, const Mail& m)
{
    using Sec = SmtpServer::Security;
    const bool v6 = s.host.contains(QLatin1Char(':'));
    const QString hostPort = (v6 ? QLatin1Char('[') + s.host + QLatin1Char(']') : s.host)
        + QLatin1Char(':') + QString::number(s.port);
    const QString what = QStringLiteral("SMTP ") + hostPort;
    const QStringList secrets{s.password};
    const auto bad = [&](const QString& why) {
        throw NetError(K::BadAddress, detail::mask(what + QStringLiteral(": ") + why, secrets));
    };
    if (s.host.trimmed().isEmpty() || detail::breaksLine(s.host) || s.host.contains(QLatin1Char('/'))
        || detail::breaksLine(s.user) || detail::breaksLine(s.password))
        bad(QStringLiteral("недопустимые параметры сервера"));
    if (s.security == Sec::None && !s.password.isEmpty())
        bad(QStringLiteral("пароль не передаётся без шифрования"));
    if (!plainAddress(m.from))
        bad(QStringLiteral("недопустимый адрес отправителя"));
    if (m.to.isEmpty())
        bad(QStringLiteral("нет получателя"));
    for (const QString& to : m.to)
        if (!plainAddress(to))
            bad(QStringLiteral("недопустимый адрес получателя"));
    if (detail::breaksLine(m.attachmentName))
        bad(QStringLiteral("недопустимое имя вложения"));
    if (!m.attachmentPath.isEmpty() && !QFileInfo(m.attachmentPath).isReadable())
        throw NetError(K::Transfer, what + QStringLiteral(": нет файла вложения %1").arg(m.attachmentPath));

    Mime mime;
    Easy easy;
    CURL* h = easy.get();
    const QByteArray url = (s.security == Sec::ImplicitTls ? "smtps://" : "smtp://") + hostPort.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(s.security == Sec::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    // TLS 1.0 and 1.1 are broken; nothing older than 1.2 is offered.
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!s.caFile.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, QFile::encodeName(s.caFile).constData());
    if (!s.user.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, s.user.toUtf8().constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, s.password.toUtf8().constData());
    }
    if (s.connectTimeoutMs > 0)
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(s.connectTimeoutMs));

    curl_easy_setopt(h, CURLOPT_MAIL_FROM, ('<' + m.from.toUtf8() + '>').constData());
    QList<QByteArray> rcpt;
    for (const QString& to : m.to)
        rcpt.append('<' + to.toUtf8() + '>');
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, easy.list(rcpt));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER,
                     easy.list({"Date: " + clk::now().toString(Qt::RFC2822Date).toLatin1(),
                                "From: " + m.from.toUtf8(),
                                "To: " + m.to.join(QStringLiteral(", ")).toUtf8(),
                                "Subject: " + encodeHeader(m.subject)}));

    mime.init(h);
    QString body = m.body;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    const QByteArray bodyBytes = body.toUtf8();
    curl_mime_data(text, bodyBytes.constData(), size_t(bodyBytes.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    if (!m.attachmentPath.isEmpty()) {
        curl_mimepart* file = curl_mime_addpart(mime.get());
        curl_mime_filedata(file, QFile::encodeName(m.attachmentPath).constData());
        const QString name = m.attachmentName.isEmpty() ? QFileInfo(m.attachmentPath).fileName()
                                                        : m.attachmentName;
        curl_mime_filename(file, name.toUtf8().constData());
        curl_mime_type(file, "application/octet-stream");
        curl_mime_encoder(file, "base64");
    }
    curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());

    const detail::Outcome out = detail::perform(easy, {s.readTimeoutMs, nullptr});
    if (out.failed())
        detail::raise(easy, out, what, secrets, s.readTimeoutMs);
}

} // namespace vlt::net
