#pragma once

#include "toolkit/control.h"

#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

struct LabelLook {
    std::optional<Rgb> colour{};
    std::optional<Font> font{};
    bool rightAligned = false;
};

// Plain text on an opaque background, wrapped at word boundaries and cut off at the bottom.
class Label : public Control {
public:
    Label(Control& parent, Box place, std::string_view caption, const LabelLook& look = {});

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetCaption(std::string_view prefix, std::string_view value);
};

} // namespace toolkit
