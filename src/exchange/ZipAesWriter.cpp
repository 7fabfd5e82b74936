/*
 * Streams one entry through a QSaveFile. The constructor writes the local header with a zero CRC
 * and zero sizes. Each write() updates the CRC and plain size and feeds zlib, and emitCompressed()
 * encrypts and writes every output buffer. finish() flushes zlib and appends the authentication
 * code, the central directory and the end records. It then seeks back to fill in the local
 * header's CRC and sizes, and commits.
 */
#include "exchange/ZipAesWriter.h"

#include "exchange/WinZipAesEncryptor.h"

#include <QDateTime>
#include <QDir>

#include <stdexcept>

namespace {

constexpr quint32 localHeaderSignature = 0x04034b50;
constexpr quint32 centralHeaderSignature = 0x02014b50;
constexpr quint32 zip64EndSignature = 0x06064b50;
constexpr quint32 zip64LocatorSignature = 0x07064b50;
constexpr quint32 endSignature = 0x06054b50;

constexpr quint16 versionNeeded = 51;     // AES encryption
constexpr quint16 versionMadeBy = 63;     // host 0: MS-DOS attributes below
constexpr quint16 zip64VersionNeeded = 45; // the Zip64 end record itself
// Bit 0: encrypted; bits 1-2 = 01: Deflate at its maximum level, as zip -9
// marks it. No bit 3: the sizes are written back into the local header.
constexpr quint16 flags = 0x0003;
constexpr quint16 methodAes = 99;
constexpr quint16 methodDeflate = 8;
constexpr quint32 sizeInZip64 = 0xFFFFFFFF;
constexpr quint32 externalArchiveAttribute = 0x20;
// AE-2 may leave the CRC out, but libzip 1.7 (Debian 12) checks it on entries
// of 20 bytes and more, where libzip's own writer stores it: do the same, so
// every reader extracts, and hold a tiny entry's CRC back as AE-2 intends.
constexpr quint64 smallestEntryWithCrc = 20;

constexpr int localCrcOffset = 14;
constexpr int localHeaderSize = 30;
constexpr int localZip64ExtraSize = 4 + 16;
constexpr int centralZip64ExtraSize = 4 + 24;
constexpr int aesExtraSize = 4 + 7;
constexpr std::size_t bufferSize = 1 << 18;

// Little-endian record fields.
class Record
{
public:
    Record &u16(quint16 v) { return put(v, 2); }
    Record &u32(quint32 v) { return put(v, 4); }
    Record &u64(quint64 v) { return put(v, 8); }
    Record &bytes(const QByteArray &b)
    {
        m_bytes.append(b);
        return *this;
    }
    const QByteArray &data() const { return m_bytes; }

private:
    Record &put(quint64 v, int n)
    {
        for (int i = 0; i < n; ++i)
            m_bytes.append(char(v >> (8 * i)));
        return *this;
    }
    QByteArray m_bytes;
};

QByteArray aesExtra()
{
    // Eleven bytes: header ID, data size 7, vendor version 2 for AE-2, vendor ID "AE", strength 3
    // for AES-256, then the real method, Deflate, which hides behind method 99.
    return Record().u16(0x9901).u16(7).u16(2).bytes("AE").bytes(QByteArray(1, 3)).u16(methodDeflate).data();
}

} // namespace

