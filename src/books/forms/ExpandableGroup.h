#pragma once

#include <QWidget>

// A block of a long form that shows only its header row until the user
// clicks the header, so that the list of kinds under it stays out of the way
// until needed. Expanding multiplies the block's height by its factor (to
// the nearest pixel) and collapsing divides it again; the layout moves what
// stands below. Where the body needs more room than the factor gives (a
// larger font, a longer translation), the block takes that room, so no field
// is ever cut off. Collapsed, the block is exactly as high as its header.
//
// A group may stand in the body of another; opening or closing it resizes the
// open groups around it.
//
// Clicks on the header's captions and free space toggle the block; clicks
// on the edits the header may hold (a kind's total) go to the edits.
class ExpandableGroup : public QWidget
{
    Q_OBJECT

public:
    ExpandableGroup(QWidget *header, QWidget *body, double factor, QWidget *parent = nullptr);

    bool isExpanded() const { return !m_body->isHidden(); }
    void setExpanded(bool expanded);
    void toggle() { setExpanded(!isExpanded()); }

    double factor() const { return m_factor; }
    int headerHeight() const;
    QWidget *header() const { return m_header; }
    QWidget *body() const { return m_body; }

    static QString hint();

signals:
    void toggled(bool expanded);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void watchHeader(QWidget *widget);
    void applyHeight(bool expanded);

    QWidget *m_header;
    QWidget *m_body;
    double m_factor;
};
