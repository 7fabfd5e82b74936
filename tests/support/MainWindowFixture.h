#pragma once

#include <QString>

#include <memory>

class PromptPort;
class TForm1;

// The main window as start-up leaves it (household book, refresh steps run)
// on the database "p1.fdb" of `exeDir`, in period `periodIndex` and the
// settlement with ID `settlementId` (0: the okrug's first one), with
// `userLogin` logged in, without the start-up's dialogs. The database must
// not be open elsewhere: the program holds it to itself.
std::unique_ptr<TForm1> startMainWindow(PromptPort &port, const QString &exeDir, int periodIndex,
                                        int settlementId = 0, const QString &userLogin = {});
