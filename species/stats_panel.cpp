/*
 * Shows a species' six stats and two abilities in the panel's rows, looked up by the drop-down's
 * text. StatsDescript turns each stat into an optional number, empty when the lookup fails, and
 * hands it to ShowStat, which splits it over two bars. Shedinja's hit points take a path of their
 * own. Each call rewrites the captions of each row, so an earlier choice leaves no text behind.
 */
#include "species/stats_panel.h"

#include "species/stats_table.h"

namespace {

float BarWidth(int stat) {
    // The product is whole but the division is in double, so fractions survive: 65 gives 1207.5
    // twips.
    return static_cast<float>(stat * StatBarWidth / double{StatBarScale});
}

void ShowStat(const StatRow& row, std::optional<int> stat) {
    row.value.SetCaption(stat ? std::to_string(*stat) : "");

    const int points = stat.value_or(0);
    const bool overflows = points > StatBarScale;
    if (overflows) {
        row.overflowBar.SetWidth(BarWidth(points - StatBarScale));
    }
    row.mainBar.SetWidth(BarWidth(std::min(points, StatBarScale)));
    row.overflowBar.SetVisible(overflows);
}

// Shedinja always has 1 HP, whatever its row holds.
void ShowSingleHitPoint(const StatRow& row) {
    // Whole division drops the fraction: 2415 / 130 gives 18, where BarWidth(1) would give about
    // 18.58.
    constexpr int wholeTwips = StatBarWidth / StatBarScale;
    row.value.SetCaption("1");
    row.overflowBar.SetVisible(false);
    row.mainBar.SetWidth(wholeTwips);
}

void ShowAbility(const AbilityRow& row, std::string_view name) {
    row.name.SetCaption(name);
    row.description.SetCaption(Module1::AbilityDescript(name));
}

} // namespace

void Module1::StatsDescript(const StatsPanel& panel) {
    const std::string key = panel.cmbpokemon.Text();
    const SpeciesStats* stats = FindStats(key);
    const bool found = stats != nullptr;
    const auto stat = [&](std::int16_t SpeciesStats::*field) {
        return found ? std::optional<int>(stats->*field) : std::nullopt;
    };

    if (key == "Shedinja") {
        ShowSingleHitPoint(panel.hp);
    } else {
        ShowStat(panel.hp, stat(&SpeciesStats::hp));
    }
    ShowStat(panel.attack, stat(&SpeciesStats::attack));
    ShowStat(panel.defense, stat(&SpeciesStats::defense));
    ShowStat(panel.spcattack, stat(&SpeciesStats::spcattack));
    ShowStat(panel.spcdefense, stat(&SpeciesStats::spcdefense));
    ShowStat(panel.speed, stat(&SpeciesStats::speed));

    ShowAbility(panel.ability1, found ? stats->ability1.Text() : "");
    // "No Ability" stands both for an unknown key and for a species without a second ability.
    ShowAbility(panel.ability2, found && stats->ability2 ? stats->ability2->Text() : "No Ability");
}
