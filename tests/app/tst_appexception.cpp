/*
 * Tests how errors become messages for the user. replaceKnownErrorText swaps known engine and
 * dataset fragments for catalog texts. AppExceptionHandler shows an exception in a critical box
 * with one OK button. guarded runs a callback and reports through the port whatever it throws.
 * ScriptedPromptPort records each message, so the tests check the count, text, details, icon and
 * title of what was shown. Engine errors become advice the user can act on, with the raw text kept
 * under details, while catalog replacements and plain errors appear as they read.
 */
#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "db/Connection.h"
#include "db/OperationLock.h"
#include "support/ScriptedPromptPort.h"

#include <QtTest>

#include <stdexcept>

class TestAppException : public QObject
{
    Q_OBJECT

private slots:
    void replacement_data();
    void replacement();
    void handlerShowsReplacedTextInErrorBox();
    void engineErrorsSaySomethingToDo_data();
    void engineErrorsSaySomethingToDo();
    void guardedIgnoresAbort();
    void guardedShowsDatasetAndOtherErrors();
    void guardedShowsDatabaseError();
    void guardedReportsCompletion();
    void exceptionPtrForm();
};

void TestAppException::replacement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // The constraint and table names in the text do not matter: the fragment alone selects a18.
    QTest::newRow("unique key")
        << "violation of PRIMARY or UNIQUE KEY constraint \"PK_KPU_SRN\" on table \"KPU_SRN\""
        << catalog("a18");
    // The number inside the quotes does not matter; the wording about a floating point value
    // selects a19.
    QTest::newRow("not a number") << "'12,5x' is not a valid floating point value" << catalog("a19");
    QTest::newRow("foreign key")
        << "violation of FOREIGN KEY constraint \"FK_KPU_SRN_1\" on table \"KPU_SRN\""
        << catalog("a20");
    QTest::newRow("read-only change") << "Cannot modify a read-only dataset" << catalog("a21");
    QTest::newRow("read-only delete") << "Cannot delete from a read-only dataset" << catalog("a22");
    QTest::newRow("refresh") << "Cannot refresh row" << catalog("a23");
    // A text with no known fragment passes through unchanged.
    QTest::newRow("unknown text kept") << "connection lost to database" << "connection lost to database";
    // Matching is case-sensitive, so lowercase "cannot modify" does not match the "Cannot modify"
    // fragment.
    QTest::newRow("case matters") << "cannot modify" << "cannot modify";
    // Each test runs on the text the previous one left, and no catalog text
    // holds a later fragment, so the earliest fragment of the table wins,
    // wherever it stands in the text.
    QTest::newRow("two fragments, table order")
        << "Cannot modify: violation of FOREIGN KEY constraint" << catalog("a20");
    // Here the unique-key fragment stands second in the text, yet it comes earlier in the table
    // than the refresh fragment, so the result is a18 rather than a23.
    QTest::newRow("unique before refresh")
        << "Cannot refresh: violation of PRIMARY or UNIQUE KEY" << catalog("a18");
}

void TestAppException::replacement()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The free function is checked on its own, without any message box.
    QCOMPARE(replaceKnownErrorText(text), shown);
}

void TestAppException::handlerShowsReplacedTextInErrorBox()
{
    ScriptedPromptPort port;
    AppExceptionHandler handler(port);
    // The read-only change fragment inside a std::runtime_error becomes the a21 catalog text in
    // the box.
    handler.AppException(std::runtime_error("Cannot modify a read-only dataset"));
    QCOMPARE(port.messages().size(), 1);
    const PromptPort::Message m = port.lastMessage();
    QCOMPARE(m.text,
             QStringLiteral("Таблица открыта в режиме чтения. Изменение и добавление данных невозможно"));
    // The title is the Russian a25 text of the catalog.
    QCOMPARE(m.title, QStringLiteral("Ловарник"));
    QCOMPARE(m.icon, PromptPort::Icon::Critical);
    QCOMPARE(m.buttons, PromptPort::Buttons(PromptPort::Button::Ok));

    // A text with no known fragment reaches the box as it reads.
    handler.AppException(std::runtime_error("disk full"));
    QCOMPARE(port.lastMessage().text, QStringLiteral("disk full"));
}

