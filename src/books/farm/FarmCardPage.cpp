/*
 * Builds the farm card page: every edit is bound to a field of the farm list's current row through
 * one FieldBinding, whose errors go to the application's exception handler. Captions come through
 * UiTexts, so they follow language changes. The deletion date label is refreshed from
 * FarmCard::cardShown on each move to another card.
 */
#include "books/farm/FarmCardPage.h"

#include "app/services/AppException.h"
#include "app/services/InputFilters.h"
#include "app/services/UiTexts.h"
#include "books/farm/FarmCard.h"
#include "books/farm/OkedSelector.h"
#include "db/FieldBinding.h"
#include "db/TFDM.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

FarmCardPage::FarmCardPage(TFDM &fdm, FarmCard &card, PromptPort &port, QWidget *parent)
    : QWidget(parent)
    , m_fdm(fdm)
{
    m_binding = new FieldBinding(
        fdm.TKFHCatal, [&port](const std::exception &e) { AppExceptionHandler(port).AppException(e); }, this);

    auto *texts = new UiTexts(this, "FarmCardPage");
    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // Field name and caption pairs; each edit takes the field name as its object name and is
    // stored under it for edit().
    const QList<std::pair<QString, const char *>> fields = {
        {u"BIN"_s, QT_TR_NOOP("БИН")},
        {u"IIN"_s, QT_TR_NOOP("ИИН")},
        {u"FIO"_s, QT_TR_NOOP("Фамилия, имя, отчество главы крестьянского(фермерского) хозяйства")},
        {u"NAME"_s, QT_TR_NOOP("Наименование крестьянского или фермерского хозяйства")},
        {u"N_LSKN"_s, QT_TR_NOOP("№ (кадастровый номер земельного участка)")},
        {u"ADDRESS_PRIM"_s, QT_TR_NOOP("Фактический адрес крестьянского или фермерского хозяйства")},
        {u"ACTUAL_DATE"_s, QT_TR_NOOP("Дата актуализации")},
    };
    for (const auto &[field, caption] : fields) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(field);
        m_binding->bindLineEdit(edit, field);
        m_edits.insert(field, edit);
        form->addRow(texts->label(caption, this), edit);
    }
    m_edits.value(u"ACTUAL_DATE"_s)->setReadOnly(true); // kept by the database
    // Digits only, sixteen at most, the longest BIN the save rules accept.
    for (const QString &field : {u"BIN"_s, u"IIN"_s})
        InputFilter::attach(m_edits.value(field), {.digitsOnly = true, .maxLength = 16, .keys = InputFilter::Keys::Digits});
    // The free-text fields get the filter's upper-case option.
    for (const QString &field : {u"FIO"_s, u"NAME"_s, u"N_LSKN"_s, u"ADDRESS_PRIM"_s})
        InputFilter::attach(m_edits.value(field), {.upperCase = true});

    m_deleted = new QCheckBox(this);
    m_deleted->setObjectName(u"IS_DELETED"_s);
    texts->text(m_deleted, QT_TR_NOOP("Карточка удалена"));
    m_binding->bindCheckBox(m_deleted, u"IS_DELETED"_s);
    m_deletionDate = new QLabel(this);
    m_deletionDate->setObjectName(u"DATE_DELETED"_s);
    auto *deletion = new QHBoxLayout;
    deletion->addWidget(m_deleted);
    deletion->addWidget(m_deletionDate);
    deletion->addStretch();

    m_activities = new OkedSelector(fdm, port, *m_binding, this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(deletion);
    layout->addStretch();

    connect(&card, &FarmCard::cardShown, this, [this](bool, bool deleted) { showDeletion(deleted); });
    // The label starts hidden until the first cardShown.
    showDeletion(false);
}

void FarmCardPage::showDeletion(bool deleted)
{
    // The date is read only for a deleted card; a null or unreadable date leaves the label empty.
    const QDate date = deleted ? m_fdm.TKFHCatal.value(u"DATE_DELETED"_s).toDate() : QDate();
    m_deletionDate->setText(date.isValid() ? date.toString(u"dd.MM.yyyy"_s) : QString());
    // Hidden for a card that is not deleted, whatever date it has stored.
    m_deletionDate->setVisible(deleted);
}
