/*
 * Builds the card page of the household list: line edits and a "deleted" check box bound to fields
 * of TKPUCatal, plus a label with the deletion date. All widgets write through one FieldBinding,
 * whose failures go to the application's exception handler through the port. A click on the check
 * box while the card is in editing is handed to HouseholdCard::markDeleted. The card's cardShown
 * signal, sent after each move to another card, redraws the deletion date through showState.
 */
#include "books/household/HouseholdCardPage.h"

#include "app/services/AppException.h"
#include "app/services/InputFilters.h"
#include "app/services/UiTexts.h"
#include "db/FieldBinding.h"
#include "db/TFDM.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

HouseholdCardPage::HouseholdCardPage(TFDM &fdm, HouseholdCard &card, PromptPort &port, QWidget *parent)
    : QWidget(parent)
    , m_fdm(fdm)
{
    Dataset &list = fdm.TKPUCatal;
    m_binding = new FieldBinding(
        list, [&port](const std::exception &e) { AppExceptionHandler(port).AppException(e); }, this);

    auto *texts = new UiTexts(this, "HouseholdCardPage");
    auto *form = new QFormLayout;
    const QList<std::pair<QString, const char *>> fields = {
        {u"LS"_s, QT_TR_NOOP("Лицевой счет")},
        {u"LSKN"_s, QT_TR_NOOP("(по земельно-кадастровой книге)")},
        {u"AR"_s, QT_TR_NOOP("Регистрационный код адреса дома")},
        {u"AP"_s, QT_TR_NOOP("Регистрационный код адреса квартиры")},
        {u"STREET"_s, QT_TR_NOOP("Улица")},
        {u"HOUSE"_s, QT_TR_NOOP("Дом")},
        {u"FLAT"_s, QT_TR_NOOP("Квартира")},
        {u"PHONE"_s, QT_TR_NOOP("Телефон")},
        {u"EMAIL"_s, QT_TR_NOOP("E-mail")},
        {u"DATE_ACTUAL"_s, QT_TR_NOOP("Дата актуализации")},
    };
    // Each edit is named after its column and kept in m_edits, so the filters below and edit() can
    // find it by column; form rows follow the order of the list.
    for (const auto &[field, caption] : fields) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(field);
        m_binding->bindLineEdit(edit, field);
        m_edits.insert(field, edit);
        form->addRow(texts->label(caption, this), edit);
    }
    m_edits.value(u"DATE_ACTUAL"_s)->setReadOnly(true); // kept by the database

    using Keys = InputFilter::Keys;
    // The account number takes digits only; the address codes and the phone take the phone key set
    // and are also given the port.
    InputFilter::attach(m_edits.value(u"LS"_s), {.upperCase = true, .keys = Keys::Digits});
    for (const QString &field : {u"LSKN"_s, u"STREET"_s, u"HOUSE"_s, u"FLAT"_s, u"EMAIL"_s})
        InputFilter::attach(m_edits.value(field), {.upperCase = true});
    for (const QString &field : {u"AR"_s, u"AP"_s, u"PHONE"_s})
        InputFilter::attach(m_edits.value(field), {.keys = Keys::Phone}, &port);

    m_deleted = new QCheckBox(this);
    texts->text(m_deleted, QT_TR_NOOP("Карточка удалена"));
    m_binding->bindCheckBox(m_deleted, u"IS_DELETED"_s);
    // After the binding has put the tick into the card: ask and save.
    connect(m_deleted, &QCheckBox::clicked, this, [this, &card, &port](bool ticked) {
        // Outside editing, the click goes no further than the binding; only a card in editing
        // reaches markDeleted.
        if (m_fdm.TKPUCatal.isEditing())
            guarded(port, [&] { card.markDeleted(ticked); });
    });
    m_deletionDate = new QLabel(this);
    auto *deletion = new QHBoxLayout;
    deletion->addWidget(m_deleted);
    deletion->addWidget(m_deletionDate);
    deletion->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(deletion);
    layout->addStretch();

    // The date label is redrawn after every move to another card, not on each change of
    // IS_DELETED.
    connect(&card, &HouseholdCard::cardShown, this, &HouseholdCardPage::showState);
}

QLineEdit *HouseholdCardPage::edit(const QString &field) const
{
    return m_edits.value(field);
}

void HouseholdCardPage::showState(const HouseholdCardState &state)
{
    // The date is read only for a deleted card; a null or unreadable DATE_DELETED gives an invalid
    // QDate and so an empty label.
    const QDate date = state.deleted ? m_fdm.TKPUCatal.value(u"DATE_DELETED"_s).toDate() : QDate();
    m_deletionDate->setText(date.isValid() ? date.toString(u"dd.MM.yyyy"_s) : QString());
    // For a card that is not deleted the label is hidden, so its text only matters for deleted
    // ones.
    m_deletionDate->setVisible(state.deleted);
}
