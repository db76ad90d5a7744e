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

namespace {

// The group order L, little-endian: a signature's S must be below it.
constexpr unsigned char kOrder[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58,
                                      0xd6, 0x9c, 0xf7, 0xa2, 0xde, 0xf9, 0xde, 0x14,
                                      0,    0,    0,    0,    0,    0,    0,    0,
                                      0,    0,    0,    0,    0,    0,    0,    0x10};

bool belowOrder(const unsigned char* s)
{
    for (int i = 31; i >= 0; --i) {
        if (s[i] != kOrder[i])
            return s[i] < kOrder[i];
    }
    return false;
}

} // namespace

bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey)
{
    // The same Ed25519 check as verify(), with the message hashed as it is read, so an archive
    // of any size costs one buffer: S canonical, A and R valid points of prime order, and
    // R == [S]B - [SHA-512(R || A || M) mod L]A.
    if (!ready() || signature.size() != kSignatureBytes || publicKey.size() != kPublicKeyBytes)
        return false;
    const auto* sig = reinterpret_cast<const unsigned char*>(signature.constData());
    const auto* pk = reinterpret_cast<const unsigned char*>(publicKey.constData());
    const unsigned char* r = sig;
    const unsigned char* sc = sig + 32;
    if (!belowOrder(sc) || !crypto_core_ed25519_is_valid_point(pk) || !crypto_core_ed25519_is_valid_point(r))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    crypto_hash_sha512_state st;
    crypto_hash_sha512_init(&st);
    crypto_hash_sha512_update(&st, r, 32);
    crypto_hash_sha512_update(&st, pk, 32);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(chunk.data(), chunk.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        crypto_hash_sha512_update(&st, reinterpret_cast<const unsigned char*>(chunk.constData()),
                                  static_cast<unsigned long long>(n));
    }
    if (!f.atEnd())
        return false;
    unsigned char digest[64];
    unsigned char k[32];
    crypto_hash_sha512_final(&st, digest);
    crypto_core_ed25519_scalar_reduce(k, digest);
    unsigned char sb[32];
    unsigned char ka[32];
    unsigned char check[32];
    if (crypto_scalarmult_ed25519_base_noclamp(sb, sc) != 0
        || crypto_scalarmult_ed25519_noclamp(ka, k, pk) != 0
        || crypto_core_ed25519_sub(check, sb, ka) != 0)
        return false;
    return sodium_memcmp(check, r, 32) == 0;
}

} // namespace vlt::sig
