/*
 * Exercises both implementations of PromptPort. ScriptedPromptPort answers questions, file choices
 * and dialog runs from queues filled in advance, and reports anything unscripted to a failure
 * handler and to problems(). QtPromptPort shows real message boxes and file dialogs. Scripted
 * tests check what each call records (title, icon, buttons, default, text, details) and which
 * calls consume a queued answer. Real-port tests make a blocking call while a polling timer, armed
 * beforehand by pressWhenShown or a local lambda, finds the modal window inside that call's own
 * event loop, reads its state and closes it.
 */
#include "app/services/ProgressWindow.h"
#include "app/services/QtPromptPort.h"
#include "app/services/QtTranslation.h"
#include "support/ScriptedPromptPort.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using Button = PromptPort::Button;
using Icon = PromptPort::Icon;

namespace {

// A dialog that refuses OK while its field is empty, as the program's dialogs do.
class NameDialog : public QDialog
{
public:
    NameDialog()
    {
        auto *layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(edit);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    // A direct accept() and the OK button are both refused while the field is empty, so the dialog
    // stays open and its result does not change.
    void accept() override
    {
        if (!edit->text().isEmpty())
            QDialog::accept();
    }
    // Counts real shows, so a test can tell a dialog the port displayed from one it only scripted
    // or turned away.
    void showEvent(QShowEvent *event) override
    {
        ++shown;
        QDialog::showEvent(event);
    }

    QLineEdit *edit = nullptr;
    QDialogButtonBox *buttons = nullptr;
    int shown = 0;
};

// Presses a button of the next modal box; gives up (closes every modal
// window) after a few seconds so a broken test fails instead of hanging.
// buttonTexts: the texts of its standard buttons, in the order Yes, No, Cancel, Ok.
void pressWhenShown(QMessageBox::StandardButton button, QString *seenText = nullptr,
                    QString *seenTitle = nullptr, Qt::TextFormat *format = nullptr,
                    QMessageBox::StandardButton *defaultButton = nullptr, QString *details = nullptr,
                    QStringList *buttonTexts = nullptr)
{
    // The timer is parented to the application and removed with deleteLater once it acts, so it
    // outlives this function and the blocking call that follows it.
    auto *poll = new QTimer(qApp);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // Every 10 ms the lambda looks for an active modal QMessageBox. The timer fires inside the
    // box's own exec loop, which is why it must be armed before the call that shows the box.
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (seenText)
                *seenText = box->text();
            if (seenTitle)
                *seenTitle = box->windowTitle();
            if (format)
                *format = box->textFormat();
            if (defaultButton)
                *defaultButton = box->standardButton(box->defaultButton());
            if (details)
                *details = box->detailedText();
            if (buttonTexts) {
                // Buttons are read in the fixed order Yes, No, Cancel, Ok and absent ones are
                // skipped, so a Yes/No/Cancel box yields three texts.
                for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok}) {
                    if (QAbstractButton *shown = box->button(b))
                        *buttonTexts << shown->text();
                }
            }
            // NoButton stands for closing the box without any button, through reject(), as Escape
            // would.
            if (button == QMessageBox::NoButton)
                box->reject();
            else
                box->button(button)->click();
            poll->deleteLater();
        } else if (started->elapsed() > 5000) {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

} // namespace

class TestPromptPort : public QObject
{
    Q_OBJECT

private slots:
    void convenienceBoxes();
    void scriptedAnswersInOrder();
    void plainBoxNeedsNoAnswer();
    void missingAnswerIsAFailure();
    void answerNotOfferedIsAFailure();
    void scriptedFiles();
    void missingFileIsAFailure();
    void execFillsAndAccepts();
    void execClickThroughDialogsOwnLogic();
    void execRejected();
    void execWithoutScriptIsAFailure();
    void progressWindowsRecorded();

    void qtPortShowsTextsAsGiven();
    void qtPortEscapeAnswersCancel();
    void qtPortShowsDetailsOnRequest();
    void qtButtonsSpeakRussian();
    void qtSaveDialogAsAsked();
};