namespace {

// The expected texts name p1.fdb but not the /opt/ruvo directory that the errors carry, so the
// shown message keeps only the file name.
const QString Missing = QStringLiteral("Не найден файл базы данных p1.fdb. Поместите файл базы данных p1.fdb в папку "
                                       "программы и запустите программу снова.");
const QString Damaged = QStringLiteral("Файл p1.fdb не является базой данных программы или поврежден. Восстановите "
                                       "базу данных из резервной копии.");
const QString Busy = QStringLiteral("База данных p1.fdb занята другой программой. Закройте другую программу и "
                                    "запустите программу снова.");
const QString NotOpened = QStringLiteral("Не удалось открыть базу данных p1.fdb. Запустите программу снова; если "
                                         "ошибка повторится, обратитесь к администратору и сообщите ему подробности.");
const QString ForeignSchema = QStringLiteral("В базе данных p1.fdb нет таблицы или поля, которые нужны программе: это "
                                             "база другой программы или другой версии. Восстановите базу данных из "
                                             "резервной копии.");
const QString RowChanged = QStringLiteral("Запись изменил другой пользователь после того, как вы ее прочитали. Ваши "
                                          "изменения не сохранены: обновите данные и внесите изменения снова.");
const QString ConnectionLost = QStringLiteral("Связь с сервером базы данных потеряна: последнее действие не сохранено. "
                                              "Проверьте сеть и работу сервера и запустите программу снова.");
const QString General = QStringLiteral("Ошибка базы данных: действие не выполнено. Повторите его; если ошибка "
                                       "повторится, обратитесь к администратору и сообщите ему подробности.");

} // namespace

void TestAppException::engineErrorsSaySomethingToDo_data()
{
    QTest::addColumn<QString>("kind"); // connection, database, dataset, other
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("withDetails"); // the error's own text under details

    // Every connection case starts with this header, so only the wording after it decides which
    // advice is shown.
    const QString open = QStringLiteral("Cannot open the database /opt/ruvo/p1.fdb:\n");
    // The Unix and the Windows wording of a missing file both lead to the Missing advice.
    QTest::newRow("missing file") << "connection" << open + "I/O error during \"open\" operation for file "
                                                            "\"/opt/ruvo/p1.fdb\" Error while trying to open file "
                                                            "No such file or directory"
                                  << "-902" << Missing << true;
    QTest::newRow("missing file, Windows wording")
        << "connection" << open + "Error while trying to open file The system cannot find the file specified."
        << "-902" << Missing << true;
    // A file that is not a valid database and a file shorter than expected both lead to the
    // Damaged advice.
    QTest::newRow("not a database") << "connection" << open + "file /opt/ruvo/p1.fdb is not a valid database"
                                    << "-902" << Damaged << true;
    QTest::newRow("cut short") << "connection"
                               << open + "I/O error during \"read\" operation for file \"/opt/ruvo/p1.fdb\" "
                                         "File size is less than expected"
                               << "-902" << Damaged << true;
    // A lock failure because another engine instance holds the file leads to the Busy advice.
    QTest::newRow("held by another program")
        << "connection"
        << open + "I/O error during \"lock\" operation for file \"/opt/ruvo/p1.fdb\" Database already opened "
                  "with engine instance, incompatible with current"
        << "-902" << Busy << true;
    // This connection failure, with code -551, matches none of the wordings above and falls back
    // to NotOpened.
    QTest::newRow("other connection failure") << "connection" << open + "no permission for read-write access"
                                              << "-551" << NotOpened << true;
    // An unknown table (-204) and an unknown column (-206) both lead to ForeignSchema.
    QTest::newRow("table unknown") << "database" << "Dynamic SQL Error - SQL error code = -204 - Table unknown - "
                                                    "KNIGA_PROPERTY - At line 1, column 16 Could not prepare statement"
                                   << "-204" << ForeignSchema << true;
    QTest::newRow("column unknown") << "database" << "Column unknown BVERSION" << "-206" << ForeignSchema << true;
    // Another clerk's work on a server database.
    QTest::newRow("update conflict") << "database"
                                     << "deadlock - update conflicts with concurrent update - concurrent transaction "
                                        "number is 4711 Unable to execute query"
                                     << "-913" << RowChanged << true;
    // A lock conflict on a no-wait transaction gets the same RowChanged advice as an update
    // conflict.
    QTest::newRow("lock conflict") << "database" << "lock conflict on no wait transaction Unable to execute query"
                                   << "-901" << RowChanged << true;
    // A DatasetError has no code, yet its row-changed wording still leads to RowChanged.
    QTest::newRow("row changed since it was read") << "dataset" << "Row changed by another user: TKPUCatal PHONE"
                                                   << "" << RowChanged << true;
    // Code -902 under a DatabaseError with a failed write to the connection gives ConnectionLost.
    // The same code under a ConnectionError gives other advice in the rows above, so kind and text
    // decide, not the code alone.
    QTest::newRow("server gone") << "database"
                                 << "Error writing data to the connection. - send_packet/send Unable to execute query"
                                 << "-902" << ConnectionLost << true;
    // OperationBusy carries a lock name, SLICE or BOOKS. Each name has its own message, and the
    // busy kind puts nothing under details.
    QTest::newRow("another clerk slices") << "busy" << "SLICE" << ""
                                          << "«Создание среза» сейчас выполняет другой пользователь. Повторите, когда "
                                             "он закончит."
                                          << false;
    QTest::newRow("another clerk holds the books")
        << "busy" << "BOOKS" << ""
        << "Сейчас другой пользователь выполняет срез или импорт данных. Действие не выполнено: повторите его, "
           "когда он закончит."
        << false;
    // A database error with no recognised wording gets the General advice, with the engine text
    // under details.
    QTest::newRow("any other engine error")
        << "database" << "arithmetic exception, numeric overflow, or string truncation Unable to execute query"
        << "-802" << General << true;
    // The replacement table keeps its behaviour: its catalog texts, nothing under details.
    QTest::newRow("unique key stays a18") << "database"
                                          << "violation of PRIMARY or UNIQUE KEY constraint \"PK_KPU_SRN\""
                                          << "-803" << catalog("a18") << false;
    // A DatasetError with no known fragment is shown as it reads, with empty details.
    QTest::newRow("dataset error as it reads") << "dataset" << "Field BVERSION not found" << ""
                                               << "Field BVERSION not found" << false;
    QTest::newRow("other error as it reads") << "other" << "disk full" << "" << "disk full" << false;
}

