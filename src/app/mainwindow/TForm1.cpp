/*
 * Builds and runs the program's main window. It owns the work context, the data module and the
 * program's dialogs, and it ties the household and farm books' pages, card list and section
 * handlers to them. Construction runs create() first and stops there when another instance holds
 * the lock; otherwise it wires datasets, pages and actions while the menus stay disabled. Each
 * window activation goes through FormActivate, whose first pass runs StartupSequence and enables
 * the commands only on success. showBook switches the card list, pages and actions between the two
 * books, and a user's close passes the page guards before shutDown disconnects the database once.
 */
#include "app/mainwindow/TForm1.h"

#include "app/services/AppException.h"
#include "app/mainwindow/BookNavigation.h"
#include "app/mainwindow/BookPages.h"
#include "app/services/Catalog.h"
#include "app/mainwindow/HeaderStrip.h"
#include "app/mainwindow/HelpWindow.h"
#include "app/mainwindow/PageGuards.h"
#include "app/services/IniSettings.h"
#include "app/services/LanguageManager.h"
#include "app/mainwindow/LanguageSwitch.h"
#include "app/services/LogManager.h"
#include "app/services/PeriodList.h"
#include "app/services/PromptPort.h"
#include "app/services/UiTexts.h"
#include "app/login/StartupLogin.h"
#include "app/mainwindow/StartupSequence.h"
#include "app/mainwindow/TFSelPeriod.h"
#include "app/login/TFlogin.h"
#include "app/mainwindow/TFproper.h"
#include "app/mainwindow/TFselkato.h"
#include "app/mainwindow/TfrmLogs.h"
#include "app/mainwindow/Themes.h"
#include "app/mainwindow/VersionBox.h"
#include "books/SectionLink.h"
#include "reports/ReportCommand.h"
#include "reports/ReportRows.h"
#include "reports/RegisterCommand.h"
#include "books/farm/FarmCard.h"
#include "books/farm/FarmCardPage.h"
#include "books/farm/OkedSelector.h"
#include "books/farm/FarmCardSave.h"
#include "books/farm/FarmSectionsSave.h"
#include "books/household/HouseholdCard.h"
#include "books/household/HouseholdCardPage.h"
#include "books/household/Housing.h"
#include "books/household/Members.h"
#include "books/household/TradePremises.h"
#include "books/sections/InventorySave.h"
#include "books/sections/Land.h"
#include "books/sections/LandPage.h"
#include "books/sections/Livestock.h"
#include "app/login/TfrmResetPassword.h"
#include "db/DatasetTableModel.h"
#include "exchange/ReferenceImportCommand.h"
#include "exchange/SliceCommand.h"
#include "exchange/TFArh.h"
#include "exchange/TFImportData.h"
#include "exchange/ExportCommand.h"
#include "exchange/TFExpPK.h"
#include "flk/FlkLists.h"
#include "flk/FlkRun.h"
#include "db/TFDM.h"
#include "flk/TFFLK.h"
#include "views/KatoRepair.h"
#include "views/SearchDialog.h"
#include "views/TFTS.h"
#include "views/TfrmChangeKato.h"
#include "views/TfrmKatoUpdater.h"
#include "app/mainwindow/FoundCard.h"
#include "reports/ExtractCommand.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TForm1::TForm1(PromptPort &port, const QString &exeDir, const QString &lockFolder, QWidget *parent)
    : QMainWindow(parent)
    , m_port(port)
    , m_instance(lockFolder)
{
    // ExeDir always ends in a slash, so file names can be appended directly: "C:/app" becomes
    // "C:/app/".
    m_context.ExeDir = exeDir.endsWith(u'/') ? exeDir : exeDir + u'/';
    create();
    // A second instance stops here with m_ending set, and no data module or dialog is created.
    if (m_ending)
        return;

    m_expPK = new TFExpPK(this);
    // Created after the main window, so nothing above touches the database.
    m_fdm = new TFDM(m_context, this);
    m_reportRows = reportRowSource(*m_fdm);
    // The period dialog works on TKnigaKato, so it must come after the data module, as must the
    // dialogs below that take a dataset or the session.
    m_selPeriod = new TFSelPeriod(m_fdm->TKnigaKato, m_port, this);
    m_selkato = new TFselkato(m_fdm->session(), this);
    m_proper = new TFproper(*m_fdm, m_context, *m_selkato, m_port, this);
    m_arh = new TFArh(this);
    m_findKPU = new TFFindKPU(m_fdm->session(), m_port, this);
    m_findKFH = new TFFindKFH(m_fdm->session(), m_port, this);
    for (SearchDialog *search : {m_findKPU, m_findKFH})
        search->onOpen = [this](qint64 id, const QVariant &katoId) { return FoundCard(*this).open(id, katoId); };
    m_ts = new TFTS(*m_fdm, m_port, this);
    m_flk = new TFFLK(m_port, this);
    m_login = new TFlogin(this);
    m_importData = new TFImportData(m_fdm->session(), m_port, this);
    // The page tabs are reset whenever the data import dialog closes.
    m_importData->onClosed = [this] { TabSheetsReset(); };
    m_resetPassword = new TfrmResetPassword(*m_fdm, m_context, m_port, *m_login, this);
    m_katoUpdater = new TfrmKatoUpdater(m_fdm->session(), m_context, *m_selkato, m_port, this);
    m_changeKato = new TfrmChangeKato(m_fdm->TKnigaKato, this);
    m_proper->onJournal = [this] {
        m_katoUpdater->FormActivate();
        m_port.exec(*m_katoUpdater);
    };
    m_proper->onImport = [this] { AImportExecute(); };
    // The period dialog's Settings button opens the okrug settings dialog, prepared afresh each
    // time, just as the menu's settings action does.
    m_selPeriod->onSettings = [this] {
        m_proper->prepare();
        m_port.exec(*m_proper);
    };

    m_actions = MainActions::build(this);
    // Menus and tool bars stay disabled until the first activation's start-up succeeds.
    setCommandsEnabled(false);
    // The texts the window composes, for the open book and in the active language.
    (new UiTexts(this, "TForm1"))->bind([this] {
        setReportCaptions(m_book);
        // Before start-up no period is chosen, so the caption is left alone until then.
        if (!m_context.PeriodName.isEmpty())
            updateCaption();
    });
    m_header = new HeaderStrip(this);
    m_cardList = new QTableView(this);
    m_cardList->setObjectName(u"cardList"_s);
    m_cardList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_cardList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cardList->verticalHeader()->hide();
    m_household = new HouseholdCard(*m_fdm, m_context, m_port, this);
    m_farm = new FarmCard(*m_fdm, this);
    m_pages = new BookPages(*m_fdm, *m_household, *m_farm, m_port, this);
    m_pages->showBook(Book::Farm); // the farm item is the ticked one until start-up opens the household book
    m_navigation = new BookNavigation(*this);
    // The land page, when BookPages has one, applies the land settings that the navigation reports
    // as changed.
    if (auto *land = qobject_cast<LandPage *>(m_pages->page(BookPages::Land)))
        connect(m_navigation, &BookNavigation::landSettingsChanged, land, &LandPage::apply);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_cardList);
    splitter->addWidget(m_pages);
    splitter->setStretchFactor(1, 3);
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    // Room left for the frame and the task bar on any screen, 1366×768 included.
    resize(QSize(1280, 860).boundedTo(screen()->availableGeometry().size() * 0.9));

    m_household->install();
    installCardDeletion(*m_fdm, m_port);
    installFarmCardSave(*m_fdm, m_context, m_port);
    SectionLink::installDefaults(*m_fdm, m_port, [this] { return m_book; });
    auto *housing = new Housing(*m_fdm, *m_household, m_port, this);
    housing->install(); // in place of the housing section's default save
    // The static cast requires the household card page to be a HouseholdCardPage.
    QLineEdit *cardFlat = static_cast<HouseholdCardPage *>(m_pages->page(BookPages::HouseholdCard))->edit(u"FLAT"_s);
    // The housing section both locks and releases the card's flat field; trade premises and
    // members only lock it.
    connect(housing, &Housing::flatEditLocked, cardFlat, [cardFlat] { cardFlat->setEnabled(false); });
    connect(housing, &Housing::flatEditReleased, cardFlat, [cardFlat] { cardFlat->setEnabled(true); });
    connect(housing, &Housing::pagesChanged, this, [this] { TabSheetsReset(); });
    (new Land(*m_fdm, m_port, m_context, [this] { return m_book; }, this))->install();
    (new Livestock(*m_fdm, m_port, [this] { return m_book; }, this))->install();
    installInventorySave(*m_fdm, m_port, [this] { return m_book; });
    installFarmSectionsSave(*m_fdm, m_port);
    auto *trade = new TradePremises(*m_fdm, m_port, this);
    trade->install();
    connect(trade, &TradePremises::flatEditLocked, cardFlat, [cardFlat] { cardFlat->setEnabled(false); });
    auto *members = new Members(*m_fdm, m_port, this);
    members->install();
    connect(members, &Members::flatEditLocked, cardFlat, [cardFlat] { cardFlat->setEnabled(false); });
    // Each shown household card refreshes the header strip from TKPUCatal, shows its deleted mark
    // and state, and updates the record actions.
    connect(m_household, &HouseholdCard::cardShown, this, [this](const HouseholdCardState &state) {
        m_header->showCard(m_fdm->TKPUCatal);
        m_header->setDeletedVisible(state.deleted);
        m_header->setHouseholdState(state);
        updateRecordActions();
    });
    connect(m_household, &HouseholdCard::pagesChanged, this, [this] { TabSheetsReset(); });
    m_farm->install();
    // A language switch refills the farm activity list.
    connect(this, &TForm1::languageSwitched, this, [this] { farmActivities().fill(); });
    connect(m_farm, &FarmCard::cardShown, this, [this](bool, bool deleted) {
        m_header->showCard(m_fdm->TKFHCatal);
        m_header->setDeletedVisible(deleted);
        updateRecordActions();
    });
    m_themes = new Themes(*this, *m_pages, m_actions.themes);
    m_help = new HelpWindow(m_port, m_context.ExeDir, this);
    connectActions();
    // Run once at the end, so the record and extract actions match the lists before any
    // activation.
    updateRecordActions();
}

