#pragma once

#include "exchange/SourceDatabase.h"

#include <QDialog>

#include <functional>

class DbSession;
class PromptPort;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Импорт данных": the household and farm cards of another database of the
// household books merged into the working one. "Анализ базы" opens the
// chosen file and lists what the import would skip and bring; only then
// "Импорт" can run.
class TFImportData : public QDialog
{
    Q_OBJECT

public:
    TFImportData(DbSession &working, PromptPort &port, QWidget *parent = nullptr);

    // Both lists and the path empty, "Импорт" disabled: as the dialog opens.
    void prepare();

    // After the dialog has closed (and the source with it).
    std::function<void()> onClosed;

    void AnalyzeClick();
    void ImportClick();

    QCheckBox *householdsBox() const { return m_households; }
    QCheckBox *farmsBox() const { return m_farms; }
    QLabel *pathLabel() const { return m_path; }
    QPushButton *analyzeButton() const { return m_analyze; }
    QPushButton *importButton() const { return m_import; }
    QListWidget *duplicatesList() const { return m_duplicates; }
    QListWidget *transferredList() const { return m_transferred; }
    const SourceDatabase &source() const { return m_source; }

private:
    void clearLists();

    DbSession &m_working;
    PromptPort &m_port;
    SourceDatabase m_source;
    QCheckBox *m_households;
    QCheckBox *m_farms;
    QLabel *m_path;
    QPushButton *m_analyze;
    QPushButton *m_import;
    QListWidget *m_duplicates;
    QListWidget *m_transferred;
};
