/*
 * Shows the household book and the farm book side by side, each listing the cards that point to a
 * settlement missing from the KATO classifier, and lets the user move them to a chosen settlement.
 * Each half owns a read-only dataset whose statement KatoRepair supplies, shown in a grid with a
 * count label, a record-position label and an update button. FormActivate, and each completed
 * update, recomputes both halves. Recomputing asks KatoRepair for the first missing ID and a
 * count, then reopens the card dataset filtered by that ID. The update button runs the shared
 * settlement selector, moves the cards and recomputes both halves.
 */
#include "views/TfrmKatoUpdater.h"

#include "app/mainwindow/TFselkato.h"
#include "app/services/AppException.h"
#include "app/services/PromptPort.h"
#include "app/services/UiTexts.h"
#include "app/services/WorkContext.h"
#include "db/Dataset.h"
#include "db/DatasetTableModel.h"
#include "views/KatoRepair.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmKatoUpdater::TfrmKatoUpdater(DbSession &session, const WorkContext &context, TFselkato &selkato,
                                 PromptPort &port, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_context(context)
    , m_selkato(selkato)
    , m_port(port)
{
    setObjectName(u"TfrmKatoUpdater"_s);
    auto *texts = new UiTexts(this, "TfrmKatoUpdater");
    texts->windowTitle(this, QT_TR_NOOP("Журнал необновленных данных"));
    auto *halves = new QHBoxLayout;
    // One pass per book builds a half, and the loop order puts households on the left and farms on
    // the right.
    for (Book book : {Book::Household, Book::Farm}) {
        Half &h = half(book);
        const bool household = book == Book::Household;
        h.cards = new Dataset(session, household ? u"KatoUpdaterKpu"_s : u"KatoUpdaterKfh"_s, this);
        h.cards->setSelectSql(KatoRepair::missingCardsSql(book));
        const QStringList fields = household ? QStringList{u"LS"_s, u"STREET"_s, u"IKD"_s, u"LSKN"_s}
                                             : QStringList{u"BIN"_s, u"IIN"_s, u"NAME"_s, u"FIO"_s};
        QList<DatasetTableModel::Column> columns;
        for (const QString &field : fields)
            columns.append({field, field});
        auto *model = new DatasetTableModel(*h.cards, columns, this);
        model->setReadOnly(true);
        h.grid = new QTableView(this);
        model->attach(h.grid);
        h.count = new QLabel(u"0"_s, this);
        h.status = new QLabel(this);
        h.update = new QPushButton(this);
        texts->text(h.update, QT_TR_NOOP("Обновить"));
        auto *heading = new QLabel(this);
        texts->text(heading, household ? QT_TR_NOOP("Домашние хозяйства")
                                       : QT_TR_NOOP("Крестьянские или фермерские хозяйства"));
        auto *top = new QHBoxLayout;
        top->addWidget(heading);
        top->addStretch();
        top->addWidget(h.count);
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(h.status);
        bottom->addStretch();
        bottom->addWidget(h.update);
        auto *column = new QVBoxLayout;
        column->addLayout(top);
        column->addWidget(h.grid, 1);
        column->addLayout(bottom);
        halves->addLayout(column);
        // guarded catches whatever the selector or the move throws and shows it through the port,
        // so nothing escapes the slot. The book is captured by value, so each button acts only on
        // its own half.
        connect(h.update, &QPushButton::clicked, this, [this, book] { guarded(m_port, [this, book] { update(book); }); });
        // Both row moves and resets rebuild the record-position label, so it stays in step with
        // the dataset.
        connect(h.cards, &Dataset::currentRowChanged, this, [this, book] { updateStatus(book); });
        connect(h.cards, &Dataset::reset, this, [this, book] { updateStatus(book); });
    }
    auto *close = new QPushButton(this);
    texts->text(close, QT_TR_NOOP("Закрыть"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(halves, 1);
    layout->addLayout(buttons);
    resize(1000, 500);
    texts->bind([this] {
        updateStatus(Book::Household);
        updateStatus(Book::Farm);
    });
}

TfrmKatoUpdater::~TfrmKatoUpdater() = default;

void TfrmKatoUpdater::FormActivate()
{
    recompute(Book::Household);
    recompute(Book::Farm);
}

void TfrmKatoUpdater::recompute(Book book)
{
    Half &h = half(book);
    // The count label shows missing.count, but only the cards of firstId are listed, so the grid
    // can hold fewer rows than the number beside it.
    const KatoRepair::Missing missing = KatoRepair::missing(m_session, book);
    h.missingId = missing.firstId;
    h.count->setText(QString::number(missing.count));
    // Without a missing ID there are no cards to list.
    h.cards->close();
    if (!h.missingId.isEmpty()) {
        // The ID is kept as text and converted for the parameter; toLongLong gives 0 for text that
        // is not a number.
        h.cards->setParam(u"KATO"_s, h.missingId.toLongLong());
        h.cards->open();
    }
    updateStatus(book);
}

void TfrmKatoUpdater::update(Book book)
{
    // The selector is shared with other callers, so it is switched to show the settlement level
    // and prepared again for this okrug's KATO prefix before every showing.
    m_selkato.setSettlementLevelVisible(true);
    m_selkato.prepare(m_context.OkrugKatoPrefix);
    // Cancelling the selector leaves both books untouched and shows no message.
    if (m_port.exec(m_selkato) != QDialog::Accepted)
        return;
    const QVariant settlement = m_selkato.settlementId();
    if (half(book).missingId.isEmpty() || !settlement.isValid())
        return; // nothing to move, or nowhere to move it
    // If the move throws, the success message and the recompute are skipped, and guarded reports
    // the error.
    KatoRepair::moveCards(m_session, book, half(book).missingId, settlement);
    m_port.showMessage(tr("Данные успешно обновлены!"));
    // Both halves are recomputed, so each shows whatever missing ID KatoRepair now reports first.
    recompute(Book::Household);
    recompute(Book::Farm);
}

void TfrmKatoUpdater::updateStatus(Book book)
{
    Half &h = half(book);
    // A closed dataset counts as zero rows, so a half with no missing ID reads "Запись 0 из 0".
    const int rows = h.cards->isActive() ? h.cards->recordCount() : 0;
    // recNo is zero-based, so the third of five rows reads "Запись 3 из 5".
    h.status->setText(tr("Запись %1 из %2").arg(rows > 0 ? h.cards->recNo() + 1 : 0).arg(rows));
}
