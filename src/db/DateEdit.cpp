/*
 * A line edit for dates in dd.MM.yyyy form, with a digit mask, a trailing calendar action and a
 * popup QCalendarWidget made on first use. date and setDate convert through format(), and blank or
 * partial text gives an invalid date. QLineEdit announces editingFinished only for acceptable
 * input, so keyPressEvent and focusOutEvent also emit it for unfinished input, except when focus
 * moves to the field's own popup. pick writes the chosen date and emits textEdited, as typing
 * does.
 */
#include "db/DateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

DateEdit::DateEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(u"99.99.9999;_"_s); // every digit optional: blank is allowed
    QIcon icon = QIcon::fromTheme(u"x-office-calendar"_s);
    // Without a themed calendar icon, the style's down arrow is used.
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ArrowDown);
    m_calendarAction = addAction(icon, QLineEdit::TrailingPosition);
    m_calendarAction->setObjectName(u"calendar"_s);
    retranslateUi();
    connect(m_calendarAction, &QAction::triggered, this, &DateEdit::showCalendar);
}

void DateEdit::retranslateUi()
{
    m_calendarAction->setToolTip(tr("Календарь"));
}

void DateEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QLineEdit::changeEvent(event);
}

QString DateEdit::format()
{
    return u"dd.MM.yyyy"_s;
}

bool DateEdit::isBlank() const
{
    const QString typed = text();
    // Mask dots and blank characters are not digits, so an untouched field counts as blank.
    return std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
}

QDate DateEdit::date() const
{
    // Incomplete text or an impossible day, such as 32, gives an invalid QDate.
    return QDate::fromString(text(), format());
}

void DateEdit::setDate(const QDate &date)
{
    // An invalid date clears the field back to a blank mask.
    setText(date.isValid() ? date.toString(format()) : QString());
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    const bool dropDown = event->key() == Qt::Key_F4
                          || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    if (dropDown) {
        showCalendar();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The base class emits editingFinished on Enter only for acceptable input, so unfinished input
    // gets its signal here.
    const bool unfinished = !hasAcceptableInput();
    QLineEdit::keyPressEvent(event);
    if (enter && unfinished)
        emit editingFinished();
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    // Focus moving to this field's own open calendar does not count as leaving the field.
    const bool toCalendar = event->reason() == Qt::PopupFocusReason && m_calendar && m_calendar->isVisible();
    const bool unfinished = !hasAcceptableInput();
    QLineEdit::focusOutEvent(event);
    if (unfinished && !toCalendar)
        emit editingFinished();
}

// A click into a blank field starts typing at the day, wherever it hit.
void DateEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (isBlank())
        setCursorPosition(0);
}

void DateEdit::showCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    if (!m_calendar) {
        // A child popup: the field does not count as left while it is open.
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setObjectName(u"calendarPopup"_s);
        m_calendar->setGridVisible(true);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateEdit::pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateEdit::pick);
    }
    const QDate shown = date();
    // A blank or invalid field opens the calendar on today.
    m_calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    m_calendar->adjustSize();

    // Below the field, or above it when the screen ends first.
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *s = screen()) {
        const QRect room = s->availableGeometry();
        if (at.y() + m_calendar->height() > room.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - m_calendar->height());
        // std::max keeps the upper bound at or above the lower one when the popup is wider than
        // the screen, as std::clamp requires.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - m_calendar->width())));
    }
    m_calendar->move(at);
    m_calendar->show();
    // PopupFocusReason is what focusOutEvent checks to tell this move apart from leaving the
    // field.
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DateEdit::pick(QDate date)
{
    // The popup closes for every pick, and a field made read-only while it was open keeps its
    // text.
    m_calendar->hide();
    if (isReadOnly() || !date.isValid())
        return;
    setDate(date);
    setFocus(Qt::OtherFocusReason);
    emit textEdited(text()); // the user's choice, as typing is
}
