// The book export's XML document, line by line, from crafted slices.

#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include "db/ClientCursor.h"
#include "exchange/ExportDocument.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int Period = 5; // July 2014

// Collects the whole document in memory: the first callback appends every chunk
// ExportDocument::write emits, and the second records each section index it reports, or drops them
// when sections is null. The ClientSnapshot over db is taken before writing and lives until write
// returns.
QByteArray documentOf(const QSqlDatabase &db, const ExportHeader &header, QList<int> *sections = nullptr)
{
    QByteArray bytes;
    ClientSnapshot snapshot(db);
    ExportDocument::write(
        snapshot, header, [&bytes](const char *data, qsizetype size) { bytes.append(data, size); },
        [sections](int i) {
            if (sections)
                *sections << i;
        });
    return bytes;
}

// Header values are chosen to show escaping and encoding. The path and akim hold '&', the okrug
// name holds '<' and '>', and all hold non-ASCII letters. headerAndEmptySections expects them back
// as UTF-8 with entities. Tests pass no argument, so Period is used.
ExportHeader headerOf(int period = Period)
{
    ExportHeader h;
    h.periodId = period;
    h.version = 3;
    h.periodDate = QDate(2014, 7, 1);
    h.archivePath = u"/home/clerk/Книги & отчёты/book.qzd2"_s;
    h.okrugName = u"Ақсу <сельский> округ"_s;
    h.okrugKatoPrefix = u"195230"_s;
    h.akim = u"Сейтқали А. & Б."_s;
    h.exportDate = QDate(2026, 12, 12);
    return h;
}

// The lines between "<NAME>" and "</NAME>" inclusive.
QByteArrayList sectionLines(const QByteArray &document, const QByteArray &name)
{
    // Splitting on LF leaves each line's CR at its end. headerAndEmptySections proves every LF has
    // a CR before it, so chopping one byte is right. The empty piece after the last LF stays empty
    // when chopped.
    const QByteArrayList lines = document.split('\n');
    QByteArrayList out;
    bool inside = false;
    for (QByteArray line : lines) {
        line.chop(1); // the CR
        // The start tag is matched before the line is kept and the end tag after it, so both tag
        // lines are in the result. The loop stops at the first end tag, and a section that never
        // appears gives an empty list.
        if (line == '<' + name + '>')
            inside = true;
        if (inside)
            out << line;
        if (line == "</" + name + '>')
            break;
    }
    return out;
}

// Expected lines of one row: a ROW line, then one line per column in the given order with the
// value as given (already escaped), then the closing ROW line.
QByteArrayList rowLines(const QList<std::pair<const char *, QByteArray>> &columns)
{
    QByteArrayList out{"<ROW>"};
    for (const auto &[name, value] : columns)
        out << '<' + QByteArray(name) + '>' + value + "</" + QByteArray(name) + '>';
    out << "</ROW>";
    return out;
}

} // namespace

