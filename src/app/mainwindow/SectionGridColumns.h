#pragma once

#include "db/DatasetTableModel.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class TFDM;

// The columns a section's grid shows, under their captions, the kind of a
// building or machine by its name: the editable grids of the list sections
// and the read-only grid of a section whose own form is not built yet. Keys
// and the columns that tie a row to its card (ID, ID_CATAL, ID_KPU_CATAL) are
// left out, and so are the columns kept but never shown.
class SectionGridColumns
{
    Q_DECLARE_TR_FUNCTIONS(SectionGridColumns)

public:
    // `dataset` is the data module's name of the section ("TTeh"); the
    // reference lists of the kinds come from `fdm`.
    static QList<DatasetTableModel::Column> of(const QString &dataset, TFDM &fdm);
};
