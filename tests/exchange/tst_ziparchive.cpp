/*
 * Checks ZipAesWriter, which writes one password-protected entry as an AES-256, Deflate-compressed
 * Zip64 archive. Archives are written through writeArchive and read back three ways: with the 7z
 * command line, with libzip through readWithLibzip, and field by field with Fields against the ZIP
 * layout. entryCases feeds the same content, piece sizes and passwords to the reader test and the
 * byte-level test. Further tests cover a wrong password, 7z's listing of the entry's traits,
 * replacing an existing file, abandoning or aborting an unfinished writer, refusals in the
 * constructor and calls after finish; init gives each test a fresh temporary folder.
 */
#include "exchange/ZipAesWriter.h"
#include "support/TestProcess.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>
#include <zlib.h>

namespace {

// The export's own password: quotes and brackets that a shell would mangle.
const QByteArray exportPassword = "Tzwuyp]d5938Nvx'orle";
const QByteArray entryName = "01-07-2012v3.qzd2";

// Runs the 7z command with the given arguments; its exit code and output come back in the
// ProcessResult.
ProcessResult sevenZip(const QStringList &arguments)
{
    return runProcess(QStringLiteral("7z"), arguments);
}

// What libzip saw; when zip_open fails, entries stays -1, everything else stays empty and
// openError holds the reason.
struct LibzipEntry
{
    int openError = 0;
    int readError = 0;
    qint64 entries = -1;
    QByteArray name;
    quint16 encryption = 0;
    quint16 compression = 0;
    quint64 size = 0;
    QByteArray content;
};

LibzipEntry readWithLibzip(const QString &path, const QByteArray &password)
{
    LibzipEntry e;
    // ZIP_CHECKCONS makes libzip also check the archive's records against each other, so a layout
    // slip fails here with openError set.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &e.openError);
    if (!za)
        return e;
    e.entries = zip_get_num_entries(za, 0);
    zip_stat_t st;
    zip_stat_init(&st);
    // ZIP_FL_ENC_RAW returns the name's bytes unconverted, for comparison with entryName.
    if (zip_stat_index(za, 0, ZIP_FL_ENC_RAW, &st) == 0) {
        e.name = st.name;
        e.encryption = st.encryption_method;
        e.compression = st.comp_method;
        e.size = st.size;
    }
    // Opens entry 0 with the password; if that fails, the archive's error is the reason, which
    // covers a wrong password caught at open.
    if (zip_file_t *f = zip_fopen_index_encrypted(za, 0, 0, password.constData())) {
        char buffer[65536];
        zip_int64_t n;
        // Reads in 64 KiB chunks until zip_fread returns 0 at the end, or a negative value on
        // error.
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
            e.content.append(buffer, qsizetype(n));
        if (n < 0)
            e.readError = zip_error_code_zip(zip_file_get_error(f));
        zip_fclose(f);
    } else {
        e.readError = zip_error_code_zip(zip_get_error(za));
    }
    // zip_discard closes the archive without writing anything back.
    zip_discard(za);
    return e;
}

// Text like the export's document, with a stretch of noise so that the
// ciphertext, too, runs to megabytes.
QByteArray largeEntry()
{
    // 60000 short rows with non-ASCII text compress well; the seeded generator makes the 1500001
    // noise bytes the same on every run, and noise barely compresses, so the ciphertext stays
    // large; the first 1000 bytes of the rows are repeated at the end.
    QByteArray bytes;
    for (int i = 0; i < 60000; ++i)
        bytes += "<ROW>\r\n<ID>" + QByteArray::number(i) + "</ID>\r\n<FIO>Иванов Иван " + QByteArray::number(i * 7919)
               + "</FIO>\r\n</ROW>\r\n";
    QRandomGenerator random(16);
    QByteArray noise(1500001, Qt::Uninitialized);
    for (char &c : noise)
        c = char(random.bounded(256));
    return bytes + noise + bytes.left(1000);
}

// Piece sizes that never line up with the 16-byte cipher blocks.
QList<qsizetype> oddPieces()
{
    return {1, 7, 15, 17, 4093, 65537, 262145, 999983};
}

QString writeArchive(const QString &path, const QByteArray &content, const QList<qsizetype> &pieces,
                     const QByteArray &password)
{
    ZipAesWriter writer(path, entryName, password);
    qsizetype pos = 0;
    for (int i = 0; pos < content.size(); ++i) {
        // Piece sizes are used in turn and wrap around, and the last piece is cut to what remains;
        // with oddPieces the writes go 1, 7, 15, 17 and so on. No pieces means one write of the
        // whole content, and empty content means no write at all before finish.
        const qsizetype n = pieces.isEmpty() ? content.size() : std::min(pieces[i % pieces.size()], content.size() - pos);
        writer.write(content.constData() + pos, n);
        pos += n;
    }
    writer.finish();
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An unreadable file gives an empty array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads little-endian fields one after another.
class Fields
{
public:
    Fields(const QByteArray &bytes, qint64 pos)
        : m_bytes(bytes)
        , m_pos(pos)
    {
    }
    // Assembles n bytes with the first as least significant, e.g. 50 4B 03 04 gives 0x04034B50;
    // bytes past the end count as zero, but the position still moves on by n.
    quint64 take(int n)
    {
        quint64 v = 0;
        for (int i = 0; i < n && m_pos + i < m_bytes.size(); ++i)
            v |= quint64(quint8(m_bytes[m_pos + i])) << (8 * i);
        m_pos += n;
        return v;
    }
    quint16 u16() { return quint16(take(2)); }
    quint32 u32() { return quint32(take(4)); }
    quint64 u64() { return take(8); }
    // mid returns fewer bytes near the end; the position advances by n regardless.
    QByteArray bytes(qint64 n)
    {
        const QByteArray b = m_bytes.mid(m_pos, n);
        m_pos += n;
        return b;
    }
    qint64 pos() const { return m_pos; }

private:
    // Only a reference is kept: the array must outlive the reader.
    const QByteArray &m_bytes;
    qint64 m_pos;
};

// Reads the AES extra field: header 0x9901, 7 data bytes, vendor version 2, vendor ID "AE",
// strength 3, then the real compression method, since the header's method field holds 99.
void checkAesExtra(Fields &f)
{
    QCOMPARE(f.u16(), quint16(0x9901));
    QCOMPARE(f.u16(), quint16(7));
    QCOMPARE(f.u16(), quint16(2)); // AE-2
    QCOMPARE(f.bytes(2), QByteArray("AE"));
    QCOMPARE(f.take(1), quint64(3)); // AES-256
    QCOMPARE(f.u16(), quint16(8));   // Deflate
}

// DOS dates pack years since 1980 in bits 9–15, month in 5–8 and day in 0–4; times pack hours in
// 11–15, minutes in 5–10 and halved seconds in 0–4, e.g. time 0x0843 is 1<<11 | 2<<5 | 3, giving
// 01:02:06.
QDateTime fromDos(quint16 time, quint16 date)
{
    return QDateTime(QDate(1980 + (date >> 9), (date >> 5) & 0xF, date & 0x1F),
                     QTime(time >> 11, (time >> 5) & 0x3F, (time & 0x1F) * 2));
}

} // namespace

class TestZipArchive : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readersExtractTheEntry_data();
    void readersExtractTheEntry();
    void recordsByteByByte_data();
    void recordsByteByByte();
    void wrongPasswordIsRefused();
    void sevenZipListsAesDeflateZip64();
    void replacesAnExistingFile();
    void unfinishedWriterLeavesNothing_data();
    void unfinishedWriterLeavesNothing();
    void refusedAtCreation_data();
    void refusedAtCreation();
    void useAfterFinishIsRefused();

private:
    void entryCases();
    QString archivePath() const { return m_dir->filePath(QStringLiteral("out.qzd2")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestZipArchive::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Shared by readersExtractTheEntry and recordsByteByByte so both see the same cases: content,
// piece sizes for writeArchive (empty meaning one write) and the password.
void TestZipArchive::entryCases()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<qsizetype>>("pieces");
    QTest::addColumn<QByteArray>("password");

    // No bytes at all: writeArchive makes no write call before finish.
    QTest::newRow("empty entry") << QByteArray() << QList<qsizetype>() << exportPassword;
    QTest::newRow("short document in one piece")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>\r\n<HEADER>\r\n") << QList<qsizetype>()
        << exportPassword;
    QTest::newRow("19 bytes, CRC held back") << QByteArray("<ROOT>\r\n</ROOT>\r\n!") << QList<qsizetype>{5}
                                             << exportPassword;
    QTest::newRow("20 bytes, CRC stored") << QByteArray("<ROOT>\r\n</ROOT>\r\n!!") << QList<qsizetype>{5}
                                          << exportPassword;
    // Megabytes written in sizes that never fall on cipher block edges.
    QTest::newRow("megabytes in odd pieces") << largeEntry() << oddPieces() << exportPassword;
    QTest::newRow("any other password") << QByteArray("Ауыл шаруашылығы") << QList<qsizetype>{3}
                                        << QByteArray("another secret");
}

void TestZipArchive::readersExtractTheEntry_data()
{
    entryCases();
}

void TestZipArchive::readersExtractTheEntry()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<qsizetype>, pieces);
    QFETCH(QByteArray, password);
    const QString path = writeArchive(archivePath(), content, pieces, password);
    // 7z takes the password joined to -p with no space between.
    const QString passwordArgument = QStringLiteral("-p") + QString::fromLatin1(password);

