#pragma once

#include <QObject>

class Dataset;
class TFDM;

// The farm card's handling beyond its save rules: the reread after a save,
// which leaves the list on the saved card, and the move to another card,
// which reopens the farm book's sections for it.
class FarmCard : public QObject
{
    Q_OBJECT

public:
    explicit FarmCard(TFDM &fdm, QObject *parent = nullptr);

    // Hooks the reread and the move into the data module's farm list.
    void install();

    // The move to another card reopens the sections only while the farm book
    // is open: the household book shares most of them.
    void setBookOpen(bool open) { m_bookOpen = open; }

signals:
    // After every move to another farm card, once its sections are reopened.
    void cardShown(bool hasCard, bool deleted);

private:
    void afterPost(Dataset &card);
    void afterScroll(Dataset &card);

    TFDM &m_fdm;
    bool m_bookOpen = false;
};