void TestPromptPort::convenienceBoxes()
{
    ScriptedPromptPort port;
    // Answers are queued in order, and only the two questions below take one: No for yesNo and
    // Cancel for yesNoCancel.
    port.answer({Button::No, Button::Cancel});
    port.showMessage(QStringLiteral("Создание среза успешно завершено"));
    port.warning(QStringLiteral("Система заблокированна на 5 минут."));
    port.error(QStringLiteral("Обновление данных невозможно"));
    port.information(QStringLiteral("Справочники загружены!"));
    QVERIFY(!port.yesNo(QStringLiteral("Вы действительно хотите экспортировать данные?")));
    QCOMPARE(port.yesNoCancel(QStringLiteral("Внимание"), QStringLiteral("Данные по карточке не сохранены. Сохранить?")),
             Button::Cancel);

    const QList<PromptPort::Message> &m = port.messages();
    // Six calls make six records: plain boxes are recorded even though they consume no answer.
    QCOMPARE(m.size(), 6);
    // showMessage and error use the program's own title, while warning and this yesNoCancel call
    // show the title given or implied.
    QCOMPARE(m[0].title, QStringLiteral("Ловарник"));
    QCOMPARE(m[0].icon, Icon::None);
    QCOMPARE(m[0].buttons, PromptPort::Buttons(Button::Ok));
    QCOMPARE(m[1].title, QStringLiteral("Внимание"));
    QCOMPARE(m[1].icon, Icon::Warning);
    QCOMPARE(m[2].icon, Icon::Critical);
    QCOMPARE(m[2].title, QStringLiteral("Ловарник"));
    QCOMPARE(m[3].icon, Icon::Information);
    QCOMPARE(m[4].icon, Icon::Question);
    QCOMPARE(m[4].buttons, Button::Yes | Button::No);
    // yesNo offers Yes and No, with Yes as the default button.
    QCOMPARE(m[4].defaultButton, Button::Yes);
    QCOMPARE(m[5].title, QStringLiteral("Внимание"));
    QCOMPARE(m[5].buttons, Button::Yes | Button::No | Button::Cancel);
    QCOMPARE(m[5].text, QStringLiteral("Данные по карточке не сохранены. Сохранить?"));
    // describe joins the icon, title, text and button names with " | ".
    QCOMPARE(describe(m[1]),
             QStringLiteral("Warning | Внимание | Система заблокированна на 5 минут. | Ok"));
    // problems() stays empty because every question had an answer and each answer was among the
    // offered buttons.
    QVERIFY(port.problems().isEmpty());
}

void TestPromptPort::scriptedAnswersInOrder()
{
    ScriptedPromptPort port;
    // Answers are consumed first in, first out: Yes goes to the first question and No to the
    // second.
    port.answer(Button::Yes);
    port.answer(Button::No);
    QVERIFY(port.yesNo("1"));
    QVERIFY(!port.yesNo("2"));
    // texts() lists the recorded message texts in call order.
    QCOMPARE(port.texts(), (QStringList{"1", "2"}));
    QCOMPARE(port.pendingAnswers(), 0);
}

void TestPromptPort::plainBoxNeedsNoAnswer()
{
    ScriptedPromptPort port;
    port.answer(Button::Yes);
    port.showMessage("plain");
    // A box offering only Cancel, like one offering only Ok, has a single possible answer. It
    // returns that answer and leaves the queued Yes for the next question.
    QCOMPARE(port.ask({"t", "only cancel", Icon::None, Button::Cancel, Button::Cancel}), Button::Cancel);
    QCOMPARE(port.pendingAnswers(), 1); // kept for the next question
    QVERIFY(port.yesNo("question"));
}

