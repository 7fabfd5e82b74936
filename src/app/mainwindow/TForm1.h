#pragma once

#include "app/mainwindow/MainActions.h"
#include "flk/FlkCheckCommand.h"
#include "app/services/SingleInstance.h"
#include "app/services/WorkContext.h"
#include "books/SectionRegistry.h"
#include "reports/ReportRenderer.h"

#include <QMainWindow>
#include <QString>

#include <optional>

class BookNavigation;
class BookPages;
class Dataset;
class HeaderStrip;
class HelpWindow;
class FarmCard;
class OkedSelector;
class HouseholdCard;
class PromptPort;
struct ReportCatalogEntry;
class QTableView;
class TFDM;
class TFArh;
class TFTS;
class TfrmChangeKato;
class TfrmKatoUpdater;
class SearchDialog;
class TFExpPK;
class TFFLK;
class TFlogin;
class TFImportData;
class TFproper;
class TfrmResetPassword;
class TFSelPeriod;
class TFselkato;
class Themes;
class TfrmLogs;

// The main window: it owns the work context, the data module, the dialogs and
// every command of the menus and the tool bar, and hands the work to the
// module of each subsystem.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // exeDir: the program folder, ending in "/"; lockFolder: where the
    // single-instance guard lives (the temporary folder when empty).
    TForm1(PromptPort &port, const QString &exeDir, const QString &lockFolder = {},
           QWidget *parent = nullptr);
    ~TForm1() override;

    // True once the program has been told to end (a refused start, a second copy).
    bool isEnding() const { return m_ending; }

    // First activation: the start-up sequence; every activation: the refresh steps.
    void FormActivate();

    // --- what the subsystems work with
    WorkContext &context() { return m_context; }
    TFDM &fdm() { return *m_fdm; }
    PromptPort &port() { return m_port; }
    const MainActions &actions() const { return m_actions; }
    TFSelPeriod &selPeriod() { return *m_selPeriod; }
    TFproper &proper() { return *m_proper; }
    TFselkato &selkato() { return *m_selkato; }
    TfrmLogs &logs() { return *m_logs; }
    TFlogin &loginDialog() { return *m_login; }
    TFImportData &importData() { return *m_importData; }
    TfrmResetPassword &resetPassword() { return *m_resetPassword; }
    HeaderStrip &header() { return *m_header; }
    BookPages &pages() { return *m_pages; }
    BookNavigation &navigation() { return *m_navigation; }
    Themes &themes() { return *m_themes; }
    HelpWindow &help() { return *m_help; }
    TFFLK &flk() { return *m_flk; }
    TFExpPK &expPK() { return *m_expPK; }
    TFArh &arh() { return *m_arh; }
    TFTS &ts() { return *m_ts; }
    TfrmKatoUpdater &katoUpdater() { return *m_katoUpdater; }
    TfrmChangeKato &changeKato() { return *m_changeKato; }
    // The search of the book: the household search or the farm search.
    SearchDialog &search(Book book) { return book == Book::Household ? *m_findKPU : *m_findKFH; }
    Book openBook() const { return m_book; }
    Dataset &bookList();

    // Menus and tool bars: off until start-up has completed.
    void setCommandsEnabled(bool enabled);

    // Ends the program: nothing further is shown.
    void endProgram();

    // Ends the program as closing the window does, but asks nothing: a
    // signal ends the session and nobody is there to answer. Input not yet
    // saved is dropped; everything saved is committed.
    void closeUnattended();

    // --- commands
    void IsKPUClick();
    void IsKFHClick();
    void AChangePeriodExecute();
    void ALockProgramExecute();
    void AChangePasswordExecute();
    void setSortOrder(int sortOrder);
    void tickSortItem();
    void updateCaption();
    void updateStatusField();
    void ALoggingExecute();
    // "Проверка ФЛК": the 90 checks over the whole database, then the result window.
    FlkCheckCommand::Outcome AFlkExecute();
    // "Реестр записей": the section of the open page over the whole database.
    void ATableStExecute();
    // "Реестр членов домохозяйства": the members of the open household.
    void ATableStDHExecute();
    // "История значений": the open card's rows of the open page in every slice.
    void AHistExecute();
    // "Сменить като": the open farm card moved to another settlement of the okrug.
    void ActChangeKatoExecute();
    // "Поиск": the search of the open book; "Открыть" takes the user to the card.
    void AFindExecute();
    bool AArhExecute(); // "Создание среза"; true when the slice was taken
    // "Экспорт": the FLK, then the chosen period's slice into an encrypted book file.
    void AExportExecute();
    // "Импорт справочников"; ends the program once the import has run.
    void AImportExecute();
    // "Экспорт в Excel": the register of the open book as a workbook.
    void AXLSExecute();
    // "Казахский" (LanguageManager::Kazakh) and "Русский" (Russian). Unsaved
    // section input is offered for saving first; a Cancel or a refused save
    // stops the switch with nothing changed.
    void switchLanguage(int index);
    // Ticks the language item of the active language.
    void tickLanguageItem();
    // "Выписка из книги": after the unsaved-changes questions, the open
    // household card's extract with its register number, previewed.
    void AExtractExecute();
    // An item of the "Отчеты" menu: its report over the open book, previewed.
    void runReport(const ReportCatalogEntry &entry);
    // Where the reports read their data connections.
    void setReportRows(RowSource rows) { m_reportRows = std::move(rows); }
    // Enables or disables the household section pages for the current card.
    void TabSheetsReset();
    // Applies the period-half settings of the open book.
    void disableFLK();

    // Book title + " (" + "Версия" + "3.21" + ")" + " : " + period + "/ " + settlement.
    static QString captionFor(Book book, const QString &periodName, const QString &settlementName);
    static constexpr char ProgramVersion[] = "3.21";

