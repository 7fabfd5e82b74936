/*
 * Keeps one setter per text and runs them all again when the owner widget gets a language change.
 * bind() runs a setter once and stores it; keep() wraps a widget-specific setter so that it skips
 * targets destroyed since. The label, button and group helpers create a widget and register its
 * text in one step. The context and source pointers are stored, not copied, so they must outlive
 * this object, as string literals do.
 */
#include "app/services/UiTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

UiTexts::UiTexts(QWidget *owner, const char *context)
    : QObject(owner)
    , m_context(context)
{
    // Parented to the owner and filtering its events, it lives as long as the owner and sees each
    // LanguageChange sent to it.
    owner->installEventFilter(this);
}

QString UiTexts::tr(const char *source) const
{
    return QCoreApplication::translate(m_context, source);
}

void UiTexts::bind(std::function<void()> apply)
{
    // Run before storing, so the text is set as soon as it is bound.
    apply();
    m_apply.append(std::move(apply));
}

// A target that is gone by the next change is left out.
template<typename T, typename Set>
void UiTexts::keep(T *target, Set set)
{
    bind([this, target = QPointer<T>(target), set] {
        if (target)
            set(target.data());
    });
}

QLabel *UiTexts::label(const char *source, QWidget *parent)
{
    auto *l = new QLabel(parent);
    text(l, source);
    return l;
}

QPushButton *UiTexts::button(const char *source, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    text(b, source);
    return b;
}

QGroupBox *UiTexts::group(const char *source, QWidget *parent)
{
    auto *g = new QGroupBox(parent);
    title(g, source);
    return g;
}

void UiTexts::windowTitle(QWidget *window, const char *source)
{
    keep(window, [this, source](QWidget *w) { w->setWindowTitle(tr(source)); });
}

void UiTexts::text(QLabel *label, const char *source)
{
    keep(label, [this, source](QLabel *l) { l->setText(tr(source)); });
}

void UiTexts::text(QAbstractButton *button, const char *source)
{
    keep(button, [this, source](QAbstractButton *b) { b->setText(tr(source)); });
}

void UiTexts::text(QAction *action, const char *source)
{
    keep(action, [this, source](QAction *a) {
        a->setText(tr(source));
        // Taken from the text just set, so the hint follows the language too.
        a->setToolTip(a->text());
    });
}

void UiTexts::title(QGroupBox *box, const char *source)
{
    keep(box, [this, source](QGroupBox *b) { b->setTitle(tr(source)); });
}

void UiTexts::title(QMenu *menu, const char *source)
{
    keep(menu, [this, source](QMenu *m) { m->setTitle(tr(source)); });
}

void UiTexts::title(QToolBar *bar, const char *source)
{
    keep(bar, [this, source](QToolBar *b) { b->setWindowTitle(tr(source)); });
}

void UiTexts::tab(QTabWidget *tabs, QWidget *page, const char *source)
{
    // The tab's index is looked up at each run, so a page moved to another position still gets its
    // own caption.
    keep(tabs, [this, page, source](QTabWidget *t) { t->setTabText(t->indexOf(page), tr(source)); });
}

void UiTexts::retranslate() const
{
    for (const auto &apply : m_apply)
        apply();
}

bool UiTexts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base returns false, so the event still reaches the owner.
    return QObject::eventFilter(watched, event);
}
