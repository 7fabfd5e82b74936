/*
 * Writes a user file by letting the caller fill a hidden temporary file beside the target, then
 * renaming it over the target, so an older file stays whole until the rename succeeds.
 */
#include "app/services/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <stdexcept>

using namespace Qt::StringLiterals;

void writeReplacing(const QString &path, const std::function<void(const QString &partPath)> &write)
{
    const QFileInfo target(path);
    // The part lives in the target's own folder so the rename stays on one file system; for
    // /data/out.xlsx it is /data/.out.xlsx.XXXXXX with the X's filled in.
    QTemporaryFile part(target.absolutePath() + u"/."_s + target.fileName() + u".XXXXXX"_s);
    if (!part.open())
        throw std::runtime_error(QCoreApplication::translate("FileReplacement", "Не удалось создать файл в папке %1: %2. Выберите другую папку и повторите экспорт.")
                                     .arg(QDir::toNativeSeparators(target.absolutePath()), part.errorString())
                                     .toStdString());
    // Closed so that write can open the path itself; the QTemporaryFile still removes the part
    // when it goes out of scope, also when write or the rename throws.
    part.close();
    write(part.fileName());
    // A temporary file is the owner's alone; the result is an ordinary file.
    part.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
    if (error)
        throw std::runtime_error(QCoreApplication::translate("FileReplacement", "Не удалось записать файл %1: %2. Проверьте, что в выбранной папке можно сохранять файлы и на "
                                                      "диске достаточно места, и повторите экспорт.")
                                     .arg(QDir::toNativeSeparators(target.absoluteFilePath()),
                                          QString::fromStdString(error.message()))
                                     .toStdString());
    // Only after a successful rename is the file kept, now under the target's name.
    part.setAutoRemove(false);
}
