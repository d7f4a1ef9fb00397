/*
 * Checks what the panels show for chosen species and looked-up moves: list rows, profile, stats,
 * bars and abilities. Tests set a value through the helpers of OpenWindow and compare whole
 * vectors of captions or widths. Many first show another entry or move, so that leftovers would be
 * noticed. Lookups are by exact text, and a text that matches nothing must leave only the fixed
 * parts of the captions.
 */
#include "learnsets/learnset_table.h"
#include "tests/open_window.h"

namespace {

class Panels : public OpenWindow {
protected:
    std::vector<int> RowCounts() {
        std::vector<int> counts;
        for (const toolkit::ListBox* list : Lists()) {
            counts.push_back(list->Count());
        }
        return counts;
    }

    std::vector<float> MainBars() const {
        return {Shape1.Width(), Shape2.Width(), Shape3.Width(), Shape4.Width(), Shape5.Width(), Shape6.Width()};
    }

    // No bar has a negative width, so this tells a hidden bar from a visible one of width 0.
    static constexpr float Hidden = -1;

    std::vector<float> OverflowBars() const {
        std::vector<float> widths;
        for (const toolkit::Shape* bar : {&Shape7, &Shape8, &Shape9, &Shape10, &Shape11, &Shape12}) {
            // A hidden bar may still carry the width of an earlier entry, since ShowStat sets it
            // only when there is an overflow; that width is left out here.
            widths.push_back(bar->Widget().isVisible() ? bar->Width() : Hidden);
        }
        return widths;
    }
};

TEST_F(Panels, EveryEntryFillsItsListsWithoutBlanks) {
    for (int index = 0; index < std::ssize(SpeciesList); ++index) {
        cmbpokemon.SetSelectedIndex(index);
        SCOPED_TRACE(cmbpokemon.Text());
        EXPECT_EQ(lstlevel.Entry(0), FindLearnset(PositionOf(index))->level.Text(0));
        // Lists without moves are not empty either: they hold the row "None", as Metapod's do in
        // the next test.
        for (const Texts& rows : AllRows()) {
            EXPECT_FALSE(rows.empty());
            EXPECT_EQ(std::ranges::count(rows, ""), 0);
        }
    }
}

TEST_F(Panels, ListsShowTheFilledSlotsInTheirOwnOrder) {
    Choose("Metapod");
    EXPECT_EQ(AllRows(), (std::vector<Texts>{{"Level 07 - Harden"}, {"None"}, {"None"}, {"None"}, {"None"}, {"None"}}));
    Choose("Igglybuff");
    // The rows are not sorted by level: level 09 stands before level 04.
    EXPECT_EQ(RowsOf(lstlevel), (Texts{"Level -- - Sing", "Level -- - Defense Curl", "Level 09 - Pound",
                                       "Level 04 - Charm", "Level 14 - Sweet Kiss"}));
    Choose("Aggron");
    EXPECT_EQ(RowCounts(), (std::vector{12, 4, 9, 13, 33, 4}));
    Choose("Mew");
    EXPECT_EQ(lsttm.Entry(49), "50 - Overheat");
    EXPECT_EQ(lstemerald.Count(), 15);
}

TEST_F(Panels, AMoveListMethodServesItsOwnRangeOnly) {
    // The number of slots in each list. The methods are called directly here, so the blank rows
    // that a choice in the drop-down removes stay visible.
    const std::vector<Texts> emptySlots{Texts(25), Texts(25), Texts(25), Texts(15), Texts(50), Texts(9)};
    Choose("Nidorina");
    from31to60();
    EXPECT_EQ(AllRows(), emptySlots);

    Choose("Nidoqueen");
    from0to30();
    EXPECT_EQ(AllRows(), emptySlots);
    from31to60();
    EXPECT_EQ(RowCounts(), (std::vector{25, 25, 25, 15, 50, 9}));
    // Four moves and five blanks make up the nine slots.
    EXPECT_EQ(RowsOf(lsthm), (Texts{"01 - Cut", "03 - Surf", "04 - Strength", "06 - Rock Smash", "", "", "", "", ""}));

    cmbpokemon.SetSelectedIndex(-1);
    // With no entry chosen, one blank row is left in each list, which is what RemoveBlanks makes
    // of a list of blanks: it spares the first row.
    EXPECT_EQ(AllRows(), std::vector<Texts>(6, {""}));
    EXPECT_EQ(SelectedRows(), Texts{});
    from0to30();
    EXPECT_EQ(AllRows(), emptySlots);
}

TEST_F(Panels, RemoveBlanksSparesTheFirstRow) {
    const std::vector<std::pair<Texts, Texts>> cases{
        {{"A", "", "", "B", ""}, {"A", "B"}}, {{"", "", "A"}, {"", "A"}}, {{"A", " "}, {"A", " "}}, {{""}, {""}}, {}};
    for (const auto& [before, after] : cases) {
        lstegg.Clear();
        for (const std::string& row : before) {
            lstegg.Append(row);
        }
        EXPECT_EQ(RowsOf(RemoveBlanks(lstegg)), after);
    }
}

TEST_F(Panels, NothingOfTheEntryBeforeStays) {
    Choose("Pikachu");
    Choose("Deoxys (LG)");
    EXPECT_EQ(ProfileCaptions(),
              (Texts{"Deoxys (LG)", "Specie: DNA Pokémon", "Evolution: N/A", "Type: Psychic", "", "Breed Group: None",
                     "", "Height: 5 FT 07 IN", "Weight: 134lbs", "Experience: 1250000", "Item held: "}));
    Choose("Chansey");
    EXPECT_EQ(AbilityCaptions(), (Texts{"Natural Cure", "Status Condition is healed when switched out", "Serene Grace",
                                        "Effect percentages double"}));
    // Chansey's second ability must give way to "No Ability", and its description to an empty
    // text.
    Choose("Shuckle");
    EXPECT_EQ(AbilityCaptions(), (Texts{"Sturdy", "Voids One hit-KO attacks", "No Ability", ""}));
}

TEST_F(Panels, AStatAbove130GoesOnInItsOverflowBar) {
    Choose("Blissey");
    EXPECT_EQ(StatCaptions(), (Texts{"255", "10", "10", "75", "135", "55"}));
    // 255 fills the main bar with 130 and leaves 125 for the overflow bar: 125 * 2415 / 130 is
    // about 2322.12. In the same way 135 leaves 5, or about 92.88.
    EXPECT_EQ(MainBars(), (std::vector<float>{2415, 185.76923F, 185.76923F, 1393.2693F, 2415, 1021.7308F}));
    EXPECT_EQ(OverflowBars(), (std::vector{2322.1155F, Hidden, Hidden, Hidden, 92.884613F, Hidden}));

    Choose("Deoxys (FR)");
    EXPECT_EQ(OverflowBars(), (std::vector{Hidden, 928.84613F, Hidden, 928.84613F, Hidden, 371.53845F}));

    // An attack of exactly 130 is the edge case: the main bar is full and the overflow bar stays
    // hidden.
    Choose("Machamp");
    EXPECT_EQ(StatCaptions(), (Texts{"90", "130", "80", "65", "85", "55"}));
    EXPECT_EQ(MainBars(), (std::vector<float>{1671.9231F, 2415, 1486.1538F, 1207.5F, 1579.0385F, 1021.7308F}));
    EXPECT_EQ(OverflowBars(), std::vector(6, Hidden));
}

TEST_F(Panels, ShedinjaShowsOneHitPoint) {
    // Blissey's hit points show an overflow bar, which the separate path for Shedinja has to hide
    // again.
    Choose("Blissey");
    Choose("Shedinja");
    EXPECT_EQ(StatCaptions(), (Texts{"1", "90", "45", "30", "30", "40"}));
    EXPECT_EQ(Shape1.Width(), 18);
    EXPECT_EQ(OverflowBars(), std::vector(6, Hidden));
}

TEST_F(Panels, AnUnknownEntryLeavesTheFixedTexts) {
    // None of these is an entry: they differ by being empty, by case, by a trailing space or by
    // the lacking form in brackets.
    for (const char* text : {"", "blissey", "Blissey ", "Deoxys"}) {
        Choose("Blissey");
        Combo().setEditText(text);
        // Typing alone chooses nothing, so the signal is sent by hand to have the panels filled
        // from a text that is no entry.
        Q_EMIT Combo().activated(Combo().currentIndex());
        EXPECT_EQ(ProfileCaptions(), (Texts{text, "Specie: ", "Evolution: ", "Type: ", "", "Breed Group: ", "",
                                            "Height: ", "Weight: ", "Experience: ", "Item held: "}));
        EXPECT_EQ(StatCaptions(), Texts(6));
        EXPECT_EQ(MainBars(), std::vector<float>(6, 0));
        EXPECT_EQ(OverflowBars(), std::vector(6, Hidden));
        EXPECT_EQ(AbilityCaptions(), (Texts{"", "", "No Ability", ""}));
    }
}

TEST_F(Panels, AMoveShowsItsBattleAndContestData) {
    LookUp("Absorb");
    EXPECT_EQ(MoveCaptions(),
              (Texts{"Move Name: Absorb", "Type: Grass", "Damage: 20", "Accuracy: 100", "PP: 20", "Type: Smart",
                     "Jam: 3", "Appeal: 2", "Description: User recovers half damage dealt.",
                     "Description: Startles the POKÉMON that appealed before the user."}));
    LookUp("Endure");
    // Missing damage shows as dashes, while an accuracy of 0 shows as a number.
    EXPECT_EQ(CaptionsOf({&lbldamage, &lblaccur}), (Texts{"Damage: --", "Accuracy: 0"}));
    LookUp("Return");
    EXPECT_EQ(lbldescript.Caption(), "Description: Power is greater when Pokémon is happy");
}

TEST_F(Panels, AnUnknownMoveLeavesTheFixedTexts) {
    for (const std::string key : {"", "None", "absorb", "Absorb ", "Mud Slap"}) {
        // Fills the captions first, so that anything the failed lookup does not reset would show.
        // The unknown key itself still appears after "Move Name: ", and the second description
        // keeps its closing full stop.
        LookUp("Absorb");
        LookUp(key);
        EXPECT_EQ(MoveCaptions(), (Texts{"Move Name: " + key, "Type: ", "Damage: ", "Accuracy: ", "PP: ", "Type: ",
                                         "Jam: ", "Appeal: ", "Description: ", "Description: ."}));
    }
}

} // namespace