void TestAppException::engineErrorsSaySomethingToDo()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QFETCH(bool, withDetails);

    ScriptedPromptPort port;
    // guarded returns false when the callback throws. The lambda chooses the exception type from
    // kind, and any kind not listed ends up as std::runtime_error.
    QVERIFY(!guarded(port, [&] {
        if (kind == QLatin1String("connection"))
            throw ConnectionError(text, code);
        if (kind == QLatin1String("database"))
            throw DatabaseError(text, code);
        if (kind == QLatin1String("dataset"))
            throw DatasetError(text.toStdString());
        if (kind == QLatin1String("busy"))
            throw OperationBusy(text);
        throw std::runtime_error(text.toStdString());
    }));
    QCOMPARE(port.messages().size(), 1);
    const PromptPort::Message m = port.lastMessage();
    QCOMPARE(m.text, shown);
    // Details hold the error's own text for the advice rows and stay empty for the rest.
    QCOMPARE(m.details, withDetails ? text : QString());
    QCOMPARE(m.icon, PromptPort::Icon::Critical);
    QCOMPARE(m.title, QStringLiteral("Ловарник"));
}

void TestAppException::guardedIgnoresAbort()
{
    ScriptedPromptPort port;
    bool after = false;
    // Abort ends the callback silently: guarded returns false and shows nothing. after stays
    // false, which proves that the throw cut the callback short.
    QVERIFY(!guarded(port, [&] {
        throw Abort{};
        after = true;
    }));
    QVERIFY(!after);
    QVERIFY(port.messages().isEmpty());
}

void TestAppException::guardedShowsDatasetAndOtherErrors()
{
    ScriptedPromptPort port;
    // A DatasetError and a std::logic_error both reach the box in order. The first is replaced
    // with the a22 text, and the second is shown as it reads.
    QVERIFY(!guarded(port, [] { throw DatasetError("Cannot delete from a read-only dataset"); }));
    QVERIFY(!guarded(port, [] { throw std::logic_error("plain failure"); }));
    QCOMPARE(port.texts(),
             (QStringList{QStringLiteral("Таблица открыта в режиме чтения. Удаление данных невозможно"),
                          QStringLiteral("plain failure")}));
}

void TestAppException::guardedShowsDatabaseError()
{
    ScriptedPromptPort port;
    QVERIFY(!guarded(port, [] {
        // A foreign-key violation under code -530 gets the a20 catalog text, not the General
        // advice and not any details.
        throw DatabaseError(QStringLiteral("violation of FOREIGN KEY constraint \"FK_KPU_SRN_1\""),
                            QStringLiteral("-530"));
    }));
    QCOMPARE(port.texts(),
             QStringList{QStringLiteral("Имеются дочерние записи. Необходимо прежде удалить их.")});
}

void TestAppException::guardedReportsCompletion()
{
    ScriptedPromptPort port;
    int runs = 0;
    // When nothing is thrown, guarded runs the callback exactly once, returns true and shows
    // nothing.
    QVERIFY(guarded(port, [&] { ++runs; }));
    QCOMPARE(runs, 1);
    QVERIFY(port.messages().isEmpty());
}

void TestAppException::exceptionPtrForm()
{
    ScriptedPromptPort port;
    AppExceptionHandler handler(port);
    // The exception_ptr form follows the same rules: Abort is silent, and a DatasetError reading
    // "Cannot refresh" gets the a23 text. An int, which is outside the std::exception family, is
    // rethrown to the caller.
    handler.AppException(std::make_exception_ptr(Abort{}));
    QVERIFY(port.messages().isEmpty());
    handler.AppException(std::make_exception_ptr(DatasetError("Cannot refresh")));
    QCOMPARE(port.texts(), QStringList{QStringLiteral("Обновление данных невозможно")});
    QVERIFY_THROWS_EXCEPTION(int, handler.AppException(std::make_exception_ptr(42)));
}

QTEST_MAIN(TestAppException)
#include "tst_appexception.moc"