    // t tests the archive; success prints "Everything is Ok".
    const ProcessResult tested = sevenZip({QStringLiteral("t"), passwordArgument, path});
    QVERIFY2(tested.exitCode == 0, tested.out + tested.err);
    QVERIFY(tested.out.contains("Everything is Ok"));

    // x with -so writes the extracted entry to standard output, which must equal content byte for
    // byte.
    const ProcessResult extracted = sevenZip({QStringLiteral("x"), QStringLiteral("-so"), passwordArgument, path});
    QCOMPARE(extracted.exitCode, 0);
    QCOMPARE(extracted.out.size(), content.size());
    QVERIFY(extracted.out == content);

    const LibzipEntry lz = readWithLibzip(path, password);
    QCOMPARE(lz.openError, 0);
    QCOMPARE(lz.entries, qint64(1));
    QCOMPARE(lz.name, entryName);
    // libzip must report AES-256 and Deflate for the entry, the plain content's size, and no read
    // error.
    QCOMPARE(lz.encryption, quint16(ZIP_EM_AES_256));
    QCOMPARE(lz.compression, quint16(ZIP_CM_DEFLATE));
    QCOMPARE(lz.size, quint64(content.size()));
    QCOMPARE(lz.readError, 0);
    QVERIFY(lz.content == content);
}

