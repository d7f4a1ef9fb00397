#pragma once

#include "toolkit/control.h"

#include <initializer_list>
#include <string_view>

namespace toolkit {

// The pictures of an icon, each in XPM form.
struct Icon {
    const char* const* large;
    const char* const* small;
    const char* const* monochrome;
};

// A top-level window that can be minimized and closed, but not resized or maximized.
class Window : public Control {
public:
    Window(std::string_view caption, Size clientArea);

    void SetIcon(const Icon& icon);
    // The first control also gets the focus.
    static void SetTabOrder(std::initializer_list<const Control*> controls);
    void Show();
};

} // namespace toolkit
