/*
 * Ties each data section's rows to the card open in the current book and reloads a section after
 * it saves. installDefaults() hooks every registered section: before a post, linkToCard() writes
 * the current card's ID into the link column or stops the save; after it, rereadAfterSave()
 * reopens the section on the same row.
 */
#include "books/SectionLink.h"

#include "app/services/Catalog.h"
#include "app/services/LogManager.h"
#include "app/services/PromptPort.h"
#include "db/Dataset.h"
#include "db/TFDM.h"

using namespace Qt::StringLiterals;

namespace SectionLink {

void linkToCard(Dataset &row, const SectionInfo &section, Book book, TFDM &fdm, PromptPort &port, bool always)
{
    // Household book rows link to the household list's card, any other book's rows to the farm
    // list's card.
    Dataset &card = book == Book::Household ? fdm.TKPUCatal : fdm.TKFHCatal;
    const QVariant cardId = card.isActive() && !card.isEmpty() ? card.value(u"ID"_s) : QVariant();
    if (!cardId.isValid() || cardId.isNull()) {
        port.showMessage(catalog(u"a51"_s));
        // The row's editing is cancelled first; the Abort then stops the post.
        row.cancel();
        throw Abort{};
    }
    // Sections outside the always-linked list keep a link already set and only get one when it is
    // empty.
    if (always || row.isNull(section.linkColumn))
        row.setValue(section.linkColumn, cardId);
}

void rereadAfterSave(Dataset &row)
{
    try {
        const int position = row.recNo();
        row.close();
        row.open();
        // The old position is kept only if the reopened set still has it: row 5 when only 5 rows
        // (0 to 4) remain stays where open() left it.
        if (position >= 0 && position < row.recordCount())
            row.moveTo(position);
        TLogManager::GetInstance().WriteToLog(u"Сохранение данных в базе данных."_s, lmtInfo);
    } catch (const std::exception &) {
        // The row is saved; a failed reread leaves the section as far as it got.
    }
}

void deleteSectionsOfCard(TFDM &fdm, Book book, const QVariant &cardId)
{
    for (const SectionInfo &section : SectionRegistry::all()) {
        if (!section.servesBook(book))
            continue;
        fdm.execSql({u"delete from %1 where %2 = ?"_s.arg(section.table, section.linkColumn), {cardId}});
    }
}

void installDefaults(TFDM &fdm, PromptPort &port, std::function<Book()> openBook)
{
    // Members, temporary residents, housing and trade premises always belong
    // to the current household.
    static const QStringList alwaysLinked = {u"KPU_SRN"_s, u"KPU_SRN2"_s, u"KPU_RZHF"_s, u"KPU_VTT"_s};
    for (const SectionInfo &section : SectionRegistry::all()) {
        Dataset &ds = fdm.section(section.dataset);
        const bool always = alwaysLinked.contains(section.table);
        // openBook is called at each save, so the book open at that moment decides the link.
        ds.beforePost = [&fdm, &port, openBook, &section, always](Dataset &row) {
            linkToCard(row, section, openBook(), fdm, port, always);
        };
        ds.afterPost = [](Dataset &row) { rereadAfterSave(row); };
    }
}

} // namespace SectionLink
