#pragma once

#include "books/SectionRegistry.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class PromptPort;
class QWidget;
struct WorkContext;

// "Экспорт в Excel": after the user confirms and chooses where, the register
// of the open book is written as a workbook, which then opens in the
// desktop's spreadsheet program. Nothing is written without the user's
// choice; a failure leaves no file and no log line.
class RegisterCommand
{
    Q_DECLARE_TR_FUNCTIONS(RegisterCommand)

public:
    RegisterCommand(PromptPort &port, QWidget &mainWindow, const QSqlDatabase &db, const WorkContext &context,
                    Book book);

    void AXLSExecute();

    // The name the save dialog proposes, e.g. "Реестр хозяйств 13.12.2026.xlsx".
    static QString proposedFileName(Book book, const QDate &today);

private:
    void writeTo(const QString &path);

    PromptPort &m_port;
    QWidget &m_mainWindow;
    QSqlDatabase m_db;
    const WorkContext &m_context;
    Book m_book;
};
