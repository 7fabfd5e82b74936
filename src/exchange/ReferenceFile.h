#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The reference-book tables a file may fill, by the tag that opens their
// section. The table names never come from the file itself.
struct ReferenceTable
{
    enum class Layout { Kato, ItemKeys, Nationality, Dated, Plain };

    const char *tag;  // "<PZ>"
    const char *name; // "KPU_SPR_PZ"
    Layout layout;

    static const QList<ReferenceTable> &all();
    static const ReferenceTable *byTag(const QString &tag);
};

// A reference-book file (*.spr) read and checked whole: UTF-8 text, one
// record per line, a tag line switching the current table and data lines of
// up to six fields, each closed by a semicolon. A file that would leave the
// okrug without a usable classifier is refused as a whole, so nothing is
// changed by it.
class ReferenceFile
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceFile)

public:
    struct Line
    {
        int number = 0;                        // 1-based line of the file
        const ReferenceTable *table = nullptr; // none before the first tag
        QStringList fields;                    // F1..F6, always six
        QString text;                          // the trimmed line, for messages
    };

    // Reads the file; refusal() says why it cannot be imported.
    static ReferenceFile read(const QString &path);
    static ReferenceFile parse(const QByteArray &bytes);

    // The six fields of a trimmed data line: Fk lies between the (k-1)-th and
    // the k-th semicolon; a field without its closing semicolon is empty, and
    // so is every field after it. After each semicolon at most 1000 further
    // characters of the line are looked at.
    static QStringList fields(const QString &line);
    // A whole number as the statements take one (blanks around it allowed).
    static std::optional<int> integer(const QString &field);

    bool isRefused() const { return !m_refusal.isEmpty(); }
    QString refusal() const { return m_refusal; }
    // The data lines in file order (blank lines carry nothing and are left out).
    const QList<Line> &lines() const { return m_lines; }

private:
    void check();
    static QString katoLineProblem(const Line &line);

    QList<Line> m_lines;
    QString m_refusal;
};