void TestZipArchive::recordsByteByByte_data()
{
    entryCases();
}

void TestZipArchive::recordsByteByByte()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<qsizetype>, pieces);
    QFETCH(QByteArray, password);
    // DOS time moves in two-second steps, so the window is widened by two seconds either side.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const QByteArray zip = readFile(writeArchive(archivePath(), content, pieces, password));
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);
    const quint64 nameSize = quint64(entryName.size());
    // AE-2 without the CRC of a tiny entry; with it from 20 bytes on, as libzip needs.
    const quint32 crc = content.size() >= 20
                            ? quint32(crc32_z(0, reinterpret_cast<const Bytef *>(content.constData()), content.size()))
                            : 0;

    // Local file header, its sizes written back into the Zip64 extra.
    Fields local(zip, 0);
    // Local file header signature.
    QCOMPARE(local.u32(), quint32(0x04034b50));
    // Version needed 51, i.e. 5.1, the level for AES encryption.
    QCOMPARE(local.u16(), quint16(51));
    QCOMPARE(local.u16(), quint16(0x0003)); // encrypted, Deflate maximum; no data descriptor, no UTF-8 flag
    // Method 99 marks AES; the real method sits in the AES extra.
    QCOMPARE(local.u16(), quint16(99));
    const quint16 time = local.u16();
    const quint16 date = local.u16();
    const QDateTime stamp = fromDos(time, date);
    QVERIFY2(stamp >= before && stamp <= after, qPrintable(stamp.toString(Qt::ISODate)));
    QCOMPARE(local.u32(), crc);
    // Both 32-bit sizes are 0xFFFFFFFF, telling readers to take them from the Zip64 extra.
    QCOMPARE(local.u32(), quint32(0xFFFFFFFF));
    QCOMPARE(local.u32(), quint32(0xFFFFFFFF));
    QCOMPARE(local.u16(), quint16(nameSize));
    // Extra fields: 20 bytes of Zip64 (4 header bytes plus two 8-byte sizes) and 11 of AES (4
    // header bytes plus 7 data bytes).
    QCOMPARE(local.u16(), quint16(20 + 11));
    QCOMPARE(local.bytes(qint64(nameSize)), entryName);
    // Zip64 extra, ID 1, holding the plain size and then the compressed size.
    QCOMPARE(local.u16(), quint16(0x0001));
    QCOMPARE(local.u16(), quint16(16));
    const quint64 localPlain = local.u64();
    const quint64 localCompressed = local.u64();
    checkAesExtra(local);
    // Entry data starts right after the extras.
    const quint64 dataStart = quint64(local.pos());

    // The end records, found from the end of the file.
    QVERIFY(zip.size() > 22 + 20 + 56);
    Fields end(zip, zip.size() - 22);
    QCOMPARE(end.u32(), quint32(0x06054b50));
    // Disk numbers 0, then one entry on this disk and one in all; these small values fit and are
    // stored directly.
    QCOMPARE(end.u16(), quint16(0));
    QCOMPARE(end.u16(), quint16(0));
    QCOMPARE(end.u16(), quint16(1));
    QCOMPARE(end.u16(), quint16(1));
    const quint32 centralSize = end.u32();
    const quint32 centralOffset = end.u32();
    QCOMPARE(end.u16(), quint16(0)); // no comment
    // One central record: 46 fixed bytes, the name, a 28-byte Zip64 extra and the 11-byte AES
    // extra.
    QCOMPARE(centralSize, quint32(46 + nameSize + 28 + 11));
    // From the central directory on: the central record, the Zip64 end record, the locator and the
    // end record, with nothing after.
    QCOMPARE(quint64(centralOffset) + centralSize + 56 + 20 + 22, quint64(zip.size()));

    // Locator: disk 0 holds the Zip64 end record, which sits right after the central directory,
    // and there is one disk in all.
    Fields locator(zip, zip.size() - 22 - 20);
    QCOMPARE(locator.u32(), quint32(0x07064b50));
    QCOMPARE(locator.u32(), quint32(0));
    QCOMPARE(locator.u64(), quint64(centralOffset) + centralSize);
    QCOMPARE(locator.u32(), quint32(1));

    Fields zip64End(zip, qint64(centralOffset) + centralSize);
    QCOMPARE(zip64End.u32(), quint32(0x06064b50));
    // 44 is the record's size minus its first 12 bytes, giving the 56 bytes above.
    QCOMPARE(zip64End.u64(), quint64(44));
    // Made by 6.3 on MS-DOS; needs 4.5, the Zip64 level.
    QCOMPARE(zip64End.u16(), quint16(63));
    QCOMPARE(zip64End.u16(), quint16(45));
    QCOMPARE(zip64End.u32(), quint32(0));
    QCOMPARE(zip64End.u32(), quint32(0));
    QCOMPARE(zip64End.u64(), quint64(1));
    QCOMPARE(zip64End.u64(), quint64(1));
    QCOMPARE(zip64End.u64(), quint64(centralSize));
    QCOMPARE(zip64End.u64(), quint64(centralOffset));

    // Entry data: salt, verifier, ciphertext, 10-byte code; it ends where the
    // central directory starts.
    const quint64 compressed = centralOffset - dataStart;
    QVERIFY(compressed >= 18 + 2 + 10); // the shortest Deflate stream has two bytes
    // With one entry and no data descriptor, the data runs from dataStart to the central
    // directory, so that span must match the compressed size written back into the local Zip64
    // extra.
    QCOMPARE(localPlain, quint64(content.size()));
    QCOMPARE(localCompressed, compressed);

    Fields central(zip, centralOffset);
    QCOMPARE(central.u32(), quint32(0x02014b50));
    QCOMPARE(central.u16(), quint16(63)); // 6.3, MS-DOS
    QCOMPARE(central.u16(), quint16(51));
    QCOMPARE(central.u16(), quint16(0x0003));
    QCOMPARE(central.u16(), quint16(99));
    // Time and date must repeat the local header's.
    QCOMPARE(central.u16(), time);
    QCOMPARE(central.u16(), date);
    QCOMPARE(central.u32(), crc);
    QCOMPARE(central.u32(), quint32(0xFFFFFFFF));
    QCOMPARE(central.u32(), quint32(0xFFFFFFFF));
    QCOMPARE(central.u16(), quint16(nameSize));
    QCOMPARE(central.u16(), quint16(28 + 11));
    QCOMPARE(central.u16(), quint16(0)); // comment
    QCOMPARE(central.u16(), quint16(0)); // disk
    QCOMPARE(central.u16(), quint16(0)); // internal attributes
    // External attributes 0x20, the DOS archive bit, which 7z lists as A.
    QCOMPARE(central.u32(), quint32(0x20));
    // Local header offset 0xFFFFFFFF defers to the Zip64 extra, whose third value is the real
    // offset 0.
    QCOMPARE(central.u32(), quint32(0xFFFFFFFF));
    QCOMPARE(central.bytes(qint64(nameSize)), entryName);
    QCOMPARE(central.u16(), quint16(0x0001));
    // 24 bytes: plain size, compressed size, local header offset.
    QCOMPARE(central.u16(), quint16(24));
    QCOMPARE(central.u64(), quint64(content.size()));
    QCOMPARE(central.u64(), compressed);
    QCOMPARE(central.u64(), quint64(0));
    checkAesExtra(central);
    // The extras end exactly at the declared directory size, leaving no stray bytes.
    QCOMPARE(central.pos(), qint64(centralOffset) + centralSize);
}

