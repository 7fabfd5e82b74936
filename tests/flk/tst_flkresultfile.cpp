/*
 * Checks how FlkResultFile turns the two FLK lists into file content and how write stores it. The
 * expected bytes show the layout: each mandatory line ends in CR LF, then one more CR LF, the
 * warning heading, a blank line, and each warning line ending in CR LF. Text that fits
 * windows-1251 is written in that encoding, and Kazakh letters give UTF-8 with a byte order mark.
 * write must put exactly the bytes of bytes() at the path, replacing what was there, and it throws
 * std::runtime_error when the file cannot be created.
 */
#include "flk/FlkLists.h"
#include "flk/FlkResultFile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The bytes of the saved FLK result.
class TestFlkResultFile : public QObject
{
    Q_OBJECT

private slots:
    void bytes_data();
    void bytes();
    void writeReplacesTheFile();
    void unwritableFileThrows();
};

void TestFlkResultFile::bytes_data()
{
    QTest::addColumn<QStringList>("mandatory");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QByteArray>("expected");

    QStringEncoder cp1251("windows-1251");
    // With both lists empty, the result is CR LF, the heading and two CR LFs, giving the three
    // lines in the row name.
    QTest::newRow("both lists empty: three lines")
        << QStringList() << QStringList() << (QByteArray("\r\n") + cp1251.encode(u"ПРЕДУПРЕЖДЕНИЕ:"_s) + "\r\n\r\n");
    // Only the line ends become CR LF, and a lone CR inside a warning line is written unchanged.
    QTest::newRow("findings in both, a CR inside a line")
        << QStringList{u"Заголовок (ID): 12; 57; "_s, QString()}
        << QStringList{u"возраст от 16 до 17 !: \r1) x"_s, QString()}
        << QByteArray(cp1251.encode(u"Заголовок (ID): 12; 57; \r\n\r\n\r\nПРЕДУПРЕЖДЕНИЕ:\r\n\r\nвозраст от 16 до 17 !: \r1) x"
                                    "\r\n\r\n"_s));
    QStringEncoder utf8(QStringConverter::Utf8);
    // One Kazakh letter in a mandatory line switches the whole output to UTF-8 after the EF BB BF
    // mark, the Russian warning heading included.
    QTest::newRow("Kazakh letters: UTF-8 with a BOM")
        << QStringList{u"Үй шаруашылығы (ID): 3; "_s, QString()} << QStringList()
        << (QByteArray("\xEF\xBB\xBF") + utf8.encode(u"Үй шаруашылығы (ID): 3; \r\n\r\n\r\nПРЕДУПРЕЖДЕНИЕ:\r\n\r\n"_s));
}

void TestFlkResultFile::bytes()
{
    QFETCH(QStringList, mandatory);
    QFETCH(QStringList, warnings);
    QFETCH(QByteArray, expected);
    QCOMPARE(FlkResultFile::bytes({mandatory, warnings}), expected);
}

void TestFlkResultFile::writeReplacesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"flk.txt"_s);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // 500 bytes is longer than the new content, so leftover bytes would show if write did not
    // truncate the file.
    old.write(QByteArray(500, 'x'));
    old.close();
    const FlkLists lists{{u"A; "_s, QString()}, {}};
    FlkResultFile::write(path, lists);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), FlkResultFile::bytes(lists));
}

void TestFlkResultFile::unwritableFileThrows()
{
    QTemporaryDir dir;
    // The directory "missing" is never created, so the file cannot be opened and write must throw.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, FlkResultFile::write(dir.filePath(u"missing/flk.txt"_s), {}));
}

QTEST_MAIN(TestFlkResultFile)
#include "tst_flkresultfile.moc"
