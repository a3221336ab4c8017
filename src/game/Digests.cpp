/*
 * Computes a file's SHA-256 by streaming it through OpenSSL's EVP interface in fixed blocks, and
 * takes the expected digest from a digest file's text. The hash comes back as lowercase hex. The
 * file's identity is attached only when the bytes read equal the size recorded before reading, the
 * identity is unchanged afterwards, and the file had settled before hashing began, so a caller may
 * keep the digest against that identity.
 */
#include "game/Digests.h"

#include "platform/Characters.h"
#include "platform/Descriptor.h"
#include "platform/Files.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>

namespace {

// 4 shifted left by 20 is 4 MiB, the most one read asks for.
constexpr std::size_t hashBlockSize = std::size_t{4} << 20;

std::string hexText(const unsigned char* bytes, unsigned int length) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(std::size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // Each byte gives two digits, high nibble first: 0xA7 gives "a7", so a 32-byte SHA-256
        // gives 64 characters.
        text += hexDigits[bytes[i] >> 4];
        text += hexDigits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace

std::string expectedDigestFromText(std::string_view text) {
    std::vector<std::string> words = splitAtCharacters(text, {" "});
    // With no words the result is empty.
    return words.empty() ? std::string{} : std::move(words.front());
}

FileDigest sha256OfFile(const std::string& filePath) {
    // Taken before the file is opened, so `settledBefore` judges the file against a moment no
    // later than the first read.
    const std::int64_t startedNs = wallClockNs();
    const Descriptor fd(openRegularFile(filePath));
    if (!fd.valid()) {
        return {};
    }
    // Recorded before any read, to be compared with the identity after the last one.
    const std::optional<FileIdentity> before = fileIdentity(fd.get());
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    // A hashing may still run when the process ends; OpenSSL must not tear down its tables
    // under it from an exit handler.
    static const bool initialised = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
    (void)initialised;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        return {};
    }
    const auto block = std::make_unique_for_overwrite<unsigned char[]>(hashBlockSize);
    std::int64_t total = 0;
    for (;;) {
        const long got = readSome(fd.get(), block.get(), hashBlockSize);
        // A failed read ends the hashing with the system's reason and the path; no digest of part
        // of a file is returned.
        if (got < 0) {
            return {.digest = {}, .readError = systemFailure(errno, filePath), .identity = {}};
        }
        if (got == 0) {
            break;
        }
        EVP_DigestUpdate(context.get(), block.get(), static_cast<std::size_t>(got));
        total += got;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        return {};
    }
    FileDigest result{.digest = hexText(digest, length), .readError = {}, .identity = {}};
    // A file that grew or shrank while being read fails this even if the final identity check
    // would pass.
    const bool readWhole = before && total == before->size;
    if (readWhole && fileIdentity(fd.get()) == before && settledBefore(*before, startedNs)) {
        result.identity = before;
    }
    return result;
}
