#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Создание среза периода": the period, a red notice about a slice the period
// already has, the red question and "Да" / "Нет" ("Нет" is the default and
// Escape).
class TFArh : public QDialog
{
    Q_OBJECT

public:
    explicit TFArh(QWidget *parent = nullptr);

    // Clears the notice and shows the period's name.
    void prepare(const QString &periodName);
    void setNotice(const QString &text);

    QLabel *noticeLabel() const { return m_notice; }
    QLabel *periodLabel() const { return m_period; }
    QPushButton *yesButton() const { return m_yes; }
    QPushButton *noButton() const { return m_no; }

private:
    QLabel *m_notice;
    QLabel *m_period;
    QPushButton *m_yes;
    QPushButton *m_no;
};
