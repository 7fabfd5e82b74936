/*
 * Assembles the derived password in one pass over the login, with fixedLetter switching the case
 * of the fixed letters. For example, "Ab" sums 65+98=163, giving "163ab", then Letters[0] upper
 * (odd sum), Letters[1] lower (even length) and Letters[2] upper (at most 10 characters).
 */
#include "app/login/DerivedPassword.h"

namespace {

QChar fixedLetter(int index, bool upper)
{
    const QChar letter = QLatin1Char(DerivedPassword::Letters[index]);
    return upper ? letter.toUpper() : letter;
}

// Only A-Z: the rule leaves every other alphabet as typed.
QChar latinLower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

} // namespace

namespace DerivedPassword {

QString of(const QString &login)
{
    quint64 sum = 0;
    for (const QChar c : login)
        sum += c.unicode();

    QString result = QString::number(sum);
    // left(2) of a one-character login yields just that character, and an empty login adds nothing
    // here.
    for (const QChar c : login.left(2))
        result += latinLower(c);
    result += fixedLetter(0, sum % 2 == 1);
    result += fixedLetter(1, login.size() % 2 == 1);
    result += fixedLetter(2, login.size() <= 10);
    return result;
}

} // namespace DerivedPassword