void TestPromptPort::missingAnswerIsAFailure()
{
    ScriptedPromptPort port;
    QStringList failures;
    port.setFailureHandler([&](const QString &p) { failures << p; });
    // With no answer queued, yesNoCancel falls back to Cancel and yesNo to false, and each miss is
    // reported through the handler with the question's text.
    QCOMPARE(port.yesNoCancel("Внимание", "Сохранить?"), Button::Cancel);
    QVERIFY(!port.yesNo("Удалить?"));
    QCOMPARE(failures.size(), 2);
    QVERIFY2(failures[0].contains("Сохранить?"), qPrintable(failures[0]));
    // problems() holds the same strings handed to the handler, in the same order.
    QCOMPARE(port.problems(), failures);
    QCOMPARE(port.messages().size(), 2); // still recorded
}

void TestPromptPort::answerNotOfferedIsAFailure()
{
    ScriptedPromptPort port;
    QStringList failures;
    port.setFailureHandler([&](const QString &p) { failures << p; });
    port.answer(Button::Cancel);
    // A queued answer the box does not offer, here Cancel for a Yes/No question, is a failure. The
    // failure names that button and yesNo returns false.
    QCOMPARE(port.yesNo("Удалить?"), false);
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures[0].contains("Cancel"));
}

void TestPromptPort::scriptedFiles()
{
    ScriptedPromptPort port;
    // File choices are queued apart from answers. An empty QString queues a cancelled choice,
    // which comes back as an empty name.
    port.chooseOpenFile("/tmp/a.spr");
    port.chooseSaveFile("/tmp/b.xlsx");
    port.chooseOpenFile(QString());
    QCOMPARE(port.openFileName("Открыть", "/home", "*.spr"), QStringLiteral("/tmp/a.spr"));
    QCOMPARE(port.saveFileName("Сохранить", "/home", "*.xlsx"), QStringLiteral("/tmp/b.xlsx"));
    QCOMPARE(port.openFileName("Открыть", "/home", "*.fdb"), QString());
    // Each request is recorded in call order with its save flag and its filter.
    QCOMPARE(port.fileRequests().size(), 3);
    QVERIFY(!port.fileRequests()[0].save);
    QVERIFY(port.fileRequests()[1].save);
    QCOMPARE(port.fileRequests()[2].filter, QStringLiteral("*.fdb"));
    QCOMPARE(port.pendingFiles(), 0);
}

void TestPromptPort::missingFileIsAFailure()
{
    ScriptedPromptPort port;
    QStringList failures;
    port.setFailureHandler([&](const QString &p) { failures << p; });
    // An unscripted save request returns an empty name and reports exactly one failure.
    QCOMPARE(port.saveFileName("Экспорт", "", ""), QString());
    QCOMPARE(failures.size(), 1);
}

