/*
 * Builds the FLK result window: two read-only text views under bold headings, with the save and
 * close buttons in a row below. showLists() keeps a copy of the lists it displays, and
 * saveResult() writes that copy rather than reading the views. Closing only hides the window, so
 * the same widget is refilled by the next run.
 */
#include "flk/TFFLK.h"

#include "app/services/AppException.h"
#include "app/services/LogManager.h"
#include "app/services/PromptPort.h"
#include "app/services/UiTexts.h"
#include "flk/FlkResultFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QPlainTextEdit *listView(const QString &name, QWidget *parent)
{
    auto *view = new QPlainTextEdit(parent);
    view->setObjectName(name);
    view->setReadOnly(true);
    // The scroll bar is always shown, so the text width stays the same whether a list is short or
    // long.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return view;
}

QLabel *heading(QLabel *label, bool italic)
{
    QFont font = label->font();
    font.setBold(true);
    font.setItalic(italic);
    label->setFont(font);
    return label;
}

} // namespace

// The main window is the parent and Qt::Window is set, so this is a separate top-level window that
// the main window owns, not a child drawn inside it.
TFFLK::TFFLK(PromptPort &port, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window)
    , m_port(port)
    , m_mandatory(listView(u"mandatoryList"_s, this))
    , m_warnings(listView(u"warningList"_s, this))
{
    setObjectName(u"TFFLK"_s);
    auto *texts = new UiTexts(this, "TFFLK");
    texts->windowTitle(this, QT_TRANSLATE_NOOP("TFFLK", "Результат проверки ФЛК"));
    QLabel *mandatoryLabel = heading(texts->label(QT_TRANSLATE_NOOP("TFFLK", "ОБЯЗАТЕЛЬНО ДЛЯ ИСПРАВЛЕНИЯ:"), this), false);
    QLabel *warningLabel = heading(texts->label(QT_TRANSLATE_NOOP("TFFLK", "ПРЕДУПРЕЖДЕНИЕ:"), this), true);
    mandatoryLabel->setObjectName(u"mandatoryLabel"_s);
    warningLabel->setObjectName(u"warningLabel"_s);
    m_save = texts->button(QT_TRANSLATE_NOOP("TFFLK", "Сохранить результат"), this);
    m_close = texts->button(QT_TRANSLATE_NOOP("TFFLK", "Закрыть"), this);
    connect(m_save, &QPushButton::clicked, this, &TFFLK::saveResult);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mandatoryLabel);
    // The stretch factors 3 against 2 give the mandatory list three fifths of the spare height and
    // the warning list two fifths.
    layout->addWidget(m_mandatory, 3);
    layout->addWidget(warningLabel);
    layout->addWidget(m_warnings, 2);
    layout->addLayout(buttons);
    resize(760, 560);
}

void TFFLK::showLists(const FlkLists &lists)
{
    m_lists = lists;
    m_mandatory->setPlainText(lists.mandatory.join(u'\n'));
    m_warnings->setPlainText(lists.warnings.join(u'\n'));
    // The window is centred only when it is hidden, so a window the user has moved stays where it
    // is when a new run refreshes it.
    if (!isVisible())
        centreOnMainWindow();
    show();
    raise();
    activateWindow();
}

void TFFLK::centreOnMainWindow()
{
    const QWidget *owner = parentWidget();
    if (!owner)
        return;
    // move() places the frame, so both centres are taken with their frames.
    QRect frame = frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    move(frame.topLeft());
}

void TFFLK::saveResult()
{
    guarded(m_port, [this] {
        const QString path = m_port.saveFileName({tr("Сохраняем"), QString(), u"*.txt"_s,
                                                  tr("Сохранить"), u"txt"_s});
        // An empty path (no file chosen) ends the save with nothing written, logged or shown.
        if (path.isEmpty())
            return;
        // A failed write throws out of this lambda, so the log line and the success message below
        // are skipped.
        FlkResultFile::write(path, m_lists);
        TLogManager::GetInstance().WriteToLog(u"Пользователь экспортировал ФЛК !"_s, lmtInfo);
        m_port.showMessage(tr("Данные успешно сохранены!"));
    });
}
