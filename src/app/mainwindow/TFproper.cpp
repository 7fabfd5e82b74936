/*
 * Edits the okrug settings row and shows the okrug's settlements. The upper form is bound field by
 * field to the TKnigaProperty row and the table lists TKnigaKato, so both reflect whichever record
 * those datasets hold. prepare() must run before each opening so both datasets are active. Every
 * button handler runs inside guarded() with the port, so a thrown error is reported rather than
 * escaping the click. chooseOkrug() changes the okrug and writes it into the row, and done() saves
 * any pending edit before the dialog may close.
 */
#include "app/mainwindow/TFproper.h"

#include "app/services/AppException.h"
#include "app/services/PromptPort.h"
#include "app/mainwindow/TFselkato.h"
#include "app/services/WorkContext.h"
#include "db/DatasetTableModel.h"
#include "db/FieldBinding.h"
#include "db/TFDM.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFproper::TFproper(TFDM &fdm, WorkContext &context, TFselkato &selkato, PromptPort &port,
                   QWidget *parent)
    : QDialog(parent)
    , m_fdm(fdm)
    , m_context(context)
    , m_selkato(selkato)
    , m_port(port)
{
    m_texts->windowTitle(this, QT_TR_NOOP("Персональные настройки"));

    m_kato = new QLineEdit(this);
    m_name = new QLineEdit(this);
    m_akim = new QLineEdit(this);
    // KATO and settlement name are filled only by chooseOkrug(); the akim's name is the one field
    // typed by hand.
    m_kato->setReadOnly(true);
    m_name->setReadOnly(true);
    auto *form = new QFormLayout;
    form->addRow(m_texts->label(QT_TR_NOOP("КАТО с.о."), this), m_kato);
    form->addRow(m_texts->label(QT_TR_NOOP("Наименование с.о."), this), m_name);
    form->addRow(m_texts->label(QT_TR_NOOP("ФИО акима"), this), m_akim);
    Dataset &row = m_fdm.TKnigaProperty;
    // Errors raised while the binding writes a field go to the exception handler on the same port.
    auto *binding = new FieldBinding(
        row, [&port](const std::exception &e) { AppExceptionHandler(port).AppException(e); }, this);
    binding->bindLineEdit(m_kato, u"KATO"_s);
    binding->bindLineEdit(m_name, u"NAME_SO"_s);
    binding->bindLineEdit(m_akim, u"AKIM"_s);

    auto *saveRow = m_texts->button(QT_TR_NOOP("Сохранить"), this);
    auto *cancelRow = m_texts->button(QT_TR_NOOP("Отменить"), this);
    auto *refreshRow = m_texts->button(QT_TR_NOOP("Обновить"), this);
    connect(saveRow, &QPushButton::clicked, this, [this] { guarded(m_port, [this] { savePendingEdit(); }); });
    connect(cancelRow, &QPushButton::clicked, this, [this] {
        guarded(m_port, [this] {
            // Cancelling is skipped when the row is not in edit, since there is then no pending
            // input to drop.
            if (m_fdm.TKnigaProperty.isEditing())
                m_fdm.TKnigaProperty.cancel();
        });
    });
    connect(refreshRow, &QPushButton::clicked, this, [this] { guarded(m_port, [this] { m_fdm.TKnigaProperty.refresh(); }); });
    auto *rowCommands = new QHBoxLayout;
    rowCommands->addWidget(saveRow);
    rowCommands->addWidget(cancelRow);
    rowCommands->addWidget(refreshRow);
    rowCommands->addStretch();

    m_settlements = new QTableView(this);
    // The columns KATO, NAME and ID of the settlement dataset; the model is parented to the table
    // view, so it is deleted along with the view.
    auto *model = new DatasetTableModel(m_fdm.TKnigaKato,
                                        {{u"KATO"_s, u"KATO"_s}, {u"NAME"_s, u"NAME"_s}, {u"ID"_s, u"ID"_s}},
                                        m_settlements);
    model->attach(m_settlements);
    m_settlements->horizontalHeader()->setStretchLastSection(true);
    auto *nav = new QHBoxLayout;
    const QList<std::pair<const char *, std::function<void()>>> moves = {
        {QT_TR_NOOP("Первая"), [this] { m_fdm.TKnigaKato.first(); }},
        {QT_TR_NOOP("Предыдущая"), [this] { m_fdm.TKnigaKato.prior(); }},
        {QT_TR_NOOP("Следующая"), [this] { m_fdm.TKnigaKato.next(); }},
        {QT_TR_NOOP("Последняя"), [this] { m_fdm.TKnigaKato.last(); }},
        {QT_TR_NOOP("Обновить"), [this] { m_fdm.TKnigaKato.refresh(); }},
    };
    for (const auto &[text, move] : moves) {
        auto *button = m_texts->button(text, this);
        // `move` is captured by value, so each button keeps its own copy of the function after the
        // local `moves` list is destroyed at the end of the constructor.
        connect(button, &QPushButton::clicked, this, [this, move] { guarded(m_port, move); });
        nav->addWidget(button);
    }
    nav->addStretch();
    auto *settlementsBox = m_texts->group(QT_TR_NOOP("Перечень населенных пунктов округа"), this);
    auto *settlementsLayout = new QVBoxLayout(settlementsBox);
    settlementsLayout->addWidget(m_settlements);
    settlementsLayout->addLayout(nav);

    auto *choose = m_texts->button(QT_TR_NOOP("Выбрать"), this);
    m_import = m_texts->button(QT_TR_NOOP("Импорт"), this);
    connect(m_import, &QPushButton::clicked, this, [this] {
        guarded(m_port, [this] {
            // The import and journal callbacks may be left unset; a click then does nothing.
            if (onImport)
                onImport();
        });
    });
    m_journal = m_texts->button(QT_TR_NOOP("Журнал"), this);
    connect(m_journal, &QPushButton::clicked, this, [this] {
        guarded(m_port, [this] {
            if (onJournal)
                onJournal();
        });
    });
    m_close = m_texts->button(QT_TR_NOOP("Закрыть"), this);
    connect(choose, &QPushButton::clicked, this, [this] { guarded(m_port, [this] { chooseOkrug(); }); });
    // Accepting goes through done(), so closing with this button also saves a pending edit.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(choose);
    buttons->addWidget(m_import);
    buttons->addWidget(m_journal);
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(rowCommands);
    layout->addWidget(settlementsBox);
    layout->addLayout(buttons);
}

