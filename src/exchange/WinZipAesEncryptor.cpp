/*
 * Implements the WinZip AES-256 scheme described in its header. The constructor derives the keys
 * from a fresh random salt and readies an AES-ECB context and an HMAC-SHA1 context. encrypt() XORs
 * the data with a counter key stream made by refillKeyStream() and feeds the ciphertext to the
 * HMAC. Every libcrypto failure goes through fail().
 */
#include "exchange/WinZipAesEncryptor.h"

#include "exchange/ZipArchiveError.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

namespace {

constexpr int keySize = 32;
constexpr int pbkdf2Iterations = 1000;

} // namespace

WinZipAesEncryptor::WinZipAesEncryptor(const QByteArray &password)
    : m_counters(keyStreamBlocks * 16)
    , m_keyStream(keyStreamBlocks * 16)
    , m_keyStreamPos(keyStreamBlocks * 16)
{
    if (RAND_bytes(m_salt.data(), int(m_salt.size())) != 1)
        fail("RAND_bytes");

    // AES key | HMAC key | password verifier.
    std::array<unsigned char, 2 * keySize + 2> keys{};
    // The derived output is 66 bytes: the AES key, then the HMAC key, then the 2-byte verifier at
    // keys[64] and keys[65].
    if (PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()), m_salt.data(), int(m_salt.size()),
                               pbkdf2Iterations, int(keys.size()), keys.data())
        != 1)
        fail("PBKDF2");
    m_verifier = {keys[2 * keySize], keys[2 * keySize + 1]};

    m_cipher = EVP_CIPHER_CTX_new();
    // ECB without padding serves as the raw AES block function: each 16-byte counter block maps to
    // exactly 16 key-stream bytes.
    if (!m_cipher || EVP_EncryptInit_ex(m_cipher, EVP_aes_256_ecb(), nullptr, keys.data(), nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(m_cipher, 0) != 1)
        fail("AES-256");

    EVP_MAC *hmac = EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr);
    m_mac = hmac ? EVP_MAC_CTX_new(hmac) : nullptr;
    EVP_MAC_free(hmac);
    char digest[] = OSSL_DIGEST_NAME_SHA1;
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    if (!m_mac || EVP_MAC_init(m_mac, keys.data() + keySize, keySize, params) != 1)
        fail("HMAC-SHA1");
}

WinZipAesEncryptor::~WinZipAesEncryptor()
{
    EVP_MAC_CTX_free(m_mac);
    EVP_CIPHER_CTX_free(m_cipher);
}

QByteArray WinZipAesEncryptor::header() const
{
    QByteArray bytes(reinterpret_cast<const char *>(m_salt.data()), qsizetype(m_salt.size()));
    bytes.append(reinterpret_cast<const char *>(m_verifier.data()), qsizetype(m_verifier.size()));
    return bytes;
}

void WinZipAesEncryptor::encrypt(unsigned char *data, std::size_t size)
{
    unsigned char *const start = data;
    const std::size_t total = size;
    while (size > 0) {
        if (m_keyStreamPos == m_keyStream.size())
            refillKeyStream();
        // Example: with the 65536-byte stream, encrypting 70000 bytes XORs 65536, refills, then
        // XORs 4464 and leaves the position there for the next call.
        const std::size_t n = std::min(size, m_keyStream.size() - m_keyStreamPos);
        const unsigned char *key = m_keyStream.data() + m_keyStreamPos;
        for (std::size_t i = 0; i < n; ++i)
            data[i] ^= key[i];
        m_keyStreamPos += n;
        data += n;
        size -= n;
    }
    // The HMAC covers the ciphertext, so it runs after all the XORs, over the whole call from the
    // saved start and length.
    if (EVP_MAC_update(m_mac, start, total) != 1)
        fail("HMAC-SHA1");
}

void WinZipAesEncryptor::refillKeyStream()
{
    unsigned char *block = m_counters.data();
    for (std::size_t i = 0; i < keyStreamBlocks; ++i, block += 16) {
        // Pre-increment carries into the high half, so the first block holds counter 1: byte 0 is
        // 1 and the other 15 bytes are 0.
        if (++m_counterLow == 0)
            ++m_counterHigh;
        for (int b = 0; b < 8; ++b) {
            block[b] = static_cast<unsigned char>(m_counterLow >> (8 * b));
            block[8 + b] = static_cast<unsigned char>(m_counterHigh >> (8 * b));
        }
    }
    int produced = 0;
    if (EVP_EncryptUpdate(m_cipher, m_keyStream.data(), &produced, m_counters.data(), int(m_counters.size())) != 1
        || produced != int(m_keyStream.size()))
        fail("AES-256");
    m_keyStreamPos = 0;
}

QByteArray WinZipAesEncryptor::authenticationCode()
{
    unsigned char code[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    // SHA-1 yields 20 bytes, and only the first 10 are kept.
    if (EVP_MAC_final(m_mac, code, &length, sizeof code) != 1 || length < std::size_t(authenticationCodeSize))
        fail("HMAC-SHA1");
    return QByteArray(reinterpret_cast<const char *>(code), authenticationCodeSize);
}

void WinZipAesEncryptor::fail(const char *step) const
{
    const unsigned long code = ERR_get_error();
    char reason[256] = "";
    // Takes the oldest queued libcrypto error. With none queued, the reason stays empty and
    // trimmed() drops the trailing space.
    if (code != 0)
        ERR_error_string_n(code, reason, sizeof reason);
    throw ZipArchiveError(tr("Не удалось зашифровать архив: ошибка библиотеки шифрования (%1) %2")
                              .arg(QString::fromLatin1(step), QString::fromLatin1(reason))
                              .trimmed());
}