ZipAesWriter::ZipAesWriter(const QString &path, const QByteArray &entryName, const QByteArray &password)
    : m_path(path)
    , m_entryName(entryName)
    , m_file(path)
    , m_buffer(bufferSize)
{
    // The name length must fit the 16-bit name field of both headers, and an empty name is
    // refused. Both checks come before any file is created.
    if (entryName.isEmpty() || entryName.size() > 0xFFFF)
        throw ZipArchiveError(tr("Недопустимое имя файла в архиве %1").arg(QDir::toNativeSeparators(path)));

    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    // MS-DOS time keeps seconds in two-second steps, so 58 and 59 both store 29. The date counts
    // years from 1980.
    m_dosTime = quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
    m_dosDate = quint16(((date.year() - 1980) << 9) | (date.month() << 5) | date.day());

    // The encryptor is created before the file is opened, so a libcrypto failure leaves nothing on
    // disk.
    m_encryptor = std::make_unique<WinZipAesEncryptor>(password);

    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw ZipArchiveError(
            tr("Не удалось создать архив %1: %2").arg(QDir::toNativeSeparators(path), m_file.errorString()));
    m_open = true;
    try {
        // Both 32-bit sizes hold the Zip64 marker, and the Zip64 extra holds zeros until finish()
        // seeks back. The salt and verifier follow as the first bytes of the entry's data.
        writeBytes(Record()
                       .u32(localHeaderSignature)
                       .u16(versionNeeded)
                       .u16(flags)
                       .u16(methodAes)
                       .u16(m_dosTime)
                       .u16(m_dosDate)
                       .u32(0) // CRC written back by finish()
                       .u32(sizeInZip64)
                       .u32(sizeInZip64)
                       .u16(quint16(entryName.size()))
                       .u16(localZip64ExtraSize + aesExtraSize)
                       .bytes(entryName)
                       .u16(0x0001)
                       .u16(16)
                       .u64(0) // sizes written back by finish()
                       .u64(0)
                       .bytes(aesExtra())
                       .bytes(m_encryptor->header())
                       .data());
        // Raw Deflate (no zlib wrapper) with zip -9's memory level.
        if (deflateInit2(&m_deflate, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw ZipArchiveError(tr("Не удалось сжать данные архива %1").arg(QDir::toNativeSeparators(path)));
        m_deflateReady = true;
        m_deflate.next_out = m_buffer.data();
        m_deflate.avail_out = uInt(m_buffer.size());
    } catch (...) {
        discard();
        throw;
    }
}

ZipAesWriter::~ZipAesWriter()
{
    discard();
    // deflateEnd runs only after a successful deflateInit2. The earlier discard() does nothing
    // once the archive has been finished or discarded.
    if (m_deflateReady)
        deflateEnd(&m_deflate);
}

void ZipAesWriter::write(const QByteArray &bytes)
{
    write(bytes.constData(), bytes.size());
}

void ZipAesWriter::write(const char *data, qsizetype size)
{
    requireOpen();
    try {
        m_plainSize += quint64(size);
        while (size > 0) {
            // Pieces of at most 1 GiB keep each count within zlib's uInt avail_in.
            const qsizetype piece = std::min<qsizetype>(size, qsizetype(1) << 30);
            m_crc = crc32_z(m_crc, reinterpret_cast<const Bytef *>(data), z_size_t(piece));
            m_deflate.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
            m_deflate.avail_in = uInt(piece);
            compress(Z_NO_FLUSH);
            data += piece;
            size -= piece;
        }
    } catch (...) {
        discard();
        throw;
    }
}

void ZipAesWriter::finish()
{
    requireOpen();
    try {
        // Z_FINISH drains zlib completely and leaves the last, partly filled buffer for
        // emitCompressed() just below.
        compress(Z_FINISH);
        emitCompressed();
        // The code comes only after the final encrypt(), because it covers all of the ciphertext.
        writeBytes(m_encryptor->authenticationCode());
        // Example: 1000 ciphertext bytes make 18 + 1000 + 10 = 1028 stored bytes.
        const quint64 compressedSize =
            WinZipAesEncryptor::headerSize + m_cipherSize + WinZipAesEncryptor::authenticationCodeSize;

        // Example: a 19-byte entry stores CRC 0 and a 20-byte entry its real CRC. The same value
        // goes into both headers.
        const quint32 crc = m_plainSize >= smallestEntryWithCrc ? quint32(m_crc) : 0;
        // The file position after the entry's data is where the central directory starts.
        const quint64 centralOffset = quint64(m_file.pos());
        const QByteArray central = Record()
                                       .u32(centralHeaderSignature)
                                       .u16(versionMadeBy)
                                       .u16(versionNeeded)
                                       .u16(flags)
                                       .u16(methodAes)
                                       .u16(m_dosTime)
                                       .u16(m_dosDate)
                                       .u32(crc)
                                       .u32(sizeInZip64)
                                       .u32(sizeInZip64)
                                       .u16(quint16(m_entryName.size()))
                                       .u16(centralZip64ExtraSize + aesExtraSize)
                                       .u16(0) // comment
                                       .u16(0) // disk
                                       .u16(0) // internal attributes
                                       .u32(externalArchiveAttribute)
                                       .u32(sizeInZip64)
                                       .bytes(m_entryName)
                                       .u16(0x0001)
                                       .u16(24)
                                       .u64(m_plainSize)
                                       .u64(compressedSize)
                                       .u64(0) // the local header starts the file
                                       .bytes(aesExtra())
                                       .data();
        const quint64 centralSize = quint64(central.size());
        const quint64 zip64EndOffset = centralOffset + centralSize;
        // Values of 0xFFFFFFFF and above become the marker, which sends readers to the Zip64 end
        // record.
        const auto fits32 = [](quint64 v) { return v < sizeInZip64 ? quint32(v) : sizeInZip64; };
        // The Zip64 end record's size, 44, counts the bytes after its size field. Then come one
        // entry on this disk and in total, and the directory's size and offset. Next is the
        // locator with the record's offset and one disk. Last is the classic end record with the
        // same counts.
        writeBytes(Record()
                       .bytes(central)
                       .u32(zip64EndSignature)
                       .u64(44)
                       .u16(versionMadeBy)
                       .u16(zip64VersionNeeded)
                       .u32(0)
                       .u32(0)
                       .u64(1)
                       .u64(1)
                       .u64(centralSize)
                       .u64(centralOffset)
                       .u32(zip64LocatorSignature)
                       .u32(0)
                       .u64(zip64EndOffset)
                       .u32(1)
                       .u32(endSignature)
                       .u16(0)
                       .u16(0)
                       .u16(1)
                       .u16(1)
                       .u32(fits32(centralSize))
                       .u32(fits32(centralOffset))
                       .u16(0)
                       .data());

        // The CRC sits 14 bytes into the local header, after signature, version, flags, method,
        // time and date (4+2+2+2+2+2).
        seek(localCrcOffset);
        writeBytes(Record().u32(crc).data());
        // The two 64-bit sizes follow the 30-byte header, the name and the Zip64 extra's 4-byte ID
        // and length. For an 8-byte name, that is offset 42.
        seek(localHeaderSize + m_entryName.size() + 4);
        writeBytes(Record().u64(m_plainSize).u64(compressedSize).data());
        // A failed commit removes the temporary file itself.
        m_open = false;
        if (!m_file.commit())
            failFile(tr("Не удалось сохранить архив %1: %2"));
    } catch (...) {
        discard();
        throw;
    }
}

void ZipAesWriter::abort()
{
    // Works the same as a failure: the temporary file is dropped, and any existing file at the
    // path stays as it was.
    discard();
}

void ZipAesWriter::compress(int flush)
{
    for (;;) {
        const int rc = deflate(&m_deflate, flush);
        if (rc == Z_STREAM_ERROR)
            throw ZipArchiveError(tr("Не удалось сжать данные архива %1").arg(QDir::toNativeSeparators(m_path)));
        // A full buffer is drained and deflate is called again. Otherwise the loop stops once the
        // input is used up or, when finishing, at stream end.
        if (m_deflate.avail_out == 0)
            emitCompressed();
        else if (flush == Z_FINISH ? rc == Z_STREAM_END : m_deflate.avail_in == 0)
            return;
    }
}

void ZipAesWriter::emitCompressed()
{
    // The produced bytes are the buffer size minus zlib's unused space. They are encrypted in
    // place before being written, so plain data never reaches the file.
    const std::size_t size = m_buffer.size() - m_deflate.avail_out;
    if (size > 0) {
        m_encryptor->encrypt(m_buffer.data(), size);
        writeBytes(reinterpret_cast<const char *>(m_buffer.data()), qsizetype(size));
        m_cipherSize += size;
    }
    m_deflate.next_out = m_buffer.data();
    m_deflate.avail_out = uInt(m_buffer.size());
}

void ZipAesWriter::writeBytes(const QByteArray &bytes)
{
    writeBytes(bytes.constData(), bytes.size());
}

void ZipAesWriter::writeBytes(const char *data, qsizetype size)
{
    if (m_file.write(data, size) != size)
        failFile(tr("Не удалось записать архив %1: %2"));
}

void ZipAesWriter::seek(qint64 pos)
{
    if (!m_file.seek(pos))
        failFile(tr("Не удалось записать архив %1: %2"));
}

void ZipAesWriter::requireOpen() const
{
    // Use after finish() or abort() is reported as std::logic_error rather than ZipArchiveError.
    if (!m_open)
        throw std::logic_error("ZipAesWriter used after finish() or abort()");
}

void ZipAesWriter::discard()
{
    // Returning when m_open is false keeps discard() harmless after finish() and on repeated
    // calls, such as the one from the destructor.
    if (!m_open)
        return;
    m_open = false;
    // A cancelled QSaveFile removes its temporary file at commit().
    m_file.cancelWriting();
    m_file.commit();
}

void ZipAesWriter::failFile(const QString &text)
{
    throw ZipArchiveError(text.arg(QDir::toNativeSeparators(m_path), m_file.errorString()));
}