void TestZipArchive::wrongPasswordIsRefused()
{
    // One short entry written with exportPassword, then opened with a password differing only in
    // its last character.
    const QString path = writeArchive(archivePath(), "<ROOT></ROOT>", {}, exportPassword);

    const ProcessResult tested = sevenZip({QStringLiteral("t"), QStringLiteral("-pTzwuyp]d5938Nvx'orlf"), path});
    QVERIFY(tested.exitCode != 0);
    QVERIFY2((tested.out + tested.err).contains("Wrong password"), tested.out + tested.err);

    // libzip reports ZIP_ER_WRONGPASSWD, either at open or on reading, and hands back no content.
    const LibzipEntry lz = readWithLibzip(path, "Tzwuyp]d5938Nvx'orlf");
    QCOMPARE(lz.readError, int(ZIP_ER_WRONGPASSWD));
    QVERIFY(lz.content.isEmpty());
}

void TestZipArchive::sevenZipListsAesDeflateZip64()
{
    const QString path = writeArchive(archivePath(), "<ROOT></ROOT>", {}, exportPassword);

    ProcessResult listed = sevenZip({QStringLiteral("l"), QStringLiteral("-slt"), path});
    QCOMPARE(listed.exitCode, 0);
    // -slt prints one "Key = value" line per property; carriage returns are removed so the lines
    // compare the same on every platform.
    const QList<QByteArray> lines = listed.out.replace('\r', "").split('\n');
    QVERIFY2(lines.contains("Path = 01-07-2012v3.qzd2"), listed.out);
    // 13 is the length of <ROOT></ROOT>.
    QVERIFY(lines.contains("Size = 13"));
    QVERIFY(lines.contains("Attributes = A"));
    QVERIFY(lines.contains("Encrypted = +"));
    QVERIFY(lines.contains("Method = AES-256 Deflate:Maximum"));
    QVERIFY(lines.contains("Characteristics = Zip64 WzAES : Encrypt"));
    // FAT follows from the made-by byte 0 in the central record.
    QVERIFY(lines.contains("Host OS = FAT"));
    QVERIFY(lines.contains("Version = 51"));
    // The archive's own Zip64 end records.
    QVERIFY(lines.contains("64-bit = +"));
    // Two Characteristics lines: the entry's above and the archive's, which names Zip64 alone.
    QVERIFY(lines.contains("Characteristics = Zip64"));
}

