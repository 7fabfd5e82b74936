/*
 * Builds four row buttons over one Dataset, each running its dataset call through guarded so a
 * failure is reported through the port. updateActions re-enables them whenever the dataset resets,
 * moves, changes state or loses a row. Adding and removing need an active dataset that is not
 * editing; saving and cancelling need an edit in progress. The read-only flag is not consulted
 * here.
 */
#include "books/forms/SectionActionBar.h"

#include "app/services/AppException.h"
#include "app/services/UiTexts.h"
#include "db/Dataset.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <functional>

using namespace Qt::StringLiterals;

SectionActionBar::SectionActionBar(Dataset &dataset, PromptPort &port, QWidget *parent)
    : QWidget(parent)
    , m_dataset(dataset)
{
    auto *texts = new UiTexts(this, "SectionActionBar");
    auto *bar = new QHBoxLayout(this);
    bar->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const QString &name, const char *caption, std::function<void()> action) {
        auto *b = new QPushButton(this);
        texts->text(b, caption);
        b->setObjectName(name);
        // The port is captured by reference and must outlive the bar.
        connect(b, &QPushButton::clicked, this, [&port, action] { guarded(port, action); });
        bar->addWidget(b);
        return b;
    };
    // QT_TR_NOOP marks the captions under this class's context, the same one given to UiTexts.
    m_add = button(u"add"_s, QT_TR_NOOP("Добавить"), [&dataset] { dataset.append(); });
    m_remove = button(u"remove"_s, QT_TR_NOOP("Удалить"), [&dataset] { dataset.remove(); });
    m_save = button(u"save"_s, QT_TR_NOOP("Сохранить"), [&dataset] { dataset.post(); });
    m_cancel = button(u"cancel"_s, QT_TR_NOOP("Отменить"), [&dataset] { dataset.cancel(); });
    bar->addStretch();

    connect(&dataset, &Dataset::reset, this, &SectionActionBar::updateActions);
    connect(&dataset, &Dataset::currentRowChanged, this, &SectionActionBar::updateActions);
    connect(&dataset, &Dataset::stateChanged, this, &SectionActionBar::updateActions);
    connect(&dataset, &Dataset::rowRemoved, this, &SectionActionBar::updateActions);
    // Sets the initial enabled state before any dataset signal arrives.
    updateActions();
}

void SectionActionBar::updateActions()
{
    const bool active = m_dataset.isActive();
    const bool editing = active && m_dataset.isEditing();
    // An inactive dataset disables all four buttons, since editing also requires it to be active.
    m_add->setEnabled(active && !editing);
    m_remove->setEnabled(active && !editing && !m_dataset.isEmpty());
    m_save->setEnabled(editing);
    m_cancel->setEnabled(editing);
}
