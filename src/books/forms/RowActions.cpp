/*
 * Builds a bar of four buttons over one Dataset. Each button runs its dataset call through
 * guarded, so a thrown refusal or error is shown through the port. update() recomputes which
 * buttons are enabled whenever the dataset reports a change in state, rows, position or read-only
 * flag. Adding and removing need an active, writable dataset that is not editing; saving and
 * cancelling need an edit in progress.
 */
#include "books/forms/RowActions.h"

#include "app/services/AppException.h"
#include "app/services/UiTexts.h"
#include "db/Dataset.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

RowActions::RowActions(Dataset &dataset, PromptPort &port, QWidget *parent)
    : QWidget(parent)
    , m_dataset(dataset)
{
    auto *texts = new UiTexts(this, "RowActions");
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const QString &name, const char *caption, std::function<void()> action) {
        auto *b = new QPushButton(this);
        texts->text(b, caption);
        b->setObjectName(name);
        // The action is copied into the connection while the port is held by reference, so the
        // port must outlive the bar.
        connect(b, &QPushButton::clicked, this, [&port, action] { guarded(port, action); });
        layout->addWidget(b);
        return b;
    };
    m_add = button(u"add"_s, QT_TRANSLATE_NOOP("RowActions", "Добавить"), [&dataset] { dataset.append(); });
    m_remove = button(u"remove"_s, QT_TRANSLATE_NOOP("RowActions", "Удалить"), [&dataset] { dataset.remove(); });
    m_save = button(u"save"_s, QT_TRANSLATE_NOOP("RowActions", "Сохранить"), [&dataset] { dataset.post(); });
    m_cancel = button(u"cancel"_s, QT_TRANSLATE_NOOP("RowActions", "Отменить"), [&dataset] { dataset.cancel(); });
    layout->addStretch();

    connect(&dataset, &Dataset::stateChanged, this, &RowActions::update);
    connect(&dataset, &Dataset::reset, this, &RowActions::update);
    connect(&dataset, &Dataset::currentRowChanged, this, &RowActions::update);
    connect(&dataset, &Dataset::rowRemoved, this, &RowActions::update);
    connect(&dataset, &Dataset::readOnlyChanged, this, &RowActions::update); // the period's half changed
    // Sets the initial enabled state before any dataset signal arrives.
    update();
}

void RowActions::update()
{
    const bool active = m_dataset.isActive();
    const bool editing = active && m_dataset.isEditing();
    const bool writable = active && !m_dataset.isReadOnly();
    m_add->setEnabled(writable && !editing);
    // Example: active, writable, browsing and empty enables add but not remove; during an edit
    // both are off and save and cancel are on.
    m_remove->setEnabled(writable && !editing && !m_dataset.isEmpty());
    m_save->setEnabled(editing);
    m_cancel->setEnabled(editing);
}
