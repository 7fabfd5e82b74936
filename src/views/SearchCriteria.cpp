#include "views/SearchCriteria.h"


using namespace Qt::StringLiterals;

namespace {

// A text value is bound as a long text: the column's own length would refuse
// a pattern that adds "%" to a value of full length.
QString text(const QString &field)
{
    return u"cast(:"_s + field + u" as varchar(520))"_s;
}

QString number(const QString &field)
{
    return u"cast(:"_s + field + u" as bigint)"_s;
}

// A card with a member whose column matches. The members are read once for
// the IDs of their cards, which are few, instead of once for every card of
// the okrug as "c.id in (select ...)" makes the engine do.
SearchCriterion member(const char *label, const QString &column, const QString &field, InputFilter::Options typing)
{
    const QString alias = u"m_"_s + column;
    return {label, field, QString(), SearchMatch::Contains, typing,
            u" join (select distinct id_kpu_catal from kpu_srn where "_s + column + u" like "_s + text(field) + u") "_s
                + alias + u" on "_s + alias + u".id_kpu_catal = c.id"_s};
}

// The same for a name the database keeps a list of (SRN_NAMES): the pattern
// is matched against the few distinct names, and the members bearing the
// matching ones are found through the index on the name; the member's own
// value is matched again, so the cards found are exactly those above.
SearchCriterion memberName(const char *label, const QString &column, const QString &field,
                           InputFilter::Options typing)
{
    const QString alias = u"m_"_s + column;
    const QString pattern = text(field);
    return {label, field, QString(), SearchMatch::Contains, typing,
            u" join (select distinct s.id_kpu_catal from srn_names n join kpu_srn s on s."_s + column
                + u" = n.name where n.field = '"_s + column.toUpper() + u"' and n.name like "_s + pattern
                + u" and s."_s + column + u" like "_s + pattern + u") "_s + alias + u" on "_s + alias
                + u".id_kpu_catal = c.id"_s};
}

const QString HouseholdColumns = u"select c.id, c.ls, c.street, c.house, c.flat, r.ikd, c.lskn, c.kato_id, c.phone,"
                                 " c.date_actual, c.is_deleted, c.date_deleted, k.kato from kpu_catal c"_s;

const InputFilter::Options Digits{.digitsOnly = true, .maxLength = 18};

InputFilter::Options upper(int length)
{
    return {.upperCase = true, .maxLength = length};
}

InputFilter::Options asTyped(int length)
{
    return {.maxLength = length};
}

} // namespace

const SearchBook &SearchBook::households()
{
    static const SearchBook book{
        {HouseholdColumns,
         u" join kniga_kato k on c.kato_id = k.id"
         " join kniga_property kp on (SUBSTRING(k.kato from 1 for 6) = SUBSTRING(kp.kato from 1 for 6))"
         " left join kpu_rzhf r on c.id = r.id_kpu_catal where 1 = 1"_s},
        {HouseholdColumns,
         u" left join kniga_kato k on c.kato_id = k.id left join kpu_rzhf r on c.id = r.id_kpu_catal where 1 = 1"_s},
        {
            {QT_TRANSLATE_NOOP("SearchDialog", "ID"), u"ID"_s, u" and c.id = "_s + number(u"ID"_s),
             SearchMatch::Number, Digits},
            {QT_TRANSLATE_NOOP("SearchDialog", "Улица"), u"STREET"_s, u" and c.street like "_s + text(u"STREET"_s),
             SearchMatch::Contains, upper(100)},
            {QT_TRANSLATE_NOOP("SearchDialog", "Дом"), u"HOUSE"_s, u" and c.house = "_s + text(u"HOUSE"_s),
             SearchMatch::Equal, asTyped(100)},
            {QT_TRANSLATE_NOOP("SearchDialog", "Лицевой счет"), u"LS"_s, u" and c.ls like "_s + text(u"LS"_s),
             SearchMatch::Contains, asTyped(25)},
            // The condition is on the outer-joined housing row, which the
            // engine tests only after it has read every card; the join lets
            // the house code's index find the cards first.
            {QT_TRANSLATE_NOOP("SearchDialog", "Идентификационный код дома"), u"IKD"_s,
             u" and r.ikd = "_s + number(u"IKD"_s), SearchMatch::Number, Digits,
             u" join (select distinct id_kpu_catal from kpu_rzhf where ikd = "_s + number(u"IKD"_s)
                 + u") h on h.id_kpu_catal = c.id"_s},
            memberName(QT_TRANSLATE_NOOP("SearchDialog", "Фамилия"), u"fam"_s, u"FAM"_s, upper(100)),
            member(QT_TRANSLATE_NOOP("SearchDialog", "ИИН"), u"iin"_s, u"IIN"_s,
                   {.digitsOnly = true, .upperCase = true, .maxLength = 18}),
            memberName(QT_TRANSLATE_NOOP("SearchDialog", "Имя"), u"im"_s, u"IM"_s, upper(100)),
        },
        u" order by c.kato_id, c.street, c.house, c.flat"_s,
        {
            {u"STREET"_s, QT_TRANSLATE_NOOP("SearchDialog", "Улица")},
            {u"HOUSE"_s, QT_TRANSLATE_NOOP("SearchDialog", "Дом")},
            {u"FLAT"_s, QT_TRANSLATE_NOOP("SearchDialog", "Квартира")},
            {u"IKD"_s, QT_TRANSLATE_NOOP("SearchDialog", "Инд.код дома")},
            {u"LS"_s, QT_TRANSLATE_NOOP("SearchDialog", "Лицевой счет")},
            {u"LSKN"_s, QT_TRANSLATE_NOOP("SearchDialog", "Зем.кад.книга")},
            {u"KATO"_s, QT_TRANSLATE_NOOP("SearchDialog", "КАТО")},
        },
    };
    return book;
}

