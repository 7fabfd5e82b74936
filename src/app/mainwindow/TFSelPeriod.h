#pragma once

#include <QDialog>
#include <QString>
#include <QVariant>

#include <functional>

class Dataset;
class PromptPort;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The chosen settlement: KNIGA_KATO's KATO, NAME and ID.
struct SettlementChoice
{
    QString kato;
    QString name;
    int id = 0;
};

// "Период для работы": the period list, the okrug's settlements and the
// buttons OK, "Отмена" and "Настройки". OK without a period or a settlement
// says what is missing and keeps the dialog open with the choices made;
// only an okrug without any settlement lets it close with none chosen.
class TFSelPeriod : public QDialog
{
    Q_OBJECT

public:
    // settlements: the data module's settlement list of the okrug.
    TFSelPeriod(Dataset &settlements, PromptPort &port, QWidget *parent = nullptr);

    // Preselects periodIndex (the first entry when it lies outside the list)
    // and fills the settlements, the one with ID settlementId chosen (none
    // when the list lacks it). Called before each opening.
    void prepare(int periodIndex, int settlementId = 0);

    void accept() override;

    int periodIndex() const;      // -1 when none is selected
    QString periodName() const;
    bool hasSettlement() const;
    SettlementChoice settlement() const;

    // What "Настройки" does (the okrug settings dialog).
    std::function<void()> onSettings;

    QListWidget *periodList() const { return m_periods; }
    QComboBox *settlementBox() const { return m_settlement; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *settingsButton() const { return m_settings; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void fillSettlements();
    void selectSettlement(int id);

    Dataset &m_settlements;
    PromptPort &m_port;
    QListWidget *m_periods;
    QComboBox *m_settlement;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_settings;
    QLabel *m_periodLabel;
    QLabel *m_settlementLabel;
};
