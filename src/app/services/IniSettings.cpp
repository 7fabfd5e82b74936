/*
 * Maps WorkContext fields to sections of ruvo.ini, each read or written under a single key (mostly
 * "last"), through IniFile. openIni reads them at start; saveIni and saveIniErr reload the file
 * before writing, so sections they do not set survive. Every load and save result is ignored. The
 * lock moment is written when failed logins reach the threshold and, read back into LockUntil, is
 * compared with the current time by lockInForce.
 */
#include "app/services/IniSettings.h"

#include "app/services/IniFile.h"

namespace {

// The lock is written only when FailedLogins equals this count.
constexpr int LockFailures = 3;
constexpr int LockSeconds = 300;
// The password change falls due this many calendar months after the due date is first written.
constexpr int PasswordMonths = 3;

int readInt(const IniFile &ini, const QString &section, int defaultValue)
{
    bool ok = false;
    // A missing or non-numeric value fails toInt and gives the default, so "abc" under [PERIOD]
    // yields 0.
    const int value = ini.value(section, QStringLiteral("last")).toInt(&ok);
    return ok ? value : defaultValue;
}

QDateTime readDateTime(const IniFile &ini, const QString &section, const QString &key)
{
    return parseIniDateTime(ini.value(section, key));
}

void writeLock(IniFile &ini, const WorkContext &context, const QDateTime &now)
{
    // Equality, not at-least: at 3 failures and now 12:00:00 the lock reads 12:05:00; at 4 nothing
    // is written.
    if (context.FailedLogins == LockFailures)
        ini.setValue(QStringLiteral("SYSLOCK"), QStringLiteral("lock"),
                     formatIniDateTime(now.addSecs(LockSeconds)));
}

// Keeps whatever else the file holds (LASTERRDATE from saveIniErr, say).
IniFile loadForWrite(const WorkContext &context)
{
    IniFile ini;
    // A missing file loads empty, so the save then creates it holding only the sections just set.
    ini.load(iniFileName(context.ExeDir));
    return ini;
}

} // namespace

QString iniFileName(const QString &exeDir)
{
    // No separator is added, so exeDir must end in one: "/opt/app/" gives "/opt/app/ruvo.ini".
    return exeDir + QStringLiteral("ruvo.ini");
}

QString formatIniDateTime(const QDateTime &moment)
{
    return moment.toString(QString::fromLatin1(IniDateTimeFormat));
}

QDateTime parseIniDateTime(const QString &text)
{
    // Trimmed so surrounding blanks still parse; any other form, such as one without seconds,
    // gives an invalid QDateTime.
    return QDateTime::fromString(text.trimmed(), QString::fromLatin1(IniDateTimeFormat));
}

int openIni(WorkContext &context)
{
    IniFile ini;
    ini.load(iniFileName(context.ExeDir)); // a missing file reads as all defaults

    const int language = readInt(ini, QStringLiteral("LANG"), LanguageId::None);
    context.PeriodIndex = readInt(ini, QStringLiteral("PERIOD"), 0);
    context.SortOrder = readInt(ini, QStringLiteral("ORDERKPU"), 0);
    context.UserLogin = ini.value(QStringLiteral("LOGIN"), QStringLiteral("last"));
    context.LockUntil = readDateTime(ini, QStringLiteral("SYSLOCK"), QStringLiteral("lock"));
    context.LastLogin = readDateTime(ini, QStringLiteral("LASTDATE"), QStringLiteral("last"));
    context.LastFailedLogin = readDateTime(ini, QStringLiteral("LASTERRDATE"), QStringLiteral("last"));
    context.PasswordChangeDue = readDateTime(ini, QStringLiteral("CHANGEPWD"), QStringLiteral("last"));
    return language;
}

DatabaseAddress databaseAddress(const QString &exeDir)
{
    IniFile ini;
    ini.load(iniFileName(exeDir));
    const QString section = QStringLiteral("DATABASE");
    const QString server = ini.value(section, QStringLiteral("server"));
    // An empty or absent server means the local database file, with empty user and password.
    if (server.isEmpty())
        return {DatabaseLocation::forExeDir(exeDir), {}, {}};
    return {server, ini.value(section, QStringLiteral("user")), ini.value(section, QStringLiteral("password"))};
}

bool languageSwitchWanted(int storedLanguage, int activeLanguage)
{
    // None means nothing stored, so no switch; 1087 stored while 1049 is active wants one.
    return storedLanguage != LanguageId::None && storedLanguage != activeLanguage;
}

void saveIni(const WorkContext &context, int activeLanguage, const QDateTime &now)
{
    IniFile ini = loadForWrite(context);
    const QString last = QStringLiteral("last");
    ini.setValue(QStringLiteral("LANG"), last, QString::number(activeLanguage));
    ini.setValue(QStringLiteral("PERIOD"), last, QString::number(context.PeriodIndex));
    ini.setValue(QStringLiteral("LOGIN"), last, context.UserLogin);
    ini.setValue(QStringLiteral("ORDERKPU"), last, QString::number(context.SortOrder));
    writeLock(ini, context, now);
    ini.setValue(QStringLiteral("LASTDATE"), last, formatIniDateTime(now));
    // Written only while context holds no valid due date, so later saves do not push it back: a
    // first save on 15.01 sets 15.04.
    if (!context.PasswordChangeDue.isValid())
        ini.setValue(QStringLiteral("CHANGEPWD"), last,
                     formatIniDateTime(now.addMonths(PasswordMonths)));
    ini.save(iniFileName(context.ExeDir));
}

void saveIniErr(const WorkContext &context, const QDateTime &now)
{
    IniFile ini = loadForWrite(context);
    writeLock(ini, context, now);
    ini.setValue(QStringLiteral("LASTERRDATE"), QStringLiteral("last"), formatIniDateTime(now));
    ini.save(iniFileName(context.ExeDir));
}

bool lockInForce(const WorkContext &context, const QDateTime &now)
{
    // An invalid LockUntil, absent or unparsable, never locks; when now equals LockUntil the lock
    // has ended.
    return context.LockUntil.isValid() && now < context.LockUntil;
}
