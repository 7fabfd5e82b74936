#pragma once

#include <QString>
#include <QStringList>
#include <QTabBar>

class QFontMetrics;

// Long captions on one row of tabs. Rather than cutting them or pushing tabs
// out of view, each caption is broken into lines no wider than one common
// limit: the widest limit with which every tab still fits the row.
namespace TabCaptions {

// `text` broken between words into lines of at most `maxWidth` pixels (a
// word longer than that keeps a line of its own).
QString wrap(const QString &text, const QFontMetrics &metrics, int maxWidth);

// Gives the tabs of `bar` the `captions` (one per tab, in tab order), broken
// so that the row fits `width` where it can; below the narrowest limit the
// tab bar's scroll buttons take over.
void fit(QTabBar *bar, const QStringList &captions, int width);

} // namespace TabCaptions

// A tab bar whose tabs are as tall as their captions: the stock one sizes a
// tab for one line of text and cuts the lines of a broken caption.
class CaptionTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
};
