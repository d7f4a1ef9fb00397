#pragma once

#include "toolkit/control.h"

#include <string>
#include <string_view>

namespace toolkit {

// A single-line text field that is never shown: it only carries a text.
class HiddenTextBox : public Control {
public:
    HiddenTextBox(Control& parent, Box place, std::string_view text);

    std::string Text() const;
    void SetText(std::string_view text);
};

} // namespace toolkit
