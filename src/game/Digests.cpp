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

constexpr std::size_t hashBlockSize = std::size_t{4} << 20;

} // namespace

std::string expectedDigestFromText(std::string_view text) {
    std::vector<std::string> words = splitAtCharacters(text, {" "});
    return words.empty() ? std::string{} : std::move(words.front());
}

FileDigest sha256OfFile(const std::string& filePath) {
    const Descriptor fd(openRegularFile(filePath));
    if (!fd.valid()) {
        return {};
    }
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
    for (;;) {
        const long got = readSome(fd.get(), block.get(), hashBlockSize);
        if (got < 0) {
            return {{}, fileErrorText(errno, filePath)};
        }
        if (got == 0) {
            break;
        }
        EVP_DigestUpdate(context.get(), block.get(), static_cast<std::size_t>(got));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        return {};
    }
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(std::size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text += hexDigits[digest[i] >> 4];
        text += hexDigits[digest[i] & 0x0F];
    }
    return {std::move(text), std::nullopt};
}