TForm1::~TForm1() = default;

FlkCheckCommand::Outcome TForm1::AFlkExecute()
{
    // The check runs through runFlk on the data module and context; FlkCheckCommand drives the
    // dialog around it and returns the outcome, which the export also receives through its lambda.
    auto run = [this](FlkLists &lists, const std::function<void(int)> &beforeCheck) {
        runFlk(*m_fdm, m_context, lists, beforeCheck);
    };
    return FlkCheckCommand(m_port, *this, *m_flk, run).AFlkExecute(m_context.UserLogin);
}

std::optional<qint64> TForm1::currentCardId(Book book) const
{
    const Dataset &list = book == Book::Household ? m_fdm->TKPUCatal : m_fdm->TKFHCatal;
    // There is no card when the list is closed, when it is empty, or when its current ID is null;
    // the views and the extract test this before acting.
    if (!list.isActive() || list.isEmpty() || list.value(u"ID"_s).isNull())
        return std::nullopt;
    return list.value(u"ID"_s).toLongLong();
}

void TForm1::ATableStExecute()
{
    // An empty key means the open book has no table view to show.
    const QString key = m_pages->tableViewKey(m_book);
    if (!key.isEmpty())
        m_ts->showSection(key, m_book, TableMode::Register, currentCardId(m_book));
    TLogManager::GetInstance().WriteToLog(u"Пользователь экспортировал данные реестра в Эксель ! "_s
                                              + m_context.UserLogin,
                                          lmtInfo);
}

