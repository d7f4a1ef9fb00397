/*
 * Checks what a user meets in the window: its opening state, the stat bars as drawn, the colours
 * taken from the palette and the names read out by assistive tools. Colours are read as pixels at
 * fixed coordinates, so a change to the layout means choosing new points here.
 */
#include "tests/open_window.h"

#include <QAccessible>
#include <QScopeGuard>

namespace {

class Window : public OpenWindow {
protected:
    // Renders the whole window anew on each call, so it shows the current state without waiting
    // for a repaint.
    QColor ColourAt(int x, int y) const { return window.Widget().grab().toImage().pixelColor(x, y); }
};

TEST_F(Window, OpensOnBulbasaurWithNoMoveChosen) {
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.Widget().minimumSize(), QSize(755, 642));
    EXPECT_EQ(window.Widget().maximumSize(), QSize(755, 642));
    EXPECT_EQ(window.Widget().windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
    EXPECT_TRUE(Combo().hasFocus());
    EXPECT_FALSE(Text1.Widget().isVisible());

    EXPECT_EQ(cmbpokemon.Text(), "Bulbasaur");
    EXPECT_EQ(lstlevel.Entry(0), "Level 04 - Growl");
    EXPECT_EQ(SelectedRows(), Texts{});
    EXPECT_EQ(ProfileCaptions(), (Texts{"Bulbasaur", "Specie: Seed Pokémon", "Evolution: Ivysaur (Level 16)",
                                        "Type: Grass", "Poison", "Breed Group: Monster", "Plant", "Height: 2 FT 04 IN",
                                        "Weight: 15,2lbs", "Experience: 1059860", "Item held: "}));
    EXPECT_EQ(StatCaptions(), (Texts{"45", "49", "49", "65", "65", "45"}));
    EXPECT_EQ(AbilityCaptions(),
              (Texts{"Overgrow", "Added 1.5 of grass type attacks when HP drops below 1/3", "No Ability", ""}));
    EXPECT_EQ(MoveCaptions(), (Texts{"Move Name:", "Type: ", "Damage: ", "Accuracy: ", "PP: ", "Type: ", "Jam: ",
                                     "Appeal: ", "Description: ", "Description: "}));
}

TEST_F(Window, DrawsAnOverflowBarOverItsMainBar) {
    const QColor fill(128, 128, 255);
    const QColor outline = QApplication::palette().text().color();
    // The same two points are read for both entries and swap colours. With an overflow bar, y = 32
    // is outline and y = 36 is fill; without one it is the reverse.
    Choose("Blissey");
    EXPECT_EQ(ColourAt(600, 32), outline) << "the top edge of the overflow bar";
    EXPECT_EQ(ColourAt(600, 36), fill) << "hides the bottom edge of the main bar";
    Choose("Bulbasaur");
    EXPECT_EQ(ColourAt(600, 32), fill);
    EXPECT_EQ(ColourAt(600, 36), outline);
    EXPECT_EQ(ColourAt(630, 32), QApplication::palette().button().color()) << "past the end of the shorter bar";
}

TEST_F(Window, FollowsTheSystemColours) {
    // The palette belongs to the whole application, so the old one is copied now and put back on
    // leaving the test.
    const auto restore = qScopeGuard([usual = QApplication::palette()] { QApplication::setPalette(usual); });
    // The first colour is for buttons and the second for windows. Magenta at a tested point would
    // therefore reveal a surface that follows the window role instead of the button role.
    QPalette dark(Qt::darkGreen, Qt::darkMagenta);
    dark.setColor(QPalette::Base, Qt::darkBlue);
    dark.setColor(QPalette::Text, Qt::yellow);
    QApplication::setPalette(dark);
    // Delivers the pending palette changes to the widgets before any pixel is read.
    QApplication::processEvents();

    EXPECT_EQ(ColourAt(5, 100), Qt::darkGreen) << "window";
    EXPECT_EQ(ColourAt(25, 400), Qt::darkGreen) << "frame";
    EXPECT_EQ(ColourAt(330, 10), Qt::darkGreen) << "a label with a text colour of its own";
    EXPECT_EQ(ColourAt(100, 460), Qt::darkBlue) << "list";
    EXPECT_EQ(ColourAt(700, 144), Qt::yellow) << "line";
}

TEST_F(Window, CanBeReadByAScreenReader) {
    const auto reader = [](const toolkit::Control& control) {
        return QAccessible::queryAccessibleInterface(&control.Widget());
    };
    const auto spoken = [](const QAccessibleInterface* item) { return item->text(QAccessible::Name).toStdString(); };
    Choose("Pikachu");
    EXPECT_EQ(spoken(reader(lblitem)), "Item held: Oran Berry/Light Ball");
    EXPECT_EQ(spoken(reader(lsthm)), "HMs");
    // Stops the test here if rows are missing, since the next line uses the second child without a
    // check.
    ASSERT_EQ(reader(lsthm)->childCount(), 3);
    EXPECT_EQ(spoken(reader(lsthm)->child(1)), "05 - Flash");
}

} // namespace
