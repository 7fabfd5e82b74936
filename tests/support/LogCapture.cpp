/*
 * Routes every later log line into the caller's list, tagged with its kind.
 */
#include "support/LogCapture.h"

#include "app/services/LogManager.h"

using namespace Qt::StringLiterals;

void captureLog(QStringList &lines)
{
    TLogManager::GetInstance().OnLogEvent = [&lines](const QString &line, TLogMsgType kind) {
        // section() keeps what follows the first "]: "; a line without that mark yields only the
        // tag and a space.
        lines << TLogManager::KindTag(kind) + u' ' + line.section(u"]: "_s, 1);
    };
}
