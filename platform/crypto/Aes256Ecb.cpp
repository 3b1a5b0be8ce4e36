#include "platform/crypto/Aes256Ecb.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tg {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Runs one whole-buffer cipher operation; false on any OpenSSL failure.
bool Run(const EVP_CIPHER* cipher, const std::uint8_t* key, bool encrypt,
         std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) {
    if (in.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - Aes256Ecb::BlockSize)
        return false;
    Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex2(context.get(), cipher, key, nullptr, encrypt ? 1 : 0, nullptr) != 1)
        return false;
    out.resize(in.size() + Aes256Ecb::BlockSize);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
        return false;
    out.resize(static_cast<std::size_t>(written + last));
    return true;
}

} // namespace

void Aes256Ecb::CipherDeleter::operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }

Aes256Ecb::Aes256Ecb(std::span<const std::uint8_t> key) {
    if (key.size() != KeySize) throw std::invalid_argument("Aes256Ecb: the key must be 32 bytes");
    std::copy(key.begin(), key.end(), key_.begin());
    cipher_.reset(EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr));
    if (!cipher_) throw std::runtime_error("Aes256Ecb: OpenSSL has no AES-256-ECB");
}

Aes256Ecb::~Aes256Ecb() { OPENSSL_cleanse(key_.data(), key_.size()); }

std::vector<std::uint8_t> Aes256Ecb::Encrypt(std::span<const std::uint8_t> plain) const {
    std::vector<std::uint8_t> out;
    if (!Run(cipher_.get(), key_.data(), true, plain, out)) throw std::runtime_error("Aes256Ecb: encryption failed");
    return out;
}

std::optional<std::vector<std::uint8_t>> Aes256Ecb::Decrypt(std::span<const std::uint8_t> cipher) const {
    std::vector<std::uint8_t> out;
    if (!Run(cipher_.get(), key_.data(), false, cipher, out)) return std::nullopt;
    return out;
}

} // namespace tg
