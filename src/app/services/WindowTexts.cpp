/*
 * Records a widget, its source text and a setter per entry; nothing is set when an entry is added,
 * only in retranslate(), which translates each source in the stored context and skips widgets
 * already destroyed.
 */
#include "app/services/WindowTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

QLabel *WindowTexts::add(QLabel *label, const char *source)
{
    // Each setter casts back to the type its entry was added with, which the chosen add overload
    // fixes.
    m_entries.append({label, source, [](QWidget *w, const QString &t) { static_cast<QLabel *>(w)->setText(t); }});
    return label;
}

QAbstractButton *WindowTexts::add(QAbstractButton *button, const char *source)
{
    m_entries.append(
        {button, source, [](QWidget *w, const QString &t) { static_cast<QAbstractButton *>(w)->setText(t); }});
    return button;
}

QGroupBox *WindowTexts::add(QGroupBox *box, const char *source)
{
    m_entries.append({box, source, [](QWidget *w, const QString &t) { static_cast<QGroupBox *>(w)->setTitle(t); }});
    return box;
}

void WindowTexts::addTitle(QWidget *window, const char *source)
{
    m_entries.append({window, source, [](QWidget *w, const QString &t) { w->setWindowTitle(t); }});
}

QString WindowTexts::text(const char *source) const
{
    return QCoreApplication::translate(m_context.constData(), source);
}

void WindowTexts::retranslate() const
{
    for (const Entry &e : m_entries) {
        if (e.widget)
            e.set(e.widget, text(e.source));
    }
}
