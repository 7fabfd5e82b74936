#pragma once

#include <QList>

class Dataset;
class TFDM;

// The datasets a language switch closes and reopens: the sections whose
// lookups show reference names (crop and livestock buildings, machinery
// sheds, oil tanks, equipment, machinery, trade premises) and the OKED list.
// Reopened, and with every open reference list reread, each grid and list
// bound to them shows the names of the new language.
class LanguageSwitch
{
public:
    explicit LanguageSwitch(TFDM &fdm) : m_fdm(fdm) {}

    // Closes those of them that are open (and remembers them).
    void closeLookups();
    // Reopens what closeLookups() closed and rereads the open reference lists.
    void reopenLookups();

private:
    TFDM &m_fdm;
    QList<Dataset *> m_closed;
};
