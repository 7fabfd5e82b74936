/*
 * Enforces the save rules of the land dataset and keeps its totals current while the user types.
 * install() attaches the hooks. A field change finds the totals that field sets off and recomputes
 * them in that field's column. A save runs the checks in a fixed order, recomputes every total,
 * then links the row to the open book's card. A failed check shows its message through the prompt
 * port and throws Abort, which ends beforePost before any later check, recompute or link. The open
 * book is asked for again on each hook call, so a change of book between calls is seen.
 */
#include "books/sections/Land.h"

#include "app/services/Catalog.h"
#include "app/services/PromptPort.h"
#include "app/services/WorkContext.h"
#include "books/SectionLink.h"
#include "books/sections/LandTotals.h"
#include "db/Dataset.h"
#include "db/DecimalValue.h"
#include "db/TFDM.h"

#include <array>

using namespace Qt::StringLiterals;
using LandTotals::Column;

namespace {

// The name under which TFDM holds the land section; LandPage looks up the same name.
const QString LandDataset = u"TZEM"_s;
// Compared with WorkContext::PeriodHalf; only this half runs the sown-area checks.
const QString JulyHalf = u"2"_s;
// Each pairwise check below runs for column 1 first, then column 2, so a column-1 failure is the
// one reported.
constexpr std::array<Column, 2> BothColumns = {Column::Whole, Column::Outside};

// Column 2 is a part of column 1; checked in this order, group by group
// (the farm book's leased land after the first group).
const QStringList LandColumns = {u"POSTROYKI"_s, u"PASHNYA"_s, u"PASTBISHA"_s, u"SADY"_s, u"SENOKOS"_s, u"ZALEZHI"_s, u"ZEM_OTHER"_s,
     u"VZYATO_PASHNYA"_s, u"VZYATO_PASTBISHA"_s, u"VZYATO_SENOKOS"_s};
// Checked only for the farm book, and after LandColumns.
const QStringList FarmLeaseColumns = {u"SDANO"_s, u"VZYATO"_s};
// Each inner list goes to checkColumns on its own, in this order; a refusal in an earlier list
// hides any in a later one.
const QList<QStringList> SownColumns = {
    {u"PSHENICA"_s, u"KUKURUZA"_s, u"YACHMEN"_s, u"ROZH"_s, u"OVES"_s, u"SORGO"_s, u"PROSO"_s, u"GRECHIKHA"_s,
     u"TRITIKALE"_s, u"SMES_KOLOSOVYKH"_s, u"BOBY_ZELENYE"_s, u"BOBY_SUSHENYE"_s, u"ZERNO_PROCHIE"_s},
    {u"SEMENA_LEN_KUDRYASH"_s, u"SEMENA_GORCHITSA"_s, u"SEMENA_RAPS"_s, u"SEMENA_PODS"_s, u"SEMENA_SAFLOR"_s,
     u"BOBY_SOYA"_s, u"OREKHI_ZEML"_s, u"MASL_OTHER"_s, u"RIS"_s},
    {u"KAPUSTA"_s, u"SPARZHA"_s, u"KAPUSTA_CV"_s, u"SALAT"_s, u"OVOSHI_LIST_CHEREN"_s, u"PERTSY"_s, u"OGURCY"_s,
     u"BAKLAZHAN"_s, u"POMIDOR"_s, u"TYKVA"_s, u"KABACHKI"_s, u"OVOSHI_OTHER"_s, u"MORKOV"_s, u"CHESNOK"_s,
     u"LUK"_s, u"OVOSHI_LUKOV"_s, u"REDIS"_s, u"SVEKLA_STOL"_s, u"OVOSHI_BEZ_KRAHMALA"_s,
     u"OVOSHI_FRESH_OTHER"_s, u"DYNI"_s, u"KARTOFEL"_s, u"SVEKLA"_s, u"GRIBY"_s},
};
// Checked after checkParts, so a part above its whole is reported before a column-2 overflow among
// these fields.
const QStringList LaterColumns = {
    u"TABAK"_s,     u"HLOPOK"_s,   u"KORM_KORNEPLOD"_s, u"KORM_BAKHCHA"_s, u"KORM_ZERNO"_s,
    u"KORM_ZERNOBOB"_s, u"KORM_SILOS"_s, u"KORM_KUKURUZA"_s, u"KORM_SENO"_s, u"KORM_OTHER"_s,
    u"CVETY"_s,     u"VINOGRAD"_s, u"YABLOKI"_s,        u"GRUSHI"_s,       u"ABRIKOS"_s,
    u"VISHNYA"_s,   u"PERSIK"_s,   u"SLIVA"_s,          u"PLODY_SEM"_s,    u"MALINA"_s,
    u"KLUBNIKA"_s,  u"SMORODINA"_s, u"OREKHI"_s,        u"KRYZHOVNIK"_s,   u"YAGODY_PLODY_OTHER"_s,
};

// The sown-area groups in the order the save computes them again: each
// group after the groups it sums. YAR_CEV keeps what the input made of it.
const QStringList FinalOrder = {u"YAGODY_PROCH"_s, u"MNOGOLETNIE"_s, u"SOLOMA"_s,        u"DYNI"_s,
                                u"OVOSHI"_s,       u"SEMENA_MASL"_s, u"BOBY_ZELENYE"_s, u"BOBY_SUSHENYE"_s,
                                u"ZERNO"_s,        u"POSEV"_s};

// POSEV must not fall below the sum of these in either column (see checkSownArea).
const QStringList SownComponents = {u"ZERNO"_s, u"SEMENA_MASL"_s, u"RIS"_s,    u"OVOSHI"_s,
                                    u"TABAK"_s, u"HLOPOK"_s,      u"SOLOMA"_s, u"CVETY"_s};

// Builds the column's field name with LandTotals::name, so callers pass only the base name and the
// column.
Decimal valueIn(const Dataset &row, const QString &field, Column column)
{
    return decimalValue(row, LandTotals::name(field, column));
}

} // namespace

