/*
 * Takes ownership of a widget and, for a child control, also parents, places and stacks it.
 */
#include "toolkit/control.h"

#include <QWidget>

namespace toolkit {

Control::Control(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {}

Control::Control(std::unique_ptr<QWidget> widget, Control& parent, Box place) : Control(std::move(widget)) {
    widget_->setParent(&parent.Widget());
    widget_->setGeometry(place.left / TwipsPerPixel, place.top / TwipsPerPixel, place.width / TwipsPerPixel,
                         place.height / TwipsPerPixel);
    // Stacking counts among siblings, so the parent must be set first.
    widget_->lower();
}

Control::~Control() = default;

} // namespace toolkit
