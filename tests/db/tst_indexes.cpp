#include "app/services/WorkContext.h"
#include "books/SectionRegistry.h"
#include "db/Connection.h"
#include "db/IndexStatistics.h"
#include "db/TFDM.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Segments of every index of `table`, each as "A,B,C".
QStringList indexKeysOf(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery q = TestSql::run(db, uR"(
        select trim(i.RDB$INDEX_NAME), trim(s.RDB$FIELD_NAME)
          from RDB$INDICES i
          join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME
         where i.RDB$RELATION_NAME = ?
         order by i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION)"_s, {table});
    QMap<QString, QStringList> segments;
    while (q.next())
        segments[q.value(0).toString()] << q.value(1).toString();
    QStringList keys;
    for (const QStringList &s : std::as_const(segments))
        keys << s.join(u',');
    return keys;
}

} // namespace

// The indexes the book lists and the sections are read by, and the plans the
// engine makes for the program's own statements on the demo okrug (whose
// index statistics the demo computed).
class TestIndexes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sectionsHaveALinkAndIdIndex_data();
    void sectionsHaveALinkAndIdIndex();
    void listsHaveAnIndexInTheirOrder_data();
    void listsHaveAnIndexInTheirOrder();
    void listsAndSectionsWalkAnIndexInsteadOfSorting();
    void flkChecksStartFromTheirIndexes_data();
    void flkChecksStartFromTheirIndexes();

private:
    std::unique_ptr<TestDatabase> m_tdb;
};

void TestIndexes::init()
{
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
}

void TestIndexes::cleanup()
{
    m_tdb.reset();
}

void TestIndexes::sectionsHaveALinkAndIdIndex_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    for (const SectionInfo &s : SectionRegistry::all())
        QTest::newRow(qPrintable(s.table)) << s.table << s.linkColumn + u",ID"_s;
}

void TestIndexes::sectionsHaveALinkAndIdIndex()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    QVERIFY2(indexKeysOf(m_tdb->db(), table).contains(key), qPrintable(indexKeysOf(m_tdb->db(), table).join(u' ')));
}

void TestIndexes::listsHaveAnIndexInTheirOrder_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::newRow("households by address") << u"KPU_CATAL"_s << u"KATO_ID,STREET,HOUSE,FLAT,LS"_s;
    QTest::newRow("households by account number") << u"KPU_CATAL"_s << u"KATO_ID,LS,STREET,HOUSE,FLAT"_s;
    QTest::newRow("farms by head") << u"KFH_CATAL"_s << u"KATO_ID,FIO"_s;
}

void TestIndexes::listsHaveAnIndexInTheirOrder()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    QVERIFY2(indexKeysOf(m_tdb->db(), table).contains(key), qPrintable(indexKeysOf(m_tdb->db(), table).join(u' ')));
}

void TestIndexes::flkChecksStartFromTheirIndexes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("member birth date") << u"KPU_SRN"_s << u"DATE_R"_s << true;
    QTest::newRow("member livelihood") << u"KPU_SRN"_s << u"SID_ID"_s << true;
    QTest::newRow("member sex") << u"KPU_SRN"_s << u"POL_SPP_ID"_s << true;
    QTest::newRow("temporary resident") << u"KPU_SRN"_s << u"IS_TEMP"_s << true;
    QTest::newRow("card flat") << u"KPU_CATAL"_s << u"FLAT"_s << true;
    QTest::newRow("card RKA code") << u"KPU_CATAL"_s << u"AR"_s << true;
    // with these the checks for a missing head run for minutes
    QTest::newRow("no index: relation to the head") << u"KPU_SRN"_s << u"SROGD_ID"_s << false;
    QTest::newRow("no index: date of death") << u"KPU_SRN"_s << u"DATE_SM"_s << false;
    QTest::newRow("no index: date out") << u"KPU_SRN"_s << u"DATE_OUT"_s << false;
}

void TestIndexes::flkChecksStartFromTheirIndexes()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(bool, indexed);
    const QStringList keys = indexKeysOf(m_tdb->db(), table);
    QVERIFY2(keys.contains(key) == indexed, qPrintable(keys.join(u' ')));
}

// "ORDER index" is the engine walking the index in the statement's order; a
// SORT would copy every row of the settlement into its sort files first.
void TestIndexes::listsAndSectionsWalkAnIndexInsteadOfSorting()
{
    WorkContext context;
    const TFDM fdm(context);
    QList<std::pair<QString, QString>> expected = {
        {TFDM::householdListSql(0), u"PLAN (KPU_CATAL ORDER IX_KPU_CATAL_ADDRESS)"_s},
        {TFDM::householdListSql(1), u"PLAN (KPU_CATAL ORDER IX_KPU_CATAL_KATO_LS)"_s},
        {fdm.TKFHCatal.selectSql(), u"PLAN (KFH_CATAL ORDER IX_KFH_CATAL_KATO_FIO)"_s},
    };
    for (const SectionInfo &s : SectionRegistry::all()) {
        const QString index = u"IX_"_s + s.table + u"_CATAL"_s;
        QString plan = u"PLAN (%1 ORDER %2)"_s.arg(s.table, index);
        if (s.table == u"KPU_RZHF"_s) // its select has no order
            plan = u"PLAN (KPU_RZHF INDEX (IX_KPU_RZHF_CATAL))"_s;
        else if (s.table == u"POSTR_ZHIV"_s) // "select distinct" sorts the card's few rows
            plan = u"PLAN SORT (POSTR_ZHIV INDEX (IX_POSTR_ZHIV_CATAL))"_s;
        expected.append({s.selectSql, plan});
    }

    // The fifty demo households have a temporary resident and a trade
    // premises or two between them, and on a table of two rows walking the
    // primary key costs nothing; an okrug has thousands. So these get a row
    // per card, and the statistics are taken again as after every bulk load.
    for (const QString &table : {u"KPU_SRN2"_s, u"KPU_VTT"_s})
        TestSql::run(m_tdb->db(), u"insert into %1 (ID_KPU_CATAL) select ID from KPU_CATAL"_s.arg(table));
    IndexStatistics::recompute(m_tdb->db());
    // isql-fb opens the file itself: this process lets it go first.
    m_tdb->close();
    const QString isql = QStandardPaths::findExecutable(u"isql-fb"_s);
    QVERIFY2(!isql.isEmpty(), "isql-fb (firebird3.0-utils) is needed");
    QFile script(m_tdb->exeDir() + u"plans.sql"_s);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("set planonly;\n");
    static const QRegularExpression parameter(u":[A-Za-z_]+"_s);
    for (const auto &[sql, plan] : expected)
        script.write(QString(sql).replace(parameter, u"1"_s).toUtf8() + ";\n");
    script.close();

    QProcess p;
    p.start(isql, {u"-q"_s, u"-b"_s, u"-ch"_s, u"UTF8"_s, u"-user"_s, QString::fromLatin1(Connection::UserName),
                   u"-password"_s, QString::fromLatin1(Connection::Password), u"-i"_s, script.fileName(),
                   m_tdb->path()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QStringList plans;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(u"PLAN"_s))
            plans << line.trimmed();
    }
    QCOMPARE(plans.size(), expected.size());
    for (qsizetype i = 0; i < plans.size(); ++i)
        QCOMPARE(u"%1\n  %2"_s.arg(expected[i].first.simplified(), plans[i]),
                 u"%1\n  %2"_s.arg(expected[i].first.simplified(), expected[i].second));
}

QTEST_GUILESS_MAIN(TestIndexes)
#include "tst_indexes.moc"
