/*
 * Sets up a wrapped label and applies a colour or font only where the look gives one.
 */
#include "toolkit/label.h"

#include "toolkit/text.h"

#include <QLabel>

namespace toolkit {

Label::Label(Control& parent, Box place, std::string_view caption, const LabelLook& look)
    : Control(std::make_unique<QLabel>(), parent, place) {
    auto& label = As<QLabel>();
    // Otherwise Qt would guess the format, and a caption such as "<b>Mew</b>" would lose its tags.
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignTop | (look.rightAligned ? Qt::AlignRight : Qt::AlignLeft));
    label.setBackgroundRole(QPalette::Button);
    // The text uses this role, so a colour of its own must be set on ButtonText too.
    label.setForegroundRole(QPalette::ButtonText);
    label.setAutoFillBackground(true);
    if (look.colour) {
        SetColour(label, QPalette::ButtonText, *look.colour);
    }
    // Comes before the margins, which depend on whether the final font is italic.
    if (look.font) {
        label.setFont(ToQt(*look.font));
    }
    // Slanted letters, and the last letter of a tightened line, reach a little beyond their own width.
    label.setContentsMargins(label.font().italic() ? 1 : 0, 0, look.rightAligned ? 1 : 0, 0);
    SetCaption(caption);
}

std::string Label::Caption() const {
    return As<QLabel>().text().toStdString();
}

void Label::SetCaption(std::string_view caption) {
    As<QLabel>().setText(ToQt(caption));
}

void Label::SetCaption(std::string_view prefix, std::string_view value) {
    SetCaption(std::string(prefix).append(value));
}

} // namespace toolkit
