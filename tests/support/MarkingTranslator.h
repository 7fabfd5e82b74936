#pragma once

#include <QString>
#include <QTranslator>

// A "translation" that puts every source text between two marks, so a test
// tells a text that switched language from one left out without depending on
// what the real translation file holds.
class MarkingTranslator : public QTranslator
{
public:
    MarkingTranslator(const QString &before, const QString &after = {}) : m_before(before), m_after(after) {}

    QString translate(const char *, const char *source, const char *, int) const override
    {
        return source && *source ? m_before + QString::fromUtf8(source) + m_after : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QString m_before;
    QString m_after;
};
