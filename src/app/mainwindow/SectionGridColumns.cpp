/*
 * Gives the grid columns of one section dataset, chosen by its exact, case-sensitive name: the
 * field, a caption translated at call time, and for a reference id the reference dataset that
 * turns the id into a name. Only ten names have columns; any other name ends the program through
 * qFatal. The land section is built from a table of field and caption pairs, each expanded into a
 * whole-area column and an outside-the-okrug column, followed by a single date column. The other
 * sections are listed column by column. Lookup columns keep the address of a dataset obtained from
 * fdm, so that dataset must outlive the returned columns.
 */
#include "app/mainwindow/SectionGridColumns.h"

#include "db/TFDM.h"

using namespace Qt::StringLiterals;

namespace {

using Column = DatasetTableModel::Column;

// A land area comes as the whole area and the part of it outside the okrug,
// the second column named like the first with "_2" (KFH_SHU2 for KFH_SHU).
void addAreaPair(QList<Column> &columns, const QString &field, const QString &caption, const QString &outside)
{
    // The whole area always comes first, so the land grid alternates whole and outside columns.
    columns.append({field, caption});
    // KFH_SHU is the only field whose partner drops the underscore. Example: PASHNYA gives
    // PASHNYA_2 captioned "пашни: из нее вне пределов округа", while KFH_SHU gives KFH_SHU2.
    const QString second = field == u"KFH_SHU"_s ? u"KFH_SHU2"_s : field + u"_2"_s;
    columns.append({second, caption + u": "_s + outside});
}

// The column keeps the address of list, not a copy, so later changes to the list's rows show in
// the grid.
Column lookup(const QString &field, const QString &caption, const Dataset &list)
{
    Column c{field, caption};
    c.lookup = &list;
    return c;
}

} // namespace

