/*
 * Builds every command of the main window in one call and places it in the menu bar and two tool
 * bars. Builder creates each action, menu and tool bar with an empty text and registers its source
 * text with one UiTexts object, which sets the captions and can set them again after a language
 * change. The four composed report actions are the only ones given no registered text. Actions are
 * made first because the menus and tool bars take them. The last step disables every command not
 * yet in service.
 */
#include "app/mainwindow/MainActions.h"

#include "app/services/UiTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSizePolicy>
#include <QToolBar>

namespace {

// Makes the commands and menus of one window with their texts kept for a
// change of language.
struct Builder
{
    // Parent of every action and action group made here.
    QMainWindow *window;
    // Receives each source text together with the object that shows it.
    UiTexts *texts;

    // The action is parented to the window and carries its text only through UiTexts; the default
    // empty key sequence means no shortcut.
    QAction *action(const char *text, const QKeySequence &shortcut = {}) const
    {
        auto *a = new QAction(window);
        texts->text(a, text);
        a->setShortcut(shortcut);
        return a;
    }

    // A QActionGroup is exclusive by default, so checking one action of the group unchecks the
    // others.
    QAction *checkable(const char *text, QActionGroup *group) const
    {
        QAction *a = action(text);
        a->setCheckable(true);
        group->addAction(a);
        return a;
    }

    // The captions of the report forms are composed by the main window for
    // the open book, in either language.
    QAction *composed() const { return new QAction(window); }

    // Returns the menu it was given, so creating, titling and filling a menu fit in one
    // expression.
    QMenu *menu(QMenu *menu, const char *title) const
    {
        texts->title(menu, title);
        return menu;
    }

    // The tool bar is added to the window with an empty title, which UiTexts then sets.
    QToolBar *toolBar(const char *title) const
    {
        QToolBar *bar = window->addToolBar(QString());
        texts->title(bar, title);
        return bar;
    }
};

} // namespace

