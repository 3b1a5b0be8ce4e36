#include "platform/crypto/Aes256Ecb.h"

#include "platform/core/HelperThread.h"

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

// Runs one whole-buffer cipher operation from in to out, which has room for
// in.size() + BlockSize bytes and may be in itself; the bytes written, or
// nothing on any OpenSSL failure.
std::optional<std::size_t> Run(const EVP_CIPHER* cipher, const std::uint8_t* key, bool encrypt,
                               std::span<const std::uint8_t> in, std::uint8_t* out) {
    if (in.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - Aes256Ecb::BlockSize)
        return std::nullopt;
    Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex2(context.get(), cipher, key, nullptr, encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return std::nullopt;
    return static_cast<std::size_t>(written + last);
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

// A failure here shows again, and is handled, where the first real object is made.
std::future<void> Aes256Ecb::PrepareInBackground() {
    return std::async(std::launch::async, HelperThread::Body([] {
                          const std::array<std::uint8_t, KeySize> key{};
                          Aes256Ecb(key).Encrypt({});
                      }));
}

std::vector<std::uint8_t> Aes256Ecb::Encrypt(std::span<const std::uint8_t> plain) const {
    std::vector<std::uint8_t> out(plain.size() + BlockSize);
    const std::optional<std::size_t> size = Run(cipher_.get(), key_.data(), true, plain, out.data());
    if (!size) throw std::runtime_error("Aes256Ecb: encryption failed");
    out.resize(*size);
    return out;
}

std::optional<std::vector<std::uint8_t>> Aes256Ecb::Decrypt(std::span<const std::uint8_t> cipher) const {
    std::vector<std::uint8_t> out(cipher.size() + BlockSize);
    const std::optional<std::size_t> size = Run(cipher_.get(), key_.data(), false, cipher, out.data());
    if (!size) return std::nullopt;
    out.resize(*size);
    return out;
}

void Aes256Ecb::EncryptInPlace(std::string& data) const {
    const std::size_t size = data.size();
    data.resize(size + BlockSize);
    auto* bytes = reinterpret_cast<std::uint8_t*>(data.data());
    const std::optional<std::size_t> cipher = Run(cipher_.get(), key_.data(), true, {bytes, size}, bytes);
    if (!cipher) throw std::runtime_error("Aes256Ecb: encryption failed");
    data.resize(*cipher);
}

bool Aes256Ecb::DecryptInPlace(std::string& data) const {
    const std::size_t size = data.size();
    // Decryption writes no more than it reads, but OpenSSL asks for a block of room beyond.
    data.resize(size + BlockSize);
    auto* bytes = reinterpret_cast<std::uint8_t*>(data.data());
    const std::optional<std::size_t> plain = Run(cipher_.get(), key_.data(), false, {bytes, size}, bytes);
    data.resize(plain.value_or(0));
    return plain.has_value();
}

} // namespace tg
