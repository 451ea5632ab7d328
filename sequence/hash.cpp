// SHA-256 of a sequence file, so that a journal can tell whether its sequence changed.
#include <nettle/sha2.h>

#include <fstream>
#include <iterator>

#include "sequence/sequence.h"

// Hashes bytes, or a whole file read in binary mode, with nettle and returns the SHA-256 digest as
// 64 lowercase hex digits.
std::string SEQ_Sha256(const std::string& bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const uint8_t b : digest) {
        // High half first, so 0x3a becomes "3a".
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

// Gives an empty string when the file cannot be opened or read, which no digest equals.
std::string SEQ_FileSha256(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {};
    return SEQ_Sha256(bytes);
}
