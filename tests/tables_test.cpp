/*
 * Checks the built-in tables against one another and against known samples. Several tests walk
 * SpeciesList, look up each entry's record and collect the entries that break a rule. They then
 * compare that collection with the accepted exceptions, so a failure names all offenders at once,
 * and an exception that no longer applies fails too.
 */
#include "learnsets/learnset_table.h"
#include "learnsets/rows/rows.h"
#include "species/profile_table.h"
#include "species/stats_table.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Used slots come first, so the first empty text ends the list. The capacity is tested before the
// slot is read, which keeps a completely full list from being read past its end.
template <class List>
Texts Filled(const List& list) {
    Texts texts;
    for (std::size_t slot = 0; slot < List::Capacity && !list.Text(slot).empty(); ++slot) {
        texts.push_back(list.Text(slot));
    }
    return texts;
}

// Turns the entry's index in SpeciesList into the position that FindLearnset takes. The entry must
// be in that list, because the result is dereferenced without a null check.
const SpeciesLearnset& LearnsetOf(SpeciesKey entry) {
    return *FindLearnset(PositionOf(static_cast<int>(std::ranges::find(SpeciesList, entry) - SpeciesList.begin())));
}

// What throws here is a compile error inside a table.
TEST(Tables, RefuseBadRows) {
    using Tm = MachineEntry<TechnicalMachines>;
    using TwoSlots = SlotList<NameEntry, 2>;
    // The tables spell this move "Solarbeam", so the usual spelling has to be refused.
    EXPECT_THROW(NameEntry("Solar Beam"), std::invalid_argument);
    EXPECT_THROW(NameEntry("Zap Cannons"), std::invalid_argument);
    EXPECT_THROW(Ability("overgrow"), std::invalid_argument);
    EXPECT_THROW(Tm("Surf"), std::invalid_argument);
    EXPECT_THROW(LevelEntry(100, "Growl"), std::invalid_argument);
    EXPECT_THROW(TwoSlots({"Cut", "Dig", "Fly"}), std::invalid_argument);
    EXPECT_THROW(TwoSlots(std::initializer_list<NameEntry>{}), std::invalid_argument);
    // This block is one row short of 30. The next one is complete but starts at 31, where position
    // 1 was asked for.
    EXPECT_THROW(RowsFrom(1, Rows1to30.first(29)), std::invalid_argument);
    EXPECT_THROW(RowsFrom(1, Rows31to60), std::invalid_argument);
    // Equal neighbours do not count as ascending, so the order check also finds duplicates.
    EXPECT_FALSE(KeysAscend(std::to_array<std::string_view>({"Acid", "Acid"})));
}

// Positions run from 1 to 389, and the numbers on either side must give null. The last row's final
// move would expose rows that have shifted.
TEST(Learnsets, EndWithTheSpeciesList) {
    EXPECT_EQ(FindLearnset(0), nullptr);
    EXPECT_EQ(FindLearnset(390), nullptr);
    EXPECT_EQ(Filled(FindLearnset(389)->level).back(), "Level 50 - Extremespeed");
}

// Starts with every key in the catalogue and erases each one that a list mentions, so exactly one
// may be left over.
TEST(Learnsets, NameEveryMoveButStruggle) {
    std::set<std::string> unnamed;
    for (const auto& row : MoveCatalogue) {
        unnamed.emplace(row.key);
    }
    // The name starts at a different index in each kind of text: at 11 in "Level 04 - Growl", but
    // at 5 in "05 - Flash".
    const auto tickOff = [&](const auto& list, std::size_t keyStart) {
        for (const std::string& text : Filled(list)) {
            unnamed.erase(std::string(CutMoveKey(text, keyStart)));
        }
    };
    for (const SpeciesKey entry : SpeciesList) {
        const SpeciesLearnset& learnset = LearnsetOf(entry);
        tickOff(learnset.level, LevelEntryKeyStart);
        tickOff(learnset.egg, NameEntryKeyStart);
        tickOff(learnset.tutor, NameEntryKeyStart);
        tickOff(learnset.tm, MachineEntryKeyStart);
        tickOff(learnset.hm, MachineEntryKeyStart);
    }
    EXPECT_EQ(unnamed, std::set<std::string>{"Struggle"});
}

TEST(Learnsets, RunInOrderOfLevelAndMachineNumber) {
    // Cuts "04" out of "Level 04 - Growl". The leading zero makes the order of the texts equal
    // that of the numbers, which is also why machine texts can be sorted whole.
    const auto level = [](const std::string& text) { return text.substr(6, 2); };
    Texts unordered;
    for (const SpeciesKey entry : SpeciesList) {
        const SpeciesLearnset& learnset = LearnsetOf(entry);
        if (!std::ranges::is_sorted(Filled(learnset.level), {}, level) ||
            !std::ranges::is_sorted(Filled(learnset.tm)) || !std::ranges::is_sorted(Filled(learnset.hm))) {
            unordered.emplace_back(entry);
        }
    }
    EXPECT_EQ(unordered, (Texts{"Hypno", "Igglybuff"}));
}

