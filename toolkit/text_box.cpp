/*
 * Keeps a string in a line edit, converted from and to UTF-8.
 */
#include "toolkit/text_box.h"

#include "toolkit/text.h"

#include <QLineEdit>

namespace toolkit {

HiddenTextBox::HiddenTextBox(Control& parent, Box place, std::string_view text)
    : Control(std::make_unique<QLineEdit>(ToQt(text)), parent, place) {
    // Hidden explicitly, it stays so when the parent is shown later.
    Widget().hide();
}

std::string HiddenTextBox::Text() const {
    return As<QLineEdit>().text().toStdString();
}

void HiddenTextBox::SetText(std::string_view text) {
    As<QLineEdit>().setText(ToQt(text));
}

} // namespace toolkit
