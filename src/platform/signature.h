#pragma once
// Detached Ed25519 signatures (libsodium): the update archive is used only when its signature
// verifies against a public key the installation trusts.
#include <QByteArray>
#include <QString>

namespace vlt::sig {

inline constexpr int kPublicKeyBytes = 32;
inline constexpr int kSignatureBytes = 64;

// The 32-byte key written as 64 hex digits (blanks around it ignored); empty when the text is
// empty or not exactly such a key, so that a damaged setting trusts nothing.
QByteArray publicKeyFromHex(const QString& hex);

// True only for a well-formed key and signature that verify over the whole message.
bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);

// The same over a file's contents, read piece by piece (never held or mapped whole); false
// when the file cannot be read.
bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey);

} // namespace vlt::sig
