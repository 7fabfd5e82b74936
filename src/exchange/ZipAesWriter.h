#pragma once

#include "exchange/ZipArchiveError.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSaveFile>
#include <QString>

#include <memory>
#include <vector>

#include <zlib.h>

class WinZipAesEncryptor;

// Writes a ZIP archive of exactly one entry, streamed: Deflate at level 9,
// WinZip AES-256 (AE-2) encryption, Zip64 extra fields in both headers and the
// Zip64 end records always; the CRC-32 is stored from 20 bytes on. The plain
// bytes pass through the compressor and the cipher straight into the archive,
// in fixed-size buffers, so an entry of any size never lies on disk
// unencrypted and memory stays flat.
//
// The archive is written aside in the same folder and put in place by
// finish(): an existing file at `path` is replaced only then, and a writer
// that is aborted, destroyed unfinished or fails leaves nothing behind.
// Every failure throws ZipArchiveError and discards what was written.
class ZipAesWriter
{
    Q_DECLARE_TR_FUNCTIONS(ZipAesWriter)

public:
    // `entryName` is the stored name as it is, in single-byte form.
    ZipAesWriter(const QString &path, const QByteArray &entryName, const QByteArray &password);
    ~ZipAesWriter();
    ZipAesWriter(const ZipAesWriter &) = delete;
    ZipAesWriter &operator=(const ZipAesWriter &) = delete;

    void write(const char *data, qsizetype size);
    void write(const QByteArray &bytes);
    void finish();
    void abort();

private:
    void compress(int flush);
    void emitCompressed();
    void writeBytes(const QByteArray &bytes);
    void writeBytes(const char *data, qsizetype size);
    void seek(qint64 pos);
    void requireOpen() const;
    void discard();
    [[noreturn]] void failFile(const QString &text);

    QString m_path;
    QByteArray m_entryName;
    QSaveFile m_file;
    std::unique_ptr<WinZipAesEncryptor> m_encryptor;
    z_stream m_deflate{};
    bool m_deflateReady = false;
    std::vector<unsigned char> m_buffer;
    quint16 m_dosTime = 0;
    quint16 m_dosDate = 0;
    uLong m_crc = crc32(0, nullptr, 0);
    quint64 m_plainSize = 0;
    quint64 m_cipherSize = 0;
    bool m_open = false;
};
