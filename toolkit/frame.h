#pragma once

#include "toolkit/control.h"

#include <string_view>

namespace toolkit {

// An etched border with a caption on its top edge. Its children are placed from its top-left corner.
class Frame : public Control {
public:
    Frame(Control& parent, Box place, std::string_view caption, Rgb captionColour);
};

} // namespace toolkit
