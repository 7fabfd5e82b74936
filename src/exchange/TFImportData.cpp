/*
 * Merges household and farm cards from another database file into the working session in two
 * steps. AnalyzeClick picks a file, opens it into m_source, checks its version and fills the
 * duplicates and transferred lists from DatabaseImport::analyse. ImportClick then runs
 * DatabaseImport::run on that same open source with the same two checkboxes. The source stays open
 * between the clicks and is closed by a new or refused analysis and when the dialog finishes.
 */
#include "exchange/TFImportData.h"

#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "app/services/ProgressWindow.h"
#include "app/services/PromptPort.h"
#include "app/services/UiTexts.h"
#include "db/DbSession.h"
#include "exchange/DatabaseImport.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFImportData::TFImportData(DbSession &working, PromptPort &port, QWidget *parent)
    : QDialog(parent)
    , m_working(working)
    , m_port(port)
    , m_households(new QCheckBox(this))
    , m_farms(new QCheckBox(this))
    , m_path(new QLabel(this))
    , m_analyze(new QPushButton(this))
    , m_import(new QPushButton(this))
    , m_duplicates(new QListWidget(this))
    , m_transferred(new QListWidget(this))
{
    auto *texts = new UiTexts(this, "TFImportData");
    texts->windowTitle(this, QT_TR_NOOP("Импорт данных"));
    texts->text(m_households, QT_TR_NOOP("Домашние хозяйства"));
    texts->text(m_farms, QT_TR_NOOP("Крестьянские хозяйства"));
    texts->text(m_analyze, QT_TR_NOOP("Анализ базы"));
    texts->text(m_import, QT_TR_NOOP("Импорт"));
    m_households->setChecked(true);
    m_farms->setChecked(true);
    m_path->setWordWrap(true);
    m_analyze->setAutoDefault(false);
    m_import->setDefault(true);

    auto *books = new QHBoxLayout;
    books->addWidget(m_households);
    books->addWidget(m_farms);
    books->addStretch();
    books->addWidget(m_analyze);
    books->addWidget(m_import);
    auto *lists = new QGridLayout;
    lists->addWidget(texts->label(QT_TR_NOOP("Дублирующие записи"), this), 0, 0);
    lists->addWidget(texts->label(QT_TR_NOOP("Перенесенные записи"), this), 0, 1);
    lists->addWidget(m_duplicates, 1, 0);
    lists->addWidget(m_transferred, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(books);
    layout->addWidget(m_path);
    layout->addLayout(lists, 1);
    resize(900, 560);

    connect(m_analyze, &QPushButton::clicked, this, [this] { guarded(m_port, [this] { AnalyzeClick(); }); });
    connect(m_import, &QPushButton::clicked, this, [this] { guarded(m_port, [this] { ImportClick(); }); });
    // Runs on accept and reject alike, so the private copy of the source is closed before onClosed
    // is called.
    connect(this, &QDialog::finished, this, [this] {
        m_source.close();
        if (onClosed)
            onClosed();
    });
    prepare();
}

void TFImportData::prepare()
{
    clearLists();
    m_path->clear();
    m_import->setEnabled(false);
}

void TFImportData::clearLists()
{
    m_duplicates->clear();
    m_transferred->clear();
}

void TFImportData::AnalyzeClick()
{
    // The lists are cleared before the file dialog opens, so a cancelled choice leaves them empty
    // instead of showing an earlier analysis.
    clearLists();
    const QString file = m_port.openFileName(tr("Импорт данных"), QString(),
                                             tr("БД хозяйственных книг (*.fdb);;Все файлы (*)"));
    if (file.isEmpty())
        return;
    if (!QFileInfo(file).isFile()) {
        m_port.showMessage(catalog(u"a17"_s));
        return;
    }
    // The earlier source is closed before the new file is tried, so a failed open cannot leave the
    // old source behind "Импорт".
    m_source.close();
    m_path->setText(QFileInfo(file).absoluteFilePath());
    ImportLists lists;
    try {
        // The progress handle is destroyed at the end of the try block, before any error is
        // reported or the lists are filled.
        const auto progress = m_port.showProgress(catalog(u"splash"_s), this);
        m_source.open(file);
        DatabaseImport::checkVersions(m_working.database(), m_source.database());
        lists = DatabaseImport::analyse(m_working, m_source.database(),
                                        {m_households->isChecked(), m_farms->isChecked()});
    } catch (const ImportError &e) {
        // "Импорт" keeps its state, but must not take a refused source.
        m_source.close();
        m_port.error(e.text(), e.details());
        return;
    }
    m_duplicates->addItems(lists.duplicates);
    m_transferred->addItems(lists.transferred);
    // "Импорт" is enabled only when the analysis found at least one card to bring.
    if (lists.cards > 0)
        m_import->setEnabled(true);
}

void TFImportData::ImportClick()
{
    clearLists();
    // Import needs the source of a successful analysis. Without one, the user is told, and the log
    // gets the Russian wording of the same catalogue entry.
    if (!m_source.isOpen()) {
        m_port.showMessage(catalog(u"a91"_s));
        TLogManager::GetInstance().WriteToLog(Catalog::russian(u"a91"_s), lmtInfo);
        return;
    }
    ImportLists lists;
    try {
        const auto progress = m_port.showProgress(catalog(u"splash"_s), this);
        lists = DatabaseImport::run(m_working, m_source.database(),
                                    {m_households->isChecked(), m_farms->isChecked()});
    } catch (const std::exception &e) {
        // Rolled back whole: no card of this run is in the working database.
        const auto *import = dynamic_cast<const ImportError *>(&e);
        m_port.error(tr("Импорт данных прерван, в рабочую базу не перенесено ни одной записи.") + u' '
                         + (import ? import->text() : tr("Ошибка базы данных.")),
                     import ? import->details() : QString::fromUtf8(e.what()));
        TLogManager::GetInstance().WriteToLog(u"Импорт данных прерван, изменения отменены: "_s
                                                  + QString::fromUtf8(e.what()),
                                              lmtError);
        return;
    }
    m_duplicates->addItems(lists.duplicates);
    m_transferred->addItems(lists.transferred);
    m_port.showMessage(catalog(u"a90"_s));
    TLogManager::GetInstance().WriteToLog(Catalog::russian(u"a90"_s), lmtInfo);
}
