/*
 * Sends a path to the installed opener when one is set, otherwise to QDesktopServices as a
 * local-file URL.
 */
#include "app/services/DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

DesktopOpener::Opener &installed()
{
    // A function-local static, empty until replace() stores a function.
    static DesktopOpener::Opener opener;
    return opener;
}

} // namespace

bool DesktopOpener::open(const QString &path)
{
    if (installed())
        return installed()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopOpener::replace(Opener opener)
{
    installed() = std::move(opener);
}
