#pragma once

class QPainter;

// The body of a report cut into pages of one printable area.
class BodyPages
{
public:
    virtual ~BodyPages() = default;
    virtual int count() const = 0;
    // Page `index` (from 0), the painter's origin at the body's top left.
    virtual void draw(QPainter &painter, int index) const = 0;
};
