#pragma once

#include "books/forms/CaptionedField.h"
#include "books/sections/LandPeriodSettings.h"

#include <QHash>
#include <QString>
#include <QWidget>

class Dataset;
class ExpandableGroup;
class FieldBinding;
class PromptPort;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TFDM;
class UiTexts;

// The land page of both books: the land row of the current card, every shown
// area as a row with its two columns bound to the land dataset. The totals
// and the save rules hang on the dataset (Land); the page only shows and
// edits, and follows the book and the half of the year (apply).
//
// The widgets are built once; a card switch only reshows the bound values.
class LandPage : public QWidget
{
    Q_OBJECT

public:
    // The parts of the page that the book and the half of the year show or hide.
    enum class Block {
        Total,       // the land total
        InTotal,     // its "в том числе" kinds
        Rent,        // land leased out (farm book)
        Taken,       // land taken from others
        TakenByKind, // its "из них:" kinds (household book)
        SownArea,    // the sown area with its groups and the perennial crops
    };

    LandPage(TFDM &fdm, PromptPort &port, QWidget *parent = nullptr);

    // The edit of a column (either column's name: "PASHNYA", "PASHNYA_2", "KFH_SHU2").
    QLineEdit *edit(const QString &column) const { return m_edits.value(column); }
    // The caption of a row, named by its column 1 name.
    QLabel *caption(const QString &field) const { return m_captions.value(field); }
    QWidget *block(Block block) const { return m_blocks.value(block); }
    // The expandable group headed by the total `field`.
    ExpandableGroup *group(const QString &field) const { return m_groups.value(field); }
    QWidget *actualDateRow() const { return m_actualDateRow; }
    QScrollArea *scrollArea() const { return m_scroll; }

    // Shows, hides and enables the rows as the book and the half of the year
    // want them, with the book's captions.
    void apply(const LandPeriodSettings &settings);

    // Every area row of the page, top to bottom, with the captions the book
    // and the half of the year give it (column 1 names; "_2" is column 2).
    static QList<CaptionedField> captionedFields(const LandPeriodSettings &settings);

protected:
    void changeEvent(QEvent *event) override;

private:
    void build(QWidget *content, UiTexts *texts);
    void showCaptions();
    static QString takenCaption(Book book);
    void placeActualDate(LandPeriodSettings::DatePlace place);
    void scrollToSownAreaEnd();

    Dataset &m_land;
    FieldBinding *m_binding;
    LandPeriodSettings m_settings;
    QHash<QString, QLineEdit *> m_edits;
    QHash<QString, QLabel *> m_captions;
    QHash<Block, QWidget *> m_blocks;
    QHash<QString, ExpandableGroup *> m_groups;
    QVBoxLayout *m_landColumn = nullptr;
    QWidget *m_actualDateRow = nullptr;
    QScrollArea *m_scroll = nullptr;
};