class TestExportDocument : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->isOpen(), qPrintable(m_db->errorString()));
        const QSqlDatabase db = m_db->db();
        // The one classifier entry. Cards below join to it through KATO_ID 70001, and its KATO and
        // NAME come back as the KATO and KATONAME columns.
        TestSql::run(db, u"insert into KNIGA_KATO (ID, KATO, NAME) values (70001, '195230100', 'Ақсу')"_s);
    }

    void cleanup() { m_db.reset(); }

    void headerAndEmptySections()
    {
        QList<int> sections;
        const QByteArray doc = documentOf(m_db->db(), headerOf(), &sections);
        // No UTF-8 byte order mark comes before the XML declaration.
        QVERIFY(!doc.startsWith("\xEF\xBB\xBF"));
        QVERIFY(doc.endsWith("</BODY></ROOT>\r\n"));
        QCOMPARE(doc.count('\n'), doc.count("\r\n")); // CR LF after every line, nothing else
        // Dates are written day-month-year with dashes, and FILEVERSION is a fixed value not taken
        // from the header. Each of the 19 body sections appears as an empty open and close pair,
        // in this fixed order, when the database holds no slice rows.
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>\r\n"
            "<HEADER>\r\n"
            "<PERIOD> <ID>5</ID> <VERSION>3</VERSION> <NAME>01-07-2014</NAME></PERIOD>\r\n"
            + u"<FILENAME>/home/clerk/Книги &amp; отчёты/book.qzd2</FILENAME>\r\n"_s.toUtf8()
            + "<FILEVERSION>3.21</FILEVERSION>\r\n"
            + u"<KATO_SO_NAME>Ақсу &lt;сельский&gt; округ</KATO_SO_NAME>\r\n"_s.toUtf8()
            + "<KATO_SO>195230</KATO_SO>\r\n"
            + u"<SO_AKIM>Сейтқали А. &amp; Б.</SO_AKIM>\r\n"_s.toUtf8()
            + "<DATE_EXPORT>12-12-2026</DATE_EXPORT>\r\n"
              "</HEADER>\r\n"
              "<BODY>\r\n"
              "<CATAL_KFH>\r\n</CATAL_KFH>\r\n<SOSTAV>\r\n</SOSTAV>\r\n<MONEY>\r\n</MONEY>\r\n"
              "<POSTR_TEH>\r\n</POSTR_TEH>\r\n<POSTR_OIL>\r\n</POSTR_OIL>\r\n<CATAL>\r\n</CATAL>\r\n"
              "<SRN>\r\n</SRN>\r\n<SRN2>\r\n</SRN2>\r\n<RZHF>\r\n</RZHF>\r\n<DOPOL>\r\n</DOPOL>\r\n"
              "<VTT>\r\n</VTT>\r\n<ZAKUP>\r\n</ZAKUP>\r\n<OBOR>\r\n</OBOR>\r\n"
              "<POSTR_RAST>\r\n</POSTR_RAST>\r\n<POSTR_ZHIV>\r\n</POSTR_ZHIV>\r\n"
              "<TEHNIKA>\r\n</TEHNIKA>\r\n<TEPLITSY>\r\n</TEPLITSY>\r\n<ZEM>\r\n</ZEM>\r\n"
              "<ZHIV>\r\n</ZHIV>\r\n"
              "</BODY></ROOT>\r\n";
        QCOMPARE(doc, expected);
        // The section callback fires once per section, with indices from 0 up to 18.
        QCOMPARE(sections.size(), ExportDocument::SectionCount);
        QCOMPARE(sections.first(), 0);
        QCOMPARE(sections.last(), 18);
    }

    // Only card 11 may appear: 12 is deleted, 13's KATO_ID has no classifier entry so the join
    // drops it, and 14 belongs to period 4. Its row lists the archive columns in table order, with
    // NULLs as empty elements and the street escaped. A midnight timestamp is written as the date
    // alone, and the joined KATO and KATONAME come last.
    void householdCardsAndMembers()
    {
        const QSqlDatabase db = m_db->db();
        // A live card, a card marked deleted, a card whose settlement left
        // the classifier, and a card of another period's slice.
        const QString insert = u"insert into AR_KPU_CATAL (ID, LS, STREET, HOUSE, FLAT, PHONE, KATO_ID, IS_DELETED,"
                               " DATE_ACTUAL, EXPORT_ID) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
        TestSql::run(db, insert, {11, u"0001"_s, u"Абая & <Сейфуллина>"_s, u"5"_s, QVariant(), QVariant(), 70001,
                                  0, QDateTime(QDate(2014, 6, 30), QTime(0, 0)), Period});
        TestSql::run(db, insert, {12, u"0002"_s, u"Ленина"_s, u"7"_s, u"2"_s, u"87011234567"_s, 70001, 1,
                                  QDateTime(QDate(2014, 6, 30), QTime(14, 5, 9)), Period});
        TestSql::run(db, insert, {13, u"0003"_s, u"Жібек жолы"_s, u"1"_s, QVariant(), QVariant(), 99999, QVariant(),
                                  QVariant(), Period});
        TestSql::run(db, insert, {14, u"0004"_s, u"Өзге"_s, u"2"_s, QVariant(), QVariant(), 70001, 0,
                                  QDateTime(QDate(2014, 6, 30), QTime(9, 0)), Period - 1});
        TestSql::run(db, u"insert into AR_KPU_SRN (ID, ID_KPU_CATAL, POR_NOM, FAM, EXPORT_ID) values (?, ?, ?, ?, ?)"_s,
                     {21, 12, 1, u"Иванов"_s, Period});

        const QByteArray doc = documentOf(db, headerOf());
        QByteArrayList expected{"<CATAL>"};
        expected << rowLines({{"ID", "11"}, {"LS", "0001"}, {"LSKN", ""}, {"AR", ""}, {"AP", ""},
                              {"STREET", u"Абая &amp; &lt;Сейфуллина&gt;"_s.toUtf8()}, {"HOUSE", "5"}, {"FLAT", ""},
                              {"IKD", ""}, {"PHONE", ""}, {"EMAIL", ""}, {"KATO_ID", "70001"}, {"IS_DELETED", "0"},
                              {"DATE_DELETED", ""}, {"DATE_ACTUAL", "30-06-2014"}, {"EXPORT_ID", "5"},
                              {"KATO", "195230100"}, {"KATONAME", u"Ақсу"_s.toUtf8()}});
        expected << "</CATAL>";
        QCOMPARE(sectionLines(doc, "CATAL"), expected);

        // The deleted card's member stays in its section.
        const QByteArrayList members = sectionLines(doc, "SRN");
        QVERIFY(members.contains("<ID_KPU_CATAL>12</ID_KPU_CATAL>"));
        QVERIFY(members.contains(u"<FAM>Иванов</FAM>"_s.toUtf8()));
        // Exactly one member row: this section keeps members whatever the state of their card.
        QCOMPARE(members.count("<ROW>"), 1);
    }

    // A timestamp with a time of day keeps it as hh:mm:ss after the date, unlike the midnight
    // value in householdCardsAndMembers.
    void timestampWithTimeOfDay()
    {
        const QSqlDatabase db = m_db->db();
        TestSql::run(db, u"insert into AR_KPU_CATAL (ID, LS, KATO_ID, DATE_ACTUAL, EXPORT_ID) values (?, ?, ?, ?, ?)"_s,
                     {15, u"0005"_s, 70001, QDateTime(QDate(2014, 3, 4), QTime(14, 5, 9)), Period});
        QVERIFY(sectionLines(documentOf(db, headerOf()), "CATAL").contains("<DATE_ACTUAL>04-03-2014 14:05:09</DATE_ACTUAL>"));
    }

    // Decimals lose trailing zeros, so 0.50 becomes 0.5 and 3.00 becomes 3, while the sign and
    // 12.05 stay. Integers print as they are, NULL GRIBOV_V is empty and zero is 0. The row holds
    // exactly these twelve columns.
    void decimalsAndFixedGreenhouseColumns()
    {
        const QSqlDatabase db = m_db->db();
        TestSql::run(db, u"insert into AR_TEPLITSY (ID, ID_CATAL, OVOSHEY, CVETOV, GRIBOV, PROCHEE, ACTUAL_DATE,"
                         " OVOSHEY_V, CVETOV_V, GRIBOV_V, PROCHEE_V, EXPORT_ID) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                     {31, 11, u"0.50"_s, u"3.00"_s, u"12.05"_s, u"-0.05"_s, QDate(2014, 7, 1), 2, -3, QVariant(), 0,
                      Period});
        QByteArrayList expected{"<TEPLITSY>"};
        expected << rowLines({{"ID", "31"}, {"ID_CATAL", "11"}, {"OVOSHEY", "0.5"}, {"CVETOV", "3"},
                              {"GRIBOV", "12.05"}, {"PROCHEE", "-0.05"}, {"ACTUAL_DATE", "01-07-2014"},
                              {"OVOSHEY_V", "2"}, {"CVETOV_V", "-3"}, {"GRIBOV_V", ""}, {"PROCHEE_V", "0"},
                              {"EXPORT_ID", "5"}});
        expected << "</TEPLITSY>";
        QCOMPARE(sectionLines(documentOf(db, headerOf()), "TEPLITSY"), expected);

        // Four places, large and small.
        TestSql::run(db, u"insert into AR_ZEM (ID, ID_CATAL, EXPORT_ID) values (41, 11, ?)"_s, {Period});
        // Looks up any AR_ZEM column with scale -4, four decimal places, in the Firebird system
        // tables, so the check does not depend on the column's name.
        const QString column = TestSql::scalar(db, u"select first 1 trim(f.RDB$FIELD_NAME) from RDB$RELATION_FIELDS f"
                                                   " join RDB$FIELDS t on t.RDB$FIELD_NAME = f.RDB$FIELD_SOURCE"
                                                   " where f.RDB$RELATION_NAME = 'AR_ZEM' and t.RDB$FIELD_SCALE = -4"_s)
                                   .toString();
        QVERIFY(!column.isEmpty());
        // A literal: the driver would bind the value through a double.
        TestSql::run(db, u"update AR_ZEM set %1 = 12345678901234.0004 where ID = 41"_s.arg(column));
        // The expected text keeps all 18 significant digits, more than a double holds exactly, so
        // a value formatted through a double would not match.
        const QByteArray line = '<' + column.toLatin1() + ">12345678901234.0004</" + column.toLatin1() + '>';
        QVERIFY(sectionLines(documentOf(db, headerOf()), "ZEM").contains(line));
    }

    void farmCardsLeaveDeletedOut()
    {
        const QSqlDatabase db = m_db->db();
        const QString insert =
            u"insert into AR_KFH_CATAL (ID, FIO, KATO_ID, IS_DELETED, EXPORT_ID) values (?, ?, ?, ?, ?)"_s;
        // Card 51 has NULL IS_DELETED and is kept, since coalesce(is_deleted, 0) treats it as 0.
        // Card 52 is deleted and left out.
        TestSql::run(db, insert, {51, u"Жақсыбеков"_s, 70001, QVariant(), Period});
        TestSql::run(db, insert, {52, u"Өшірілген"_s, 70001, 1, Period});
        const QByteArrayList farms = sectionLines(documentOf(db, headerOf()), "CATAL_KFH");
        QCOMPARE(farms.count("<ROW>"), 1);
        QVERIFY(farms.contains("<ID>51</ID>"));
        // The joined KATO and KATONAME are the last two columns. Counting back from the end come
        // the closing section tag, the closing ROW, KATONAME, then KATO.
        QCOMPARE(farms.at(farms.size() - 4), "<KATO>195230100</KATO>");
        QCOMPARE(farms.at(farms.size() - 3), u"<KATONAME>Ақсу</KATONAME>"_s.toUtf8());
    }

    void proposedFileName()
    {
        // The name is the period date as dd-MM-yyyy, then v and the version, then .qzd2.
        QCOMPARE(ExportDocument::proposedFileName(QDate(2012, 7, 1), 3), u"01-07-2012v3.qzd2"_s);
        // Section 0 joins the classifier and drops deleted cards, while section 1 selects its
        // archive table as is. In both, the period number is written into the text, not bound.
        QCOMPARE(ExportDocument::sectionSql(ExportDocument::section(0), 7),
                 u"select e.*, k.kato, k.name katoname from ar_kfh_CATAL e, kniga_kato k where e.kato_id = k.id"
                 " and coalesce(is_deleted, 0) = 0 and export_id = 7"_s);
        QCOMPARE(ExportDocument::sectionSql(ExportDocument::section(1), 7),
                 u"select e.* from ar_kfh_sostav e where export_id = 7"_s);
    }

private:
    // A fresh database per test, made in init and destroyed in cleanup.
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_GUILESS_MAIN(TestExportDocument)
#include "tst_exportdocument.moc"
