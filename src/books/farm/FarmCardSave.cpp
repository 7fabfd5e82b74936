/*
 * Installs the farm list's before-save rules as one lambda; each failing rule shows its message
 * and throws Abort through refuse(), so the rules after it are not reached.
 */
#include "books/farm/FarmCardSave.h"

#include "app/services/Catalog.h"
#include "app/services/PromptPort.h"
#include "app/services/WorkContext.h"
#include "db/TFDM.h"

#include <QCoreApplication>
#include <QDate>

using namespace Qt::StringLiterals;

namespace {

void refuse(PromptPort &port, const QString &message)
{
    port.showMessage(message);
    throw Abort{};
}

} // namespace

void installFarmCardSave(TFDM &fdm, const WorkContext &context, PromptPort &port)
{
    fdm.TKFHCatal.beforePost = [&context, &port](Dataset &card) {
        const QString bin = card.value(u"BIN"_s).toString();
        const QString iin = card.value(u"IIN"_s).toString();
        // Exactly one of BIN and IIN must be filled: a 16-character BIN with an empty IIN passes,
        // while both empty or both filled is refused.
        if (bin.isEmpty() && iin.isEmpty())
            refuse(port, catalog(u"a70"_s));
        if (!bin.isEmpty() && !iin.isEmpty())
            refuse(port, QCoreApplication::translate("FarmCardSave", "Должно быть заполнено только одно поле: или ИИН или БИН!"));
        if (!iin.isEmpty() && iin.size() != 12)
            refuse(port, QCoreApplication::translate("FarmCardSave", "ИИН должен быть 12!"));
        if (!bin.isEmpty() && bin.size() != 12 && bin.size() != 16)
            refuse(port, QCoreApplication::translate("FarmCardSave", "БИН должен быть 12 или 16 знаков!"));
        // Only a deleted card with no date yet gets today's date, so saving it again keeps the
        // first date.
        if (card.value(u"IS_DELETED"_s).toInt() == 1 && card.isNull(u"DATE_DELETED"_s))
            card.setValue(u"DATE_DELETED"_s, QDate::currentDate());
        // A card belongs to the settlement it was last saved under.
        card.setValue(u"KATO_ID"_s, context.SettlementId);
    };
}