void TFproper::prepare()
{
    // Only inactive datasets are opened; an already active one is left as it is.
    if (!m_fdm.TKnigaProperty.isActive())
        m_fdm.TKnigaProperty.open();
    if (!m_fdm.TKnigaKato.isActive())
        m_fdm.TKnigaKato.open();
}

void TFproper::savePendingEdit()
{
    // A row that is not in edit has nothing pending, so nothing is posted.
    if (m_fdm.TKnigaProperty.isEditing())
        m_fdm.TKnigaProperty.post();
}

void TFproper::done(int result)
{
    // However the dialog closes, what was typed into the row is kept, as the
    // start-up does after the first-run dialog; a save that fails keeps the
    // dialog open with the input.
    if (guarded(m_port, [this] { savePendingEdit(); }))
        QDialog::done(result);
}

void TFproper::chooseOkrug()
{
    Dataset &row = m_fdm.TKnigaProperty;
    // The KATO dialog is shown without its settlement level.
    m_selkato.setSettlementLevelVisible(false);
    if (!row.isActive())
        row.open();
    m_selkato.prepare(m_context.OkrugKatoPrefix);
    // Any result other than Accepted returns here with no dataset or context changed.
    if (m_port.exec(m_selkato) != QDialog::Accepted)
        return;

    const QString okrug = m_selkato.okrugKato();
    // Only the first six characters of the chosen code are passed on to refresh the settlement
    // list.
    m_fdm.RefreshKato(okrug.left(6));
    m_context.OkrugName = m_selkato.okrugName();

    // An edit already in progress, such as a typed akim name, is posted first and then reopened.
    // An empty table gets a new row, and otherwise the current row is edited.
    if (row.isEditing()) {
        row.post();
        row.edit();
    } else if (row.isEmpty()) {
        row.append();
    } else {
        row.edit();
    }
    // KATO is written from the context's okrug prefix followed by "000": a prefix P is stored as
    // P000.
    row.setValue(u"KATO"_s, m_context.OkrugKatoPrefix + u"000"_s);
    row.setValue(u"NAME_SO"_s, m_context.OkrugName);
    // The choice is posted at once, so it persists even if the dialog is later closed some other
    // way.
    row.post();
}
