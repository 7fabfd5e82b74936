/*
 * Holds an INI file in memory as an ordered list of sections, each an ordered list of lines; load
 * fills it, the lookups and setValue work on it, and toText and save write it back in the same
 * order. Lines that are not key=value pairs keep their raw text, so comments and blank lines
 * survive a load and save. Section and key names compare case-insensitively, and the first match
 * wins.
 */
#include "app/services/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QTextStream>

bool IniFile::load(const QString &path)
{
    // Cleared first, so a failed open leaves empty content rather than the previous file's.
    m_sections.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    Section *current = nullptr;
    while (!in.atEnd()) {
        const QString raw = in.readLine();
        const QString line = raw.trimmed();
        // A bracketed line opens a section; "[ Main ]" gives the name "Main".
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            m_sections.append({line.mid(1, line.size() - 2).trimmed(), {}});
            current = &m_sections.last();
            continue;
        }
        // Lines before any header go to an unnamed section, which toText writes without a header
        // and findSection never returns.
        if (!current) {
            m_sections.append({QString(), {}});
            current = &m_sections.last();
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq > 0 rejects a line that starts with '='; a line starting with ';' stays a comment
        // even when it holds '='.
        if (eq > 0 && !line.startsWith(u';'))
            current->lines.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
        else
            current->lines.append({QString(), raw});
    }
    return true;
}

QString IniFile::toText() const
{
    QString text;
    for (const Section &s : m_sections) {
        if (!s.name.isEmpty())
            text += u'[' + s.name + QStringLiteral("]\n");
        for (const Line &l : s.lines)
            text += l.key.isEmpty() ? l.value + u'\n' : l.key + u'=' + l.value + u'\n';
    }
    return text;
}

bool IniFile::save(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toText().toUtf8();
    // A short write cancels, so QSaveFile leaves the existing file untouched; commit puts the new
    // content in its place.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    for (Section &s : m_sections) {
        if (!s.name.isEmpty() && s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    // Reuses the non-const search; the result is only handed back as const.
    return const_cast<IniFile *>(this)->findSection(name);
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    if (const Section *s = findSection(section)) {
        for (const Line &l : s->lines) {
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

QString IniFile::value(const QString &section, const QString &key,
                       const QString &defaultValue) const
{
    if (const Section *s = findSection(section)) {
        for (const Line &l : s->lines) {
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0)
                return l.value;
        }
    }
    return defaultValue;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    Section *s = findSection(section);
    if (!s) {
        // A missing section is appended after every existing one.
        m_sections.append({section, {}});
        s = &m_sections.last();
    }
    for (Line &l : s->lines) {
        if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) {
            l.value = value;
            return;
        }
    }
    // Before trailing blank lines, so sections stay visually apart.
    qsizetype at = s->lines.size();
    // With lines [a=1, blank, blank] the new key goes at index 1, leaving both blank lines after
    // it.
    while (at > 0 && s->lines.at(at - 1).key.isEmpty() && s->lines.at(at - 1).value.trimmed().isEmpty())
        --at;
    s->lines.insert(at, {key, value});
}
