#pragma once

#include <QDateTime>
#include <QString>

class PromptPort;

// "Версия": the program's version with the moment the box opens, which is
// what a clerk reads out to the district when asked which copy runs.
namespace VersionBox {

QString text(const QDateTime &moment);
void show(PromptPort &port);

} // namespace VersionBox
