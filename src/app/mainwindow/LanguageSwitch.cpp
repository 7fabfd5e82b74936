#include "app/mainwindow/LanguageSwitch.h"

#include "db/ReferenceLists.h"
#include "db/TFDM.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QStringList LookupSections = {u"tPostrRast"_s, u"TPostrZhiv"_s, u"TPostrTeh"_s, u"TPostrOil"_s,
                                    u"TObor"_s,      u"TTeh"_s,       u"TVTT"_s};
const QString OkedList = u"KFH_SPR_OKED"_s;

} // namespace

void LanguageSwitch::closeLookups()
{
    m_closed.clear();
    QList<Dataset *> lookups;
    for (const QString &name : LookupSections)
        lookups << &m_fdm.section(name);
    lookups << &m_fdm.reference(OkedList);
    for (Dataset *dataset : lookups) {
        if (dataset->isActive()) {
            dataset->close();
            m_closed << dataset;
        }
    }
}

void LanguageSwitch::reopenLookups()
{
    for (Dataset *dataset : std::as_const(m_closed))
        dataset->open(); // with the card parameter they had
    m_closed.clear();
    // The lists themselves hold both names; rereading them refills every
    // list bound to them in the new language.
    for (const ReferenceListInfo &info : ReferenceLists::all()) {
        Dataset &list = m_fdm.reference(info.table);
        if (list.isActive() && info.table != OkedList)
            list.refresh();
    }
}
