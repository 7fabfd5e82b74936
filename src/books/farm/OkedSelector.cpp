/*
 * Drives three hidden controls that edit the farm card's activity codes. Choosing an entry in the
 * activity list appends its code to SEC_OKED as a comma-separated list, rejecting entries without
 * a five-character code and codes already present. An event filter swallows every keystroke in the
 * SEC_OKED edit except Tab and Backtab; Backspace and "." offer to empty the field instead. Combo
 * activations run through guarded, so thrown errors reach the port. Every change first puts
 * TKFHCatal into editing through editCard.
 */
#include "books/farm/OkedSelector.h"

#include "app/services/AppException.h"
#include "app/services/Catalog.h"
#include "app/services/PromptPort.h"
#include "db/FieldBinding.h"
#include "db/ReferenceLists.h"
#include "db/TFDM.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QString OkedList = u"KFH_SPR_OKED"_s;
constexpr int CodeLength = 5;

// Swallows every key of the SEC_OKED edit; Backspace and "." ask to empty it.
class SecondaryKeys : public QObject
{
public:
    // The filter is a child of the edit, so Qt deletes it together with the edit.
    SecondaryKeys(OkedSelector &selector, QLineEdit *edit)
        : QObject(edit)
        , m_selector(selector)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Backtab pass through so focus can still leave the edit.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false; // leaving the edit is no input
        if (key->key() == Qt::Key_Backspace || key->text() == u"."_s)
            m_selector.askToClearSecondary();
        // Every other key press is consumed, Backspace and "." included, so the text is never
        // typed into directly.
        return true;
    }

private:
    OkedSelector &m_selector;
};

} // namespace

OkedSelector::OkedSelector(TFDM &fdm, PromptPort &port, FieldBinding &binding, QWidget *page)
    : QObject(page)
    , m_fdm(fdm)
    , m_port(port)
    , m_activities(new QComboBox(page))
    , m_secondary(new QLineEdit(page))
    , m_primary(new QComboBox(page))
{
    m_activities->setObjectName(u"activities"_s);
    m_secondary->setObjectName(u"SEC_OKED"_s);
    m_primary->setObjectName(u"PRIM_OKED"_s);
    binding.bindLineEdit(m_secondary, u"SEC_OKED"_s);
    binding.bindReferenceLookup(m_primary, u"PRIM_OKED"_s, fdm.reference(OkedList));
    new SecondaryKeys(*this, m_secondary);
    for (QWidget *w : {static_cast<QWidget *>(m_activities), static_cast<QWidget *>(m_secondary),
                       static_cast<QWidget *>(m_primary)})
        w->hide();

    connect(m_activities, &QComboBox::activated, this, [this](int index) {
        guarded(m_port, [&] { choose(m_activities->itemText(index)); });
    });
    connect(m_primary, &QComboBox::activated, this, [this](int index) {
        guarded(m_port, [&] { choosePrimary(m_primary->itemText(index)); });
    });
}

QString OkedSelector::duplicateText()
{
    return QCoreApplication::translate("OkedSelector", "Данный окед уже имеется!");
}

QString OkedSelector::clearQuestion()
{
    return QCoreApplication::translate("OkedSelector", "Вы действительно хотите очистить ОКДС ?");
}

QString OkedSelector::codeOf(const QString &entry)
{
    // Example: "01110 Выращивание" has its first blank at index 5, giving "01110"; "0111 x" (blank
    // at 4) and a text with no blank (indexOf -1) both give an empty code.
    return entry.indexOf(u' ') == CodeLength ? entry.left(CodeLength) : QString();
}

void OkedSelector::fill()
{
    // Blocks the combo's signals while it is cleared and refilled, so the rebuild notifies no
    // listener.
    const QSignalBlocker quiet(m_activities);
    m_activities->clear();
    Dataset &list = m_fdm.reference(OkedList);
    // An inactive list leaves the combo empty.
    if (!list.isActive())
        return;
    const QString name = ReferenceLists::displayColumn();
    for (int row = 0; row < list.recordCount(); ++row)
        m_activities->addItem(list.valueAt(row, name).toString());
    // Leaves no entry shown as chosen after the refill.
    m_activities->setCurrentIndex(-1);
}

void OkedSelector::choose(const QString &entry)
{
    const QString code = codeOf(entry);
    if (code.isEmpty()) {
        m_port.showMessage(catalog(u"oked5"_s));
        m_activities->setCurrentIndex(-1);
        return;
    }
    Dataset &card = m_fdm.TKFHCatal;
    const QString codes = card.value(u"SEC_OKED"_s).toString();
    // The test is a case-insensitive substring search over the whole stored text, e.g. codes
    // "01110, 01130" and code "01130" count as a duplicate, and the card is left unedited.
    if (codes.contains(code, Qt::CaseInsensitive)) {
        m_port.showMessage(duplicateText());
        return;
    }
    editCard();
    // Example: an empty SEC_OKED becomes "01110"; a second choice makes it "01110, 01130".
    card.setValue(u"SEC_OKED"_s, codes.isEmpty() ? code : codes + u", "_s + code);
    // Refilling also resets the list's selection to none.
    fill();
}

void OkedSelector::askToClearSecondary()
{
    // The question is asked outside guarded; answering no leaves the card untouched and out of
    // editing.
    if (!m_port.yesNo(clearQuestion()))
        return;
    guarded(m_port, [&] {
        editCard();
        m_fdm.TKFHCatal.clearValue(u"SEC_OKED"_s);
    });
}

void OkedSelector::choosePrimary(const QString &entry)
{
    // An entry with a valid code needs nothing more here.
    if (!codeOf(entry).isEmpty())
        return;
    m_port.showMessage(catalog(u"oked5"_s));
    editCard();
    m_fdm.TKFHCatal.clearValue(u"PRIM_OKED"_s);
}

void OkedSelector::editCard()
{
    Dataset &card = m_fdm.TKFHCatal;
    // Only a card that is not yet editing is switched into editing, so changes pile up in one
    // pending edit.
    if (!card.isEditing())
        card.edit();
}
