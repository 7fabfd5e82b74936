#pragma once

#include <QString>

class TForm1;

// The start-up sequence of the main window's first activation, and the
// refresh steps of every activation. Each refusal shows its message, writes
// its log line and ends the program; nothing after it runs. An error on the
// way ends the program too, after the error handler has shown it.
class StartupSequence
{
public:
    explicit StartupSequence(TForm1 &form) : m_form(form) {}

    // False when the program ends.
    bool run();
    void refresh();

private:
    bool steps();
    bool lockCheck();
    bool versionCheck();
    bool login();
    bool okrug();
    bool periodAndSettlement();
    // source: the Russian text, marked for translation; it is shown in the
    // interface language and logged as it is.
    bool refuse(const char *source, bool warningBox = false);

    TForm1 &m_form;
};
