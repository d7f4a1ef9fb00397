#pragma once

#include "toolkit/control.h"

#include <string>
#include <string_view>

namespace toolkit {

// A single column of rows, in the order appended, of which at most one is selected.
class ListBox : public Control {
public:
    ListBox(Control& parent, Box place, std::string_view spokenName);

    // Runs when the user selects a row, or clicks the selected one again. No change made from code runs it.
    void OnClick(Handler handler);
    // Gaining the focus selects nothing.
    void OnFocus(Handler handler);

    void Clear();
    void Append(std::string_view text);
    void Remove(int index);
    int Count() const;
    // The empty text where there is no such row.
    std::string Entry(int index) const;

    // -1 stands for no selection.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);

    // The selected row's text. The empty text stands for no selection.
    std::string Text() const;
    void SetText(std::string_view text);

private:
    class View;
};

} // namespace toolkit
