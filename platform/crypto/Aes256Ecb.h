#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

typedef struct evp_cipher_st EVP_CIPHER;

namespace tg {

// AES-256 in ECB mode with PKCS#7 padding. The object holds the key and the
// fetched cipher; every call makes its own cipher context, so one object serves
// a whole run.
class Aes256Ecb {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t BlockSize = 16;

    // Throws std::invalid_argument unless the key is KeySize bytes.
    explicit Aes256Ecb(std::span<const std::uint8_t> key);
    // OpenSSL's one-time start (its configuration, its tables, the cipher's
    // fetch: over a millisecond) on a thread of its own, so that the first
    // object finds it done. The future waits, when destroyed, for the thread.
    [[nodiscard]] static std::future<void> PrepareInBackground();
    ~Aes256Ecb();
    Aes256Ecb(const Aes256Ecb&) = delete;
    Aes256Ecb& operator=(const Aes256Ecb&) = delete;

    // Always a whole number of blocks: a full block of padding is added when the
    // input is already block-aligned. Throws std::runtime_error if OpenSSL fails.
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain) const;
    // Empty when the length is not a whole number of blocks or the padding is
    // wrong (which a wrong key usually causes).
    std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher) const;
    // The same in place: the cipher text becomes the plain text; false (and data
    // empty) where Decrypt gives nothing.
    bool DecryptInPlace(std::string& data) const;
    // Encrypt in place: the plain text becomes the cipher text. Throws as Encrypt.
    void EncryptInPlace(std::string& data) const;

private:
    struct CipherDeleter {
        void operator()(EVP_CIPHER* cipher) const;
    };

    std::array<std::uint8_t, KeySize> key_{};
    std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher_;
};

} // namespace tg
