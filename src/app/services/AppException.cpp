#include "app/services/AppException.h"

#include "app/services/Catalog.h"
#include "db/Connection.h"
#include "db/OperationLock.h"

#include <QCoreApplication>
#include <QHash>

#include <optional>

namespace {

struct Replacement
{
    const char *fragment;
    const char *key;
};

// Fragments of Firebird's unique-key and foreign-key violations, of a failed
// number conversion and of the dataset layer's read-only and refresh errors.
const Replacement replacements[] = {
    {"iolation of PRIMARY or U", "a18"},
    {"is not a valid floating", "a19"},
    {"violation of FOR", "a20"},
    {"Cannot modify", "a21"},
    {"Cannot delete", "a22"},
    {"Cannot ref", "a23"},
};

// The catalog text the table puts in place of `text`; none when no fragment matches.
std::optional<QString> knownErrorText(const QString &text)
{
    std::optional<QString> result;
    for (const Replacement &r : replacements) {
        if (result.value_or(text).contains(QLatin1StringView(r.fragment)))
            result = catalog(QLatin1StringView(r.key));
    }
    return result;
}

bool containsAny(const QString &text, std::initializer_list<const char *> fragments)
{
    for (const char *f : fragments) {
        if (text.contains(QLatin1StringView(f), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Why p1.fdb did not open, from the engine's words (its Linux and Windows
// wordings), and what the user can do about it.
QString connectionSentence(const QString &engineText)
{
    if (containsAny(engineText, {"Database already opened with engine instance", "being used by another process",
                                 "lock time-out"}))
        return QCoreApplication::translate("AppException", "База данных p1.fdb занята другой программой. Закройте другую программу и запустите программу снова.");
    if (containsAny(engineText, {"No such file or directory", "cannot find the file", "cannot find the path"}))
        return QCoreApplication::translate("AppException", "Не найден файл базы данных p1.fdb. Поместите файл базы данных p1.fdb в папку программы и "
                  "запустите программу снова.");
    if (containsAny(engineText, {"is not a valid database", "File size is less than expected",
                                 "unsupported on-disk structure", "appears corrupt", "wrong page type"}))
        return QCoreApplication::translate("AppException", "Файл p1.fdb не является базой данных программы или поврежден. Восстановите базу данных из "
                  "резервной копии.");
    return QCoreApplication::translate("AppException", "Не удалось открыть базу данных p1.fdb. Запустите программу снова; если ошибка повторится, "
              "обратитесь к администратору и сообщите ему подробности.");
}

// Why the database on the server did not open: the server out of reach, the
// login refused, the database not there, or anything else the server said.
QString serverConnectionSentence(const QString &engineText)
{
    if (containsAny(engineText, {"Unable to complete network request", "Failed to establish a connection",
                                 "Connection refused", "Connection lost", "Connection shutdown",
                                 "No route to host", "Name or service not known", "host not found"}))
        return QCoreApplication::translate("AppException", "Сервер базы данных недоступен. Проверьте, что компьютер-сервер включен и "
                  "доступен по сети, и запустите программу снова; если ошибка повторится, обратитесь к администратору.");
    if (containsAny(engineText, {"user name and password are not defined", "Missing security context"}))
        return QCoreApplication::translate("AppException", "Сервер базы данных отклонил имя пользователя или пароль. Проверьте параметры user "
                  "и password в разделе [DATABASE] файла ruvo.ini или обратитесь к администратору.");
    if (containsAny(engineText, {"No such file or directory", "cannot find the file", "cannot find the path",
                                 "is not a valid database", "not defined in databases.conf",
                                 "Access to database", "not allowed by server configuration"}))
        return QCoreApplication::translate("AppException", "На сервере нет базы данных, указанной в параметре server раздела [DATABASE] файла "
                  "ruvo.ini. Проверьте этот параметр или обратитесь к администратору.");
    return QCoreApplication::translate("AppException", "Не удалось открыть базу данных на сервере. Запустите программу снова; если ошибка "
              "повторится, обратитесь к администратору и сообщите ему подробности.");
}

// What another connection's work means for a clerk's action: the row was
// changed meanwhile, or an operation of another clerk holds what the action
// needs; none when the error is of another kind.
std::optional<QString> concurrencySentence(const QString &text)
{
    if (containsAny(text, {"Row changed by another user", "update conflicts with concurrent update",
                           "lock conflict on no wait transaction", "deadlock"}))
        return QCoreApplication::translate("AppException", "Запись изменил другой пользователь после того, как вы ее прочитали. Ваши "
                  "изменения не сохранены: обновите данные и внесите изменения снова.");
    if (containsAny(text, {"Error writing data to the connection", "Error reading data from the connection",
                           "connection shutdown", "Connection lost", "Unable to complete network request"}))
        return QCoreApplication::translate("AppException", "Связь с сервером базы данных потеряна: последнее действие не сохранено. Проверьте "
                  "сеть и работу сервера и запустите программу снова.");
    return std::nullopt;
}

// The Russian name of an operation that one clerk at a time may run.
QString operationName(const QString &operation)
{
    static const QHash<QString, const char *> names{
        {QString::fromLatin1(Operations::Slice), QT_TRANSLATE_NOOP("AppException", "Создание среза")},
        {QString::fromLatin1(Operations::Export), QT_TRANSLATE_NOOP("AppException", "Экспорт")},
        {QString::fromLatin1(Operations::ReferenceImport), QT_TRANSLATE_NOOP("AppException", "Импорт справочников")},
        {QString::fromLatin1(Operations::DatabaseImport), QT_TRANSLATE_NOOP("AppException", "Импорт данных")},
        {QString::fromLatin1(Operations::KatoUpdate), QT_TRANSLATE_NOOP("AppException", "Корректировка КАТО")},
    };
    const char *name = names.value(operation);
    return name ? QCoreApplication::translate("AppException", name) : operation;
}

QString busySentence(const OperationBusy &busy)
{
    if (busy.operation() == QLatin1String(Operations::Books))
        return QCoreApplication::translate("AppException", "Сейчас другой пользователь выполняет срез или импорт данных. Действие не "
                  "выполнено: повторите его, когда он закончит.");
    return QCoreApplication::translate("AppException", "«%1» сейчас выполняет другой пользователь. Повторите, когда он закончит.")
        .arg(operationName(busy.operation()));
}

// SQLCODEs of a table, column or other object the statement names and the
// database does not have: the file is another program's or another version's.
bool lacksSchemaObject(const DatabaseError &error)
{
    return error.nativeCode() == u"-204" || error.nativeCode() == u"-206";
}

} // namespace

QString replaceKnownErrorText(const QString &text)
{
    return knownErrorText(text).value_or(text);
}

UserErrorText userErrorText(const std::exception &error)
{
    // A value its column cannot hold names its own catalog message.
    if (const auto *value = dynamic_cast<const FieldValueError *>(&error))
        return {catalog(value->key()), {}};
    if (const auto *busy = dynamic_cast<const OperationBusy *>(&error))
        return {busySentence(*busy), {}};
    const QString text = QString::fromUtf8(error.what());
    if (const std::optional<QString> known = knownErrorText(text))
        return {*known, {}};
    if (dynamic_cast<const ServerConnectionError *>(&error))
        return {serverConnectionSentence(text), text};
    if (dynamic_cast<const ConnectionError *>(&error))
        return {connectionSentence(text), text};
    if (const std::optional<QString> concurrency = concurrencySentence(text))
        return {*concurrency, text};
    if (const auto *dbError = dynamic_cast<const DatabaseError *>(&error)) {
        if (lacksSchemaObject(*dbError))
            return {QCoreApplication::translate("AppException", "В базе данных p1.fdb нет таблицы или поля, которые нужны программе: это база другой "
                       "программы или другой версии. Восстановите базу данных из резервной копии."),
                    text};
        return {QCoreApplication::translate("AppException", "Ошибка базы данных: действие не выполнено. Повторите его; если ошибка повторится, "
                   "обратитесь к администратору и сообщите ему подробности."),
                text};
    }
    return {text, {}};
}

void AppExceptionHandler::AppException(const std::exception &error) const
{
    const UserErrorText shown = userErrorText(error);
    m_port.error(shown.text, shown.details);
}

void AppExceptionHandler::AppException(const QString &errorText) const
{
    m_port.error(replaceKnownErrorText(errorText));
}

void AppExceptionHandler::AppException(std::exception_ptr error) const
{
    try {
        std::rethrow_exception(error);
    } catch (const Abort &) {
    } catch (const std::exception &e) {
        AppException(e);
    }
}
