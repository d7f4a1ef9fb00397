#pragma once

#include "toolkit/control.h"

namespace toolkit {

// A filled rectangle with a one-pixel outline.
class Shape : public Control {
public:
    Shape(Control& parent, Box place, Rgb fill);

    // The width keeps its fraction; only the drawing is rounded to whole pixels.
    float Width() const { return width_; }
    void SetWidth(float twips);
    void SetVisible(bool visible);

private:
    float width_;
};

// A one-pixel line, running right or down from its first point.
class Line : public Control {
public:
    Line(Control& parent, Point from, Point to);
};

} // namespace toolkit
