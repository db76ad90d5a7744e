#include "exchange/underwriter_mail.h"

#include "platform/dialogs.h"
#include "platform/net.h"
#include "platform/settings.h"
#include "app/globals.h"

namespace vlt::exchange {

void Button6Click(const QString& address, const QString& comment)
{
    if (!address.contains(QLatin1Char('@'))) {
        dlg::message(kMailNoAddress);
        return;
    }
    const settings::Settings st = settings::load(ProgPath);
    net::SmtpServer server;
    server.host = st.smtpHost;
    server.port = st.smtpPort;
    // Implicit TLS as the mail server expects, but never below TLS 1.2 and with the server's
    // certificate checked (the net layer's SMTP settings).
    server.security = net::SmtpServer::Security::ImplicitTls;
    server.user = st.smtpUser;
    server.password = st.smtpPassword;
    server.caFile = st.smtpCaFile;
    net::Mail mail;
    mail.from = st.smtpFrom;
    mail.to = {address.trimmed()};
    mail.subject = QStringLiteral("Согласование");
    mail.body = comment;
    try {
        net::smtpSend(server, mail);
    } catch (const net::NetError& e) {
        using K = net::NetError::Kind;
        // Refused on the way (a recipient, the message): a failure too, with the server's word.
        if (e.kind() == K::Transfer || e.kind() == K::HttpStatus)
            dlg::warning(kMailNotSent + e.message());
        else
            dlg::warning(kMailNoConnection);
        return;
    }
    dlg::warning(kMailSent);
}

} // namespace vlt::exchange
