/*
 * Breaks tab captions into lines so that a row of tabs fits a given width: fit() measures what
 * each tab adds around its text, searches downward from the widest caption for one common line
 * limit, then sets the wrapped texts, and CaptionTabBar makes each tab tall enough for its lines.
 */
#include "app/mainwindow/TabCaptions.h"

#include <QFontMetrics>
#include <QTabBar>

namespace TabCaptions {

namespace {

// Below this a caption of a few short words would become a column of them.
constexpr int NarrowestLimit = 120;

// Measured with mnemonics shown, as tab text is drawn, so an '&' counts as it appears.
int textWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

} // namespace

QString wrap(const QString &text, const QFontMetrics &metrics, int maxWidth)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && textWidth(metrics, longer) > maxWidth) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(u'\n');
}

void fit(QTabBar *bar, const QStringList &captions, int width)
{
    const QFontMetrics metrics = bar->fontMetrics();
    const int count = int(qMin(captions.size(), qsizetype(bar->count())));
    // What a tab adds around its text (margins, frame), as the style draws it.
    QList<int> frames;
    int widest = NarrowestLimit;
    for (int i = 0; i < count; ++i) {
        // Taken from the tabs' current texts, so the bar must already hold its tabs.
        frames << bar->tabRect(i).width() - textWidth(metrics, bar->tabText(i));
        widest = qMax(widest, textWidth(metrics, captions.at(i)));
    }
    auto rowWidth = [&](int limit) {
        int total = 0;
        for (int i = 0; i < count; ++i)
            total += textWidth(metrics, wrap(captions.at(i), metrics, limit)) + frames.at(i);
        return total;
    };
    int limit = widest;
    // Tries limits 10 pixels apart from the widest caption down, e.g. 300, 290, 280, keeping the
    // first whose row fits, or stopping once the limit is no longer above 120.
    while (limit > NarrowestLimit && rowWidth(limit) > width)
        limit -= 10;
    for (int i = 0; i < count; ++i)
        bar->setTabText(i, wrap(captions.at(i), metrics, limit));
}

} // namespace TabCaptions

QSize CaptionTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    // One extra line spacing for each line break in the caption.
    size.rheight() += int(tabText(index).count(u'\n')) * fontMetrics().lineSpacing();
    return size;
}
