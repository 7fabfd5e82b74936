/*
 * Installs the save hooks of the card's inventory datasets. Each hook runs a section check, ties
 * the row to the card of the book open at that moment, and for crop buildings runs its check after
 * the tie. Each check stops at its first failing rule through refuse, which shows the message and
 * throws Abort. The file also caps the number of typed characters for decimal fields whose type
 * sets no limit.
 */
#include "books/sections/InventorySave.h"

#include "app/services/Catalog.h"
#include "app/services/PromptPort.h"
#include "books/SectionLink.h"
#include "db/Dataset.h"
#include "db/DecimalValue.h"
#include "db/TFDM.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("InventorySave", source);
}

void refuse(PromptPort &port, const QString &message)
{
    port.showMessage(message);
    // The throw ends the whole hook, so neither linkToCard nor any later rule runs after a
    // refusal.
    throw Abort{};
}

// Empty or 0.
bool noCount(const Dataset &row, const QString &field)
{
    // Example: null gives true, 0 gives true, 5 gives false.
    return decimalValue(row, field) == Decimal();
}

bool isZero(const Dataset &row, const QString &field)
{
    // Unlike noCount, a null value gives false here. Example: null gives false, 0 gives true, 5
    // gives false.
    return !row.isNull(field) && decimalValue(row, field) == Decimal();
}

constexpr int TypedCharacters = 9;

const char *ZeroBuildings = QT_TRANSLATE_NOOP("InventorySave", "Не допускается ввод цифры 0 в количество построек.");

void checkMachinery(const Dataset &row, PromptPort &port)
{
    if (noCount(row, u"TCOUNT"_s))
        refuse(port, text(QT_TRANSLATE_NOOP("InventorySave",
                                            "Сельскохозяйственная техника по видам  должно быть заполнено кол-во!")));
}

void checkEquipment(const Dataset &row, PromptPort &port)
{
    if (noCount(row, u"OCOUNT"_s))
        refuse(port, catalog(u"a114"_s));
}

void checkLivestockBuilding(Dataset &row, PromptPort &port)
{
    const int kind = row.value(u"SPR_POSTR_ZHIV_ID"_s).toInt();
    // Every kind other than these two needs both a count and a number of places.
    const bool withoutPlaces =
        kind == InventorySave::MixedLivestockBuilding || kind == InventorySave::OtherLivestockBuilding;
    if (!withoutPlaces) {
        if (row.isNull(u"PCOUNT"_s) || row.isNull(u"CHISLO_SKM"_s))
            refuse(port, text(QT_TRANSLATE_NOOP(
                             "InventorySave",
                             "если заполнено количество, то должно быть заполнено число скотомест и наоборот (кроме "
                             "помещений для нескольких видов скота и прочих видов скота).")));
    } else if (row.isNull(u"PCOUNT"_s)) {
        refuse(port, text(QT_TRANSLATE_NOOP(
                         "InventorySave",
                         "если выбрано помещение, то должны быть заполнены: количество и число скотомест (помещения "
                         "для нескольких видов скота и прочих видов скота проверяется только количество)")));
    } else {
        // For the two mixed kinds the number of places is dropped before the row is saved, so a
        // typed value is never stored. Example: kind 78, PCOUNT 2, CHISLO_SKM 10 is saved with
        // CHISLO_SKM empty.
        row.clearValue(u"CHISLO_SKM"_s);
    }
    // This runs after the kind checks, so a count of 0 that is present passes those checks and is
    // refused only here.
    if (isZero(row, u"PCOUNT"_s))
        refuse(port, text(ZeroBuildings));
}

struct Purpose
{
    const char *count;
    const char *capacity;
};

// In the order the rules look at them: vegetables, flowers, other, mushrooms.
constexpr Purpose Purposes[] = {
    {"OVOSHEY", "OVOSHEY_V"},
    {"CVETOV", "CVETOV_V"},
    {"PROCHEE", "PROCHEE_V"},
    {"GRIBOV", "GRIBOV_V"},
};