QList<Column> SectionGridColumns::of(const QString &dataset, TFDM &fdm)
{
    // Translated once per call, so a call made after a language change returns captions in the new
    // language.
    const QString actualDate = tr("Дата актуализации");
    const QString count = tr("Количество");

    if (dataset == u"TZEM"_s) {
        // The field names are plain ASCII kept as const char *; each pair turns into two columns
        // below.
        const QList<std::pair<const char *, QString>> areas = {
            {"VSEGO", tr("Всего земли")},
            {"POSTROYKI", tr("под постройками")},
            {"KFH_SHU", tr("под сельскохозяйствен ными угодьями")},
            {"PASHNYA", tr("пашни")},
            {"SADY", tr("многолетние насаждения")},
            {"ZALEZHI", tr("залежь")},
            {"PASTBISHA", tr("пастбища")},
            {"SENOKOS", tr("сенокосы")},
            {"ZEM_OTHER", tr("прочие земли")},
            {"SDANO", tr("сдано в аренду земли")},
            {"VZYATO", tr("взято в аренду земли")},
            {"VZYATO_PASHNYA", tr("из них: пашни")},
            {"VZYATO_PASTBISHA", tr("из них: пастбища")},
            {"VZYATO_SENOKOS", tr("из них: сенокосы")},
            {"POSEV", tr("Посевная площадь всего")},
            {"ZERNO", tr("зерновые (за исключением риса) и бобовые культуры")},
            {"PSH_TOZ", tr("пшеница твердая озимая")},
            {"PSH_TIAR", tr("пшеница твердая яровая")},
            {"PSH_MOZS", tr("пшеница мягкая озимая сильная")},
            {"PSH_MOZ", tr("пшеница мягкая озимая")},
            {"PSH_MIAR", tr("пшеница мягкая яровая")},
            {"PSH_IARS", tr("пшеница яровая сильная")},
            {"KUKURUZA", tr("кукуруза (маис)")},
            {"IACHM_OZ", tr("ячмень озимый")},
            {"IACHM_IAR", tr("ячмень яровой")},
            {"ROJ_OZ", tr("рожь озимая")},
            {"ROJ_IAR", tr("рожь яровая")},
            {"OVES", tr("овес")},
            {"SORGO", tr("сорго (джугара)")},
            {"PROSO", tr("просо")},
            {"GRECHIKHA", tr("гречиха")},
            {"TRIT_OZ", tr("тритикале (пшенично-ржаной гибрид) озимый")},
            {"TRIT_IAR", tr("тритикале (пшенично-ржаной гибрид) яровой")},
            {"SMES_KOLOSOVYKH", tr("смесь колосовых")},
            {"BOBY_ZELENYE", tr("овощи бобовые зеленые (свежие)")},
            {"FASOL_SV", tr("фасоль зеленая (свежая)")},
            {"GOROH_SV", tr("горох зеленый (свежий)")},
            {"BOBY_SUSHENYE", tr("овощи бобовые сушеные")},
            {"FASOL_SU", tr("фасоль сушеная")},
            {"NUT_SU", tr("нут (турецкий горох), сушеный")},
            {"CHECH", tr("чечевица сушенная")},
            {"GOROH_SU", tr("горох сушенная")},
            {"ZERNO_PROCHIE", tr("культуры зерновые прочие, не включенные в другие группировки")},
            {"SEMENA_MASL", tr("Масличные культуры")},
            {"SEMENA_LEN_KUDRYASH", tr("семена льна-кудряша")},
            {"SEMENA_GORCHITSA", tr("семена горчицы")},
            {"RAPS_OZ", tr("семена рапса озимого")},
            {"RAPS_KOLZ", tr("семена рапса ярового (кольза)")},
            {"CUPER_OZ", tr("семена сурепки озимой")},
            {"CUPER_IAR", tr("семена сурепки яровой")},
            {"SEMENA_PODS", tr("семена подсолнечника")},
            {"SEMENA_SAFLOR", tr("семена сафлора")},
            {"BOBY_SOYA", tr("бобы соевые")},
            {"OREKHI_ZEML", tr("орехи земляные, нелущеные")},
            {"MASL_OTHER", tr("семена масличные не включенные в другие группировки")},
            {"RIS", tr("Рис, необрушенный")},
            {"OVOSHI", tr("Овощи и бахчевые, корнеплоды и клубнеплоды")},
            {"SPARZHA", tr("спаржа")},
            {"KAPUSTA", tr("капуста")},
            {"KAPUSTA_K", tr("капуста кочанная")},
            {"KAPUS_TCV", tr("капуста цветная ")},
            {"BROKKOL", tr("брокколи")},
            {"REVEN", tr("ревень")},
            {"HCAVEL", tr("щавель")},
            {"UKROP_BAX", tr("укроп")},
            {"PETR", tr("петрушка листовая")},
            {"SALAT", tr("салат")},
            {"OVOSHI_LIST_CHEREN", tr("овощи листовые или черенковые прочие")},
            {"DYNI", tr("бахчевые культуры")},
            {"ARBUZ", tr("арбузы")},
            {"DYNI_BAX", tr("дыни")},
            {"BAKLAZHAN", tr("баклажаны")},
            {"OGURCY", tr("огурцы открытого грунта")},
            {"POMIDOR", tr("помидоры открытого грунта")},
            {"PERTSY", tr("перцы")},
            {"TYKVA", tr("тыква")},
            {"KABACHKI", tr("кабачки")},
            {"PATICON", tr("патиссоны")},
            {"OVOSHI_OTHER", tr("культуры плодово-овощные, не включенные в другие группировки")},
            {"MORKOV", tr("морковь столовая")},
            {"CHESNOK", tr("чеснок")},
            {"LUK", tr("лук репчатый")},
            {"SEVOK", tr("лук-севок")},
            {"BATUN", tr("лук-батун")},
            {"OVOSHI_LUKOV", tr("овощи луковичные прочие")},
            {"SELDER", tr("сельдерей корневой")},
            {"REDIS_BAX", tr("редис")},
            {"SVEKLA_STOL", tr("свекла столовая")},
            {"REDKA_BAX", tr(" редька")},
            {"HREN_BAX", tr("хрен")},
            {"OVOSHI_BEZ_KRAHMALA",
             tr("корнеплоды, клубни или луковицы (без высокого содержания крахмала или инулина) прочие")},
            {"OVOSHI_FRESH_OTHER", tr("овощи свежие не включенные в другие группировки")},
            {"SVEKLA", tr("свекла сахарная")},
            {"GRIBY", tr("грибы")},
            {"KARTOFEL", tr("картофель")},
            {"TABAK", tr("Табак")},
            {"HLOPOK", tr("Хлопок, очищенный или не очищенный от семян")},
            {"SOLOMA", tr("Культуры кормовые")},
            {"KORM_KORNEPLOD", tr("культуры кормовые корнеплодные")},
            {"KORM_BAKHCHA", tr("культуры кормовые бахчевые")},
            {"KORM_ZERNO", tr("культуры кормовые зерновые")},
            {"SUDAN_TR", tr("суданская трава")},
            {"KORM_ZERNOBOB", tr("культуры кормовые зернобобовые")},
            {"KORM_SILOS", tr("культуры кормовые на силос (без кукурузы)")},
            {"KORM_KUKURUZA", tr("кукуруза на корм")},
            {"YAR_CEV", tr("продукция из трав, выращенных на пашне (яровый сев)")},
            {"ODNOLET", tr("продукция из однолетних трав, выращенных на пашне")},
            {"MNLET", tr("продукция из многолетних трав, выращенных на пашне")},
            {"SEMENA_LUCERNY", tr("семена люцерны")},
            {"UCOS", tr("Укосная площадь многолетних трав посева прошлых лет")},
            {"KORM_OTHER", tr("культуры кормовые прочие")},
            {"CVETY", tr("Цветы")},
            {"MNOGOLETNIE", tr("Культуры многолетние")},
            {"VINOGRAD", tr("виноград")},
            {"YABLOKI", tr("яблоки")},
            {"GRUSHI", tr("груши")},
            {"ABRIKOS", tr("абрикосы")},
            {"VISHNYA", tr("вишня")},
            {"PERSIK", tr("персики")},
            {"SLIVA", tr("сливы")},
            {"TERN_BAX", tr("терн")},
            {"PLODY_SEM", tr("плоды семечковые и косточковые прочие")},
            {"BOYAR", tr("боярышник")},
            {"SHIPOVNIK", tr("шиповник")},
            {"IRGA", tr("ирга")},
            {"YAGODY_PROCH", tr("Ягоды и плоды")},
            {"MALINA", tr("малина")},
            {"KLUBNIKA", tr("земляника (клубника)")},
            {"SMORODINA", tr("смородина")},
            {"KRYZHOVNIK", tr("крыжовник")},
            {"YAGODY_PLODY_OTHER", tr("ягоды и плоды, не включенные в другие группировки")},
            {"OREKHI", tr("орехи")},
        };
        // Suffix shared by every outside-the-okrug caption, joined to the crop caption with ": ".
        const QString outside = tr("из нее вне пределов округа");
        QList<Column> columns;
        // Structured binding over the pairs; fromLatin1 is enough because every field name is
        // ASCII.
        for (const auto &[field, caption] : areas)
            addAreaPair(columns, QString::fromLatin1(field), caption, outside);
        // The date column is single, not paired, and closes the land grid.
        columns.append({u"ACTUAL_DATE"_s, actualDate});
        return columns;
    }
    // Machinery: the kind is a lookup into SPR_TEHNIKA, followed by a count and the date.
    if (dataset == u"TTeh"_s) {
        return {lookup(u"SPR_TEHNIKA_ID"_s, tr("Вид техники"), fdm.reference(u"SPR_TEHNIKA"_s)),
                {u"TCOUNT"_s, count},
                {u"ACTUAL_DATE"_s, actualDate}};
    }
    // Equipment follows the machinery layout, with its own reference and count field.
    if (dataset == u"TObor"_s) {
        return {lookup(u"SPR_OBOR_ID"_s, tr("Наименование оборудования"), fdm.reference(u"SPR_OBOR"_s)),
                {u"OCOUNT"_s, count},
                {u"ACTUAL_DATE"_s, actualDate}};
    }
    // Crop buildings add a capacity in tonnes between the count and the date.
    if (dataset == u"tPostrRast"_s) {
        return {lookup(u"SPR_POSTR_RAST_ID"_s, tr("Вид постройки"), fdm.reference(u"SPR_POSTR_RAST"_s)),
                {u"PCOUNT"_s, count},
                {u"VMEST"_s, tr("Вместимость(Тонн)")},
                {u"ACTUAL_DATE"_s, actualDate}};
    }
    // Oil tanks caption their PCOUNT "Единиц" instead of the shared count caption, and add total
    // volume in cubic metres.
    if (dataset == u"TPostrOil"_s) {
        return {lookup(u"SPR_POSTR_OIL_ID"_s, tr("Вид"), fdm.reference(u"KFH_SPR_POSTR_OIL"_s)),
                {u"PCOUNT"_s, tr("Единиц")},
                {u"CHISLO_KUBOV"_s, tr("общ.емкость, куб.м")},
                {u"ACTUAL_DATE"_s, actualDate}};
    }
    // Machinery sheds follow the oil tank layout, with floor area in place of volume.
    if (dataset == u"TPostrTeh"_s) {
        return {lookup(u"SPR_POSTR_TEH_ID"_s, tr("Вид помещения"), fdm.reference(u"KFH_SPR_POSTR_TEH"_s)),
                {u"PCOUNT"_s, tr("Единиц")},
                {u"PLO"_s, tr("площадь, кв.м.")},
                {u"ACTUAL_DATE"_s, actualDate}};
    }
    // Trade premises have no ACTUAL_DATE column, unlike the other sections here that use a lookup.
    if (dataset == u"TVTT"_s) {
        return {lookup(u"SVTT_ID"_s, tr("Виды торговых точек"), fdm.reference(u"KPU_SPR_SVTT"_s)),
                {u"KOL"_s, count},
                {u"TORG_SQ"_s, tr("Торговая площадь (кв.м.)")}};
    }
    // Purchase centres have only plain columns: a typed name, one column per product group, then
    // the date.
    if (dataset == u"TZakup"_s) {
        return {{u"NAME"_s, tr("Наим.закупочных объединений")},
                {u"ZERNO"_s, tr("Зерно")},
                {u"MASLYA"_s, tr("Масличные")},
                {u"OVOSHI"_s, tr("Овощи")},
                {u"PLODY"_s, tr("Плоды и ягоды")},
                {u"MOLOKO"_s, tr("Молоко")},
                {u"MYASO"_s, tr("Мясо")},
                {u"SHKURY"_s, tr("Шкуры")},
                {u"SHERST"_s, tr("Шерсть")},
                {u"PROCHEE"_s, tr("Прочее")},
                {u"ACTUAL_DATE"_s, actualDate}};
    }
    // The ZHEN caption begins with spaces so that it reads as a sub-line of the total above it.
    if (dataset == u"TSostav"_s) {
        return {
            {u"VSEGO"_s,
             tr("Занято в с/хпроизводстве членов крестьянского (фермерского) хозяйства - всего, человек")},
            {u"ZHEN"_s, tr("     из них женщины")},
            {u"NAIM"_s, tr("Привлечено наемных работников, человек")},
            {u"PERERAB"_s, tr("Занято в переработке с/х продукции и других видах деятельности - всего, человек")},
            {u"ACTUAL_DATE"_s, actualDate},
        };
    }
    // Farm money has three value columns and no date column.
    if (dataset == u"TMoney"_s) {
        return {
            {u"SUM_ZEM"_s, tr("Кадастровая (оценочная) стоимость земельного участка")},
            {u"SUM_OBOR"_s, tr("Стоимость сельскохозяйственных машин и оборудования")},
            {u"SUM_SOOR"_s,
             tr("Стоимость зданий и сооружений, находящихся на землях сельскохозяйственного назначения")},
        };
    }
    // qFatal ends the process by default, so no value is returned; the message names the dataset
    // that had no columns.
    qFatal("SectionGridColumns: no columns for %s", qPrintable(dataset));
}
