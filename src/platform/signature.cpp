#include "platform/signature.h"

#include <QFile>

#include <sodium.h>

static_assert(crypto_sign_PUBLICKEYBYTES == vlt::sig::kPublicKeyBytes);
static_assert(crypto_sign_BYTES == vlt::sig::kSignatureBytes);

namespace vlt::sig {

namespace {

bool ready() { return sodium_init() >= 0; }

bool verifyBytes(const unsigned char* data, qint64 size, const QByteArray& signature,
                 const QByteArray& publicKey)
{
    if (!ready() || signature.size() != kSignatureBytes || publicKey.size() != kPublicKeyBytes)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       data, static_cast<unsigned long long>(size),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData()))
        == 0;
}

} // namespace

QByteArray publicKeyFromHex(const QString& hex)
{
    const QByteArray text = hex.trimmed().toLatin1();
    if (text.size() != 2 * kPublicKeyBytes)
        return {};
    for (char c : text) {
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit)
            return {};
    }
    return QByteArray::fromHex(text);
}

bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey)
{
    return verifyBytes(reinterpret_cast<const unsigned char*>(message.constData()), message.size(),
                       signature, publicKey);
}

bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    if (size == 0)
        return verifyBytes(reinterpret_cast<const unsigned char*>(""), 0, signature, publicKey);
    // Mapped rather than read: an archive of the whole program may be large.
    uchar* data = f.map(0, size);
    if (!data) {
        const QByteArray all = f.readAll();
        return all.size() == size && verify(all, signature, publicKey);
    }
    const bool ok = verifyBytes(data, size, signature, publicKey);
    f.unmap(data);
    return ok;
}

} // namespace vlt::sig
