#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <vector>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;
typedef struct evp_mac_ctx_st EVP_MAC_CTX;

// The WinZip AES-256 (AE-2) encryption of one entry's data.
//
// The entry's data is header() (random salt and password verifier), then the
// ciphertext made by encrypt(), then authenticationCode(). Keys come from
// PBKDF2-HMAC-SHA1 (1000 iterations) over the password and the salt; the
// cipher is AES-256 in counter mode with a little-endian counter starting at
// 1, which OpenSSL's big-endian CTR mode cannot produce, so the key stream is
// AES-ECB over a block of counters, many at a time; the code is the first
// 10 bytes of an HMAC-SHA1 over the ciphertext.
class WinZipAesEncryptor
{
    Q_DECLARE_TR_FUNCTIONS(WinZipAesEncryptor)

public:
    // Throws ZipArchiveError when libcrypto fails.
    explicit WinZipAesEncryptor(const QByteArray &password);
    ~WinZipAesEncryptor();
    WinZipAesEncryptor(const WinZipAesEncryptor &) = delete;
    WinZipAesEncryptor &operator=(const WinZipAesEncryptor &) = delete;

    static constexpr int headerSize = 18;
    static constexpr int authenticationCodeSize = 10;

    // Salt (16 bytes) and password verifier (2 bytes).
    QByteArray header() const;
    // Encrypts `size` bytes in place, continuing the key stream.
    void encrypt(unsigned char *data, std::size_t size);
    // The code over all ciphertext so far; call once, after the last encrypt().
    QByteArray authenticationCode();

private:
    void refillKeyStream();
    [[noreturn]] void fail(const char *step) const;

    static constexpr std::size_t keyStreamBlocks = 4096;

    std::array<unsigned char, 16> m_salt{};
    std::array<unsigned char, 2> m_verifier{};
    EVP_CIPHER_CTX *m_cipher = nullptr;
    EVP_MAC_CTX *m_mac = nullptr;
    std::uint64_t m_counterLow = 0;
    std::uint64_t m_counterHigh = 0;
    std::vector<unsigned char> m_counters;
    std::vector<unsigned char> m_keyStream;
    std::size_t m_keyStreamPos = 0;
};
