/*
 * Makes a household extract. It loads the report layout for the interface language, reads the
 * card's data, takes the year's next extract number with a register row, renders the report and
 * hands it to the caller's output. The commit and the log line come only after output returns, so
 * an output or a step that throws stops before either.
 */
#include "reports/ExtractCommand.h"

#include "app/services/LogManager.h"
#include "db/DbSession.h"
#include "reports/HouseholdExtract.h"
#include "reports/ReportLayout.h"

#include <QDir>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

const QString ReportName = u"Extract"_s;

// The year's next number with its register row, in the caller's operation.
int takeNumber(const QSqlDatabase &db, int year, qint64 cardId, const QString &ls, const QDateTime &now,
               const QString &user)
{
    QSqlQuery next(db);
    // The next number is one past the year's highest, or 1 for a year with no rows. For example,
    // numbers 1 to 41 already used in the year give 42.
    next.prepare(u"select coalesce(max(NUM), 0) + 1 from EXTRACT_REGISTER where YEAR_NO = ?"_s);
    next.addBindValue(year);
    if (!next.exec() || !next.next())
        throw DatabaseError(next.lastError());
    const int number = next.value(0).toInt();
    // finish() releases the select's result before the insert runs on the same connection.
    next.finish();
    QSqlQuery insert(db);
    insert.prepare(u"insert into EXTRACT_REGISTER (YEAR_NO, NUM, CARD_ID, LS, MADE_AT, USER_LOGIN)"
                   " values (?, ?, ?, ?, ?, ?)"_s);
    for (const QVariant &value : {QVariant(year), QVariant(number), QVariant(cardId), QVariant(ls), QVariant(now),
                                  QVariant(user)})
        insert.addBindValue(value);
    if (!insert.exec())
        throw DatabaseError(insert.lastError());
    return number;
}

} // namespace

ExtractCommand::ExtractCommand(DbSession &session, const QString &exeDir, bool kazakh, const QString &userLogin)
    : m_session(session), m_exeDir(exeDir), m_kazakh(kazakh), m_user(userLogin)
{
}

QString ExtractCommand::layoutFileName(bool kazakh)
{
    // make() puts m_exeDir in front of this name as it is, so that directory must end with a
    // separator.
    return kazakh ? u"Extract_kaz.rav"_s : u"Extract.rav"_s;
}

QString ExtractCommand::logLine(const Made &made, qint64 cardId, const QString &userLogin)
{
    // The log stays Russian whatever the interface language.
    return u"Выписка из книги № %1 за %2 год: лицевой счет %3, карточка %4, пользователь %5"_s.arg(made.number)
        .arg(made.year)
        .arg(made.ls)
        .arg(cardId)
        .arg(userLogin);
}

std::optional<ExtractCommand::Made> ExtractCommand::make(qint64 cardId, const QDateTime &now,
                                                         const std::function<void(const ReportDocument &)> &output) const
{
    const QString path = m_exeDir + layoutFileName(m_kazakh);
    const ReportLayout layout = ReportLayout::load(path);
    const ReportDefinition *report = layout.find(ReportName);
    if (!report)
        throw ReportLayoutError(tr("В файле макета %1 нет отчета %2. Восстановите файл из дистрибутива программы.")
                                    .arg(QDir::toNativeSeparators(path), ReportName));
    // When read() finds no extract, make() returns nullopt before any number is taken or anything
    // is logged.
    std::optional<HouseholdExtract> extract = HouseholdExtract::read(m_session, cardId, m_kazakh, now.date());
    if (!extract)
        return std::nullopt;

    // The number, its register row and the render all run inside this operation. commit() is
    // reached only after output has returned.
    Operation operation(m_session);
    const int year = now.date().year();
    const int number = takeNumber(m_session.database(), year, cardId, extract->ls, now, m_user);
    extract->parameters.insert(u"number"_s, number);
    extract->parameters.insert(u"year"_s, year);
    // The number and year are inserted into the parameters before rendering, so the document
    // prints the number just taken.
    Made made{ReportDocument(ReportRenderer::render(*report, extract->parameters, extract->rows())), year, number,
              extract->ls};
    if (output)
        output(made.document);
    operation.commit();
    // The log line is written only once the commit has returned.
    TLogManager::GetInstance().WriteToLog(logLine(made, cardId, m_user), lmtInfo);
    return made;
}
