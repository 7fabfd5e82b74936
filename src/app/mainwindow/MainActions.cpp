#include "app/mainwindow/MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSizePolicy>
#include <QToolBar>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MainActions", text);
}

QAction *action(QMainWindow *window, const char *text, const QKeySequence &shortcut = {})
{
    auto *a = new QAction(tr(text), window);
    a->setShortcut(shortcut);
    a->setToolTip(a->text());
    return a;
}

QAction *checkable(QMainWindow *window, const char *text, QActionGroup *group)
{
    QAction *a = action(window, text);
    a->setCheckable(true);
    group->addAction(a);
    return a;
}

} // namespace

MainActions MainActions::build(QMainWindow *w)
{
    MainActions a{};
    a.AFirst = action(w, QT_TRANSLATE_NOOP("MainActions", "Начало"));
    a.APrior = action(w, QT_TRANSLATE_NOOP("MainActions", "Предыдущая"), QKeySequence(Qt::CTRL | Qt::Key_P));
    a.ANext = action(w, QT_TRANSLATE_NOOP("MainActions", "Следующая"), QKeySequence(Qt::CTRL | Qt::Key_N));
    a.ALast = action(w, QT_TRANSLATE_NOOP("MainActions", "Конец"));
    a.APost = action(w, QT_TRANSLATE_NOOP("MainActions", "Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.ACancel = action(w, QT_TRANSLATE_NOOP("MainActions", "Отменить"));
    a.AInsert = action(w, QT_TRANSLATE_NOOP("MainActions", "Добавить"));
    a.ADelete = action(w, QT_TRANSLATE_NOOP("MainActions", "Удалить"));
    a.ARefresh = action(w, QT_TRANSLATE_NOOP("MainActions", "Обновить"));
    a.AEdit = action(w, QT_TRANSLATE_NOOP("MainActions", "Редактировать"));

    a.AFind = action(w, QT_TRANSLATE_NOOP("MainActions", "Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F));
    a.AChangePeriod = action(w, QT_TRANSLATE_NOOP("MainActions", "Сменить период/като"));
    a.ATableView = action(w, QT_TRANSLATE_NOOP("MainActions", "Реестр записей"));
    a.AHistory = action(w, QT_TRANSLATE_NOOP("MainActions", "История значений"));
    a.AFlk = action(w, QT_TRANSLATE_NOOP("MainActions", "Проверка ФЛК"));
    a.AExcel = action(w, QT_TRANSLATE_NOOP("MainActions", "Экспорт в Excel"));
    a.AArh = action(w, QT_TRANSLATE_NOOP("MainActions", "Создание среза"));
    a.AExport = action(w, QT_TRANSLATE_NOOP("MainActions", "Экспорт"));
    a.AImport = action(w, QT_TRANSLATE_NOOP("MainActions", "Импорт справочников"));
    auto *themeGroup = new QActionGroup(w);
    for (const char *theme : {QT_TRANSLATE_NOOP("MainActions", "Standart"), QT_TRANSLATE_NOOP("MainActions", "XPBlue"), QT_TRANSLATE_NOOP("MainActions", "XPOlive"), QT_TRANSLATE_NOOP("MainActions", "XPSilver")})
        a.themes << checkable(w, theme, themeGroup);
    a.ASettings = action(w, QT_TRANSLATE_NOOP("MainActions", "Настройки"));
    auto *sortGroup = new QActionGroup(w);
    a.ASortAddress = checkable(w, QT_TRANSLATE_NOOP("MainActions", "Сортировка по адресу"), sortGroup);
    a.ASortLs = checkable(w, QT_TRANSLATE_NOOP("MainActions", "Сортировка по лицевому счету"), sortGroup);
    a.ALockProgram = action(w, QT_TRANSLATE_NOOP("MainActions", "Блокировка программы"));
    a.AChangePassword = action(w, QT_TRANSLATE_NOOP("MainActions", "Смена пароля"));
    a.ALogging = action(w, QT_TRANSLATE_NOOP("MainActions", "Логирование"));
    a.AImportData = action(w, QT_TRANSLATE_NOOP("MainActions", "Импорт данных"));

    a.ARepLand = action(w, QT_TRANSLATE_NOOP("MainActions", "Сельхозугодья (7р)"));
    a.ARepLivestock = action(w, QT_TRANSLATE_NOOP("MainActions", "Животноводство (7ж)"));
    a.ARepBuildings = action(w, QT_TRANSLATE_NOOP("MainActions", "Постройки и сооружения (7ж)"));
    a.ARepWater = action(w, QT_TRANSLATE_NOOP("MainActions", "Водоемы (7ж)"));
    for (const char *report : {QT_TRANSLATE_NOOP("MainActions", "национальный состав (чел.)"), QT_TRANSLATE_NOOP("MainActions", "национальный состав (%)"), QT_TRANSLATE_NOOP("MainActions", "уровень образования"),
                               QT_TRANSLATE_NOOP("MainActions", "положение в занятости-1"), QT_TRANSLATE_NOOP("MainActions", "положение в занятости-2"),
                               QT_TRANSLATE_NOOP("MainActions", "источники средств к существованию"), QT_TRANSLATE_NOOP("MainActions", "жилищные условия-1"),
                               QT_TRANSLATE_NOOP("MainActions", "жилищные условия-2"), QT_TRANSLATE_NOOP("MainActions", "благоустройство жилых помещений"),
                               QT_TRANSLATE_NOOP("MainActions", "Отчет о выбывших домах"),
                               QT_TRANSLATE_NOOP("MainActions", "Информация по половозрастному составу населения ")})
        a.otherReports << action(w, report);

    auto *bookGroup = new QActionGroup(w);
    a.AKpu = checkable(w, QT_TRANSLATE_NOOP("MainActions", "Книга домашних хозяйств"), bookGroup);
    a.AKfh = checkable(w, QT_TRANSLATE_NOOP("MainActions", "Книга крестьянских хозяйств"), bookGroup);
    a.AKfh->setChecked(true); // start-up switches to the household book

    a.AHelp = action(w, QT_TRANSLATE_NOOP("MainActions", "Справка"));
    auto *languageGroup = new QActionGroup(w);
    a.AKaz = checkable(w, QT_TRANSLATE_NOOP("MainActions", "Казахский"), languageGroup);
    a.ARus = checkable(w, QT_TRANSLATE_NOOP("MainActions", "Русский"), languageGroup);
    a.ARus->setChecked(true);
    a.AVersion = action(w, QT_TRANSLATE_NOOP("MainActions", "Версия"));

    a.AChangeKato = action(w, QT_TRANSLATE_NOOP("MainActions", "Сменить като"));
    a.AMembersRegister = action(w, QT_TRANSLATE_NOOP("MainActions", "Реестр членов домохозяйства"));

    QMenuBar *bar = w->menuBar();
    QMenu *data = bar->addMenu(tr(QT_TRANSLATE_NOOP("MainActions", "Данные")));
    data->addActions({a.AFirst, a.APrior, a.ANext, a.ALast, a.APost, a.ACancel, a.AInsert, a.ADelete,
                      a.ARefresh});
    w->addAction(a.AEdit);

    QMenu *functions = bar->addMenu(tr(QT_TRANSLATE_NOOP("MainActions", "Функции")));
    functions->addActions({a.AFind, a.AChangePeriod});
    functions->addSeparator();
    functions->addActions({a.ATableView, a.AHistory, a.AFlk, a.AExcel});
    functions->addSeparator();
    functions->addActions({a.AArh, a.AExport, a.AImport});
    functions->addSeparator();
    functions->addMenu(tr(QT_TRANSLATE_NOOP("MainActions", "Тема")))->addActions(a.themes);
    functions->addAction(a.ASettings);
    QMenu *sort = functions->addMenu(tr(QT_TRANSLATE_NOOP("MainActions", "Сортировка")));
    sort->addActions({a.ASortAddress, a.ASortLs});
    functions->addActions({a.ALockProgram, a.AChangePassword, a.ALogging});
    functions->addSeparator();
    functions->addAction(a.AImportData);

    QMenu *reports = bar->addMenu(tr(QT_TRANSLATE_NOOP("MainActions", "Отчеты")));
    reports->addActions({a.ARepLand, a.ARepLivestock, a.ARepBuildings, a.ARepWater});
    reports->addSeparator();
    reports->addMenu(tr(QT_TRANSLATE_NOOP("MainActions", "Прочие отчеты")))->addActions(a.otherReports);

    QMenu *books = bar->addMenu(tr(QT_TRANSLATE_NOOP("MainActions", "Книги")));
    books->addActions({a.AKpu, a.AKfh});

    bar->addAction(a.AHelp);
    bar->addMenu(tr(QT_TRANSLATE_NOOP("MainActions", "Язык")))->addActions({a.AKaz, a.ARus});
    bar->addAction(a.AVersion);

    QToolBar *tools = w->addToolBar(tr(QT_TRANSLATE_NOOP("MainActions", "Панель инструментов")));
    tools->setObjectName(QStringLiteral("mainToolBar"));
    tools->setMovable(false);
    tools->addActions({a.AFirst, a.APrior, a.ANext, a.ALast, a.AInsert, a.APost, a.ACancel, a.ADelete,
                       a.ARefresh});
    tools->addSeparator();
    tools->addAction(a.AFind);
    tools->addSeparator();
    tools->addActions({a.ATableView, a.AHistory, a.AFlk, a.AExcel, a.AChangeKato, a.AMembersRegister});
    // The status field has a bar of its own at the right end of the row, so
    // that it never goes into the overflow menu of a crowded tool bar.
    QToolBar *status = w->addToolBar(tr(QT_TRANSLATE_NOOP("MainActions", "Поселение")));
    status->setObjectName(QStringLiteral("statusToolBar"));
    status->setMovable(false);
    a.statusField = new QLabel(status);
    a.statusField->setObjectName(QStringLiteral("statusField"));
    status->addWidget(a.statusField);

    // Commands whose function comes later stay visible and disabled.
    for (QAction *later : {a.AFind, a.ATableView, a.AHistory, a.AFlk, a.AExcel, a.AArh, a.AExport, a.AImport,
                           a.ALockProgram, a.AChangePassword, a.AImportData, a.ARepLand,
                           a.ARepLivestock, a.ARepBuildings, a.ARepWater, a.AHelp, a.AKaz, a.ARus,
                           a.AVersion, a.AChangeKato, a.AMembersRegister})
        later->setEnabled(false);
    for (QAction *later : a.themes + a.otherReports)
        later->setEnabled(false);
    return a;
}
