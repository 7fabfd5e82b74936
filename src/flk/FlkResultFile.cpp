/*
 * Turns an FLK run's two lists into the saved text. lines() lays the mandatory and warning lines
 * around the warning heading, bytes() encodes them, and write() puts the bytes in the file in one
 * step.
 */
#include "flk/FlkResultFile.h"

#include "flk/FlkLists.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringEncoder>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace FlkResultFile {

QStringList lines(const FlkLists &lists)
{
    // No mandatory heading is added here: the mandatory lines open the text. With both lists empty
    // the result is just the three middle lines.
    return lists.mandatory + QStringList{QString(), u"ПРЕДУПРЕЖДЕНИЕ:"_s, QString()} + lists.warnings;
}

QByteArray bytes(const FlkLists &lists)
{
    QString text;
    for (const QString &line : lines(lists))
        text += line + u"\r\n"_s;
    QStringEncoder windows1251("windows-1251");
    // The windows-1251 encoder may be unavailable in this Qt build, and a character outside the
    // code page sets hasError(); either way the text falls back to UTF-8.
    if (windows1251.isValid()) {
        const QByteArray encoded = windows1251.encode(text);
        if (!windows1251.hasError())
            return encoded;
    }
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::WriteBom);
    return utf8.encode(text);
}

void write(const QString &path, const FlkLists &lists)
{
    // Written aside and put in place at the end: a failure half-way leaves
    // the file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes(lists)) < 0 || !file.commit())
        throw std::runtime_error(
            QCoreApplication::translate("FlkResultFile",
                                        "Не удалось сохранить файл %1 (%2). Закройте программу, в которой он "
                                        "открыт, или выберите другую папку.")
                .arg(QDir::toNativeSeparators(path), file.errorString())
                .toStdString());
}

} // namespace FlkResultFile