const SearchBook &SearchBook::farms()
{
    static const SearchBook book{
        {u"select c.* from kfh_catal c"_s,
         u", kniga_kato k, kniga_property kp where c.kato_id = k.id"
         " and (SUBSTRING(k.kato from 1 for 6) = SUBSTRING(kp.kato from 1 for 6))"_s},
        {u"select c.* from kfh_catal c"_s, u" where  1 = 1 "_s},
        {
            {QT_TRANSLATE_NOOP("SearchDialog", "ID"), u"ID"_s, u" and c.id = "_s + number(u"ID"_s),
             SearchMatch::Number, asTyped(18)},
            {QT_TRANSLATE_NOOP("SearchDialog", "Фамилия"), u"FIO"_s, u" and c.fio like "_s + text(u"FIO"_s),
             SearchMatch::Prefix, upper(200)},
            {QT_TRANSLATE_NOOP("SearchDialog", "№ по зем.-кадастровой книге"), u"N_LSKN"_s,
             u" and c.n_lskn = "_s + text(u"N_LSKN"_s), SearchMatch::Equal, asTyped(150)},
            {QT_TRANSLATE_NOOP("SearchDialog", "РНН"), u"RNN"_s, u" and c.rnn = "_s + text(u"RNN"_s),
             SearchMatch::Equal, asTyped(12)},
            {QT_TRANSLATE_NOOP("SearchDialog", "/  ИИН"), u"IIN"_s, u" and c.iin like "_s + text(u"IIN"_s),
             SearchMatch::Prefix, asTyped(12)},
            {QT_TRANSLATE_NOOP("SearchDialog", "БИН"), u"BIN"_s, u" and c.bin like "_s + text(u"BIN"_s),
             SearchMatch::Prefix, asTyped(16)},
            {QT_TRANSLATE_NOOP("SearchDialog", "Адрес головного хозяйства"), u"ADDRESS_PRIM"_s,
             u" and c.address_prim like "_s + text(u"ADDRESS_PRIM"_s), SearchMatch::Prefix, upper(500)},
            {QT_TRANSLATE_NOOP("SearchDialog", "Наименование"), u"NAME"_s, u" and c.name like "_s + text(u"NAME"_s),
             SearchMatch::Prefix, upper(500)},
        },
        u" order by c.kato_id, c.fio"_s,
        {
            {u"FIO"_s, QT_TRANSLATE_NOOP("SearchDialog", "ФИО")},
            {u"RNN"_s, QT_TRANSLATE_NOOP("SearchDialog", "РНН")},
            {u"BIN"_s, QT_TRANSLATE_NOOP("SearchDialog", "БИН")},
            {u"IIN"_s, QT_TRANSLATE_NOOP("SearchDialog", "ИИН")},
            {u"NAME"_s, QT_TRANSLATE_NOOP("SearchDialog", "Наименование")},
            {u"ADDRESS_PRIM"_s, QT_TRANSLATE_NOOP("SearchDialog", "Адрес головного хоз-ва")},
            {u"ADDRESS_SEC"_s, QT_TRANSLATE_NOOP("SearchDialog", "Адрес филиала")},
            {u"ADDRESS_MAN"_s, QT_TRANSLATE_NOOP("SearchDialog", "Адрес главы хоз-ва")},
            {u"N_LSKN"_s, QT_TRANSLATE_NOOP("SearchDialog", "№ по зем.кадастр.книге")},
        },
    };
    return book;
}

SearchStatement SearchStatement::build(const SearchBook &book, bool deep, const QStringList &values)
{
    const SearchBook::Base &base = deep ? book.deep : book.okrug;
    QString joins;
    QString conditions;
    SearchStatement statement;
    for (qsizetype i = 0; i < book.criteria.size() && i < values.size(); ++i) {
        const QString value = values.at(i).trimmed();
        if (value.isEmpty())
            continue;
        const SearchCriterion &criterion = book.criteria.at(i);
        joins += criterion.join;
        conditions += criterion.condition;
        QVariant bound;
        switch (criterion.match) {
        case SearchMatch::Number: {
            bool whole = false;
            const qlonglong n = value.toLongLong(&whole);
            // A value that is no whole number equals no card: NULL matches nothing.
            bound = whole ? QVariant(n) : QVariant();
            break;
        }
        case SearchMatch::Equal: bound = value; break;
        case SearchMatch::Contains: bound = u'%' + value + u'%'; break;
        case SearchMatch::Prefix: bound = value + u'%'; break;
        }
        statement.params.insert(criterion.field, bound);
    }
    statement.sql = base.select + joins + base.rest + conditions + book.orderBy;
    return statement;
}
