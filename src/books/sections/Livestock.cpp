/*
 * Puts the livestock rules on the TZHIV dataset. The Kinds table names, for each kind, its total,
 * the groups summed into it, the kept columns that also set it, and how a save checks it. install
 * hooks in the field-change handler, the save check, a reread after the save and the USLOV
 * calculated field. While a row is edited, fieldChanged rewrites a kind's total from its groups.
 * At save, beforePost refuses on the first broken rule by showing a message and throwing Abort,
 * warns about totals whose groups all hold less than one head, and only then ties the row to the
 * open book's card.
 */
#include "books/sections/Livestock.h"

#include "app/services/Catalog.h"
#include "app/services/PromptPort.h"
#include "books/SectionLink.h"
#include "db/Dataset.h"
#include "db/DecimalValue.h"
#include "db/TFDM.h"

#include <QCoreApplication>

#include <array>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// Names the dataset install hooks into and the section the save looks up in the registry.
const QString LivestockDataset = u"TZHIV"_s;

// How a save compares a kind's total with the sum of its groups.
enum class Check { AtLeast, Equal, None };

// caption is null only for the Equal and None kinds, and the warning reads it only for AtLeast
// kinds; refusal is null only for the None kind, whose check never fails.
struct Kind
{
    const char *total;
    std::initializer_list<const char *> groups; // summed into the total
    std::initializer_list<const char *> kept;   // not shown, yet a change sets the total too
    Check check;
    const char *caption; // as the save's messages quote the kind
    const char *refusal;
};

// In the order the save checks them; the warning of kinds without groups
// follows the same order.
const std::array<Kind, 11> Kinds = {{
    {"SKOT_MOL_VSEGO",
     {"KOROVY_MOL", "BYKI_PROIZV"},
     {"NETELI", "BYKI_BOLEE1GODA", "BYKI_DO1GODA", "TELKI_BOLEE2LET", "TELKI_12GODA", "TELKI_DO_GODA"},
     Check::AtLeast,
     QT_TRANSLATE_NOOP("Livestock", "Скот крупный рогатый молочного стада, живой"),
     QT_TRANSLATE_NOOP("Livestock", "Должно быть больше или равно «Скот крупный рогатый молочного стада, живой»")},
    {"SKOT_PROCHIY",
     {"KOROVY_PROCH", "BYKI_PROCH", "VOLY"},
     {"NETELI_PROCH", "BYKI_BOLEE1GODA_PROCH", "BYKI_DO1GODA_PROCH", "TELKI_BOLEE2LET_PROCH",
      "TELKI_12GODA_PROCH", "TELKI_DO_GODA_PROCH", "BUYVOLY", "YAKI"},
     Check::AtLeast,
     QT_TRANSLATE_NOOP("Livestock", "Скот крупный рогатый прочий и буйволы, живые"),
     QT_TRANSLATE_NOOP("Livestock", "Должно быть больше или равно «Скот крупный рогатый прочий и буйволы, живые»")},
    {"SKOT_KR_MO_MYA",
     {"KOROVY_MOL_MYASO", "BYKI_PROIZ_MYAS"},
     {},
     Check::AtLeast,
     QT_TRANSLATE_NOOP("Livestock", "Скот крупный рогатый молочно-мясного стада, живые"),
     QT_TRANSLATE_NOOP("Livestock",
                       "Должно быть больше или равно «Скот крупный рогатый молочно-мясного стада, живые»")},
    {"OVCY_VSEGO",
     {"BARANY", "OVCEMATKI"},
     {"YARKI_BOLEE1", "VALUHI_BOLEE1", "VALUSHKI_DO1", "BARANCHIKI_6M1", "YAROCHKI_6M1", "YAGNYATA_DO6M"},
     Check::AtLeast,
     QT_TRANSLATE_NOOP("Livestock", "Овцы живые, голов"),
     QT_TRANSLATE_NOOP("Livestock", "Должно быть больше или равно «Овцы живые, голов»")},
    {"KOZY_VSEGO",
     {"KOZLY_PROIZV", "KOZOMATKI"},
     {"KOZLY_BOLEE1", "KOZOCHKI_DO1", "KOZLIKI_DO1"},
     Check::AtLeast,
     QT_TRANSLATE_NOOP("Livestock", "Козы живые, голов"),
     QT_TRANSLATE_NOOP("Livestock", "Должно быть больше или равно «Козы живые, голов»")},
    {"LOSHADI",
     {"ZHEREBCY", "KOBYLY", "MERINY", "OSLY", "MULY_LOSHADI"},
     {"ZHEREBCY_13", "KOBYLKI_13", "ZHEREB_DO1"},
     Check::AtLeast,
     QT_TRANSLATE_NOOP("Livestock", "Лошади животные семейства лошадиных  прочие, живые"),
     QT_TRANSLATE_NOOP("Livestock",
                       "Должно быть больше или равно «Лошади животные семейства лошадиных  прочие, живые»")},
    {"VERBLUDY",
     {"VERBLYDOMATKI", "VERBL_PROIZV"},
     {"VERBL_MOLODNYAK"},
     Check::AtLeast,
     QT_TRANSLATE_NOOP("Livestock", "Верблюды и верблюдовые живые"),
     QT_TRANSLATE_NOOP("Livestock", "Должно быть больше или равно «Верблюды и верблюдовые живые»")},
    {"SVINJI",
     {"HRYAKI", "SVINOMATKI"},
     {"HRYACHKI_4M10M", "SVINKI_4M10M", "POROSYATA_2M4M", "POROSYATA_DO2"},
     Check::AtLeast,
     QT_TRANSLATE_NOOP("Livestock", "Свиньи, живые"),
     QT_TRANSLATE_NOOP("Livestock", "Должно быть больше или равно «Свиньи, живые»")},
    {"PTITSA",
     {"KURY", "INDEYKI", "GUSI", "UTKI", "CESARKI"},
     {},
     Check::Equal,
     nullptr,
     QT_TRANSLATE_NOOP("Livestock", "Должно быть равно «Домашняя птица живая, голов»")},
    {"ZHIVOTNYE_PROCH",
     {"KROLIKI", "PEREPELKI", "STRAUSY", "FAZANY", "PCHELOSEMYI", "OLENI"},
     {},
     Check::None,
     nullptr,
     nullptr},
    {"ZVERI_PROCH_PUSHNYE",
     {"LISICY", "PESCY", "NORKI"},
     {},
     Check::AtLeast,
     QT_TRANSLATE_NOOP("Livestock", "Звери пушные клеточного разведения"),
     QT_TRANSLATE_NOOP("Livestock", "Должно быть больше или равно «Звери пушные клеточного разведения»")},
}};

