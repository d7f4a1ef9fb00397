#pragma once

#include "toolkit/control.h"

#include <span>
#include <string>
#include <string_view>

namespace toolkit {

// A fixed list of entries under an editable text. What is typed there never selects or adds an entry.
class DropDown : public Control {
public:
    DropDown(Control& parent, Box place, std::string_view spokenName, std::span<const std::string_view> entries);

    // Runs when the user picks an entry, the selected one included, and when the index is set from code.
    void OnClick(Handler handler) { click_ = std::move(handler); }

    // -1 stands for no selection.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    std::string Text() const;

private:
    Handler click_ = [] {};
};

} // namespace toolkit
