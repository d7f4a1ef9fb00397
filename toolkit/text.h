#pragma once

// For the toolkit's own sources: this is its one header that includes Qt.

#include "toolkit/units.h"

#include <QFont>
#include <QPalette>
#include <QString>
#include <string_view>

namespace toolkit {

QString ToQt(std::string_view utf8);
QFont ToQt(const Font& font);

// Fixes one colour of the widget; the others go on following the system.
void SetColour(QWidget& widget, QPalette::ColorRole role, Rgb colour);

} // namespace toolkit
