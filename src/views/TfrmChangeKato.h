#pragma once

#include <QDialog>
#include <QVariant>

class Dataset;
class QComboBox;
class QPushButton;

// "Корректировка КАТО": the okrug's settlements in one list, for moving the
// open farm card to another of them. "Сохранить" confirms, "Закрыть" cancels.
class TfrmChangeKato : public QDialog
{
    Q_OBJECT

public:
    // `settlements`: the okrug's settlement list (ID, NAME).
    explicit TfrmChangeKato(Dataset &settlements, QWidget *parent = nullptr);

    // Fills the list and selects `currentId`.
    void prepare(const QVariant &currentId);
    QVariant settlementId() const; // invalid when nothing is chosen
    QString settlementName() const;

    QComboBox *katoBox() const { return m_kato; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *closeButton() const { return m_close; }

private:
    Dataset &m_settlements;
    QComboBox *m_kato;
    QPushButton *m_save;
    QPushButton *m_close;
};
