/*
 * Builds every dataset of the program on one session and keeps the named reference lists and
 * sections in hashes, so callers reach them by table or dataset name. The constructor gives each
 * dataset its select text and, for the editable ones, its insert, update, delete and reread
 * statements; sections get only their select text there. connectDatabase opens the connection,
 * lets SchemaAdditions create missing objects, then reads each section table's columns from the
 * Firebird catalogue to build and attach the section statements. Reads that open several datasets
 * run in one ReadScope, and runScript and execSql write inside an Operation that is committed only
 * after every statement succeeded.
 */
#include "db/TFDM.h"

#include "app/services/WorkContext.h"
#include "books/SectionRegistry.h"
#include "db/Connection.h"
#include "db/ReferenceLists.h"
#include "db/SchemaAdditions.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

TFDM::TFDM(WorkContext &context, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_session(QString::fromLatin1(Connection::Main))
    , TKPUCatal(m_session, u"TKPUCatal"_s, this)
    , TKFHCatal(m_session, u"TKFHCatal"_s, this)
    , TKnigaKato(m_session, u"TKnigaKato"_s, this)
    , TKnigaProperty(m_session, u"TKnigaProperty"_s, this)
    , TVer(m_session, u"TVer"_s, this)
    , WorkQuery(m_session, u"WorkQuery"_s, this)
    , ExportPeriods(m_session, u"ExportPeriods"_s, this)
{
    // Built from the SortOrder the context holds now; ChangeKato rebuilds it, so a later change of
    // SortOrder shows at the next settlement change.
    TKPUCatal.setSelectSql(householdListSql(context.SortOrder));
    // The four texts are insert, update, delete and the single-row reread; the insert returns the
    // new ID, and update and delete find the row by the old key bound as OLD_ID.
    TKPUCatal.setStatements(StatementSet{
        u"insert into KPU_CATAL (DATE_DELETED, FLAT, HOUSE, IKD, IS_DELETED, KATO_ID, LS, LSKN, PHONE, STREET, AR, AP, EMAIL)"
        " values (:DATE_DELETED, :FLAT, :HOUSE, :IKD, :IS_DELETED, :KATO_ID, :LS, :LSKN, :PHONE, :STREET, :AR, :AP, :EMAIL)"
        " returning ID"_s,
        u"update KPU_CATAL set DATE_DELETED = :DATE_DELETED, FLAT = :FLAT, HOUSE = :HOUSE, IKD = :IKD,"
        " IS_DELETED = :IS_DELETED, KATO_ID = :KATO_ID, LS = :LS, LSKN = :LSKN, PHONE = :PHONE, STREET = :STREET,"
        " AR = :AR, AP = :AP, EMAIL = :EMAIL where ID = :OLD_ID"_s,
        u"delete from KPU_CATAL where ID = :OLD_ID"_s,
        // DATE_ACTUAL too: a save that keeps the card's place in the list
        // shows the row as the refresh left it, with the database's new date.
        u"select ID, LS, STREET, HOUSE, FLAT, IKD, LSKN, KATO_ID, PHONE, IS_DELETED, DATE_DELETED, AR, AP, EMAIL,"
        " DATE_ACTUAL from KPU_CATAL where ID = :ID"_s});
    TKFHCatal.setSelectSql(u"select * from KFH_CATAL where kato_id=:KID order by kato_id,fio"_s);
    TKFHCatal.setStatements(StatementSet{
        u"insert into KFH_CATAL (ADDRESS_MAN, ADDRESS_PRIM, ADDRESS_SEC, BIN, DATE_DELETED, FIO, IIN, IS_DELETED,"
        " KATO_ID, N_LSKN, NAME, PRIM_OKED, RNN, SEC_OKED, SPR_SPP_ID, YEAR_FROM, PHONE)"
        " values (:ADDRESS_MAN, :ADDRESS_PRIM, :ADDRESS_SEC, :BIN, :DATE_DELETED, :FIO, :IIN, :IS_DELETED,"
        " :KATO_ID, :N_LSKN, :NAME, :PRIM_OKED, :RNN, :SEC_OKED, :SPR_SPP_ID, :YEAR_FROM, :PHONE) returning ID"_s,
        u"update KFH_CATAL set ADDRESS_MAN = :ADDRESS_MAN, ADDRESS_PRIM = :ADDRESS_PRIM, ADDRESS_SEC = :ADDRESS_SEC,"
        " BIN = :BIN, DATE_DELETED = :DATE_DELETED, FIO = :FIO, IIN = :IIN, IS_DELETED = :IS_DELETED,"
        " KATO_ID = :KATO_ID, N_LSKN = :N_LSKN, NAME = :NAME, PRIM_OKED = :PRIM_OKED, RNN = :RNN,"
        " SEC_OKED = :SEC_OKED, SPR_SPP_ID = :SPR_SPP_ID, YEAR_FROM = :YEAR_FROM, PHONE = :PHONE where ID = :OLD_ID"_s,
        u"delete from KFH_CATAL where ID = :OLD_ID"_s,
        u"select * from KFH_CATAL where ID = :ID"_s});
    // Keeps codes whose first six characters equal :AB and drops those whose characters seven to
    // nine are 000: with AB = 123456, 123456789 is listed and 123456000 is not.
    TKnigaKato.setSelectSql(u"select * from KNIGA_KATO where\n"
                            "substring(kato FROM 1 FOR 6)=:AB\n"
                            "and substring(kato FROM 7 FOR 3)<>'000'"_s);
    TKnigaKato.setStatements(StatementSet{
        u"insert into KNIGA_KATO (KATO, NAME) values (:KATO, :NAME) returning ID"_s,
        u"update KNIGA_KATO set KATO = :KATO, NAME = :NAME where ID = :OLD_ID"_s,
        u"delete from KNIGA_KATO where ID = :OLD_ID"_s,
        u"select * from KNIGA_KATO where ID = :ID"_s});
    TKnigaProperty.setSelectSql(u"select  * from KNIGA_PROPERTY"_s);
    // Rows are keyed by KATO: the insert returns nothing and no reread text is given. The delete
    // also matches AKIM and NAME_SO with is not distinct from, so a null old value matches a null
    // column.
    TKnigaProperty.setStatements(StatementSet{
        u"insert into KNIGA_PROPERTY (KATO, AKIM, NAME_SO) values (:KATO, :AKIM, :NAME_SO)"_s,
        u"update KNIGA_PROPERTY set KATO = :KATO, AKIM = :AKIM, NAME_SO = :NAME_SO where KATO = :OLD_KATO"_s,
        u"delete from KNIGA_PROPERTY where KATO = :OLD_KATO and AKIM is not distinct from :OLD_AKIM"
        " and NAME_SO is not distinct from :OLD_NAME_SO"_s,
        {}});
    // TVer, ExportPeriods and WorkQuery get no statements here; WorkQuery gets its text only
    // through compsql.
    TVer.setSelectSql(u"select * from ver"_s);
    // Lists only export periods whose isactive is 1, each joined to its periods row by p.id =
    // e.period.
    ExportPeriods.setSelectSql(u"select p.id,p.date_period, e.version_n,e.actual_date,e.file_send,e.date_send"
                               " from export_period e, periods p where isactive=1 and p.id=e.period order by period"_s);

    // Each dataset takes this object as its parent; a table listed twice would replace the earlier
    // hash entry.
    for (const ReferenceListInfo &list : ReferenceLists::all()) {
        auto *ds = new Dataset(m_session, list.table, this);
        ds->setSelectSql(ReferenceLists::selectSql(list));
        m_references.insert(list.table, ds);
    }
    // Sections start with select text only; their write statements need the table's columns and
    // are attached in connectDatabase.
    for (const SectionInfo &section : SectionRegistry::all()) {
        auto *ds = new Dataset(m_session, section.dataset, this);
        ds->setSelectSql(section.selectSql);
        m_sections.insert(section.dataset, ds);
    }
}

TFDM::~TFDM()
{
    disconnectDatabase();
}

void TFDM::connectDatabase(const QString &location)
{
    connectDatabase(DatabaseAddress{location, {}, {}});
}

void TFDM::connectDatabase(const DatabaseAddress &address)
{
    // An open connection is kept as it is, even when the address given now differs.
    if (isConnected())
        return;
    QString error;
    // A failed open raises ServerConnectionError for a server address and ConnectionError
    // otherwise, both carrying the driver's message.
    if (!Connection::open(m_session.connectionName(), address, &error).isOpen()) {
        if (address.onServer())
            throw ServerConnectionError(error);
        throw ConnectionError(error);
    }
    // Runs before the catalogue is read below, so columns it adds to a section's table take part
    // in that section's statements.
    SchemaAdditions::ensure(m_session.database());

    // The sections' statements write the columns their tables have.
    QSqlQuery columns(m_session.database());
    // RDB$FIELD_NAME is a padded CHAR in Firebird, hence trim; ordering by position gives the
    // names in the table's column order.
    columns.prepare(u"select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS"
                    " where RDB$RELATION_NAME = ? order by RDB$FIELD_POSITION"_s);
    // One prepared query serves every table; a failure raises DatabaseError and leaves the
    // statements already built for earlier sections in place.
    for (const SectionInfo &section : SectionRegistry::all()) {
        columns.addBindValue(section.table);
        if (!columns.exec())
            throw DatabaseError(columns.lastError());
        QStringList names;
        while (columns.next())
            names << columns.value(0).toString();
        // Replaces statements built at an earlier connection for the same dataset.
        m_sectionStatements.insert(section.dataset, SectionRegistry::statements(section, names));
        setSectionEditable(section.dataset, true);
    }
}

void TFDM::setSectionEditable(const QString &datasetName, bool editable)
{
    Dataset &ds = section(datasetName);
    // Asking for editable before connectDatabase built the statements still leaves the section
    // without statements.
    if (editable && m_sectionStatements.contains(datasetName))
        ds.setStatements(m_sectionStatements.value(datasetName));
    else
        ds.setStatements(std::nullopt);
}

bool TFDM::isSectionEditable(const QString &datasetName) const
{
    // Unlike setSectionEditable, an unknown name gives false instead of failing the assertion in
    // section().
    const Dataset *ds = m_sections.value(datasetName);
    return ds && !ds->isReadOnly();
}

void TFDM::disconnectDatabase()
{
    Connection::close(m_session.connectionName());
}

bool TFDM::isConnected() const
{
    // contains is checked first because QSqlDatabase::database returns an invalid connection with
    // a warning for an unknown name; the false argument keeps it from opening the connection here.
    return QSqlDatabase::contains(m_session.connectionName())
           && QSqlDatabase::database(m_session.connectionName(), false).isOpen();
}

Dataset &TFDM::reference(const QString &table)
{
    Dataset *ds = m_references.value(table);
    // An unknown table fails the assertion with the name as its message.
    Q_ASSERT_X(ds, "TFDM::reference", qPrintable(table));
    return *ds;
}

Dataset &TFDM::section(const QString &datasetName)
{
    Dataset *ds = m_sections.value(datasetName);
    Q_ASSERT_X(ds, "TFDM::section", qPrintable(datasetName));
    return *ds;
}

QString TFDM::householdListSql(int sortOrder)
{
    // A sortOrder of 1 orders by account number; any other value orders by settlement and address.
    return u"select *\n  from KPU_CATAL\n where kato_id = :KID \n"_s
           + (sortOrder == 1 ? u" order by ls"_s : u" order by kato_id, street, house, flat"_s);
}

void TFDM::ChangeKato(int kid)
{
    ReadScope reads(m_session);
    // The select text is set again from the current SortOrder before the household list opens.
    TKPUCatal.setSelectSql(householdListSql(m_context.SortOrder));
    TKPUCatal.setParam(u"KID"_s, kid);
    TKPUCatal.open();
    TKFHCatal.close();
    TKFHCatal.setParam(u"KID"_s, kid);
    TKFHCatal.open();
}

void TFDM::RefreshKato(const QString &prefix)
{
    m_context.OkrugKatoPrefix = prefix;
    TKnigaKato.close();
    // An empty prefix is bound as null, so the comparison with :AB is never true and no row is
    // returned.
    TKnigaKato.setParam(u"AB"_s, prefix.isEmpty() ? QVariant() : QVariant(prefix));
    TKnigaKato.open();
}

void TFDM::openListsAndSections()
{
    // Opening order: these reference lists, then the sections, then the two last reference lists;
    // a name missing from the hashes fails the assertion.
    static const QStringList referencesFirst = {
        u"KFH_SPR_POSTR_TEH"_s, u"KFH_SPR_POSTR_OIL"_s, u"KPU_SPR_SPVOB"_s, u"KPU_SPR_SVTT"_s,
        u"KPU_SPR_VSZHP"_s, u"SPR_OBOR"_s, u"SPR_POSTR_RAST"_s, u"SPR_POSTR_ZHIV"_s,
        u"SPR_TEHNIKA"_s, u"KPU_SPR_HW"_s, u"KPU_SPR_SOSTBR"_s, u"KPU_SPR_SROGD"_s,
        u"KPU_SPR_KN"_s, u"KPU_SPR_SUODH"_s, u"KPU_SPR_SOOO"_s, u"KPU_SPR_PZ"_s, u"KPU_SPR_SID"_s,
    };
    static const QStringList sections = {
        u"TSRN"_s, u"TSRN2"_s, u"TRZHF"_s, u"TTeh"_s, u"TObor"_s, u"tPostrRast"_s,
        u"TPostrZhiv"_s, u"TTepl"_s, u"TVTT"_s, u"TZakup"_s, u"tDopol"_s, u"TZEM"_s, u"TZHIV"_s,
        u"TPostrTeh"_s, u"TPostrOil"_s, u"TSostav"_s, u"TMoney"_s,
    };
    static const QStringList referencesLast = {u"KPU_SPR_HS"_s, u"KPU_SPR_HR"_s};

    ReadScope reads(m_session);
    // Datasets already open stay as they are and are not reread.
    auto openIfClosed = [](Dataset &ds) {
        if (!ds.isActive())
            ds.open();
    };
    for (const QString &t : referencesFirst)
        openIfClosed(reference(t));
    for (const QString &s : sections)
        openIfClosed(section(s));
    for (const QString &t : referencesLast)
        openIfClosed(reference(t));
}

void TFDM::compsql(Dataset &query, const QString &sqlText)
{
    // Closing first lets the new text take effect at the reopen.
    query.close();
    query.setSelectSql(sqlText);
    query.open();
}

namespace {

// Values bind in list order to the ? placeholders; a failed prepare skips binding and exec, and
// either failure raises DatabaseError with the driver's text and native code.
void execute(const QSqlDatabase &db, const SqlStatement &statement)
{
    QSqlQuery q(db);
    bool ok = q.prepare(statement.sql);
    if (ok) {
        for (const QVariant &v : statement.values)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok)
        throw DatabaseError(q.lastError().text(), q.lastError().nativeErrorCode());
}

} // namespace

void TFDM::runScript(const QList<SqlStatement> &statements)
{
    // A throw from execute skips the commit and every later statement.
    Operation op(m_session);
    for (const SqlStatement &statement : statements)
        execute(m_session.database(), statement);
    op.commit();
}

void TFDM::execSql(const SqlStatement &statement)
{
    Operation op(m_session);
    execute(m_session.database(), statement);
    op.commit();
}
