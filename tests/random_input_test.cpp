/*
 * Drives a window with 5000 pseudo-random clicks, wheel turns, pastes and key presses, and checks
 * after each one that what it shows still belongs together. The test first selects every species
 * in turn and records the rows and captions that appear. Each later step must then match the
 * record of whichever entry is selected at that moment.
 */
#include "tests/open_window.h"

#include <QClipboard>
#include <QThread>
#include <QTimer>
#include <random>
#include <set>

namespace {

// A value listed twice is drawn twice as often: of these 20 keys, Down and Tab each come up in
// about one draw in ten. The two lists below are weighted in the same way.
constexpr std::array Keys{Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Down,     Qt::Key_Left,  Qt::Key_Home,
                          Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab,   Qt::Key_Tab,
                          Qt::Key_F4,     Qt::Key_Return, Qt::Key_Escape,   Qt::Key_Space, Qt::Key_Backspace,
                          Qt::Key_Delete, Qt::Key_A,      Qt::Key_S,        Qt::Key_Z,     Qt::Key_2};
constexpr std::array Modifiers{Qt::NoModifier,    Qt::NoModifier,      Qt::NoModifier,
                               Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
constexpr std::array Buttons{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

class RandomInput : public OpenWindow {
protected:
    void Act() {
        // Here a closed popup leaves the window inactive. Some input should meet it in that state, but not all.
        if (QApplication::activePopupWidget() == nullptr && Below(4) == 0) {
            window.Widget().activateWindow();
        }
        // Of eight equally likely draws, two click, one double-clicks, one turns the wheel, one
        // pastes and the remaining three (5 to 7) press a key.
        switch (Below(8)) {
        case 0:
        case 1:
            QTest::mouseClick(Surface(), OneOf(Buttons), OneOf(Modifiers), Place());
            break;
        case 2:
            QTest::mouseDClick(Surface(), Qt::LeftButton, {}, Place());
            break;
        case 3:
            // Gives -6 to 2, so negative turns outnumber positive ones six to two.
            TurnWheel(Place(), Below(9) - 6);
            break;
        case 4:
            QApplication::clipboard()->setText(OneOf(pastes_));
            // In an editable text this selects the old content, so that the paste replaces it
            // instead of adding to it.
            QTest::keyClick(Surface(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Surface(), Qt::Key_V, Qt::ControlModifier);
            break;
        default:
            QTest::keyClick(Surface(), OneOf(Keys), OneOf(Modifiers));
        }
        QApplication::processEvents();
    }

    // Leaves out the move captions, since they follow the chosen row and would differ between two
    // visits to the same entry.
    std::vector<Texts> EntryShown() {
        std::vector<Texts> shown = AllRows();
        shown.insert(shown.end(), {ProfileCaptions(), StatCaptions(), AbilityCaptions()});
        return shown;
    }

private:
    // Yields 0 to limit - 1. The limit must be positive, as zero would divide by zero.
    int Below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    template <class Choice, std::size_t Size>
    Choice OneOf(const std::array<Choice, Size>& choices) {
        return choices[random_() % Size];
    }

    // Inside an open drop-down list or menu, if there is one. The drop-down is small, so it gets more than its share.
    QPoint Place() {
        QRect area = Below(3) == 0 ? Combo().geometry() : window.Widget().rect();
        if (const QWidget* popup = QApplication::activePopupWidget()) {
            // A popup's geometry is in screen coordinates, but a click is placed relative to the
            // surface. A popup at (300, 200) over a surface at (100, 50) becomes (200, 150).
            area = popup->geometry().translated(-Surface()->position());
        }
        return area.topLeft() + QPoint{Below(area.width()), Below(area.height())};
    }

    std::mt19937 random_{389};
    const std::array<QString, 6> pastes_{"",    QString("Mew ").repeated(10000), "<b>Mew</b> &amp; <img src=x>",
                                         "Mew", "Pokémon ポケモン مرحبا 🐉",      "two\nlines"};
};

TEST_F(RandomInput, NeverLeavesTheWindowInconsistent) {
    std::vector<std::vector<Texts>> entries;
    for (const SpeciesKey entry : SpeciesList) {
        Choose(entry);
        entries.push_back(EntryShown());
    }
    Choose("Mew");

    // A scroll bar's menu waits in an event loop of its own, which no further step could reach.
    QTimer dismiss;
    // With an interval of 0 this also fires inside a nested event loop. The loop level is above 0
    // only there, so a popup without a loop of its own stays open for later steps.
    dismiss.callOnTimeout([] {
        if (QThread::currentThread()->loopLevel() > 0 && QApplication::activePopupWidget() != nullptr) {
            QApplication::activePopupWidget()->close();
        }
    });
    dismiss.start(0);

    std::set<int> entriesSeen;
    std::set<std::string> movesSeen;
    for (int step = 0; step < 5000; ++step) {
        Act();
        SCOPED_TRACE(step);
        ASSERT_EQ(Combo().count(), std::ssize(SpeciesList));
        ASSERT_LE(SelectedRows().size(), 1U);
        // With no selection the index is -1, which turns into a huge unsigned number, so at()
        // throws and the test fails.
        ASSERT_EQ(EntryShown(), entries.at(static_cast<std::size_t>(cmbpokemon.SelectedIndex())));
        entriesSeen.insert(cmbpokemon.SelectedIndex());
        movesSeen.insert(lblname.Caption());
    }
    // The input did reach the controls.
    EXPECT_GT(entriesSeen.size(), 30U);
    EXPECT_GT(movesSeen.size(), 30U);
}

} // namespace
