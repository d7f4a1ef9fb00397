/*
 * Draws rectangles and lines with one small widget, which paints its whole area in the palette's
 * text colour and then covers all but the rim with the fill.
 */
#include "toolkit/shape.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace toolkit {
namespace {

// At one pixel thick nothing but the outline is left, which makes a line.
class OutlinedBox : public QWidget {
public:
    explicit OutlinedBox(QColor fill = Qt::transparent) : fill_(fill) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().text());
        if (const QRect inside = rect().adjusted(1, 1, -1, -1); inside.isValid()) {
            painter.fillRect(inside, fill_);
        }
    }

private:
    QColor fill_;
};

} // namespace

Shape::Shape(Control& parent, Box place, Rgb fill)
    : Control(std::make_unique<OutlinedBox>(QColor(fill.red, fill.green, fill.blue)), parent, place),
      width_(static_cast<float>(place.width)) {}

void Shape::SetWidth(float twips) {
    width_ = twips;
    // 100 twips give 6.67, drawn as 7 pixels, while Width() still returns 100.
    Widget().resize(qRound(twips / TwipsPerPixel), Widget().height());
}

void Shape::SetVisible(bool visible) {
    Widget().setVisible(visible);
}

// From (0, 0) to (300, 0) the height of 0 is raised to 15 twips, one pixel, so only outline is
// drawn.
Line::Line(Control& parent, Point from, Point to)
    : Control(std::make_unique<OutlinedBox>(), parent,
              {from.x, from.y, std::max(to.x - from.x, TwipsPerPixel), std::max(to.y - from.y, TwipsPerPixel)}) {}

} // namespace toolkit
