#pragma once

#include "books/SectionRegistry.h"

#include <QVariant>

class TForm1;

// Takes the user from a search to the card found, in the open book: first
// the questions about unsaved input (a Cancel or a refused save stops with
// nothing changed), then the card's settlement, then the card in its list.
class FoundCard
{
public:
    explicit FoundCard(TForm1 &form) : m_form(form) {}

    // True when the card could be shown; false leaves the search open.
    // Database errors go to the error handler.
    bool open(qint64 id, const QVariant &katoId);

private:
    bool show(qint64 id, int katoId);
    // The settlement of the card becomes the work context's. A household
    // whose settlement the classifier lacks moves into the open settlement;
    // a farm keeps its place and the settlement stays nameless.
    void switchSettlement(qint64 id, int katoId);
    // KATO and NAME of the settlement; false when the classifier lacks it.
    bool readSettlement(int katoId);

    TForm1 &m_form;
};
