#pragma once

#include "books/SectionRegistry.h"
#include "books/forms/SectionFormPage.h"

class PromptPort;
class QLabel;
class TFDM;

// The inventory sections edited a row at a time; their rules hang on the
// datasets (InventorySave).

// Buildings for livestock (TPostrZhiv): kind, count, places for animals and
// the date of actualisation.
SectionFormPage *livestockBuildingsPage(TFDM &fdm, PromptPort &port, QWidget *parent);

// Additional information (tDopol): two free texts of 500 characters.
SectionFormPage *additionalInformationPage(TFDM &fdm, PromptPort &port, QWidget *parent);

// Greenhouses (TTepl): a count and a capacity per purpose, under the heading
// "Теплицы для выращивания (кв.м.)". Counts take digits and Backspace only,
// other keys are swallowed silently; mushrooms are a purpose of the farm
// book only.
class GreenhousesPage : public SectionFormPage
{
    Q_OBJECT

public:
    GreenhousesPage(TFDM &fdm, PromptPort &port, QWidget *parent = nullptr);

    void showBook(Book book);

private:
    QList<QWidget *> m_mushrooms; // caption and both edits
};
