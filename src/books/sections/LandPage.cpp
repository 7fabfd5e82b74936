/*
 * Builds the land section's input page from one static table of rows, and switches its blocks,
 * captions and date row with the book and the period. The constructor binds each edit to the land
 * dataset through a FieldBinding, lays the table out inside a scroll area, and applies the
 * household settings for period half 1 until apply is called again. build walks Rows top to
 * bottom. A change of block starts a new block widget, a Group row opens an ExpandableGroup whose
 * body takes the rows up to its End, and each field row gets a column-1 and a column-2 edit. apply
 * hides, enables and captions blocks; captionedFields returns the same rows as data.
 */
#include "books/sections/LandPage.h"

#include "app/services/AppException.h"
#include "app/services/InputFilters.h"
#include "app/services/UiTexts.h"
#include "books/forms/ExpandableGroup.h"
#include "books/forms/RowActions.h"
#include "books/sections/LandTotals.h"
#include "db/Dataset.h"
#include "db/FieldBinding.h"
#include "db/TFDM.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>


using namespace Qt::StringLiterals;

namespace {

using B = LandPage::Block;

// Decides how build treats a row. Only Entered rows get editable, filtered edits. Computed and
// Group rows get read-only edits, Heading gets a caption alone, and End adds nothing and closes
// the innermost group.
enum class K {
    Entered,  // an area the user types
    Computed, // a total: read-only
    Heading,  // a caption over the rows below it ("из них:")
    Group,    // an expandable group headed by its computed total
    End,      // the end of the innermost group
};

// Blocks must come in runs in Rows, since build starts a new block widget whenever a row's block
// differs from the previous row's.
struct Row
{
    B block;
    K kind;
    // The column-2 name is derived from this with LandTotals::name; it is nullptr on Heading and
    // End rows, which get no edits.
    const char *field;   // column 1 name
    // The four field rows left at nullptr are VSEGO, VZYATO, POSEV and MNOGOLETNIE, the ones
    // showCaptions and captionedFields fill in.
    const char *caption; // nullptr: set by the book and the period
    // Multiplied by IndentStep into the label's indent in pixels, so indent 2 gives 40.
    int indent = 0;      // parts stand further in than their whole
    // Read only for Group rows and passed to ExpandableGroup as it stands; other rows leave it at
    // 0.
    double factor = 0;   // groups: how much expanding multiplies the height
};

// The page from top to bottom.
constexpr Row Rows[] = {
    {.block = B::Total, .kind = K::Computed, .field = "VSEGO", .caption = nullptr},
    {.block = B::InTotal, .kind = K::Heading, .field = nullptr, .caption = QT_TRANSLATE_NOOP("LandPage", "в том числе:")},
    {.block = B::InTotal, .kind = K::Entered, .field = "POSTROYKI", .caption = QT_TRANSLATE_NOOP("LandPage", "под постройками")},
    {.block = B::InTotal, .kind = K::Computed, .field = "KFH_SHU", .caption = QT_TRANSLATE_NOOP("LandPage", "под сельскохозяйствен ными угодьями")},
    {.block = B::InTotal, .kind = K::Entered, .field = "PASHNYA", .caption = QT_TRANSLATE_NOOP("LandPage", "пашни"), .indent = 1},
    {.block = B::InTotal, .kind = K::Entered, .field = "SADY", .caption = QT_TRANSLATE_NOOP("LandPage", "многолетние насаждения"), .indent = 1},
    {.block = B::InTotal, .kind = K::Entered, .field = "ZALEZHI", .caption = QT_TRANSLATE_NOOP("LandPage", "залежь"), .indent = 1},
    {.block = B::InTotal, .kind = K::Entered, .field = "PASTBISHA", .caption = QT_TRANSLATE_NOOP("LandPage", "пастбища"), .indent = 1},
    {.block = B::InTotal, .kind = K::Entered, .field = "SENOKOS", .caption = QT_TRANSLATE_NOOP("LandPage", "сенокосы"), .indent = 1},
    {.block = B::InTotal, .kind = K::Entered, .field = "ZEM_OTHER", .caption = QT_TRANSLATE_NOOP("LandPage", "прочие земли")},
    {.block = B::Rent, .kind = K::Entered, .field = "SDANO", .caption = QT_TRANSLATE_NOOP("LandPage", "сдано в аренду земли")},
    {.block = B::Taken, .kind = K::Entered, .field = "VZYATO", .caption = nullptr},
    {.block = B::TakenByKind, .kind = K::Heading, .field = nullptr, .caption = QT_TRANSLATE_NOOP("LandPage", "из них:"), .indent = 1},
    {.block = B::TakenByKind, .kind = K::Entered, .field = "VZYATO_PASHNYA", .caption = QT_TRANSLATE_NOOP("LandPage", "пашни"), .indent = 1},
    {.block = B::TakenByKind, .kind = K::Entered, .field = "VZYATO_PASTBISHA", .caption = QT_TRANSLATE_NOOP("LandPage", "пастбища"), .indent = 1},
    {.block = B::TakenByKind, .kind = K::Entered, .field = "VZYATO_SENOKOS", .caption = QT_TRANSLATE_NOOP("LandPage", "сенокосы"), .indent = 1},
    {.block = B::SownArea, .kind = K::Computed, .field = "POSEV", .caption = nullptr},
    {.block = B::SownArea, .kind = K::Group, .field = "ZERNO", .caption = QT_TRANSLATE_NOOP("LandPage", "зерновые (за исключением риса) и бобовые культуры"), .factor = 10.1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PSH_TOZ", .caption = QT_TRANSLATE_NOOP("LandPage", "пшеница твердая озимая"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PSH_TIAR", .caption = QT_TRANSLATE_NOOP("LandPage", "пшеница твердая яровая"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PSH_MOZS", .caption = QT_TRANSLATE_NOOP("LandPage", "пшеница мягкая озимая сильная"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PSH_MOZ", .caption = QT_TRANSLATE_NOOP("LandPage", "пшеница мягкая озимая"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PSH_MIAR", .caption = QT_TRANSLATE_NOOP("LandPage", "пшеница мягкая яровая"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PSH_IARS", .caption = QT_TRANSLATE_NOOP("LandPage", "пшеница яровая сильная"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "KUKURUZA", .caption = QT_TRANSLATE_NOOP("LandPage", "кукуруза (маис)"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "IACHM_OZ", .caption = QT_TRANSLATE_NOOP("LandPage", "ячмень озимый"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "IACHM_IAR", .caption = QT_TRANSLATE_NOOP("LandPage", "ячмень яровой"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "ROJ_OZ", .caption = QT_TRANSLATE_NOOP("LandPage", "рожь озимая"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "ROJ_IAR", .caption = QT_TRANSLATE_NOOP("LandPage", "рожь яровая"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "OVES", .caption = QT_TRANSLATE_NOOP("LandPage", "овес"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SORGO", .caption = QT_TRANSLATE_NOOP("LandPage", "сорго (джугара)"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PROSO", .caption = QT_TRANSLATE_NOOP("LandPage", "просо"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "GRECHIKHA", .caption = QT_TRANSLATE_NOOP("LandPage", "гречиха"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "TRIT_OZ", .caption = QT_TRANSLATE_NOOP("LandPage", "тритикале (пшенично-ржаной гибрид) озимый"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "TRIT_IAR", .caption = QT_TRANSLATE_NOOP("LandPage", "тритикале (пшенично-ржаной гибрид) яровой"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SMES_KOLOSOVYKH", .caption = QT_TRANSLATE_NOOP("LandPage", "смесь колосовых"), .indent = 1},
    {.block = B::SownArea, .kind = K::Computed, .field = "BOBY_ZELENYE", .caption = QT_TRANSLATE_NOOP("LandPage", "овощи бобовые зеленые (свежие)"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "FASOL_SV", .caption = QT_TRANSLATE_NOOP("LandPage", "фасоль зеленая (свежая)"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "GOROH_SV", .caption = QT_TRANSLATE_NOOP("LandPage", "горох зеленый (свежий)"), .indent = 2},
    {.block = B::SownArea, .kind = K::Computed, .field = "BOBY_SUSHENYE", .caption = QT_TRANSLATE_NOOP("LandPage", "овощи бобовые сушеные"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "FASOL_SU", .caption = QT_TRANSLATE_NOOP("LandPage", "фасоль сушеная"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "NUT_SU", .caption = QT_TRANSLATE_NOOP("LandPage", "нут (турецкий горох), сушеный"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "CHECH", .caption = QT_TRANSLATE_NOOP("LandPage", "чечевица сушенная"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "GOROH_SU", .caption = QT_TRANSLATE_NOOP("LandPage", "горох сушенная"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "ZERNO_PROCHIE", .caption = QT_TRANSLATE_NOOP("LandPage", "культуры зерновые прочие, не включенные в другие группировки"), .indent = 1},
    {.block = B::SownArea, .kind = K::End, .field = nullptr, .caption = nullptr},
    {.block = B::SownArea, .kind = K::Group, .field = "SEMENA_MASL", .caption = QT_TRANSLATE_NOOP("LandPage", "Масличные культуры"), .factor = 6.5},
    {.block = B::SownArea, .kind = K::Entered, .field = "SEMENA_LEN_KUDRYASH", .caption = QT_TRANSLATE_NOOP("LandPage", "семена льна-кудряша"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SEMENA_GORCHITSA", .caption = QT_TRANSLATE_NOOP("LandPage", "семена горчицы"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "RAPS_OZ", .caption = QT_TRANSLATE_NOOP("LandPage", "семена рапса озимого"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "RAPS_KOLZ", .caption = QT_TRANSLATE_NOOP("LandPage", "семена рапса ярового (кольза)"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "CUPER_OZ", .caption = QT_TRANSLATE_NOOP("LandPage", "семена сурепки озимой"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "CUPER_IAR", .caption = QT_TRANSLATE_NOOP("LandPage", "семена сурепки яровой"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SEMENA_PODS", .caption = QT_TRANSLATE_NOOP("LandPage", "семена подсолнечника"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SEMENA_SAFLOR", .caption = QT_TRANSLATE_NOOP("LandPage", "семена сафлора"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "BOBY_SOYA", .caption = QT_TRANSLATE_NOOP("LandPage", "бобы соевые"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "OREKHI_ZEML", .caption = QT_TRANSLATE_NOOP("LandPage", "орехи земляные, нелущеные"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "MASL_OTHER", .caption = QT_TRANSLATE_NOOP("LandPage", "семена масличные не включенные в другие группировки"), .indent = 1},
    {.block = B::SownArea, .kind = K::End, .field = nullptr, .caption = nullptr},
    {.block = B::SownArea, .kind = K::Entered, .field = "RIS", .caption = QT_TRANSLATE_NOOP("LandPage", "Рис, необрушенный")},
    {.block = B::SownArea, .kind = K::Group, .field = "OVOSHI", .caption = QT_TRANSLATE_NOOP("LandPage", "Овощи и бахчевые, корнеплоды и клубнеплоды"), .factor = 15.1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SPARZHA", .caption = QT_TRANSLATE_NOOP("LandPage", "спаржа"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "KAPUSTA", .caption = QT_TRANSLATE_NOOP("LandPage", "капуста"), .indent = 1},
    {.block = B::SownArea, .kind = K::Heading, .field = nullptr, .caption = QT_TRANSLATE_NOOP("LandPage", "из них:"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "KAPUSTA_K", .caption = QT_TRANSLATE_NOOP("LandPage", "капуста кочанная"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "KAPUS_TCV", .caption = QT_TRANSLATE_NOOP("LandPage", "капуста цветная "), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "BROKKOL", .caption = QT_TRANSLATE_NOOP("LandPage", "брокколи"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "REVEN", .caption = QT_TRANSLATE_NOOP("LandPage", "ревень"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "HCAVEL", .caption = QT_TRANSLATE_NOOP("LandPage", "щавель"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "UKROP_BAX", .caption = QT_TRANSLATE_NOOP("LandPage", "укроп"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PETR", .caption = QT_TRANSLATE_NOOP("LandPage", "петрушка листовая"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SALAT", .caption = QT_TRANSLATE_NOOP("LandPage", "салат"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "OVOSHI_LIST_CHEREN", .caption = QT_TRANSLATE_NOOP("LandPage", "овощи листовые или черенковые прочие"), .indent = 1},
    {.block = B::SownArea, .kind = K::Computed, .field = "DYNI", .caption = QT_TRANSLATE_NOOP("LandPage", "бахчевые культуры"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "ARBUZ", .caption = QT_TRANSLATE_NOOP("LandPage", "арбузы"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "DYNI_BAX", .caption = QT_TRANSLATE_NOOP("LandPage", "дыни"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "BAKLAZHAN", .caption = QT_TRANSLATE_NOOP("LandPage", "баклажаны"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "OGURCY", .caption = QT_TRANSLATE_NOOP("LandPage", "огурцы открытого грунта"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "POMIDOR", .caption = QT_TRANSLATE_NOOP("LandPage", "помидоры открытого грунта"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PERTSY", .caption = QT_TRANSLATE_NOOP("LandPage", "перцы"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "TYKVA", .caption = QT_TRANSLATE_NOOP("LandPage", "тыква"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "KABACHKI", .caption = QT_TRANSLATE_NOOP("LandPage", "кабачки"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PATICON", .caption = QT_TRANSLATE_NOOP("LandPage", "патиссоны"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "OVOSHI_OTHER", .caption = QT_TRANSLATE_NOOP("LandPage", "культуры плодово-овощные, не включенные в другие группировки"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "MORKOV", .caption = QT_TRANSLATE_NOOP("LandPage", "морковь столовая"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "CHESNOK", .caption = QT_TRANSLATE_NOOP("LandPage", "чеснок"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "LUK", .caption = QT_TRANSLATE_NOOP("LandPage", "лук репчатый"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SEVOK", .caption = QT_TRANSLATE_NOOP("LandPage", "лук-севок"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "BATUN", .caption = QT_TRANSLATE_NOOP("LandPage", "лук-батун"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "OVOSHI_LUKOV", .caption = QT_TRANSLATE_NOOP("LandPage", "овощи луковичные прочие"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SELDER", .caption = QT_TRANSLATE_NOOP("LandPage", "сельдерей корневой"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "REDIS_BAX", .caption = QT_TRANSLATE_NOOP("LandPage", "редис"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SVEKLA_STOL", .caption = QT_TRANSLATE_NOOP("LandPage", "свекла столовая"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "REDKA_BAX", .caption = QT_TRANSLATE_NOOP("LandPage", " редька"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "HREN_BAX", .caption = QT_TRANSLATE_NOOP("LandPage", "хрен"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "OVOSHI_BEZ_KRAHMALA", .caption = QT_TRANSLATE_NOOP("LandPage", "корнеплоды, клубни или луковицы (без высокого содержания крахмала или инулина) прочие"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "OVOSHI_FRESH_OTHER", .caption = QT_TRANSLATE_NOOP("LandPage", "овощи свежие не включенные в другие группировки"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SVEKLA", .caption = QT_TRANSLATE_NOOP("LandPage", "свекла сахарная"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "GRIBY", .caption = QT_TRANSLATE_NOOP("LandPage", "грибы"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "KARTOFEL", .caption = QT_TRANSLATE_NOOP("LandPage", "картофель"), .indent = 1},
    {.block = B::SownArea, .kind = K::End, .field = nullptr, .caption = nullptr},
    {.block = B::SownArea, .kind = K::Entered, .field = "TABAK", .caption = QT_TRANSLATE_NOOP("LandPage", "Табак")},
    {.block = B::SownArea, .kind = K::Entered, .field = "HLOPOK", .caption = QT_TRANSLATE_NOOP("LandPage", "Хлопок, очищенный или не очищенный от семян")},
    {.block = B::SownArea, .kind = K::Group, .field = "SOLOMA", .caption = QT_TRANSLATE_NOOP("LandPage", "Культуры кормовые"), .factor = 7},
    {.block = B::SownArea, .kind = K::Entered, .field = "KORM_KORNEPLOD", .caption = QT_TRANSLATE_NOOP("LandPage", "культуры кормовые корнеплодные"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "KORM_BAKHCHA", .caption = QT_TRANSLATE_NOOP("LandPage", "культуры кормовые бахчевые"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "KORM_ZERNO", .caption = QT_TRANSLATE_NOOP("LandPage", "культуры кормовые зерновые"), .indent = 1},
    {.block = B::SownArea, .kind = K::Heading, .field = nullptr, .caption = QT_TRANSLATE_NOOP("LandPage", "из них:"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "SUDAN_TR", .caption = QT_TRANSLATE_NOOP("LandPage", "суданская трава"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "KORM_ZERNOBOB", .caption = QT_TRANSLATE_NOOP("LandPage", "культуры кормовые зернобобовые"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "KORM_SILOS", .caption = QT_TRANSLATE_NOOP("LandPage", "культуры кормовые на силос (без кукурузы)"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "KORM_KUKURUZA", .caption = QT_TRANSLATE_NOOP("LandPage", "кукуруза на корм"), .indent = 1},
    {.block = B::SownArea, .kind = K::Computed, .field = "YAR_CEV", .caption = QT_TRANSLATE_NOOP("LandPage", "продукция из трав, выращенных на пашне (яровый сев)"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "ODNOLET", .caption = QT_TRANSLATE_NOOP("LandPage", "продукция из однолетних трав, выращенных на пашне"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "MNLET", .caption = QT_TRANSLATE_NOOP("LandPage", "продукция из многолетних трав, выращенных на пашне"), .indent = 2},
    {.block = B::SownArea, .kind = K::Heading, .field = nullptr, .caption = QT_TRANSLATE_NOOP("LandPage", "из них:"), .indent = 3},
    {.block = B::SownArea, .kind = K::Entered, .field = "SEMENA_LUCERNY", .caption = QT_TRANSLATE_NOOP("LandPage", "семена люцерны"), .indent = 3},
    {.block = B::SownArea, .kind = K::Entered, .field = "UCOS", .caption = QT_TRANSLATE_NOOP("LandPage", "Укосная площадь многолетних трав посева прошлых лет"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "KORM_OTHER", .caption = QT_TRANSLATE_NOOP("LandPage", "культуры кормовые прочие"), .indent = 1},
    {.block = B::SownArea, .kind = K::End, .field = nullptr, .caption = nullptr},
    {.block = B::SownArea, .kind = K::Entered, .field = "CVETY", .caption = QT_TRANSLATE_NOOP("LandPage", "Цветы")},
    {.block = B::SownArea, .kind = K::Group, .field = "MNOGOLETNIE", .caption = nullptr, .factor = 7},
    {.block = B::SownArea, .kind = K::Entered, .field = "VINOGRAD", .caption = QT_TRANSLATE_NOOP("LandPage", "виноград"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "YABLOKI", .caption = QT_TRANSLATE_NOOP("LandPage", "яблоки"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "GRUSHI", .caption = QT_TRANSLATE_NOOP("LandPage", "груши"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "ABRIKOS", .caption = QT_TRANSLATE_NOOP("LandPage", "абрикосы"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "VISHNYA", .caption = QT_TRANSLATE_NOOP("LandPage", "вишня"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "PERSIK", .caption = QT_TRANSLATE_NOOP("LandPage", "персики"), .indent = 1},
    {.block = B::SownArea, .kind = K::Entered, .field = "SLIVA", .caption = QT_TRANSLATE_NOOP("LandPage", "сливы"), .indent = 1},
    {.block = B::SownArea, .kind = K::Heading, .field = nullptr, .caption = QT_TRANSLATE_NOOP("LandPage", "из них:"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "TERN_BAX", .caption = QT_TRANSLATE_NOOP("LandPage", "терн"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "PLODY_SEM", .caption = QT_TRANSLATE_NOOP("LandPage", "плоды семечковые и косточковые прочие"), .indent = 1},
    {.block = B::SownArea, .kind = K::Heading, .field = nullptr, .caption = QT_TRANSLATE_NOOP("LandPage", "из них:"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "BOYAR", .caption = QT_TRANSLATE_NOOP("LandPage", "боярышник"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "SHIPOVNIK", .caption = QT_TRANSLATE_NOOP("LandPage", "шиповник"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "IRGA", .caption = QT_TRANSLATE_NOOP("LandPage", "ирга"), .indent = 2},
    {.block = B::SownArea, .kind = K::Group, .field = "YAGODY_PROCH", .caption = QT_TRANSLATE_NOOP("LandPage", "Ягоды и плоды"), .indent = 1, .factor = 2.75},
    {.block = B::SownArea, .kind = K::Entered, .field = "MALINA", .caption = QT_TRANSLATE_NOOP("LandPage", "малина"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "KLUBNIKA", .caption = QT_TRANSLATE_NOOP("LandPage", "земляника (клубника)"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "SMORODINA", .caption = QT_TRANSLATE_NOOP("LandPage", "смородина"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "KRYZHOVNIK", .caption = QT_TRANSLATE_NOOP("LandPage", "крыжовник"), .indent = 2},
    {.block = B::SownArea, .kind = K::Entered, .field = "YAGODY_PLODY_OTHER", .caption = QT_TRANSLATE_NOOP("LandPage", "ягоды и плоды, не включенные в другие группировки"), .indent = 2},
    {.block = B::SownArea, .kind = K::End, .field = nullptr, .caption = nullptr},
    {.block = B::SownArea, .kind = K::Entered, .field = "OREKHI", .caption = QT_TRANSLATE_NOOP("LandPage", "орехи"), .indent = 1},
    {.block = B::SownArea, .kind = K::End, .field = nullptr, .caption = nullptr},
};

// Shared by the value edits, the heading labels and the date row's spacer, which keeps all three
// lined up in columns 1 and 2.
constexpr int EditWidth = 110;
// Pixels of label indent per Row::indent step.
constexpr int IndentStep = 20;

// The two value columns every caption is aligned with.
QGridLayout *rowGrid(QWidget *owner)
{
    auto *grid = new QGridLayout(owner);
    // With no margins, a grid adds no offset of its own when it is nested inside a group body.
    grid->setContentsMargins(0, 0, 0, 0);
    // Column 0 holds the captions and takes all the spare width, so columns 1 and 2 stay at the
    // edits' fixed width on the right.
    grid->setColumnStretch(0, 1);
    return grid;
}

} // namespace

// The same dataset name that Land hooks into, so the edits here and Land's rules work on the same
// rows.
LandPage::LandPage(TFDM &fdm, PromptPort &port, QWidget *parent)
    : QWidget(parent)
    , m_land(fdm.section(u"TZEM"_s))
{
    // Must exist before build, since valueEdit binds each edit through it; errors it reports go to
    // AppExceptionHandler, and port is captured by reference, so port must outlive the page.
    m_binding = new FieldBinding(
        m_land, [&port](const std::exception &e) { AppExceptionHandler(port).AppException(e); }, this);
    // Created before build, which makes each label through it under the "LandPage" context that
    // the QT_TRANSLATE_NOOP entries in Rows use.
    auto *texts = new UiTexts(this, "LandPage");

    auto *content = new QWidget(this);
    // Everything is built into content before content goes into the scroll area; a resizable
    // widget lets the content follow the viewport's width.
    build(content, texts);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);

    auto *layout = new QVBoxLayout(this);
    // The land row's own actions; the card's are those of the main window.
    layout->addWidget(new RowActions(m_land, port, this));
    // A stretch of 1 gives the scroll area all the height left below the row actions.
    layout->addWidget(m_scroll, 1);

    // Every block is built whatever the book; until the owner calls apply, the page shows the
    // household settings for period half "1", and apply only hides, enables or disables what is
    // already there.
    apply(LandPeriodSettings::forPeriod(Book::Household, u"1"_s));
}

void LandPage::build(QWidget *content, UiTexts *texts)
{
    auto *page = new QVBoxLayout(content);
    m_landColumn = new QVBoxLayout;
    page->addLayout(m_landColumn);

    // Makes a fresh row of the two column headings on each call: one above the land blocks, and
    // one at the top of the sown-area block, which is shown and hidden on its own.
    auto headings = [&] {
        auto *row = new QWidget(content);
        QGridLayout *grid = rowGrid(row);
        // Column 0 stays empty, so the headings sit over the two edit columns.
        int column = 1;
        for (const char *heading : {QT_TR_NOOP("Всего земли"), QT_TR_NOOP("из нее вне пределов округа")}) {
            QLabel *label = texts->label(heading, row);
            label->setFixedWidth(EditWidth);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignCenter);
            grid->addWidget(label, 0, column++);
        }
        return row;
    };
    m_landColumn->addWidget(headings());

    // Where the rows go: the block's grid, or the body of the innermost open group.
    QList<QGridLayout *> open;
    // Starts at B::Total to match the startBlock(B::Total) call made before the loop.
    B current = B::Total;
    auto startBlock = [&](B block) {
        auto *widget = new QWidget(content);
        // apply hides or disables each block as a unit through this map.
        m_blocks.insert(block, widget);
        // Only the sown-area block goes straight onto the page, with its own headings; every other
        // block goes into m_landColumn, the column whose order placeActualDate changes.
        if (block == B::SownArea) {
            auto *sown = new QVBoxLayout(widget);
            sown->setContentsMargins(0, 0, 0, 0);
            sown->addWidget(headings());
            auto *rows = new QWidget(widget);
            sown->addWidget(rows);
            // Starting a block resets the stack of open grids to this block's grid alone, so a
            // group still open at a block's end does not carry into the next block.
            open = {rowGrid(rows)};
            page->addWidget(widget);
        } else {
            open = {rowGrid(widget)};
            m_landColumn->addWidget(widget);
        }
        current = block;
    };
    auto valueEdit = [&](const QString &column, bool computed, QWidget *parent) {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(column);
        edit->setFixedWidth(EditWidth);
        // The column name serves three purposes: the binding key, the object name and the key in
        // m_edits.
        m_binding->bindLineEdit(edit, column);
        // Computed and Group edits are read-only and get no input filter; only Entered edits are
        // limited to 11 characters.
        if (computed)
            edit->setReadOnly(true);
        else
            InputFilter::attach(edit, {.maxLength = 11});
        m_edits.insert(column, edit);
        return edit;
    };
    auto captionLabel = [&](const Row &row, QWidget *parent) {
        auto *label = new QLabel(parent);
        // A row with a nullptr caption keeps an empty label here until showCaptions writes its
        // text.
        if (row.caption)
            texts->text(label, row.caption);
        label->setIndent(row.indent * IndentStep);
        // Only rows with a field are kept, keyed by column-1 name, which is how showCaptions finds
        // the four book-dependent captions.
        if (row.field)
            m_captions.insert(QString::fromLatin1(row.field), label);
        return label;
    };
    // A caption with the row's two edits, in `grid`'s next row.
    auto addRow = [&](QGridLayout *grid, const Row &row, QWidget *parent) {
        // rowCount() is the next free row, so rows stack in table order; a Heading takes a row
        // with its caption alone and returns below.
        const int at = grid->rowCount();
        grid->addWidget(captionLabel(row, parent), at, 0);
        if (!row.field)
            return;
        const QString field = QString::fromLatin1(row.field);
        // Group rows count as computed, so a group's header total is read-only too.
        const bool computed = row.kind != K::Entered;
        grid->addWidget(valueEdit(field, computed, parent), at, 1);
        // Column 2's edit is bound to the Outside name built from the field, the same name Land's
        // checks read.
        grid->addWidget(valueEdit(LandTotals::name(field, LandTotals::Column::Outside), computed, parent), at, 2);
    };

    startBlock(B::Total);
    // The new block is started before the row is placed, so the row lands in that block's grid.
    for (const Row &row : Rows) {
        if (row.block != current)
            startBlock(row.block);
        // The row goes into the innermost open grid, with that grid's widget as parent, so a
        // group's rows become children of the group's body.
        QGridLayout *grid = open.last();
        QWidget *parent = grid->parentWidget();
        switch (row.kind) {
        case K::Entered:
        case K::Computed:
        case K::Heading:
            addRow(grid, row, parent);
            break;
        case K::Group: {
            // header and body are created without a parent and handed to ExpandableGroup, which is
            // itself parented to the enclosing grid's widget.
            auto *header = new QWidget;
            // The group's caption and its read-only total edits go into the header's own grid, not
            // the enclosing one.
            addRow(rowGrid(header), row, header);
            auto *body = new QWidget;
            auto *group = new ExpandableGroup(header, body, row.factor, parent);
            group->setObjectName(QString::fromLatin1(row.field));
            // Groups are keyed by field name, e.g. "ZERNO", the same name as their object name.
            m_groups.insert(group->objectName(), group);
            connect(group, &ExpandableGroup::toggled, this, &LandPage::scrollToSownAreaEnd);
            // The group spans all three columns of the enclosing grid, in that grid's next row.
            grid->addWidget(group, grid->rowCount(), 0, 1, 3);
            // Pushing the body's grid sends the rows up to the matching End into the body. A group
            // inside a group, such as YAGODY_PROCH within MNOGOLETNIE, pushes a second grid.
            open.append(rowGrid(body));
            break;
        }
        case K::End:
            // Each Group in Rows has a matching End, so after the last End the stack is back to
            // the block's grid alone.
            open.removeLast();
            break;
        }
    }

    // Kept by the database; apply() moves it with the book and the period.
    m_actualDateRow = new QWidget(content);
    QGridLayout *dateGrid = rowGrid(m_actualDateRow);
    dateGrid->addWidget(texts->label(QT_TR_NOOP("Дата актуализации"), m_actualDateRow), 0, 0);
    auto *date = new QLineEdit(m_actualDateRow);
    date->setObjectName(u"ACTUAL_DATE"_s);
    date->setFixedWidth(EditWidth);
    // The date edit is read-only and has no input filter, unlike the Entered edits.
    date->setReadOnly(true);
    m_binding->bindLineEdit(date, u"ACTUAL_DATE"_s);
    m_edits.insert(u"ACTUAL_DATE"_s, date);
    dateGrid->addWidget(date, 0, 1);
    // Fills column 2 at the fixed edit width, so the date edit stays under column 1 and does not
    // move right.
    auto *secondColumn = new QWidget(m_actualDateRow); // keeps the date under column 1
    secondColumn->setFixedWidth(EditWidth);
    dateGrid->addWidget(secondColumn, 0, 2);
    // Added last, but placeActualDate moves it under InTotal or TakenByKind.
    m_landColumn->addWidget(m_actualDateRow);
    // The stretch keeps the blocks at the top when the page is shorter than the scroll area.
    page->addStretch();
}

void LandPage::apply(const LandPeriodSettings &settings)
{
    // Stored so that showCaptions and the language change can reuse the book, the period and the
    // captions.
    m_settings = settings;
    const bool household = settings.book == Book::Household;
    // Rent is shown only for the farm book.
    block(B::Rent)->setVisible(!household);
    // For the farm book Taken is always shown; for the household book it follows takenByKindShown,
    // and an unset value counts as shown.
    block(B::Taken)->setVisible(!household || settings.takenByKindShown.value_or(true));
    // TakenByKind is shown only for the household book, under the same rule that an unset value
    // counts as shown.
    block(B::TakenByKind)->setVisible(household && settings.takenByKindShown.value_or(true));
    block(B::TakenByKind)->setEnabled(settings.takenByKindEnabled);
    // An unset value leaves the enabled state as it was. For example, an apply with totalsEnabled
    // false followed by one with it unset leaves Total disabled.
    if (settings.totalsEnabled)
        block(B::Total)->setEnabled(*settings.totalsEnabled);
    if (settings.inTotalAndRentEnabled) {
        // One flag enables or disables InTotal, Rent and Taken together; TakenByKind follows only
        // takenByKindEnabled.
        for (B b : {B::InTotal, B::Rent, B::Taken})
            block(b)->setEnabled(*settings.inTotalAndRentEnabled);
    }
    block(B::SownArea)->setVisible(settings.sownAreaShown);
    // Runs on each apply, so the date row always follows the block these settings name.
    placeActualDate(settings.actualDatePlace);
    showCaptions();
}

void LandPage::placeActualDate(LandPeriodSettings::DatePlace place)
{
    // Any place other than UnderInTotal puts the date under TakenByKind.
    const B after = place == LandPeriodSettings::DatePlace::UnderInTotal ? B::InTotal : B::TakenByKind;
    // The row is removed first so that indexOf counts the blocks without it. It is then inserted
    // right after the target block, even when that block is hidden.
    m_landColumn->removeWidget(m_actualDateRow);
    m_landColumn->insertWidget(m_landColumn->indexOf(block(after)) + 1, m_actualDateRow);
}

void LandPage::showCaptions()
{
    // Three captions come from m_settings; VZYATO's comes from takenCaption, which depends on the
    // book alone.
    caption(u"VSEGO"_s)->setText(m_settings.totalCaption);
    caption(u"POSEV"_s)->setText(m_settings.sownAreaCaption);
    caption(u"MNOGOLETNIE"_s)->setText(m_settings.perennialCaption);
    caption(u"VZYATO"_s)->setText(takenCaption(m_settings.book));
}

// One of two fixed texts: the household caption, or the one for any other book.
QString LandPage::takenCaption(Book book)
{
    return book == Book::Household ? tr("Б. Всего земли, взятой в пользование у других землевладельцев, в кв. м.")
                                   : tr("взято в аренду земли");
}

QList<CaptionedField> LandPage::captionedFields(const LandPeriodSettings &settings)
{
    // value() gives an empty string for a field missing from this hash, but each field row with a
    // nullptr caption in Rows is one of these four.
    const QHash<QString, QString> byBook{{u"VSEGO"_s, settings.totalCaption},
                                         {u"POSEV"_s, settings.sownAreaCaption},
                                         {u"MNOGOLETNIE"_s, settings.perennialCaption},
                                         {u"VZYATO"_s, takenCaption(settings.book)}};
    QList<CaptionedField> fields;
    // Heading and End rows have no field and are skipped, so the list holds field and group rows
    // only, in page order and with their indents.
    for (const Row &row : Rows) {
        if (!row.field)
            continue;
        const QString field = QString::fromLatin1(row.field);
        // tr() translates at call time, so the list follows the current language.
        fields.append({field, row.caption ? tr(row.caption) : byBook.value(field), row.indent});
    }
    return fields;
}

void LandPage::changeEvent(QEvent *event)
{
    // The captions of the book come from the catalog, which follows the language.
    if (event->type() == QEvent::LanguageChange) {
        // The settings are fetched again for the same book and half: "2" when the stored settings
        // are for July, "1" otherwise.
        const LandPeriodSettings again =
            LandPeriodSettings::forPeriod(m_settings.book, m_settings.july ? u"2"_s : u"1"_s);
        // Only the three caption strings are copied, so the visibility and enabled flags stay as
        // the last apply left them.
        m_settings.totalCaption = again.totalCaption;
        m_settings.sownAreaCaption = again.sownAreaCaption;
        m_settings.perennialCaption = again.perennialCaption;
        // VZYATO's caption is also refreshed here, because takenCaption calls tr() again.
        showCaptions();
    }
    // The base handler runs for every event, and after the captions have been refreshed.
    QWidget::changeEvent(event);
}

// After a group of the sown area opened or closed, its end comes into view;
// the layout settles first.
void LandPage::scrollToSownAreaEnd()
{
    // Deferred with a zero timeout so the new group height is laid out before the end is measured;
    // with this as the context object, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        QWidget *sown = block(B::SownArea);
        // When the sown area is hidden, there is nothing to bring into view.
        if (sown->isHidden())
            return;
        // The block's bottom edge is mapped into the scroll content's coordinates; ensureVisible
        // with zero margins scrolls just far enough to bring that point into view.
        const QPoint end = sown->mapTo(m_scroll->widget(), QPoint(0, sown->height()));
        m_scroll->ensureVisible(end.x(), end.y(), 0, 0);
    });
}
