#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolBar;
class QWidget;

// The fixed and composed texts of one window part, kept with what makes them,
// so that a change of the interface language (an installed or removed
// translator) sets every one of them again. It watches its owner widget:
// the language change reaches every widget, shown or hidden.
//
// Sources are the Russian texts, marked for the translation tools where they
// are written (QT_TR_NOOP or QT_TRANSLATE_NOOP with the same context).
class UiTexts : public QObject
{
public:
    UiTexts(QWidget *owner, const char *context);

    // `source` in the active language, in this part's context.
    QString tr(const char *source) const;

    // Runs `apply` now and again after every change of the language.
    void bind(std::function<void()> apply);

    QLabel *label(const char *source, QWidget *parent);
    QPushButton *button(const char *source, QWidget *parent);
    QGroupBox *group(const char *source, QWidget *parent);
    void windowTitle(QWidget *window, const char *source);
    void text(QLabel *label, const char *source);
    void text(QAbstractButton *button, const char *source);
    // The command's text; its hint repeats it.
    void text(QAction *action, const char *source);
    void title(QGroupBox *box, const char *source);
    void title(QMenu *menu, const char *source);
    void title(QToolBar *bar, const char *source);
    // The caption of the tab that holds `page`.
    void tab(QTabWidget *tabs, QWidget *page, const char *source);

    // Sets every text again; the owner's language change does it by itself.
    void retranslate() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template<typename T, typename Set>
    void keep(T *target, Set set);

    const char *m_context;
    QList<std::function<void()>> m_apply;
};