// fdm, port and context are kept as references and must outlive this object; openBook is not
// called here, only in the hooks.
Land::Land(TFDM &fdm, PromptPort &port, const WorkContext &context, std::function<Book()> openBook, QObject *parent)
    : QObject(parent)
    , m_fdm(fdm)
    , m_port(port)
    , m_context(context)
    , m_openBook(std::move(openBook))
{
}

// Replaces the land dataset's beforePost, afterPost and onFieldChange; two of the lambdas capture
// this, so this object must outlive the dataset's use of them.
void Land::install()
{
    Dataset &land = m_fdm.section(LandDataset);
    land.beforePost = [this](Dataset &row) { beforePost(row); };
    land.afterPost = [](Dataset &row) { SectionLink::rereadAfterSave(row); };
    land.onFieldChange = [this](Dataset &row, const QString &field) { fieldChanged(row, field); };
}

void Land::refuse(const QString &message) const
{
    // The message is shown before the throw, since Abort itself carries no text.
    m_port.showMessage(message);
    throw Abort{};
}

// A change of a component sets its total; setting the total is itself a
// change, which sets the total above it.
void Land::fieldChanged(Dataset &row, const QString &field)
{
    // baseName strips the column from the field and reports the column through the pointer. Totals
    // are recomputed in that column only, so a change of a column-2 edit leaves column 1's totals
    // as they were.
    Column column;
    const QString base = LandTotals::baseName(field, &column);
    const Book book = m_openBook();
    // Each total set off by the base name is recomputed in turn; per the comment above, each set
    // fires another change, so the chain climbs group by group.
    for (const QString &total : LandTotals::totalsSetOffBy(base, book))
        LandTotals::recompute(row, total, column, book);
}

void Land::beforePost(Dataset &row)
{
    // Read once, so every check in this save sees the same book.
    const Book book = m_openBook();
    // Column checks come first: any field whose column 2 is above column 1 refuses with catalog
    // text a63 before any sum is looked at.
    checkColumns(row, LandColumns);
    if (book == Book::Farm)
        checkColumns(row, FarmLeaseColumns);
    for (const QStringList &group : SownColumns)
        checkColumns(row, group);
    checkParts(row);
    checkColumns(row, LaterColumns);
    checkLandSums(row, book);
    // In any other half, POSEV and its parts are checked neither against the land nor against each
    // other.
    if (m_context.PeriodHalf == JulyHalf)
        checkSownArea(row, book);
    // Runs after every check, so the checks see the totals as they stood before the save, and the
    // row is stored with totals recomputed from the parts.
    recomputeAll(row, book);
    // Tested after recomputeAll, so the value tested is the one just computed, in both columns.
    if (valueIn(row, u"KFH_SHU"_s, Column::Whole) < Decimal() || valueIn(row, u"KFH_SHU"_s, Column::Outside) < Decimal())
        refuse(tr("Показатели не могут быть отрицательными числами!"));
    // Reached only when every check passed; the section is found in SectionRegistry by the same
    // dataset name.
    SectionLink::linkToCard(row, *SectionRegistry::byDataset(LandDataset), book, m_fdm, m_port, false);
}

void Land::checkColumns(const Dataset &row, const QStringList &fields) const
{
    for (const QString &field : fields) {
        // Equal values pass; e.g. column 2 at 5 with column 1 at 4 refuses.
        if (valueIn(row, field, Column::Outside) > valueIn(row, field, Column::Whole))
            refuse(catalog(u"a63"_s));
    }
}