void TForm1::ATableStDHExecute()
{
    // Always passes the household card's ID, whichever book is open.
    m_ts->showSection(u"KPUONE"_s, m_book, TableMode::Register, currentCardId(Book::Household));
}

void TForm1::AFindExecute()
{
    m_port.exec(search(m_book));
}

void TForm1::AHistExecute()
{
    const QString key = m_pages->tableViewKey(m_book);
    if (!key.isEmpty())
        m_ts->showSection(key, m_book, TableMode::History, currentCardId(m_book));
}

void TForm1::ActChangeKatoExecute()
{
    const std::optional<qint64> farm = currentCardId(Book::Farm);
    // Only an open farm card qualifies; showBook hides this action in the household book.
    if (m_book != Book::Farm || !farm)
        return; // no farm card is open
    // The lists are reopened below: input not yet saved is dealt with first.
    if (!m_navigation->guards().mayClose())
        return;
    // The dialog starts from the farm's current KATO_ID.
    m_changeKato->prepare(m_fdm->TKFHCatal.value(u"KATO_ID"_s));
    if (m_port.exec(*m_changeKato) != QDialog::Accepted)
        return;
    const QVariant settlement = m_changeKato->settlementId();
    const QString name = m_changeKato->settlementName();
    // An invalid settlement ID means none was chosen; a refused confirmation also leaves the farm
    // where it is.
    if (!settlement.isValid() || !m_port.yesNo(tr("Вы действительно хотите изменить на %1?").arg(name)))
        return;
    // Moves the farm in the database; FormActivate then reopens the lists, and ChangeKato reloads
    // them for the working settlement.
    KatoRepair::moveFarm(m_fdm->session(), *farm, settlement.toLongLong());
    FormActivate();
    m_fdm->ChangeKato(m_context.SettlementId);
    m_port.showMessage(tr("Данные успешно обновлены!"));
    TLogManager::GetInstance().WriteToLog(u"успешно изменен като "_s + name, lmtInfo);
}

