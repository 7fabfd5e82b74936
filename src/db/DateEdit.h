#pragma once

#include <QDate>
#include <QLineEdit>

#include <functional>

class QCalendarWidget;

// A date field: the text is held to dd.mm.yyyy by an input mask, so
// "01012030" typed gives 01.01.2030, and a calendar drops down from the
// button at its end (or Alt+Down, F4). Deleting the digits leaves it blank,
// which is no date, so a date the column may leave empty can be cleared.
// A date picked from the calendar counts as typed. Whatever the text, the
// edit says it was finished when the user presses Enter or leaves it (the
// mask alone would keep quiet about a blank or half-typed date): the rule
// of the field judges the text, not the mask.
//
// A rule given by the program (the year check) tells whether the typed date
// may be kept; a bound field asks it before the date is written.
class DateEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget *parent = nullptr);

    // No digit typed.
    bool isBlank() const;
    // The date typed; invalid when blank or when the text is no whole date
    // ("31.02.2020", "01.01.20").
    QDate date() const;
    // Shows `date`; an invalid date blanks the field.
    void setDate(const QDate &date);

    QAction *calendarAction() const { return m_calendarAction; }
    // The calendar, once it was dropped down.
    QCalendarWidget *calendar() const { return m_calendar; }

    // accepts() tells without a word whether the typed text may be kept;
    // refuse() tells the user why not and puts the focus back.
    struct Rule
    {
        std::function<bool()> accepts;
        std::function<void()> refuse;
    };
    void setRule(Rule rule) { m_rule = std::move(rule); }
    const Rule &rule() const { return m_rule; }

    // The form of dates in the field's text.
    static QString format();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void retranslateUi();
    void showCalendar();
    void pick(QDate date);

    QAction *m_calendarAction;
    QCalendarWidget *m_calendar = nullptr;
    Rule m_rule;
};