void Land::checkParts(const Dataset &row) const
{
    struct Part
    {
        QStringList parts;
        QString whole;
        QString message;
    };
    const std::array<Part, 5> parts = {{
        {{u"KAPUSTA_K"_s}, u"KAPUSTA"_s, tr("\"Капуста\" должно быть больше или равно \"Капуста кочанная\"")},
        {{u"SUDAN_TR"_s}, u"KORM_ZERNO"_s,
         tr("\"Культуры кормовые зерновые \" должно быть больше или равно \"Суданская трава \"")},
        {{u"SEMENA_LUCERNY"_s}, u"MNLET"_s,
         tr("\"Продукция из многолетних трав, выращенных на пашне\" должно быть больше или равно \"Семена "
            "люцерны\"")},
        {{u"TERN_BAX"_s}, u"SLIVA"_s, tr("\"Сливы \" должно быть больше или равно \"Терн\"")},
        {{u"BOYAR"_s, u"SHIPOVNIK"_s, u"IRGA"_s}, u"PLODY_SEM"_s,
         tr("\"Плоды семечковые и косточковые прочие\" должно быть больше или равно суммы "
            "\"Боярышник,Шиповник,Ирга\"")},
    }};
    for (const Part &part : parts) {
        for (Column column : BothColumns) {
            // The parts are summed per column; e.g. BOYAR 1, SHIPOVNIK 2 and IRGA 0.5 against
            // PLODY_SEM 3 give 3.5 > 3 and refuse with the last message.
            if (LandTotals::sum(row, part.parts, column) > valueIn(row, part.whole, column))
                refuse(part.message);
        }
    }
}

void Land::checkLandSums(const Dataset &row, Book book) const
{
    for (Column column : BothColumns) {
        // VSEGO must equal the total LandTotals computes for the open book exactly; a difference
        // either way refuses.
        if (valueIn(row, u"VSEGO"_s, column) != LandTotals::computed(row, u"VSEGO"_s, column, book))
            refuse(catalog(u"flkVsegoZem"_s));
    }
    // Only the household book checks VZYATO against its parts.
    if (book != Book::Household)
        return;
    const QStringList taken = {u"VZYATO_PASHNYA"_s, u"VZYATO_PASTBISHA"_s, u"VZYATO_SENOKOS"_s};
    for (Column column : BothColumns) {
        // VZYATO may exceed its parts but not fall below them; e.g. parts 2 + 3 + 0 against VZYATO
        // 4 refuse.
        if (valueIn(row, u"VZYATO"_s, column) < LandTotals::sum(row, taken, column))
            refuse(catalog(u"flkVzyatoZem"_s));
    }
}

// The sown area is reported on 1 July only.
void Land::checkSownArea(const Dataset &row, Book book) const
{
    const bool household = book == Book::Household;
    // In the household book, arable land taken from others counts as arable too, so POSEV may
    // reach PASHNYA plus VZYATO_PASHNYA; the farm book allows PASHNYA alone.
    const QStringList arable = household ? QStringList{u"PASHNYA"_s, u"VZYATO_PASHNYA"_s} : QStringList{u"PASHNYA"_s};
    for (Column column : BothColumns) {
        if (valueIn(row, u"POSEV"_s, column) > LandTotals::sum(row, arable, column)) {
            refuse(household ? tr("\"пашня\" + \"пашня, взятая у других\" <  Посевная площадь всего, в кв. м.")
                             : tr("\"пашня\" <  Посевная площадь всего, в га."));
        }
    }
    for (Column column : BothColumns) {
        // The reverse bound: e.g. ZERNO 3 and OVOSHI 2 with POSEV 4 refuse, since 5 > 4.
        if (valueIn(row, u"POSEV"_s, column) < LandTotals::sum(row, SownComponents, column))
            refuse(catalog(u"flkZemPosev"_s));
    }
    auto orchardWithoutCrops = [&](Column column) {
        return valueIn(row, u"SADY"_s, column) > Decimal() && valueIn(row, u"MNOGOLETNIE"_s, column) == Decimal();
    };
    // Only a warning: the message is shown and the save goes on to the next check.
    if (household && (orchardWithoutCrops(Column::Whole) || orchardWithoutCrops(Column::Outside))) {
        m_port.showMessage(tr("Многолетние насаждения» включают в себя культуры многолетние, возможно вы забыли "
                              "заполнить «культуры многолетние» ?"));
    }
    auto cropsAboveOrchard = [&](Column column) {
        return valueIn(row, u"MNOGOLETNIE"_s, column) > valueIn(row, u"SADY"_s, column);
    };
    // Column 1 is checked for both books, column 2 only for the household book; e.g. a farm row
    // with MNOGOLETNIE 3 and SADY 2 in column 2 passes.
    if (cropsAboveOrchard(Column::Whole) || (household && cropsAboveOrchard(Column::Outside))) {
        refuse(tr("Многолетние насаждения не могут быть меньше Культур многолетних.Должно быть: многолетние "
                  "насаждения ≥ Культур многолетних."));
    }
}

// The totals once more, whatever the input left them at: a group after the
// groups it sums (DYNI before OVOSHI, so OVOSHI never sums a stale DYNI).
void Land::recomputeAll(Dataset &row, Book book)
{
    // The outer loop is the column, so every total of column 1 is recomputed before any total of
    // column 2.
    for (Column column : BothColumns) {
        for (const QString &total : FinalOrder)
            LandTotals::recompute(row, total, column, book);
        // KFH_SHU is recomputed for both books and VSEGO only for the household book; a farm row's
        // VSEGO stays as entered, which checkLandSums already required to equal the computed
        // value.
        LandTotals::recompute(row, u"KFH_SHU"_s, column, book);
        if (book == Book::Household)
            LandTotals::recompute(row, u"VSEGO"_s, column, book);
    }
}
