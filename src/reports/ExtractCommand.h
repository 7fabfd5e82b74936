#pragma once

#include "reports/ReportDocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class DbSession;

// "Выписка из книги": the extract of one household card laid out by the
// layout Extract.rav (Extract_kaz.rav in Kazakh) of the program folder,
// report "Extract", with the office's register number.
//
// The number is the year's next one, taken in the same operation that writes
// the register row (EXTRACT_REGISTER, whose key refuses a number given
// twice), and that operation commits only once the document is made and
// whatever the caller does with it has succeeded: a missing layout, a
// database error or a PDF that cannot be written leaves no number used. The
// log line follows the commit.
class ExtractCommand
{
    Q_DECLARE_TR_FUNCTIONS(ExtractCommand)

public:
    struct Made
    {
        ReportDocument document;
        int year;
        int number;
        QString ls;
    };

    ExtractCommand(DbSession &session, const QString &exeDir, bool kazakh, const QString &userLogin);

    // Nullopt when there is no household card `cardId`. `output` runs before
    // the commit; what it throws is thrown on with nothing kept.
    std::optional<Made> make(qint64 cardId, const QDateTime &now,
                             const std::function<void(const ReportDocument &)> &output = {}) const;

    // "Extract.rav" or "Extract_kaz.rav".
    static QString layoutFileName(bool kazakh);
    // The event log's line of a made extract.
    static QString logLine(const Made &made, qint64 cardId, const QString &userLogin);

private:
    DbSession &m_session;
    QString m_exeDir;
    bool m_kazakh;
    QString m_user;
};