// Looks the marked source text up in the "Livestock" context, the same context the
// QT_TRANSLATE_NOOP marks use, so the translation is chosen at call time.
QString text(const char *source)
{
    return QCoreApplication::translate("Livestock", source);
}

QString name(const char *column)
{
    return QString::fromLatin1(column);
}

// Works for any row type with value(QString); the value goes through decimalValue, so an empty
// column counts as 0 per the header.
template <typename Row>
Decimal value(const Row &row, const char *column)
{
    return decimalValue(row.value(name(column)));
}

Decimal sumOfGroups(const Dataset &row, const Kind &kind)
{
    Decimal sum;
    for (const char *group : kind.groups)
        sum = sum + value(row, group);
    return sum;
}

// Scans each kind's groups, then its kept columns, and returns the first match. A total column
// matches nothing, so editing a total by hand never rewrites it. The pointer points into the
// static table.
const Kind *kindOf(const QString &field)
{
    for (const Kind &kind : Kinds) {
        for (const auto *columns : {&kind.groups, &kind.kept}) {
            for (const char *column : *columns) {
                if (field == name(column))
                    return &kind;
            }
        }
    }
    return nullptr;
}

void refuse(PromptPort &port, const QString &message)
{
    // The message is shown before the throw; Abort unwinds out of beforePost, so no later rule
    // runs and the row is not linked to the card.
    port.showMessage(message);
    throw Abort{};
}

} // namespace

// openBook is kept as a function and called at each save, so the book is read when the row is
// saved, not when it is built.
Livestock::Livestock(TFDM &fdm, PromptPort &port, std::function<Book()> openBook, QObject *parent)
    : QObject(parent)
    , m_fdm(fdm)
    , m_port(port)
    , m_openBook(std::move(openBook))
{
}

// Each hook is set by assignment, which replaces whatever an earlier installer put there.
void Livestock::install()
{
    Dataset &livestock = m_fdm.section(LivestockDataset);
    livestock.addCalculatedField(u"USLOV"_s, QMetaType::fromType<double>(),
                                 [](const RowView &row) { return QVariant(conventionalHeads(row)); });
    livestock.beforePost = [this](Dataset &row) { beforePost(row); };
    livestock.afterPost = [](Dataset &row) { SectionLink::rereadAfterSave(row); };
    livestock.onFieldChange = [this](Dataset &row, const QString &field) { fieldChanged(row, field); };
}

