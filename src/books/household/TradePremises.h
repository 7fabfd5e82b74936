#pragma once

#include <QObject>

class Dataset;
class PromptPort;
class TFDM;

// The save of the household's trade premises (TVTT): a count needs a
// trading area; the row always belongs to the current household; then the
// flat rule of a one-flat house, as after a member's save.
class TradePremises : public QObject
{
    Q_OBJECT

public:
    TradePremises(TFDM &fdm, PromptPort &port, QObject *parent = nullptr);

    // In place of the default save (so call it after SectionLink::installDefaults).
    void install();

signals:
    // The flat rule set the card's flat: the card page disables its flat edit.
    void flatEditLocked();

private:
    void beforePost(Dataset &row);

    TFDM &m_fdm;
    PromptPort &m_port;
};
