#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>

#include <functional>
#include <type_traits>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QWidget;

// The fixed texts of one window, kept with their source texts so that they
// can be set again in the active language: the window calls retranslate()
// when it receives QEvent::LanguageChange. Source texts are marked with
// QT_TR_NOOP in the window's class, whose name is the translation context.
//
//     m_texts.add(new QPushButton(this), QT_TR_NOOP("Закрыть"));
//     ...
//     m_texts.retranslate(); // in the constructor and on LanguageChange
class WindowTexts
{
public:
    explicit WindowTexts(const char *context) : m_context(context) {}

    QLabel *add(QLabel *label, const char *source);
    QAbstractButton *add(QAbstractButton *button, const char *source);
    template<typename Button>
        requires std::is_base_of_v<QAbstractButton, Button>
    Button *add(Button *button, const char *source)
    {
        add(static_cast<QAbstractButton *>(button), source);
        return button;
    }
    QGroupBox *add(QGroupBox *box, const char *source);
    void addTitle(QWidget *window, const char *source);

    void retranslate() const;
    QString text(const char *source) const;

private:
    struct Entry
    {
        QPointer<QWidget> widget;
        const char *source;
        std::function<void(QWidget *, const QString &)> set;
    };

    QByteArray m_context;
    QList<Entry> m_entries;
};
