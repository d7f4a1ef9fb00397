/*
 * Drives the open window with key, mouse and wheel events and checks what the drop-down, the lists
 * and the move captions show afterwards. Tests start with Bulbasaur chosen and the focus in the
 * drop-down, and several count on both. SelectedRows gathers the selection of all six lists, so
 * comparing it with a single row also proves that no other list kept one.
 */
#include "tests/open_window.h"

#include <QScreen>
#include <QScrollBar>

namespace {

using Input = OpenWindow;

TEST_F(Input, TypingInTheDropDownChoosesNothing) {
    // Even "Pikachu", a real entry, must stay mere text. The focus is set again in each round
    // because Tab moves it away, and Ctrl+A lets the new text replace the old. The count of 389
    // shows that the text was not added as an entry.
    for (const char* text : {"Pikachu", "Pika", "No such entry"}) {
        for (const Qt::Key finish : {Qt::Key_Return, Qt::Key_Tab}) {
            Combo().setFocus();
            Press(Qt::Key_A, Qt::ControlModifier);
            Type(text);
            Press(finish);
            EXPECT_EQ(cmbpokemon.Text(), text);
            EXPECT_EQ(cmbpokemon.SelectedIndex(), 0);
            EXPECT_EQ(lblpkname.Caption(), "Bulbasaur");
            EXPECT_EQ(Combo().count(), 389);
        }
    }
    Combo().setFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(lblpkname.Caption(), "Ivysaur");
}

TEST_F(Input, TheWheelOverTheDropDownChoosesTheNextEntry) {
    TurnWheel(Combo().geometry().center(), -1);
    EXPECT_EQ(lblpkname.Caption(), "Ivysaur");
}

TEST_F(Input, PickingTheSameEntryAgainReplacesTypedTextAndRefills) {
    Click(lstegg, 0);
    Combo().setFocus();
    Type("xyz");
    Press(Qt::Key_F4);
    ASSERT_TRUE(Combo().view()->isVisible());
    // Picks the current entry once more. The index stays the same, so the restored text and the
    // cleared lstegg selection are the signs that the choice was acted on.
    QTest::keyClick(Combo().view(), Qt::Key_Return);
    EXPECT_EQ(cmbpokemon.Text(), "Bulbasaur");
    EXPECT_EQ(lblspecie.Caption(), "Specie: Seed Pokémon");
    EXPECT_EQ(SelectedRows(), Texts{});
}

TEST_F(Input, TabVisitsTheListsAndSelectsNothingUntilTheFirstDown) {
    // This is the tab order, which differs from the order of Lists(): lsttm comes before
    // lstemerald.
    for (const toolkit::ListBox* list : {&lstlevel, &lstegg, &lsttutor, &lsttm, &lstemerald, &lsthm}) {
        const Texts moveBefore = MoveCaptions();
        Press(Qt::Key_Tab);
        ASSERT_TRUE(list->Widget().hasFocus());
        EXPECT_EQ(SelectedRows(), Texts{});
        EXPECT_EQ(MoveCaptions(), moveBefore);

        Press(Qt::Key_Down);
        EXPECT_EQ(SelectedRows(), Texts{list->Entry(0)});
        EXPECT_NE(MoveCaptions(), moveBefore);
    }
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Combo().hasFocus());
}

TEST_F(Input, AListThatLostItsSelectionStartsFromTheTopAgain) {
    Click(lstlevel, 3);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Row 3 was selected before the focus left. Down must now give row 0, not row 4.
    Press(Qt::Key_Down);
    EXPECT_EQ(SelectedRows(), Texts{"Level 04 - Growl"});
}

TEST_F(Input, EndInAListWithNoSelectionSelectsTheLastRow) {
    Press(Qt::Key_Tab);
    Press(Qt::Key_End);
    EXPECT_EQ(SelectedRows(), Texts{"Level 46 - Solarbeam"});
    EXPECT_EQ(lblname.Caption(), "Move Name: Solarbeam");
}