void TestZipArchive::replacesAnExistingFile()
{
    // A large file of x bytes stands where the archive will go.
    QFile old(archivePath());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();

    writeArchive(archivePath(), "<ROOT></ROOT>", {}, exportPassword);

    QCOMPARE(readWithLibzip(archivePath(), exportPassword).content, QByteArray("<ROOT></ROOT>"));
    // Only the archive remains, hidden files included, so no side file is left behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.qzd2")});
}

void TestZipArchive::unfinishedWriterLeavesNothing_data()
{
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<QByteArray>("existing");

    QTest::newRow("destroyed, no file before") << false << QByteArray();
    QTest::newRow("aborted, no file before") << true << QByteArray();
    QTest::newRow("destroyed, earlier archive kept") << false << QByteArray("earlier archive");
    QTest::newRow("aborted, earlier archive kept") << true << QByteArray("earlier archive");
}

void TestZipArchive::unfinishedWriterLeavesNothing()
{
    QFETCH(bool, aborted);
    QFETCH(QByteArray, existing);
    // The QFile closes at the end of this block, so the earlier archive is on disk before the
    // listing.
    if (!existing.isEmpty()) {
        QFile old(archivePath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(existing);
    }
    // Listing taken before the writer exists, hidden files included, so any side file the writer
    // leaves would show.
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);

    {
        ZipAesWriter writer(archivePath(), entryName, exportPassword);
        writer.write(largeEntry());
        // abort must restore the folder at once, before the destructor runs; in the other rows the
        // destructor alone must do the same.
        if (aborted) {
            writer.abort();
            QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
        }
    }

    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    // An earlier archive keeps its exact bytes.
    if (!existing.isEmpty())
        QCOMPARE(readFile(archivePath()), existing);
}