QString Livestock::totalSetBy(const QString &field)
{
    const Kind *kind = kindOf(field);
    return kind ? name(kind->total) : QString();
}

// Example: KOROVY_MOL 5 and SKOT_MOL_VSEGO 8 give 500 + 480 − 300 = 680 hundredths, that is 6.8,
// since the 5 cows count 1 each and the other 3 dairy cattle count 0.6 each; PTITSA 150 gives 300
// hundredths, 3.0.
double Livestock::conventionalHeads(const RowView &row)
{
    return conventionalHeads([&row](const QString &field) { return row.value(field); });
}

double Livestock::conventionalHeads(const std::function<QVariant(const QString &field)> &valueOf)
{
    // Counted exactly in hundredths of a head; only the result is a double.
    auto units = [&valueOf](const char *column, int hundredths) {
        // Each value is taken at scale 0 before it is multiplied, so a count times its weight in
        // hundredths is an exact integer.
        return Decimal::fromUnits(decimalValue(valueOf(name(column))).withScale(0).units() * hundredths, 2);
    };
    const Decimal heads = units("KOROVY_MOL", 100) + units("KOROVY_PROCH", 100)
                          + units("SKOT_MOL_VSEGO", 60) - units("KOROVY_MOL", 60)
                          + units("SKOT_PROCHIY", 60) - units("KOROVY_PROCH", 60)
                          + units("OVCY_VSEGO", 40) + units("KOZY_VSEGO", 40)
                          + units("LOSHADI", 100) + units("VERBLUDY", 100)
                          + units("SVINJI", 30) + units("PTITSA", 2);
    return heads.toDouble();
}

// The lines added after this heading also end in "\r\n".
QString Livestock::warningHeading()
{
    return tr("Предупреждение!\r\nВозможно не заполнены данные по видам скота:\r\n\r\n");
}

// The rules in their order: each refusal shows its message and stops the
// save with the input kept; the warning of totals without groups does not
// stop it. The values are compared as they stand: a total typed by hand is
// not recomputed here.
void Livestock::beforePost(Dataset &row)
{
    // KURY_NESUSHKI must not exceed KURY; this rule runs before the kinds, so its message comes
    // first.
    if (value(row, "KURY") < value(row, "KURY_NESUSHKI"))
        refuse(m_port, catalog(u"a57"_s));

    // Kept columns are not summed here. Example: OVCY_VSEGO 10 with BARANY 4 and OVCEMATKI 7 (sum
    // 11) is refused. PTITSA must match its groups exactly, so both 4 and 6 against a sum of 5 are
    // refused.
    for (const Kind &kind : Kinds) {
        const Decimal total = value(row, kind.total);
        const Decimal groups = sumOfGroups(row, kind);
        if ((kind.check == Check::AtLeast && total < groups) || (kind.check == Check::Equal && total != groups))
            refuse(m_port, text(kind.refusal));
    }

    QString lines;
    for (const Kind &kind : Kinds) {
        // Only AtLeast kinds with a positive total can warn. A group holding 0.5 still counts as
        // empty, because the test is below one: SVINJI 5 with HRYAKI 0.5 and SVINOMATKI empty adds
        // the pigs' line.
        if (kind.check != Check::AtLeast || !(value(row, kind.total) > Decimal()))
            continue;
        bool groupsEmpty = true;
        for (const char *group : kind.groups)
            groupsEmpty = groupsEmpty && value(row, group) < Decimal::fromInt(1);
        if (groupsEmpty)
            lines += u"«"_s + text(kind.caption) + u"»\r\n"_s;
    }
    // The warning does not throw, so the save goes on to the card link.
    if (!lines.isEmpty())
        m_port.warning(warningHeading() + lines);

    // Linking comes last, so it runs only after every refusal rule has passed.
    SectionLink::linkToCard(row, *SectionRegistry::byDataset(LivestockDataset), m_openBook(), m_fdm, m_port,
                            false);
}

void Livestock::fieldChanged(Dataset &row, const QString &field)
{
    const Kind *kind = kindOf(field);
    if (!kind)
        return;
    const Decimal sum = sumOfGroups(row, *kind);
    // The total is written when it is null or differs from the sum, as whole units at scale 0.
    // Example: KOROVY_MOL 3 and BYKI_PROIZV 1 set SKOT_MOL_VSEGO to 4, replacing any typed value.
    // A change of the kept column NETELI also resets it to 4, since kept columns are not summed.
    if (row.isNull(name(kind->total)) || value(row, kind->total) != sum)
        row.setValue(name(kind->total), sum.withScale(0).units());
}
