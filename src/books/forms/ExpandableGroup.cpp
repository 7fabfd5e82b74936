/*
 * Stacks a header above a body with no margins or spacing and keeps the whole widget at a fixed
 * height. Collapsed, that height is the header's size hint. Expanded, it is the larger of the
 * header height times the factor and the header height plus the body's hint. An event filter on
 * the header and its labels turns left-button releases into toggling. Expanding or collapsing
 * re-applies the height of every expanded ExpandableGroup among the ancestors. A language change
 * refreshes the tooltip and the height.
 */
#include "books/forms/ExpandableGroup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

ExpandableGroup::ExpandableGroup(QWidget *header, QWidget *body, double factor, QWidget *parent)
    : QWidget(parent)
    , m_header(header)
    , m_body(body)
    , m_factor(factor)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(body, 1);
    header->setCursor(Qt::PointingHandCursor);
    header->setToolTip(hint());
    watchHeader(header);
    // Clicks on a label arrive at the label, not at the header, so each label needs its own
    // filter.
    for (QLabel *label : header->findChildren<QLabel *>())
        watchHeader(label);
    body->hide();
    // The body starts hidden, so the group starts collapsed at header height.
    applyHeight(false);
}

QString ExpandableGroup::hint()
{
    return QCoreApplication::translate("ExpandableGroup", "Нажмите для раскрытия полного перечня");
}

int ExpandableGroup::headerHeight() const
{
    return m_header->sizeHint().height();
}

void ExpandableGroup::setExpanded(bool expanded)
{
    // An unchanged state returns early, so toggled is emitted only on a real change.
    if (expanded == isExpanded())
        return;
    m_body->setVisible(expanded);
    applyHeight(expanded);
    // A group inside an open group changes the room its body needs.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *outer = qobject_cast<ExpandableGroup *>(w); outer && outer->isExpanded())
            outer->applyHeight(true);
    }
    emit toggled(expanded);
}

void ExpandableGroup::applyHeight(bool expanded)
{
    const int collapsed = headerHeight();
    if (!expanded) {
        setFixedHeight(collapsed);
        return;
    }
    // Example: header 20 px and factor 3.5 give 70; with a body hint of 80 the group takes 100
    // instead.
    const int byFactor = int(std::lround(collapsed * m_factor));
    setFixedHeight(qMax(byFactor, collapsed + m_body->sizeHint().height()));
}

void ExpandableGroup::watchHeader(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool ExpandableGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // A disabled edit passes its clicks up to the header; they stay the edit's.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // childAt is asked only for clicks on the header itself; a click arriving at a label
        // leaves under null and toggles.
        QWidget *under = watched == m_header ? m_header->childAt(at) : nullptr;
        if (under && !qobject_cast<QLabel *>(under))
            return QWidget::eventFilter(watched, event);
        toggle();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ExpandableGroup::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_header->setToolTip(hint());
        // A translated caption may need another height.
        applyHeight(isExpanded());
    }
    QWidget::changeEvent(event);
}