bool TForm1::AArhExecute()
{
    return SliceCommand(m_port, *this, *m_fdm, *m_arh).AArhExecute(m_context);
}

void TForm1::AImportExecute()
{
    if (!ReferenceImportCommand(m_port, *this, m_fdm->session(), m_context.ExeDir).AImportExecute())
        return;
    // The program works on with the new classifiers only after a new start.
    m_fdm->disconnectDatabase();
    // The database is disconnected before the program ends, so nothing after the import works on
    // the old classifiers.
    endProgram();
}

void TForm1::AExportExecute()
{
    ExportCommand(m_port, *this, *m_fdm, m_context, *m_expPK, [this] { return AFlkExecute(); }).AExportExecute();
}

void TForm1::AXLSExecute()
{
    RegisterCommand(m_port, *this, m_fdm->session().database(), m_context, m_book).AXLSExecute();
}

OkedSelector &TForm1::farmActivities() const
{
    return static_cast<FarmCardPage *>(m_pages->page(BookPages::FarmCard))->activities();
}

// Main window creation: the log folder and file, the single-instance guard.
void TForm1::create()
{
    const QString logs = m_context.ExeDir + u"logs"_s;
    // The logs folder lives under ExeDir; if it cannot be created, that is reported, but the start
    // goes on.
    if (!QDir().mkpath(logs))
        m_port.showMessage(u"Could not create "_s + logs);
    TLogManager &log = TLogManager::GetInstance();
    log.FileName = TLogManager::LogFileName(m_context.ExeDir, QDate::currentDate());
    // The viewer is the listener's receiver: once it is gone, nothing calls it.
    m_logs = new TfrmLogs(this);
    log.SetOnLogEventObj(m_logs, [logs = m_logs](const QString &line, TLogMsgType kind) {
        logs->appendLine(line, kind);
    });
    log.LogEvent = true;

    // A failed acquire on the lock folder means another instance runs: the message is shown,
    // logged, and the constructor stops.
    if (!m_instance.acquire()) {
        m_port.showMessage(tr("Приложение уже работает!"));
        log.WriteToLog(u"Приложение уже работает!"_s, lmtInfo); // the log stays Russian
        m_ending = true;
        return;
    }
    // The Kazakh language file is registered only by the instance that goes on; FirstActivation
    // then makes the next activation run the start-up.
    LanguageManager::GetInstance().registerFile(m_context.ExeDir + u"kaz.lng"_s);
    m_context.FirstActivation = true;
    m_context.OkrugKatoPrefix.clear();
}

void TForm1::endProgram()
{
    m_ending = true;
    if (m_farm)
        m_farm->setBookOpen(false); // a closing list reopens no section
    hide();
    // The window is only hidden here; programEnded tells the window's owner that the program is
    // over.
    emit programEnded();
}

