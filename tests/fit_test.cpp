/*
 * Checks that the window shows its text uncut, for each entry of SpeciesList and each move of
 * MoveCatalogue. CheckCaptions hands the labels to LosesInk, which paints a caption without
 * clipping and erases what UncoveredPart reports as seen; ink that remains is text the user
 * misses. List rows are measured against their viewport instead. The last test feeds in captions
 * that must be cut, so that a check which finds nothing cannot pass unnoticed.
 */
#include "moves/move_catalogue.h"
#include "tests/open_window.h"

#include <QLabel>
#include <QPainter>
#include <set>

namespace {

// The part of a widget that neither its parents' edges nor any control above it hides.
QRegion UncoveredPart(const QWidget& widget) {
    const QWidget* top = widget.window();
    const auto area = [&](const QWidget& each) { return QRect(each.mapTo(top, QPoint()), each.size()); };
    QRegion region = area(widget);
    for (const QWidget* level = &widget; level != top; level = level->parentWidget()) {
        region &= area(*level->parentWidget());
        const auto siblings = level->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Qt stacks siblings in the order of the child list, so those after this one are drawn
        // over it.
        for (const QWidget* above : siblings.mid(siblings.indexOf(level) + 1)) {
            if (above->isVisible()) {
                region -= area(*above);
            }
        }
    }
    // Back to the widget's own coordinates, which LosesInk's painter uses once it is shifted by
    // the margin.
    return region.translated(-area(widget).topLeft());
}

// Draws the caption with nothing to cut it off, wipes out the part that the user sees, and looks for ink.
bool LosesInk(const QLabel& label) {
    constexpr int margin = 32;
    const qreal scale = label.devicePixelRatio();
    QImage blank((label.size() + QSize(2 * margin, 2 * margin)) * scale, QImage::Format_RGB32);
    blank.setDevicePixelRatio(scale);
    blank.fill(Qt::white);

    QImage canvas = blank.copy();
    QPainter painter(&canvas);
    painter.translate(margin, margin);
    painter.setFont(label.font());
    const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap | Qt::TextDontClip;
    painter.drawText(label.contentsRect(), flags, label.text());
    for (const QRect& seen : UncoveredPart(label)) {
        painter.fillRect(seen, Qt::white);
    }
    painter.end();
    return canvas != blank;
}

class Fit : public OpenWindow {
protected:
    void CheckCaptions() {
        for (const QLabel* label : window.Widget().findChildren<QLabel*>()) {
            // The set refuses a label and caption it already holds, so each pair is painted only
            // once in the sweep.
            if (checked_.emplace(label, label->text()).second) {
                EXPECT_FALSE(LosesInk(*label)) << label->text().toStdString();
            }
        }
    }

private:
    std::set<std::pair<const QLabel*, QString>> checked_;
};

TEST_F(Fit, EveryCaptionAndRowIsSeenWhole) {
    CheckCaptions();
    for (const SpeciesKey entry : SpeciesList) {
        Choose(entry);
        CheckCaptions();
        for (const toolkit::ListBox* list : Lists()) {
            QListView& view = ViewOf(*list);
            // Lays out the new rows now, so that the widths below are not read while a layout is
            // still pending.
            view.doItemsLayout();
            for (int row = 0; row < list->Count(); ++row) {
                EXPECT_LE(view.sizeHintForIndex(view.model()->index(row, 0)).width(), view.viewport()->width())
                    << list->Entry(row);
            }
        }
    }
    for (const auto& move : MoveCatalogue) {
        LookUp(move.key);
        CheckCaptions();
    }
}

TEST_F(Fit, TheSweepNoticesACutCaption) {
    const auto losesInk = [](toolkit::Label& label, std::string_view caption) {
        label.SetCaption(caption);
        return LosesInk(dynamic_cast<QLabel&>(label.Widget()));
    };
    // The first caption wraps to a line below its label, the second runs on beneath a neighbouring
    // control.
    EXPECT_TRUE(losesInk(lblpp, "Words that have to go on in a second line"));
    EXPECT_TRUE(losesInk(lblname, "Move Name: Under a neighbour too"));
}

} // namespace
