/*
 * Computes the SHA-256 digest of a byte string as 64 lower-case hex digits, with Qt where the
 * build has it and otherwise with Windows' CNG. The CNG version returns an empty string when a
 * step fails, so callers must check for that.
 */
#include "platform/ddriver/sha256.h"

#ifdef ORVANTA_DDRIVER_QT
#include <QByteArray>
#include <QCryptographicHash>
#elif defined(_WIN32)
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>

#include <array>
#include <cstdio>
#endif

namespace ddriver {

#ifdef ORVANTA_DDRIVER_QT

std::string Sha256Hex(std::string_view bytes) {
    return QCryptographicHash::hash(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

#elif defined(_WIN32)

// Windows' own implementation (CNG), for the build without Qt.
std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, 32> digest{};
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    // Success is a status that is not negative. Each step runs only if the ones before it
    // succeeded, and unused handles stay null for the cleanup.
    bool ok = BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) >= 0;
    ok = ok && BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) >= 0;
    ok = ok && BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                              static_cast<ULONG>(bytes.size()), 0) >= 0;
    ok = ok && BCryptFinishHash(hash, digest.data(), static_cast<ULONG>(digest.size()), 0) >= 0;
    // The hash goes before the provider it was created from.
    if (hash) BCryptDestroyHash(hash);
    if (algorithm) BCryptCloseAlgorithmProvider(algorithm, 0);
    if (!ok) return {};
    std::string hex;
    for (const unsigned char b : digest) {
        char two[3];
        // The leading zero matters: byte 10 must give "0a", not "a".
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    return hex;
}

#else
#error "SHA-256 needs Qt or Windows"
#endif

}  // namespace ddriver