bool TForm1::event(QEvent *event)
{
    // Every activation, not only the first, goes through FormActivate.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void TForm1::FormActivate()
{
    // A modal dialog of the start-up reactivates the window while the
    // sequence still runs; that activation has nothing to do.
    if (m_ending || m_activating)
        return;
    // Set before the sequence runs, because its dialogs reactivate the window and would otherwise
    // re-enter FormActivate.
    m_activating = true;
    StartupSequence sequence(*this);
    bool go = true;
    if (m_context.FirstActivation) {
        go = sequence.run();
        // Commands are enabled only after a successful first start; a failed one leaves them off
        // while the program ends.
        setCommandsEnabled(go);
    }
    // refresh runs on every activation that was not stopped; its errors go to the handler and do
    // not cut the activation short.
    if (go)
        guarded(m_port, [&] { sequence.refresh(); });
    if (go)
        farmActivities().fill();
    m_activating = false;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Input not yet saved is offered for saving, as leaving a page does.
    if (!m_ending && !m_unattended && !m_navigation->guards().mayClose()) {
        event->ignore();
        return;
    }
    // Reached for a user's close, after endProgram, and from closeUnattended alike.
    shutDown();
    event->accept();
}

void TForm1::closeUnattended()
{
    m_unattended = true;
    close();
    shutDown(); // also when a close under way waits for an answer
    // Also leaves a modal dialog or box that happens to be open.
    emit programEnded();
}

void TForm1::shutDown()
{
    // Runs at most once, since closeEvent and closeUnattended can both call it.
    if (m_shutDown)
        return;
    m_shutDown = true;
    if (m_fdm)
        m_fdm->disconnectDatabase(); // commits what is pending
    // Only the close of a running program is logged; after endProgram no closing line is written.
    if (!m_ending) {
        TLogManager::GetInstance().WriteToLog(
            u"Пользователь "_s + m_context.UserLogin + u" Приложение было закрыто! "_s, lmtInfo);
    }
}

// Nothing reaches the books before start-up has completed (the login above all).
void TForm1::setCommandsEnabled(bool enabled)
{
    menuBar()->setEnabled(enabled);
    // Every tool bar found among the window's children is switched along with the menu bar.
    for (QToolBar *bar : findChildren<QToolBar *>())
        bar->setEnabled(enabled);
}

Dataset &TForm1::bookList()
{
    return m_book == Book::Household ? m_fdm->TKPUCatal : m_fdm->TKFHCatal;
}

QString TForm1::captionFor(Book book, const QString &periodName, const QString &settlementName)
{
    // Composes "<book title> (<version label><ProgramVersion>) : <period>/ <settlement>", with the
    // book title and version label taken from the catalog.
    return catalog(book == Book::Household ? u"a25"_s : u"a26"_s) + u" ("_s + catalog(u"versionpr"_s)
           + QLatin1String(ProgramVersion) + u")"_s + u" : "_s + periodName + u"/ "_s + settlementName;
}

void TForm1::updateCaption()
{
    setWindowTitle(captionFor(m_book, m_context.PeriodName, m_context.SettlementName));
}

void TForm1::updateStatusField()
{
    m_actions.statusField->setText(m_context.SettlementKato + u" "_s + m_context.OkrugName);
}

void TForm1::tickSortItem()
{
    (m_context.SortOrder == 0 ? m_actions.ASortAddress : m_actions.ASortLs)->setChecked(true);
}

void TForm1::setSortOrder(int sortOrder)
{
    (sortOrder == 0 ? m_actions.ASortAddress : m_actions.ASortLs)->setChecked(true);
    if (m_context.SortOrder == sortOrder)
        return;
    m_context.SortOrder = sortOrder;
    m_fdm->ChangeKato(m_context.SettlementId);
    saveIni(m_context, LanguageManager::GetInstance().activeId());
}

void TForm1::showBook(Book book)
{
    m_book = book;
    const bool household = book == Book::Household;
    m_actions.ActChangeKato->setVisible(!household);
    m_header->showBook(book);
    setReportCaptions(book);
    m_pages->showBook(book);
    (household ? m_actions.AKpu : m_actions.AKfh)->setChecked(true);
    m_navigation->bookOpened();

    Dataset &list = bookList();
    auto columns = [household] {
        return household
            ? QList<DatasetTableModel::Column>{{u"LS"_s, tr("Лицевой счет")}, {u"STREET"_s, tr("Улица")},
                                               {u"HOUSE"_s, tr("Дом")}, {u"FLAT"_s, tr("Квартира")}}
            : QList<DatasetTableModel::Column>{{u"FIO"_s, tr("ФИО главы хозяйства")},
                                               {u"NAME"_s, tr("Наименование")}};
    };
    // The household list shows LS, STREET, HOUSE and FLAT; the farm list shows FIO and NAME.
    auto *model = new DatasetTableModel(list, columns, m_cardList);
    model->setErrorHandler([this](const std::exception &e) { AppExceptionHandler(m_port).AppException(e); });
    QAbstractItemModel *old = m_cardList->model();
    model->attach(m_cardList);
    // The new model is attached before the old one is deleted, so the view never holds a deleted
    // model.
    delete old;
    // Only the open book's list may drive the record actions, so the previous book's connection is
    // dropped first.
    QObject::disconnect(m_listConnection);
    m_listConnection = connect(&list, &Dataset::stateChanged, this, [this] { updateRecordActions(); });

    updateCaption();
    updateRecordActions();
    m_household->setBookOpen(household);
    m_farm->setBookOpen(!household);
    // Runs the list's after-scroll handling, so the pages show the current card of the newly
    // opened book.
    list.runAfterScroll();
}

// The household book's reports are forms 7р/7ж, the farm book's 6р/6ж.
void TForm1::setReportCaptions(Book book)
{
    const bool household = book == Book::Household;
    // Land gets the crop-form suffix, and livestock, buildings and water share the livestock-form
    // suffix: in the household book these are "(7р)" and "(7ж)".
    const QString crops = household ? u"(7р)"_s : u"(6р)"_s;
    const QString livestock = household ? u"(7ж)"_s : u"(6ж)"_s;
    m_actions.ARepLand->setText(catalog(u"a78"_s) + crops);
    m_actions.ARepLivestock->setText(catalog(u"a79"_s) + livestock);
    m_actions.ARepBuildings->setText(catalog(u"a80"_s) + livestock);
    m_actions.ARepWater->setText(catalog(u"a81"_s) + livestock);
}

void TForm1::IsKPUClick()
{
    // Does nothing when the household book is already open, so the model and pages are not
    // rebuilt.
    if (m_book != Book::Household)
        showBook(Book::Household);
}

void TForm1::IsKFHClick()
{
    if (m_book != Book::Farm)
        showBook(Book::Farm);
}


void TForm1::updateRecordActions()
{
    if (m_navigation)
        m_navigation->updateRecordActions();
    updateExtractAction();
}

// Only a household card the database holds has an extract.
void TForm1::updateExtractAction()
{
    if (!m_fdm)
        return;
    // A household card still being inserted, or one without an ID, has no extract.
    const bool stored = m_book == Book::Household && m_fdm->TKPUCatal.state() != DatasetState::Insert
                        && currentCardId(Book::Household);
    m_actions.AExtract->setEnabled(stored);
}

void TForm1::connectActions()
{
    const MainActions &a = m_actions;
    using R = BookNavigation::RecordAction;
    // Each record action goes to BookNavigation, which applies it to the open book.
    const std::pair<QAction *, R> recordActions[] = {
        {a.AFirst, R::First},   {a.APrior, R::Prior},   {a.ANext, R::Next},     {a.ALast, R::Last},
        {a.AInsert, R::Insert}, {a.APost, R::Post},     {a.ADelete, R::Delete}, {a.AEdit, R::Edit},
        {a.ACancel, R::Cancel}, {a.ARefresh, R::Refresh},
    };
    for (const auto &[action, record] : recordActions)
        connect(action, &QAction::triggered, this, [this, record] { m_navigation->runRecordAction(record); });
    // Book switches, period changes, sorting, password changes and language switches run inside
    // guarded, so an error is shown by the handler instead of leaving the slot.
    connect(a.AKpu, &QAction::triggered, this, [this] { guarded(m_port, [this] { IsKPUClick(); }); });
    connect(a.AKfh, &QAction::triggered, this, [this] { guarded(m_port, [this] { IsKFHClick(); }); });
    connect(a.AChangePeriod, &QAction::triggered, this,
            [this] { guarded(m_port, [this] { AChangePeriodExecute(); }); });
    connect(a.ASortAddress, &QAction::triggered, this, [this] { guarded(m_port, [this] { setSortOrder(0); }); });
    connect(a.ASortLs, &QAction::triggered, this, [this] { guarded(m_port, [this] { setSortOrder(1); }); });
    // Enabled here even while the bars are disabled; setCommandsEnabled still decides whether the
    // menu bar and tool bars can reach them.
    a.ALockProgram->setEnabled(true);
    a.AChangePassword->setEnabled(true);
    connect(a.ALockProgram, &QAction::triggered, this, [this] { ALockProgramExecute(); });
    connect(a.AChangePassword, &QAction::triggered, this,
            [this] { guarded(m_port, [this] { AChangePasswordExecute(); }); });
    a.AKaz->setEnabled(true);
    a.ARus->setEnabled(true);
    connect(a.AKaz, &QAction::triggered, this,
            [this] { guarded(m_port, [this] { switchLanguage(LanguageManager::Kazakh); }); });
    connect(a.ARus, &QAction::triggered, this,
            [this] { guarded(m_port, [this] { switchLanguage(LanguageManager::Russian); }); });
    a.AFlk->setEnabled(true);
    connect(a.AFlk, &QAction::triggered, this, [this] { AFlkExecute(); });
    a.AFind->setEnabled(true);
    connect(a.AFind, &QAction::triggered, this, [this] { AFindExecute(); });
    for (QAction *view : {a.ATableSt, a.ATableStDH, a.AHist})
        view->setEnabled(true);
    connect(a.ATableSt, &QAction::triggered, this, [this] { ATableStExecute(); });
    connect(a.ATableStDH, &QAction::triggered, this, [this] { ATableStDHExecute(); });
    connect(a.AHist, &QAction::triggered, this, [this] { AHistExecute(); });
    a.ActChangeKato->setEnabled(true);
    connect(a.ActChangeKato, &QAction::triggered, this, [this] { guarded(m_port, [this] { ActChangeKatoExecute(); }); });
    a.AArh->setEnabled(true);
    connect(a.AArh, &QAction::triggered, this, [this] { AArhExecute(); });
    a.AImport->setEnabled(true);
    connect(a.AImport, &QAction::triggered, this, [this] { AImportExecute(); });
    a.AExport->setEnabled(true);
    connect(a.AExport, &QAction::triggered, this, [this] { AExportExecute(); });
    a.AImportData->setEnabled(true);
    connect(a.AImportData, &QAction::triggered, this, [this] {
        m_importData->prepare();
        m_port.exec(*m_importData);
    });
    a.AXLS->setEnabled(true);
    connect(a.AXLS, &QAction::triggered, this, [this] { AXLSExecute(); });
    // The four book report actions map to the first four entries of bookReports(), in this order;
    // setReportCaptions sets their texts.
    const std::pair<QAction *, const ReportCatalogEntry *> bookReports[] = {
        {a.ARepLand, &ReportCatalogEntry::bookReports()[0]},
        {a.ARepLivestock, &ReportCatalogEntry::bookReports()[1]},
        {a.ARepBuildings, &ReportCatalogEntry::bookReports()[2]},
        {a.ARepWater, &ReportCatalogEntry::bookReports()[3]},
    };
    for (const auto &[action, entry] : bookReports) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, entry] { guarded(m_port, [this, entry] { runReport(*entry); }); });
    }
    // Action i runs entry i of otherReports(), so the catalog must hold at least as many entries
    // as there are actions.
    for (qsizetype i = 0; i < a.otherReports.size(); ++i) {
        const ReportCatalogEntry *entry = &ReportCatalogEntry::otherReports().at(i);
        a.otherReports[i]->setEnabled(true);
        connect(a.otherReports[i], &QAction::triggered, this,
                [this, entry] { guarded(m_port, [this, entry] { runReport(*entry); }); });
    }
    connect(a.AExtract, &QAction::triggered, this, [this] { guarded(m_port, [this] { AExtractExecute(); }); });
    // The extract action follows the household list's state, row and reset even while the farm
    // book is open; updateExtractAction then keeps it disabled.
    const Dataset *households = &m_fdm->TKPUCatal;
    connect(households, &Dataset::stateChanged, this, [this] { updateExtractAction(); });
    connect(households, &Dataset::currentRowChanged, this, [this] { updateExtractAction(); });
    connect(households, &Dataset::reset, this, [this] { updateExtractAction(); });
    // The extract is also offered in the context menus of the card list and the household card
    // page.
    m_cardList->addAction(a.AExtract);
    m_cardList->setContextMenuPolicy(Qt::ActionsContextMenu);
    QWidget *cardPage = m_pages->page(BookPages::HouseholdCard);
    cardPage->addAction(a.AExtract);
    cardPage->setContextMenuPolicy(Qt::ActionsContextMenu);
    a.AHelp->setEnabled(true);
    a.AVersion->setEnabled(true);
    connect(a.AHelp, &QAction::triggered, this, [this] { m_help->showGuide(); });
    connect(a.AVersion, &QAction::triggered, this, [this] { VersionBox::show(m_port); });
    connect(a.ALogging, &QAction::triggered, this, [this] { guarded(m_port, [this] { ALoggingExecute(); }); });
    connect(a.ASettings, &QAction::triggered, this, [this] {
        guarded(m_port, [this] {
            m_proper->prepare();
            m_port.exec(*m_proper);
        });
    });
}

