#include "toolkit/text.h"

#include <QFontDatabase>
#include <QWidget>

namespace toolkit {
namespace {

QFont Typeface() {
    const QString wanted = QStringLiteral("MS Sans Serif");
    // hasFamily would first look for aliases, which is slow.
    static const bool installed = QFontDatabase::families().contains(wanted);
    if (installed) {
        return {wanted};
    }
    // The system's own substitute is usually too wide for the labels. This one fits once it is tightened a little.
    QFont fallback(QStringLiteral("Liberation Sans"));
    fallback.setLetterSpacing(QFont::PercentageSpacing, 96);
    return fallback;
}

} // namespace

QString ToQt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

QFont ToQt(const Font& font) {
    constexpr int twipsPerPoint = 20;
    QFont result = Typeface();
    // In pixels, so that text and boxes scale together.
    result.setPixelSize(qRound(font.points * twipsPerPoint / TwipsPerPixel));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underlined);
    return result;
}

void SetColour(QWidget& widget, QPalette::ColorRole role, Rgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour.red, colour.green, colour.blue));
    widget.setPalette(palette);
}

} // namespace toolkit
