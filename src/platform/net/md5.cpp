/*
 * Hashes bytes with OpenSSL's MD5 and writes each digest byte as two lower-case hex digits, or
 * returns an empty string when hashing fails.
 */
#include "platform/net/md5.h"

#include <openssl/evp.h>

#include <fmt/format.h>

namespace zx {

std::string md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr)) return {};
    std::string hex;
    hex.reserve(size_t(size) * 2);
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace zx
