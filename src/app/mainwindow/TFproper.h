#pragma once

#include "app/services/UiTexts.h"

#include <QDialog>

#include <functional>

class PromptPort;
class QLineEdit;
class QPushButton;
class QTableView;
class TFDM;
class TFselkato;
struct WorkContext;

// "Персональные настройки": the okrug settings row and the okrug's
// settlements. "Выбрать" chooses the okrug through the KATO dialog;
// "Закрыть" is the only way of closing that lets a first start go on. The
// row's fields are bound to the settings row; closing saves a pending edit.
class TFproper : public QDialog
{
    Q_OBJECT

public:
    TFproper(TFDM &fdm, WorkContext &context, TFselkato &selkato, PromptPort &port,
             QWidget *parent = nullptr);

    // Opens the settings row and the settlements; called before each opening.
    void prepare();

    // "Выбрать" (public so that tests and the start-up can drive it).
    void chooseOkrug();
    // Saves a pending edit of the settings row.
    void savePendingEdit();

    void done(int result) override;

    // "Журнал": the journal of cards whose settlement the classifier lacks.
    std::function<void()> onJournal;
    // "Импорт": the reference-book import.
    std::function<void()> onImport;

    QLineEdit *akimEdit() const { return m_akim; }
    QPushButton *journalButton() const { return m_journal; }
    QPushButton *importButton() const { return m_import; }
    QPushButton *closeButton() const { return m_close; }

private:
    TFDM &m_fdm;
    WorkContext &m_context;
    TFselkato &m_selkato;
    PromptPort &m_port;
    QLineEdit *m_kato, *m_name, *m_akim;
    QTableView *m_settlements;
    QPushButton *m_close;
    QPushButton *m_journal;
    QPushButton *m_import;
    UiTexts *m_texts = new UiTexts(this, staticMetaObject.className());
};
