/*
 * Checks the TestDatabase helper. Each instance works on its own copy of the template named by
 * RUVO_TEMPLATE_DB, kept in a folder of its own. Destroying an instance removes that folder and
 * its connection. A connection name already in use is refused.
 */
#include "support/TestDatabase.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

} // namespace

class TestTestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void copyIsPrivate();
    void twoAtOnce();
};

void TestTestDatabase::copyIsPrivate()
{
    const QString templatePath = qEnvironmentVariable("RUVO_TEMPLATE_DB");
    // Comparing the template's hash before and after shows that writes through the helper reach
    // only the copy.
    const QByteArray before = fileHash(templatePath);
    QVERIFY(!before.isEmpty());

    QString exeDir;
    {
        TestDatabase tdb;
        QVERIFY2(tdb.isOpen(), qPrintable(tdb.errorString()));
        exeDir = tdb.exeDir();
        QVERIFY(exeDir.endsWith(u'/'));
        QCOMPARE(tdb.path(), exeDir + QStringLiteral("p1.fdb"));
        QVERIFY(QFileInfo(tdb.path()).canonicalFilePath() != QFileInfo(templatePath).canonicalFilePath());

        QSqlDatabase db = tdb.db();
        QVERIFY(db.transaction());
        {
            QSqlQuery q(db);
            QVERIFY2(q.exec(QStringLiteral("UPDATE VER SET BVERSION = 'changed'")),
                     qPrintable(q.lastError().text()));
        }
        QVERIFY(db.commit());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT BVERSION FROM VER")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("changed"));
    }
    // These checks run after the inner scope has ended, so they test the destructor: the folder is
    // gone and no connection named "test" is registered any more.
    QVERIFY(!QFileInfo::exists(exeDir));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("test")));
    QCOMPARE(fileHash(templatePath), before);
}

void TestTestDatabase::twoAtOnce()
{
    TestDatabase a(QStringLiteral("a"));
    TestDatabase b(QStringLiteral("b"));
    QVERIFY2(a.isOpen(), qPrintable(a.errorString()));
    QVERIFY2(b.isOpen(), qPrintable(b.errorString()));
    QVERIFY(a.exeDir() != b.exeDir());

    // A second helper under a name already taken reports it and leaves the first alone.
    {
        TestDatabase clash(QStringLiteral("a"));
        QVERIFY(!clash.isOpen());
        QCOMPARE(clash.errorString(), QStringLiteral("Connection \"a\" is already open."));
    }
    // The clash's destructor has already run at the end of its scope, yet the first helper's
    // connection named "a" is still open.
    QVERIFY(a.isOpen());
}

QTEST_GUILESS_MAIN(TestTestDatabase)
#include "tst_testdatabase.moc"