void TForm1::runReport(const ReportCatalogEntry &entry)
{
    // The report runs for the open book, in the active language, and with the data module's
    // session.
    ReportCommand(m_port, m_context, m_reportRows, m_book, LanguageManager::GetInstance().isKazakh(),
                  &m_fdm->session())
        .preview(entry, this);
}

void TForm1::AExtractExecute()
{
    // Tested before the guard so that an unfit call asks nothing; tested again after it, because
    // saving or cancelling the pending input can leave no current card.
    if (m_book != Book::Household || !currentCardId(Book::Household))
        return;
    // The extract reads the card from the database: input not yet saved is dealt with first.
    if (!m_navigation->guards().mayClose())
        return;
    const std::optional<qint64> card = currentCardId(Book::Household);
    if (!card)
        return;
    const std::optional<ExtractCommand::Made> made =
        ExtractCommand(m_fdm->session(), m_context.ExeDir, LanguageManager::GetInstance().isKazakh(),
                       m_context.UserLogin)
            .make(*card, QDateTime::currentDateTime());
    // An empty result opens no preview.
    if (made)
        ReportCommand::preview(m_port, made->document, this);
}

// "Логирование"
void TForm1::ALoggingExecute()
{
    m_port.exec(*m_logs);
    TabSheetsReset();
}

