#include "app/proxy_settings.h"

#include "platform/data/dataset.h"

namespace vlt::proxy {

vlt::net::HttpOptions requestOptions(const ProxyFields& proxy, const QString& proxyPassword,
                                     int timeoutMs)
{
    vlt::net::HttpOptions o;
    o.connectTimeoutMs = timeoutMs;
    o.readTimeoutMs = timeoutMs;
    if (proxy.use) {
        o.proxy.host = proxy.host.trimmed();
        o.proxy.port = quint16(proxy.port);
        if (proxy.auth) {
            o.proxy.basicAuth = true;
            o.proxy.user = proxy.user;
            o.proxy.password = proxyPassword;
        }
    }
    return o;
}

ProxyFields proxyFields(vlt::data::Dataset* s)
{
    ProxyFields p;
    p.use = s->asBool(QStringLiteral("PrProxy"));
    p.host = s->asString(QStringLiteral("ProxyName"));
    p.port = int(s->asInt(QStringLiteral("ProxyPort")));
    p.auth = s->asBool(QStringLiteral("ProxyAut"));
    p.user = s->asString(QStringLiteral("ProxyUser"));
    return p;
}

} // namespace vlt::proxy
