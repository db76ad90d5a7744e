#pragma once
// The proxy of the settings row (Nastroyki) and the request options built from it, for every
// request the program makes to the calculator web server.
#include "platform/net.h"

#include <QString>

namespace vlt::data { class Dataset; }

namespace vlt::proxy {

// The proxy fields of the settings row.
struct ProxyFields {
    bool use = false;  // PrProxy
    QString host;      // ProxyName
    int port = 0;      // ProxyPort
    bool auth = false; // ProxyAut
    QString user;      // ProxyUser
};

// The proxy fields of the settings row at hand (Nastroyki).
ProxyFields proxyFields(vlt::data::Dataset* settings);

// Request options: connect and read time-outs of timeoutMs, the proxy when asked for, and
// basic credentials (password from the secrets file) only when authentication is on.
vlt::net::HttpOptions requestOptions(const ProxyFields& proxy, const QString& proxyPassword,
                                     int timeoutMs);

} // namespace vlt::proxy