void TForm1::TabSheetsReset()
{
    m_navigation->TabSheetsReset();
}

void TForm1::disableFLK()
{
    m_navigation->disableFLK();
}

void TForm1::switchLanguage(int index)
{
    // A click ticks the item at once; the tick follows the language itself.
    const auto tick = qScopeGuard([this] { tickLanguageItem(); });
    // A refused page guard keeps the current language, and the scope guard then re-ticks that
    // language's item.
    if (!m_navigation->guards().mayClose())
        return;
    LanguageSwitch lookups(*m_fdm);
    // Lookups are closed before the language changes and reopened after it, so none stays open
    // across the switch.
    lookups.closeLookups();
    LanguageManager::GetInstance().setActive(index);
    lookups.reopenLookups();
    emit languageSwitched();
    // The period name is taken anew from PeriodList for the stored index.
    m_context.PeriodName = PeriodList::name(m_context.PeriodIndex);
    // The texts composed of catalog messages and the work context.
    updateCaption();
    setReportCaptions(m_book);
    // Showing the same book again re-composes its pages with the new language's texts.
    m_pages->showBook(m_book);
    saveIni(m_context, LanguageManager::GetInstance().activeId());
}

void TForm1::tickLanguageItem()
{
    (LanguageManager::GetInstance().isKazakh() ? m_actions.AKaz : m_actions.ARus)->setChecked(true);
}

