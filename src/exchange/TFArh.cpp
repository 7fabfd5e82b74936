/*
 * Confirmation dialog for saving the books' current state as a slice of a period. "Да" accepts and
 * "Нет" rejects. Before each showing, callers run prepare() with the period's name, and they may
 * then set a red notice above it.
 */
#include "exchange/TFArh.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Red, word-wrapped label used by both the notice and the question, so long Russian sentences wrap
// within the dialog's width.
QLabel *redLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("color: red"));
    label->setWordWrap(true);
    return label;
}

} // namespace

TFArh::TFArh(QWidget *parent)
    : QDialog(parent)
    , m_notice(redLabel(this))
    , m_period(new QLabel(this))
    , m_yes(new QPushButton(tr("Да"), this))
    , m_no(new QPushButton(tr("Нет"), this))
{
    setWindowTitle(tr("Создание среза периода"));
    auto *question = redLabel(this);
    question->setText(tr("Внимание: Вы действительно хотите сохранить текущее состояние книг в периоде?"));

    auto *periodRow = new QHBoxLayout;
    periodRow->addWidget(new QLabel(tr("Период:"), this));
    periodRow->addWidget(m_period, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    // Enter answers "Нет": slicing replaces the period's previous slice.
    m_yes->setAutoDefault(false);
    m_no->setDefault(true);
    m_no->setFocus();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
    layout->addLayout(periodRow);
    layout->addWidget(question);
    layout->addLayout(buttons);

    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
}

void TFArh::prepare(const QString &periodName)
{
    // Cleared first so that a notice left from an earlier period is not shown for this one.
    m_notice->clear();
    m_period->setText(periodName);
}

void TFArh::setNotice(const QString &text)
{
    m_notice->setText(text);
}
