#pragma once

#include <QList>
#include <QString>

// A value field of a section page with the caption the page shows beside it,
// in the active language; `indent` counts the steps the page sets it in by.
struct CaptionedField
{
    QString field;
    QString caption;
    int indent = 0;
};