void TestPromptPort::execFillsAndAccepts()
{
    ScriptedPromptPort port;
    NameDialog dialog;
    // The onExec script stands in for the user: it acts on the shown dialog and returns a result
    // code.
    port.onExec([](QDialog &d) {
        static_cast<NameDialog &>(d).edit->setText(QStringLiteral("Абай"));
        return int(QDialog::Accepted);
    });
    QSignalSpy finished(&dialog, &QDialog::finished);
    // exec shows the dialog once, runs the script, then finishes the dialog with the script's
    // code: hidden, result set and finished emitted once.
    QCOMPARE(port.exec(dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.edit->text(), QStringLiteral("Абай"));
    QCOMPARE(dialog.shown, 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(port.execCount(), 1);
}

void TestPromptPort::execClickThroughDialogsOwnLogic()
{
    ScriptedPromptPort port;
    NameDialog dialog;
    port.onExec([](QDialog &d) {
        auto &n = static_cast<NameDialog &>(d);
        n.buttons->button(QDialogButtonBox::Ok)->click(); // refused: the field is empty
        if (!n.isVisible())
            return int(QDialog::Accepted);
        n.edit->setText(QStringLiteral("x"));
        n.buttons->button(QDialogButtonBox::Ok)->click();
        return int(QDialog::Rejected); // ignored: the dialog closed itself
    });
    // The second Ok, accepted by the dialog's own logic, decides the result, so exec returns
    // Accepted even though the script returns Rejected.
    QCOMPARE(port.exec(dialog), int(QDialog::Accepted));
}

void TestPromptPort::execRejected()
{
    ScriptedPromptPort port;
    NameDialog dialog;
    // A Rejected result from the script closes the dialog in the same way and is returned
    // unchanged.
    port.onExec([](QDialog &) { return int(QDialog::Rejected); });
    QCOMPARE(port.exec(dialog), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestPromptPort::execWithoutScriptIsAFailure()
{
    ScriptedPromptPort port;
    QStringList failures;
    port.setFailureHandler([&](const QString &p) { failures << p; });
    NameDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Период для работы"));
    // Without an onExec script the dialog is never shown, exec returns Rejected and the failure
    // quotes the window title.
    QCOMPARE(port.exec(dialog), int(QDialog::Rejected));
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures[0].contains(QStringLiteral("Период для работы")));
    QCOMPARE(dialog.shown, 0);
}

void TestPromptPort::progressWindowsRecorded()
{
    ScriptedPromptPort port;
    QWidget owner;
    owner.resize(400, 300);
    {
        // showProgress hands back a handle; while the handle lives, the window is visible and
        // counted as open.
        const auto progress = port.showProgress(QStringLiteral("Идет обработка данных. Подождите, пожалуйста..."), &owner);
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(port.openProgressWindows(), 1);
    }
    // Once the handle leaves scope the open count drops to zero, while progressTexts() keeps every
    // text that was shown.
    QCOMPARE(port.openProgressWindows(), 0);
    QCOMPARE(port.progressTexts(),
             QStringList{QStringLiteral("Идет обработка данных. Подождите, пожалуйста...")});
}

void TestPromptPort::qtPortShowsTextsAsGiven()
{
    QtPromptPort port;
    QString text, title;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    pressWhenShown(QMessageBox::No, &text, &title, &format, &defaultButton);
    // Markup, an ampersand, quotes and a CRLF break test that the text reaches the box unchanged
    // and is shown as plain text rather than rich text.
    const QString given = QStringLiteral("<b>Дом</b> & \"кв.\"\r\nвторая строка");
    QCOMPARE(port.ask({QStringLiteral("Внимание"), given, Icon::Question,
                       Button::Yes | Button::No | Button::Cancel, Button::Yes}),
             Button::No);
    QCOMPARE(text, given);
    QCOMPARE(title, QStringLiteral("Внимание"));
    QCOMPARE(format, Qt::PlainText);
    // The port's Button::Yes default becomes the box's QMessageBox::Yes default.
    QCOMPARE(defaultButton, QMessageBox::Yes);

    // A second box, an error with only Ok, is dismissed so no modal window is left open.
    pressWhenShown(QMessageBox::Ok);
    port.error(QStringLiteral("x"));
}

void TestPromptPort::qtPortEscapeAnswersCancel()
{
    QtPromptPort port;
    pressWhenShown(QMessageBox::NoButton); // closed without a button
    // A box closed without any button answers Cancel.
    QCOMPARE(port.yesNoCancel(QStringLiteral("t"), QStringLiteral("?")), Button::Cancel);
}

void TestPromptPort::qtPortShowsDetailsOnRequest()
{
    QtPromptPort port;
    QString text, details = QStringLiteral("unset");
    pressWhenShown(QMessageBox::Ok, &text, nullptr, nullptr, nullptr, &details);
    const QString engine = QStringLiteral("I/O error during \"open\" operation for file \"/x/p1.fdb\"");
    // The second argument becomes the box's detailed text, while the first stays its main text.
    port.error(QStringLiteral("Не найден файл базы данных p1.fdb."), engine);
    QCOMPARE(text, QStringLiteral("Не найден файл базы данных p1.fdb."));
    QCOMPARE(details, engine);

    // details still holds the engine text at this point, so reading back an empty string shows
    // that an error without details leaves the detailed text empty.
    pressWhenShown(QMessageBox::Ok, nullptr, nullptr, nullptr, nullptr, &details);
    port.error(QStringLiteral("Обновление данных невозможно"));
    QCOMPARE(details, QString());

    // The scripted port keeps the same details on its last recorded message.
    ScriptedPromptPort scripted;
    scripted.error(QStringLiteral("Не найден файл базы данных p1.fdb."), engine);
    QCOMPARE(scripted.lastMessage().details, engine);
}

// The real port's standard buttons read in Russian once Qt's translation is in.
void TestPromptPort::qtButtonsSpeakRussian()
{
    QVERIFY2(installQtTranslation(*qApp), "Qt's Russian translation (qt6-translations-l10n) is installed");
    QtPromptPort port;
    QStringList buttons;
    pressWhenShown(QMessageBox::Cancel, nullptr, nullptr, nullptr, nullptr, nullptr, &buttons);
    QCOMPARE(port.yesNoCancel(QStringLiteral("Внимание"), QStringLiteral("Сохранить?")), Button::Cancel);
    // The ampersands in Yes and No mark their keyboard mnemonics. Ok is not on this box, so only
    // three texts are read.
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Да"), QStringLiteral("&Нет"), QStringLiteral("Отмена")}));
}

// The real save dialog carries what its caller asked for; a name typed
// without an extension gets the default one; a folder that does not exist
// is refused and the dialog comes again.
void TestPromptPort::qtSaveDialogAsAsked()
{
    // The temporary folder exists, but its "gone" subfolder never does.
    QTemporaryDir dir;
    QtPromptPort port;
    QString title, accept, suffix, refusal;
    QStringList filters;
    bool confirmsOverwrite = false;
    // mode starts as Directory and confirmsOverwrite as false, so the checks below prove the
    // dialog set them.
    QFileDialog::FileMode mode = QFileDialog::Directory;
    int dialogs = 0;
    QTimer poll;
    QElapsedTimer started;
    started.start();
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // A message box here is the port refusing the missing folder. Its text is kept, and Ok
        // sends the user back to the file dialog.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            refusal = box->text();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Between dialogs, or while one is still opening, nothing is done. After five seconds any
        // modal window is closed so the test cannot hang.
        if (!dialog || !dialog->isVisible()) {
            if (started.elapsed() > 5000 && modal)
                modal->close();
            return;
        }
        // The first dialog records how the port configured it, then picks a file inside the
        // missing folder.
        if (dialogs == 0) {
            dialogs = 1;
            title = dialog->windowTitle();
            accept = dialog->labelText(QFileDialog::Accept);
            suffix = dialog->defaultSuffix();
            filters = dialog->nameFilters();
            confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            mode = dialog->fileMode();
            dialog->selectFile(dir.filePath(QStringLiteral("gone/result")));
        } else if (!refusal.isEmpty()) {
            // Shown again after the refusal; chosen until it closes.
            dialogs = 2;
            dialog->selectFile(dir.filePath(QStringLiteral("result")));
        }
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides it
    });
    poll.start(10);
    // saveFileName takes the title, the starting folder, the filter, the accept-button label and
    // the default suffix.
    const QString chosen = port.saveFileName(
        {QStringLiteral("Сохраняем"), dir.path(), QStringLiteral("*.txt"), QStringLiteral("Сохранить"),
         QStringLiteral("txt")});
    poll.stop();
    QCOMPARE(title, QStringLiteral("Сохраняем"));
    QCOMPARE(accept, QStringLiteral("Сохранить"));
    QCOMPARE(suffix, QStringLiteral("txt"));
    QCOMPARE(filters, QStringList{QStringLiteral("*.txt")});
    QVERIFY(confirmsOverwrite);
    // AnyFile lets the user name a file that does not exist yet.
    QCOMPARE(mode, QFileDialog::AnyFile);
    QCOMPARE(refusal, QStringLiteral("Папка %1 не существует. Выберите существующую папку.")
                          .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("gone")))));
    // A value of two shows the dialog came twice: once refused and once accepted.
    QCOMPARE(dialogs, 2);
    // "result" was typed without an extension, so the default suffix turns it into result.txt.
    QCOMPARE(chosen, dir.filePath(QStringLiteral("result.txt")));
}

QTEST_MAIN(TestPromptPort)
#include "tst_promptport.moc"
