/*
 * Holds the fixed tables behind the report menu and the lookup that maps a clicked menu text to
 * its entry. Book reports carry separate household and farm captions and live in the book layouts;
 * the other reports share one parameter list and the REPS layout. The same report names, such as
 * "Report1", appear in both lists, so family together with reportLayoutFileName decides which
 * layout file a name is looked up in. find returns pointers into static lists that stay valid for
 * the life of the program.
 */
#include "reports/ReportCatalog.h"

using namespace Qt::StringLiterals;

namespace {

// The parameter list given to every entry of the "other" family.
const QStringList Other{u"reprt"_s, u"vyear"_s, u"vpolu"_s};

// Builds an "other" entry with no farm caption, so find matches it only by menuText.
ReportCatalogEntry other(const char *menuText, const char *report, QVariantMap preparation = {},
                         bool referenceDate = false)
{
    return {QString::fromUtf8(menuText), {}, ReportFamily::Other, QString::fromLatin1(report), Other,
            preparation, referenceDate};
}

} // namespace

const QList<ReportCatalogEntry> &ReportCatalogEntry::bookReports()
{
    // Each entry holds the household caption, the farm caption, the report name inside the book
    // layout and the context values it needs.
    static const QList<ReportCatalogEntry> entries{
        {u"Сельхозугодья (7р)"_s, u"Сельхозугодья (6р)"_s, ReportFamily::Book, u"Report2"_s,
         {u"reprt"_s, u"vyear"_s}, {}, false},
        {u"Животноводство (7ж)"_s, u"Животноводство (6ж)"_s, ReportFamily::Book, u"Report3"_s,
         {u"reprt"_s, u"vyear"_s, u"polug"_s}, {}, false},
        {u"Постройки и сооружения (7ж)"_s, u"Постройки и сооружения (6ж)"_s, ReportFamily::Book, u"Rep31"_s,
         {u"reprt"_s}, {}, false},
        {u"Водоемы (7ж)"_s, u"Водоемы (6ж)"_s, ReportFamily::Book, u"Report1"_s, {u"reprt"_s}, {}, false},
    };
    return entries;
}

const QList<ReportCatalogEntry> &ReportCatalogEntry::otherReports()
{
    static const QList<ReportCatalogEntry> entries{
        other("национальный состав (чел.)", "Report1"),
        other("национальный состав (%)", "Report2"),
        other("уровень образования", "Report3"),
        other("положение в занятости-1", "Report5", {{u"pzId1"_s, 1}, {u"pzId2"_s, 6}}),
        other("положение в занятости-2", "Report11", {{u"pzId1"_s, 7}, {u"pzId2"_s, 8}}),
        other("источники средств к существованию", "Report6"),
        other("жилищные условия-1", "Report7"),
        other("жилищные условия-2", "Report9"),
        other("благоустройство жилых помещений", "Report8"),
        other("Отчет о выбывших домах", "Report10"),
        other("Информация по половозрастному составу населения ", "Report12", {}, true),
    };
    return entries;
}

const ReportCatalogEntry *ReportCatalogEntry::find(const QString &text)
{
    // Book reports are searched first and the first match wins. The isEmpty check stops an empty
    // text from matching the missing farm caption of the "other" entries.
    for (const QList<ReportCatalogEntry> *list : {&bookReports(), &otherReports()})
        for (const ReportCatalogEntry &entry : *list)
            if (entry.menuText == text || (!entry.farmMenuText.isEmpty() && entry.farmMenuText == text))
                return &entry;
    return nullptr;
}

QString reportLayoutFileName(ReportFamily family, Book book, bool kazakh)
{
    // The Other family always uses REPS whatever the book; for example, Book, farm and kazakh give
    // "KFHrep1_kaz.rav".
    const QString stem = family == ReportFamily::Other ? u"REPS"_s
                         : book == Book::Household    ? u"KPUrep1"_s
                                                      : u"KFHrep1"_s;
    return stem + (kazakh ? u"_kaz"_s : QString()) + u".rav"_s;
}
