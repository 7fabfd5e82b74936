/*
 * One shared filter object serves every guarded widget: install accepts only combo boxes, spin
 * boxes and sliders, turns a wheel focus policy into strong focus and installs the filter;
 * eventFilter lets a wheel event reach only a widget that has the focus.
 */
#include "db/WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

bool takesTheWheel(const QWidget *widget)
{
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QAbstractSlider *>(widget);
}

} // namespace

WheelGuard &WheelGuard::instance()
{
    static WheelGuard guard;
    return guard;
}

void WheelGuard::install(QWidget *widget)
{
    if (!widget || !takesTheWheel(widget))
        return;
    if (widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
    widget->removeEventFilter(&instance()); // installed once however often it is bound
    widget->installEventFilter(&instance());
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    // The cast holds because install adds the filter only to widgets.
    const auto *widget = static_cast<QWidget *>(watched);
    if (widget->hasFocus())
        return false;
    // Not taken: the application hands the wheel on to the parents.
    event->ignore();
    return true;
}