TEST(Learnsets, DifferButForTheFourCocoons) {
    // The six lists together form the key, so entries with identical learnsets gather under one
    // key, in the order of SpeciesList.
    std::map<std::vector<Texts>, Texts> holders;
    for (const SpeciesKey entry : SpeciesList) {
        const auto& [level, egg, tutor, emerald, tm, hm] = LearnsetOf(entry);
        holders[{Filled(level), Filled(egg), Filled(tutor), Filled(emerald), Filled(tm), Filled(hm)}].emplace_back(
            entry);
    }
    // A group of one is a learnset that nobody shares. What remains are the duplicates.
    std::erase_if(holders, [](const auto& each) { return each.second.size() == 1; });
    ASSERT_EQ(holders.size(), 1U);
    EXPECT_EQ(holders.begin()->second, (Texts{"Metapod", "Kakuna", "Silcoon", "Cascoon"}));
}

TEST(Learnsets, ShowEachMachineWithItsOwnMove) {
    EXPECT_EQ(Filled(LearnsetOf("Surskit").tm).at(0), "03 - Water Pulse");
    EXPECT_EQ(Filled(LearnsetOf("Linoone").tm).at(7), "15 - Hyper Beam");
    EXPECT_EQ(Filled(LearnsetOf("Flygon").tm).at(8), "22 - Solarbeam");
    EXPECT_EQ(Filled(LearnsetOf("Deoxys (E)").tm).at(24), "39 - Rock Tomb");
    EXPECT_EQ(Filled(LearnsetOf("Geodude").hm), (Texts{"04 - Strength", "06 - Rock Smash"}));
    EXPECT_EQ(Filled(LearnsetOf("Claydol").hm), (Texts{"04 - Strength", "05 - Flash", "06 - Rock Smash"}));
    EXPECT_EQ(Filled(LearnsetOf("Surskit").hm), Texts{"05 - Flash"});
}

TEST(Profiles, ALastStageComesFromAnEntryThatEvolvesIntoIt) {
    // The lazy group and the optional space keep a trailing blank out of the name: "N/A (evolved
    // from Abra )" gives "Abra".
    const std::regex lastStage(R"(N/A\(evo\w+ from (.*?) ?\))");
    Texts contradicted;
    for (const SpeciesKey entry : SpeciesList) {
        // The match keeps iterators into this string, so it has to be a named copy that outlives
        // the match.
        const std::string evo(FindProfile(entry)->evo);
        if (std::smatch match; std::regex_match(evo, match, lastStage)) {
            const SpeciesProfile* earlier = FindProfile(match.str(1));
            // The search for the name is not enough by itself: it would accept an earlier entry
            // whose own text says that it evolved from this one.
            if (earlier == nullptr || earlier->evo.starts_with("N/A") ||
                earlier->evo.find(entry) == std::string_view::npos) {
                contradicted.emplace_back(entry);
            }
        }
    }
    // These differ in spelling only: "Pigeot", "Flaafy" and "Ludiculo".
    EXPECT_EQ(contradicted, (Texts{"Pidgeot", "Ampharos", "Ludicolo"}));
}

TEST(Stats, StayWithinTheBarsAndUseEveryAbility) {
    std::set<std::string_view> used;
    for (const SpeciesKey entry : SpeciesList) {
        const SpeciesStats& stats = *FindStats(entry);
        // Given a braced list, minmax returns copies and not references, so both names stay valid
        // after this statement.
        const auto [lowest, highest] =
            std::minmax({stats.hp, stats.attack, stats.defense, stats.spcattack, stats.spcdefense, stats.speed});
        EXPECT_TRUE(lowest >= 5 || entry == "Shedinja") << entry;
        EXPECT_LE(highest, 255) << entry;
        EXPECT_NE(stats.ability1.Text(), TextOf(stats.ability2)) << entry;
        used.insert({stats.ability1.Text(), TextOf(stats.ability2)});
    }
    // Goes from the catalogue to the set, so a text that merely stands for a missing second
    // ability does no harm there.
    for (const auto& ability : AbilityCatalogue) {
        EXPECT_TRUE(used.contains(ability.key)) << ability.key;
    }
}

TEST(Abilities, AreFoundByTheirExactNameOnly) {
    EXPECT_EQ(Module1::AbilityDescript("Static"), "30% chance of Paralysis  on contact");
    // Neither case nor surrounding blanks are forgiven, and an unknown name gives an empty text
    // instead of an error.
    for (const char* name : {"", "No Ability", "static", "Static ", " Static"}) {
        EXPECT_EQ(Module1::AbilityDescript(name), "") << name;
    }
}

} // namespace