TEST_F(Input, TheFocusMarkLeavesNoCopyBehind) {
    // QWidget::grab paints afresh, so only the screen can show a stale mark.
    const QRect list = lsttm.Widget().geometry();
    const auto painted = [&] { return window.Widget().grab(list).toImage().convertToFormat(QImage::Format_RGB32); };
    const auto shown = [&] {
        QApplication::processEvents();
        const QPixmap whole = Surface()->screen()->grabWindow(Surface()->winId());
        return whole.copy(list).toImage().convertToFormat(QImage::Format_RGB32);
    };
    Choose("Mew");
    lsttutor.Widget().setFocus();
    const QImage unmarked = shown();
    Press(Qt::Key_Tab);
    // Proves that the focus mark reaches the screen at all; without it the comparisons below would
    // say nothing about stale copies.
    ASSERT_TRUE(shown() != unmarked);

    // Two notches down, then one up, so the contents are shifted in both directions while the mark
    // is showing.
    for (const int notchesUp : {-2, 1}) {
        TurnWheel(list.center(), notchesUp);
        EXPECT_TRUE(shown() == painted()) << "after a turn of " << notchesUp;
    }
    Click(lsttm, 8);
    ASSERT_EQ(lsttm.SelectedIndex(), 8);
    EXPECT_TRUE(shown() == painted()) << "after a click";
}

TEST_F(Input, AClickShowsTheMoveOfThatRow) {
    struct Case {
        SpeciesKey entry;
        const toolkit::ListBox& list;
        int row;
        std::string move;
        std::string type;
    };
    const std::vector<Case> cases{
        {"Bulbasaur", lstlevel, 3, "Poisonpowder", "Poison"},
        {"Bulbasaur", lstegg, 1, "Curse", "???"},
        {"Bulbasaur", lsttutor, 1, "Double-Edge", "Normal"},
        {"Bulbasaur", lstemerald, 4, "Mud-Slap", "Ground"},
        {"Bulbasaur", lsttm, 0, "Toxic", "Poison"},
        {"Bulbasaur", lsthm, 3, "Rock Smash", "Fighting"},
        {"Beldum", lstegg, 0, "None", ""},
        {"Beldum", lstlevel, 0, "Take Down", "Normal"},
        {"Beldum", lsttm, 0, "", ""},
    };
    for (const Case& each : cases) {
        // Cases of one species run without choosing it again, so each click must also clear the
        // selection that the case before left in another list.
        if (cmbpokemon.Text() != each.entry) {
            Choose(each.entry);
        }
        Click(each.list, each.row);
        EXPECT_EQ(CaptionsOf({&lblname, &lbltype}), (Texts{"Move Name: " + each.move, "Type: " + each.type}));
        EXPECT_EQ(SelectedRows(), Texts{each.list.Entry(each.row)});
    }
}

TEST_F(Input, ASecondClickOnARowKeepsItSelectedAndShowsItAgain) {
    Click(lstegg, 0);
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ControlModifier}) {
        // Puts another move into the captions, so that Charm can only come back if the second
        // click shows it again.
        LookUp("Absorb");
        Click(lstegg, 0, modifier);
        EXPECT_EQ(SelectedRows(), Texts{"Charm"});
        EXPECT_EQ(lblname.Caption(), "Move Name: Charm");
    }
}

TEST_F(Input, ADragInAListThatLostTheFocusLeavesOneSelection) {
    QTest::mousePress(Surface(), Qt::LeftButton, {}, PlaceOfRow(lstlevel, 0));
    // The button is still down over lstlevel while Tab and Down select a row in lstegg. The move
    // and release then go on in lstlevel, whose row must end up as the only selection.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Down);
    QTest::mouseMove(Surface(), PlaceOfRow(lstlevel, 1));
    QTest::mouseRelease(Surface(), Qt::LeftButton, {}, PlaceOfRow(lstlevel, 1));
    EXPECT_EQ(SelectedRows(), Texts{"Level 07 - Leech Seed"});
}

TEST_F(Input, AnotherEntryResetsTheListsButKeepsTheMove) {
    Choose("Mewtwo");
    Click(lsttm, 0);
    Press(Qt::Key_End);
    // The list must really have scrolled, or the check for 0 further down would hold without a
    // reset.
    ASSERT_GT(ViewOf(lsttm).verticalScrollBar()->value(), 0);
    const Texts move = MoveCaptions();

    Combo().setFocus();
    Press(Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(lblpkname.Caption(), "Mew");
    EXPECT_EQ(SelectedRows(), Texts{});
    EXPECT_EQ(ViewOf(lsttm).verticalScrollBar()->value(), 0);
    EXPECT_EQ(MoveCaptions(), move);
}

} // namespace