void checkGreenhouses(const Dataset &row, PromptPort &port)
{
    // A value counts as filled when it is there at all, so 0 is filled.
    auto filled = [&row](const char *field) { return !row.isNull(QString::fromLatin1(field)); };
    // Each rule scans all purposes before the next rule starts. Example: vegetables have a count
    // but no capacity, and flowers have a capacity but no count; the capacity-without-count
    // message is shown, although vegetables come first in the list.
    for (const Purpose &p : Purposes)
        if (!filled(p.count) && filled(p.capacity))
            refuse(port, text(QT_TRANSLATE_NOOP("InventorySave",
                                                "Заполнено вместимость (площадь) теплиц, но не указано количество!")));
    for (const Purpose &p : Purposes)
        if (filled(p.count) && !filled(p.capacity))
            refuse(port, text(QT_TRANSLATE_NOOP("InventorySave",
                                                "Заполнено количество теплиц, но не заполнена вместимость (площадь)")));
    // A count of 0 is refused for "other" as well: 0 greenhouses cannot have
    // a capacity, whatever they grow.
    for (const Purpose &p : Purposes)
        if (isZero(row, QString::fromLatin1(p.count)))
            refuse(port, text(QT_TRANSLATE_NOOP("InventorySave", "Не допускается ввод цифры 0 в количество теплиц.")));
}

void checkCropBuilding(const Dataset &row, PromptPort &port)
{
    // Filled means present, so 0 counts as filled here too.
    const bool count = !row.isNull(u"PCOUNT"_s);
    const bool capacity = !row.isNull(u"VMEST"_s);
    if (count != capacity)
        refuse(port, text(QT_TRANSLATE_NOOP("InventorySave",
                                            "Имеется кол-во/вместимость, но не заполнено вместимость/кол-во!")));
    if (count && isZero(row, u"PCOUNT"_s))
        refuse(port, text(ZeroBuildings));
    // If neither field is filled, the first test passes because the two flags are equal, and the
    // row is refused here instead.
    if (!count)
        refuse(port, text(QT_TRANSLATE_NOOP("InventorySave", "Укажите кол-во и вместимость!")));
}

} // namespace

void installInventorySave(TFDM &fdm, PromptPort &port, std::function<Book()> openBook)
{
    // openBook is copied into each hook and called at every save, so the row is tied to the book
    // open at save time, not the one open at install.
    auto install = [&fdm, &port, openBook](const QString &dataset, std::function<void(Dataset &)> before,
                                           std::function<void(Dataset &)> after) {
        const SectionInfo &section = *SectionRegistry::byDataset(dataset);
        // This assignment replaces any beforePost already set on the dataset, which is why the
        // install must come after the defaults.
        fdm.section(dataset).beforePost = [&fdm, &port, openBook, &section, before, after](Dataset &row) {
            if (before)
                before(row);
            SectionLink::linkToCard(row, section, openBook(), fdm, port, false);
            if (after)
                after(row);
        };
    };
    install(u"TTeh"_s, [&port](Dataset &row) { checkMachinery(row, port); }, {});
    install(u"TObor"_s, [&port](Dataset &row) { checkEquipment(row, port); }, {});
    install(u"TPostrZhiv"_s, [&port](Dataset &row) { checkLivestockBuilding(row, port); }, {});
    install(u"TTepl"_s, [&port](Dataset &row) { checkGreenhouses(row, port); }, {});
    // The crop building check is passed as the after step, so linkToCard runs before it.
    install(u"tPostrRast"_s, {}, [&port](Dataset &row) { checkCropBuilding(row, port); });

    // Sizes and the greenhouse counts (decimals) take nine characters, as
    // whole counts do by their type.
    fdm.section(u"tPostrRast"_s).limitTypedText(u"VMEST"_s, TypedCharacters);
    // These decimal columns get the same nine-character limit as whole counts, which take theirs
    // from their type.
    for (const Purpose &p : Purposes)
        fdm.section(u"TTepl"_s).limitTypedText(QString::fromLatin1(p.count), TypedCharacters);
}
