#pragma once

#include <QObject>

class QWidget;

// Lists, date and number editors take the mouse wheel only while they have
// the focus. A tick over such a field while the user scrolls a long form
// would otherwise change the value under the pointer without a word; without
// the focus the wheel goes on to the form, which scrolls.
//
// The wheel no longer gives the widget the focus either (a wheel-focus policy
// becomes a strong one), since a focused widget takes the very same tick.
class WheelGuard : public QObject
{
    Q_OBJECT

public:
    // Guards `widget` when it is of a kind the wheel changes; others are left alone.
    static void install(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static WheelGuard &instance();
};