// "Сменить период/като"
void TForm1::AChangePeriodExecute()
{
    m_selPeriod->prepare(m_context.PeriodIndex, m_context.SettlementId);
    const bool confirmed = m_port.exec(*m_selPeriod) == QDialog::Accepted;
    // An accepted dialog without a period or settlement (an okrug with none) keeps the current
    // choice and skips the status and tab refresh below.
    if (confirmed && (m_selPeriod->periodIndex() < 0 || !m_selPeriod->hasSettlement()))
        return;
    if (confirmed) {
        const int index = m_selPeriod->periodIndex();
        m_context.PeriodIndex = index;
        m_context.PeriodName = m_selPeriod->periodName();
        m_context.PeriodHalf = PeriodList::half(index);
        m_context.PeriodYear = PeriodList::yearOf(m_context.PeriodName);
        const SettlementChoice settlement = m_selPeriod->settlement();
        m_context.SettlementKato = settlement.kato;
        m_context.SettlementName = settlement.name;
        m_context.SettlementId = settlement.id;
        updateCaption();
        // A new choice reloads the lists for the chosen settlement, is saved to the ini file, and
        // is followed by disableFLK.
        m_fdm->ChangeKato(m_context.SettlementId);
        saveIni(m_context, LanguageManager::GetInstance().activeId());
        disableFLK();
    }
    // Reached on cancel as well, so the status field and tabs are refreshed after either outcome.
    updateStatusField();
    TabSheetsReset();
}

// "Блокировка программы"
void TForm1::ALockProgramExecute()
{
    // Names, IINs and addresses stay out of sight until the lock ends.
    centralWidget()->hide();
    // The scope guard shows the window's content again however lockProgram returns, an exception
    // included.
    const auto unlock = qScopeGuard([this] { centralWidget()->show(); });
    lockProgram(m_port, *m_fdm, m_context, *m_login);
}

// "Смена пароля"
void TForm1::AChangePasswordExecute()
{
    m_port.exec(*m_resetPassword);
}