signals:
    // The program ends: the entry quits its event loop.
    void programEnded();
    // A language switch has reopened its datasets in the new language: the
    // farm card's OKED selector refills here.
    void languageSwitched();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void create();
    // The activity lists of the farm card page, refilled in the active language.
    OkedSelector &farmActivities() const;
    void showBook(Book book);
    void setReportCaptions(Book book);
    void connectActions();
    void updateRecordActions();
    void updateExtractAction();
    void shutDown();
    // The ID of the book's current card, if the list has one.
    std::optional<qint64> currentCardId(Book book) const;

    PromptPort &m_port;
    WorkContext m_context;
    SingleInstance m_instance;
    MainActions m_actions;
    HeaderStrip *m_header = nullptr;
    QTableView *m_cardList = nullptr;
    BookPages *m_pages = nullptr;
    BookNavigation *m_navigation = nullptr;
    Themes *m_themes = nullptr;
    HelpWindow *m_help = nullptr;
    HouseholdCard *m_household = nullptr;
    FarmCard *m_farm = nullptr;
    TFDM *m_fdm = nullptr;
    TFSelPeriod *m_selPeriod = nullptr;
    TFproper *m_proper = nullptr;
    TFselkato *m_selkato = nullptr;
    TfrmLogs *m_logs = nullptr;
    TFlogin *m_login = nullptr;
    TFImportData *m_importData = nullptr;
    TfrmResetPassword *m_resetPassword = nullptr;
    TFFLK *m_flk = nullptr;
    TFExpPK *m_expPK = nullptr;
    TFArh *m_arh = nullptr;
    SearchDialog *m_findKPU = nullptr;
    SearchDialog *m_findKFH = nullptr;
    TFTS *m_ts = nullptr;
    TfrmKatoUpdater *m_katoUpdater = nullptr;
    TfrmChangeKato *m_changeKato = nullptr;
    Book m_book = Book::Farm;
    bool m_ending = false;
    bool m_activating = false;
    bool m_unattended = false;
    bool m_shutDown = false;
    QMetaObject::Connection m_listConnection;
    RowSource m_reportRows;
};