// QT_TRANSLATE_NOOP only marks each text, in the context MainActions, for the translation tools;
// the untranslated text is what reaches UiTexts.
MainActions MainActions::build(QMainWindow *w)
{
    // Value-initialisation sets every pointer member to null and both lists to empty before the
    // assignments below.
    MainActions a{};
    const Builder b{w, new UiTexts(w, "MainActions")};
    a.AFirst = b.action(QT_TRANSLATE_NOOP("MainActions", "Начало"));
    // Ctrl+P and Ctrl+N move between records; only Find and Save also get shortcuts.
    a.APrior = b.action(QT_TRANSLATE_NOOP("MainActions", "Предыдущая"), QKeySequence(Qt::CTRL | Qt::Key_P));
    a.ANext = b.action(QT_TRANSLATE_NOOP("MainActions", "Следующая"), QKeySequence(Qt::CTRL | Qt::Key_N));
    a.ALast = b.action(QT_TRANSLATE_NOOP("MainActions", "Конец"));
    a.APost = b.action(QT_TRANSLATE_NOOP("MainActions", "Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.ACancel = b.action(QT_TRANSLATE_NOOP("MainActions", "Отменить"));
    a.AInsert = b.action(QT_TRANSLATE_NOOP("MainActions", "Добавить"));
    a.ADelete = b.action(QT_TRANSLATE_NOOP("MainActions", "Удалить"));
    a.ARefresh = b.action(QT_TRANSLATE_NOOP("MainActions", "Обновить"));
    a.AEdit = b.action(QT_TRANSLATE_NOOP("MainActions", "Редактировать"));

    a.AFind = b.action(QT_TRANSLATE_NOOP("MainActions", "Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F));
    a.AChangePeriod = b.action(QT_TRANSLATE_NOOP("MainActions", "Сменить период/като"));
    a.ATableSt = b.action(QT_TRANSLATE_NOOP("MainActions", "Реестр записей"));
    a.AHist = b.action(QT_TRANSLATE_NOOP("MainActions", "История значений"));
    a.AFlk = b.action(QT_TRANSLATE_NOOP("MainActions", "Проверка ФЛК"));
    a.AXLS = b.action(QT_TRANSLATE_NOOP("MainActions", "Экспорт в Excel"));
    a.AArh = b.action(QT_TRANSLATE_NOOP("MainActions", "Создание среза"));
    a.AExport = b.action(QT_TRANSLATE_NOOP("MainActions", "Экспорт"));
    a.AImport = b.action(QT_TRANSLATE_NOOP("MainActions", "Импорт справочников"));
    // Exclusive group of four theme actions, none of them checked here.
    auto *themeGroup = new QActionGroup(w);
    for (const char *theme : {QT_TRANSLATE_NOOP("MainActions", "Standart"), QT_TRANSLATE_NOOP("MainActions", "XPBlue"), QT_TRANSLATE_NOOP("MainActions", "XPOlive"), QT_TRANSLATE_NOOP("MainActions", "XPSilver")})
        a.themes << b.checkable(theme, themeGroup);
    a.ASettings = b.action(QT_TRANSLATE_NOOP("MainActions", "Настройки"));
    // The two sort orders exclude each other; neither starts checked.
    auto *sortGroup = new QActionGroup(w);
    a.ASortAddress = b.checkable(QT_TRANSLATE_NOOP("MainActions", "Сортировка по адресу"), sortGroup);
    a.ASortLs = b.checkable(QT_TRANSLATE_NOOP("MainActions", "Сортировка по лицевому счету"), sortGroup);
    a.ALockProgram = b.action(QT_TRANSLATE_NOOP("MainActions", "Блокировка программы"));
    a.AChangePassword = b.action(QT_TRANSLATE_NOOP("MainActions", "Смена пароля"));
    a.ALogging = b.action(QT_TRANSLATE_NOOP("MainActions", "Логирование"));
    a.AImportData = b.action(QT_TRANSLATE_NOOP("MainActions", "Импорт данных"));

    a.ARepLand = b.composed();
    a.ARepLivestock = b.composed();
    a.ARepBuildings = b.composed();
    a.ARepWater = b.composed();
    // Eleven report texts, each becoming a plain action in the "Прочие отчеты" submenu; each text
    // must match its translation entry character for character.
    for (const char *report : {QT_TRANSLATE_NOOP("MainActions", "национальный состав (чел.)"), QT_TRANSLATE_NOOP("MainActions", "национальный состав (%)"), QT_TRANSLATE_NOOP("MainActions", "уровень образования"),
                               QT_TRANSLATE_NOOP("MainActions", "положение в занятости-1"), QT_TRANSLATE_NOOP("MainActions", "положение в занятости-2"),
                               QT_TRANSLATE_NOOP("MainActions", "источники средств к существованию"), QT_TRANSLATE_NOOP("MainActions", "жилищные условия-1"),
                               QT_TRANSLATE_NOOP("MainActions", "жилищные условия-2"), QT_TRANSLATE_NOOP("MainActions", "благоустройство жилых помещений"),
                               QT_TRANSLATE_NOOP("MainActions", "Отчет о выбывших домах"),
                               QT_TRANSLATE_NOOP("MainActions", "Информация по половозрастному составу населения ")})
        a.otherReports << b.action(report);
    a.AExtract = b.action(QT_TRANSLATE_NOOP("MainActions", "Выписка из книги"));

    auto *bookGroup = new QActionGroup(w);
    a.AKpu = b.checkable(QT_TRANSLATE_NOOP("MainActions", "Книга домашних хозяйств"), bookGroup);
    a.AKfh = b.checkable(QT_TRANSLATE_NOOP("MainActions", "Книга крестьянских хозяйств"), bookGroup);
    a.AKfh->setChecked(true); // start-up switches to the household book

    a.AHelp = b.action(QT_TRANSLATE_NOOP("MainActions", "Справка"));
    auto *languageGroup = new QActionGroup(w);
    // Russian starts checked because the source texts are Russian.
    a.AKaz = b.checkable(QT_TRANSLATE_NOOP("MainActions", "Казахский"), languageGroup);
    a.ARus = b.checkable(QT_TRANSLATE_NOOP("MainActions", "Русский"), languageGroup);
    a.ARus->setChecked(true);
    a.AVersion = b.action(QT_TRANSLATE_NOOP("MainActions", "Версия"));

    a.ActChangeKato = b.action(QT_TRANSLATE_NOOP("MainActions", "Сменить като"));
    a.ATableStDH = b.action(QT_TRANSLATE_NOOP("MainActions", "Реестр членов домохозяйства"));

    // QMainWindow::menuBar creates the bar if the window has none yet.
    QMenuBar *bar = w->menuBar();
    QMenu *data = b.menu(bar->addMenu(QString()), QT_TRANSLATE_NOOP("MainActions", "Данные"));
    data->addActions({a.AFirst, a.APrior, a.ANext, a.ALast, a.APost, a.ACancel, a.AInsert, a.ADelete,
                      a.ARefresh});
    // Added to the window itself, so the action belongs to it without a menu entry or a tool
    // button.
    w->addAction(a.AEdit);

    QMenu *functions = b.menu(bar->addMenu(QString()), QT_TRANSLATE_NOOP("MainActions", "Функции"));
    functions->addActions({a.AFind, a.AChangePeriod});
    functions->addSeparator();
    functions->addActions({a.ATableSt, a.AHist, a.AFlk, a.AXLS});
    functions->addSeparator();
    functions->addActions({a.AArh, a.AExport, a.AImport});
    functions->addSeparator();
    // Submenu made, titled and filled in one chain, because menu() returns what it was given.
    b.menu(functions->addMenu(QString()), QT_TRANSLATE_NOOP("MainActions", "Тема"))->addActions(a.themes);
    functions->addAction(a.ASettings);
    QMenu *sort = b.menu(functions->addMenu(QString()), QT_TRANSLATE_NOOP("MainActions", "Сортировка"));
    sort->addActions({a.ASortAddress, a.ASortLs});
    functions->addActions({a.ALockProgram, a.AChangePassword, a.ALogging});
    functions->addSeparator();
    functions->addAction(a.AImportData);

    QMenu *reports = b.menu(bar->addMenu(QString()), QT_TRANSLATE_NOOP("MainActions", "Отчеты"));
    reports->addActions({a.ARepLand, a.ARepLivestock, a.ARepBuildings, a.ARepWater});
    reports->addSeparator();
    b.menu(reports->addMenu(QString()), QT_TRANSLATE_NOOP("MainActions", "Прочие отчеты"))->addActions(a.otherReports);
    reports->addSeparator();
    reports->addAction(a.AExtract);

    QMenu *books = b.menu(bar->addMenu(QString()), QT_TRANSLATE_NOOP("MainActions", "Книги"));
    books->addActions({a.AKpu, a.AKfh});

    // Help and Version are commands placed directly on the menu bar, with the language menu
    // between them.
    bar->addAction(a.AHelp);
    b.menu(bar->addMenu(QString()), QT_TRANSLATE_NOOP("MainActions", "Язык"))->addActions({a.AKaz, a.ARus});
    bar->addAction(a.AVersion);

    QToolBar *tools = b.toolBar(QT_TRANSLATE_NOOP("MainActions", "Панель инструментов"));
    // QMainWindow::saveState and restoreState identify tool bars by object name.
    tools->setObjectName(QStringLiteral("mainToolBar"));
    tools->setMovable(false);
    // Same record actions as the Data menu, but with Insert before Save.
    tools->addActions({a.AFirst, a.APrior, a.ANext, a.ALast, a.AInsert, a.APost, a.ACancel, a.ADelete,
                       a.ARefresh});
    tools->addSeparator();
    tools->addAction(a.AFind);
    tools->addSeparator();
    tools->addActions({a.ATableSt, a.AHist, a.AFlk, a.AXLS, a.ActChangeKato, a.ATableStDH});
    // The status field has a bar of its own at the right end of the row, so
    // that it never goes into the overflow menu of a crowded tool bar.
    QToolBar *status = b.toolBar(QT_TRANSLATE_NOOP("MainActions", "Поселение"));
    status->setObjectName(QStringLiteral("statusToolBar"));
    status->setMovable(false);
    // The label is created with the status bar as its parent and starts with no text.
    a.statusField = new QLabel(status);
    a.statusField->setObjectName(QStringLiteral("statusField"));
    status->addWidget(a.statusField);

    // Commands whose function comes later stay visible and disabled.
    for (QAction *later : {a.AFind, a.ATableSt, a.AHist, a.AFlk, a.AXLS, a.AArh, a.AExport, a.AImport,
                           a.ALockProgram, a.AChangePassword, a.AImportData, a.ARepLand,
                           a.ARepLivestock, a.ARepBuildings, a.ARepWater, a.AHelp, a.AKaz, a.ARus,
                           a.AVersion, a.ActChangeKato, a.ATableStDH, a.AExtract})
        later->setEnabled(false);
    // The two lists are joined into a temporary list. After this loop the only enabled commands
    // are the nine record actions, AEdit, AChangePeriod, ASettings, both sort actions, ALogging
    // and both book actions.
    for (QAction *later : a.themes + a.otherReports)
        later->setEnabled(false);
    return a;
}
