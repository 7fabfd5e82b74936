/*
 * Runs the "export to Excel" command for the open book. AXLSExecute asks for confirmation and then
 * a save path, proposing a date-stamped name in the program directory, and stops quietly if the
 * user declines or cancels. It then hands the absolute path to writeTo through guarded. writeTo
 * writes the workbook under a progress window and logs the user's login. The file is opened on the
 * desktop only when guarded returns true.
 */
#include "reports/RegisterCommand.h"

#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/DesktopOpener.h"
#include "app/services/LogManager.h"
#include "app/services/ProgressWindow.h"
#include "app/services/PromptPort.h"
#include "app/services/WorkContext.h"
#include "reports/RegisterExport.h"

#include <QDate>
#include <QFileInfo>

using namespace Qt::StringLiterals;

RegisterCommand::RegisterCommand(PromptPort &port, QWidget &mainWindow, const QSqlDatabase &db,
                                 const WorkContext &context, Book book)
    : m_port(port)
    , m_mainWindow(mainWindow)
    , m_db(db)
    , m_context(context)
    , m_book(book)
{
}

QString RegisterCommand::proposedFileName(Book book, const QDate &today)
{
    // The date is zero-padded as dd.MM.yyyy, and the caption is chosen by book: households get the
    // first, farms the second.
    const QString date = today.toString(u"dd.MM.yyyy"_s);
    return (book == Book::Household ? tr("Реестр хозяйств %1") : tr("Реестр КФХ %1")).arg(date) + u".xlsx"_s;
}

void RegisterCommand::AXLSExecute()
{
    if (!m_port.yesNo(catalog(u"confirm"_s)))
        return;
    const QString path = m_port.saveFileName(PromptPort::SaveFile{
        tr("Сохранить реестр"), m_context.ExeDir + proposedFileName(m_book, QDate::currentDate()),
        tr("Книги Excel") + u" (*.xlsx)"_s, {}, u"xlsx"_s});
    if (path.isEmpty())
        return;
    if (guarded(m_port, [this, &path] { writeTo(QFileInfo(path).absoluteFilePath()); }))
        DesktopOpener::open(QFileInfo(path).absoluteFilePath()); // without a spreadsheet program the file stays saved
}

void RegisterCommand::writeTo(const QString &path)
{
    {
        // The progress handle lives only inside these braces, so its window is gone before the log
        // line. If write throws, the log line is never reached.
        const auto progress = m_port.showProgress(catalog(u"splash"_s), &m_mainWindow);
        RegisterExport::write(m_db, m_book, RegisterExport::Language::current(m_context.ExeDir), path);
    }
    TLogManager::GetInstance().WriteToLog(u"Пользователь экспортировал данные в Excel ! "_s + m_context.UserLogin,
                                          lmtInfo);
}
