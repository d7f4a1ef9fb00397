/*
 * Wraps a captioned group box and, once it is placed, gives its WindowText role the caption's
 * colour.
 */
#include "toolkit/frame.h"

#include "toolkit/text.h"

#include <QGroupBox>

namespace toolkit {

Frame::Frame(Control& parent, Box place, std::string_view caption, Rgb captionColour)
    : Control(std::make_unique<QGroupBox>(ToQt(caption)), parent, place) {
    SetColour(Widget(), QPalette::WindowText, captionColour);
}

} // namespace toolkit