void TestZipArchive::refusedAtCreation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("message");

    // %1 is filled with the full path below; the first case also carries the system's error text.
    QTest::newRow("folder missing") << QStringLiteral("missing/out.qzd2") << entryName
                                    << QStringLiteral("Не удалось создать архив %1: No such file or directory");
    QTest::newRow("no entry name") << QStringLiteral("out.qzd2") << QByteArray()
                                   << QStringLiteral("Недопустимое имя файла в архиве %1");
}

void TestZipArchive::refusedAtCreation()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, name);
    QFETCH(QString, message);
    const QString path = m_dir->filePath(file);
    // Only the constructor runs, and it must throw; reaching QFAIL means it did not.
    try {
        ZipAesWriter writer(path, name, exportPassword);
        QFAIL("no exception");
    } catch (const ZipArchiveError &e) {
        QCOMPARE(e.text(), message.arg(path));
    }
    // AllEntries also lists folders, so a refusal creates neither the missing folder nor any file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestZipArchive::useAfterFinishIsRefused()
{
    // Writes an empty entry, then makes calls past finish.
    ZipAesWriter writer(archivePath(), entryName, exportPassword);
    writer.finish();
    // A further write and a second finish both throw std::logic_error.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.write("x", 1));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, writer.finish());
    // abort after finish must leave the finished archive readable.
    writer.abort();
    QCOMPARE(readWithLibzip(archivePath(), exportPassword).readError, 0);
}

QTEST_GUILESS_MAIN(TestZipArchive)
#include "tst_ziparchive.moc"
