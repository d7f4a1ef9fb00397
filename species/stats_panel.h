#pragma once

#include "toolkit/drop_down.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"

// The stat that exactly fills a main bar, and that bar's width in twips. The rest goes into the overflow bar.
inline constexpr int StatBarScale = 130;
inline constexpr int StatBarWidth = 2415;

struct StatRow {
    toolkit::Label& value;
    toolkit::Shape& mainBar;
    toolkit::Shape& overflowBar;
};

struct AbilityRow {
    toolkit::Label& name;
    toolkit::Label& description;
};

struct StatsPanel {
    const toolkit::DropDown& cmbpokemon;
    StatRow hp;
    StatRow attack;
    StatRow defense;
    StatRow spcattack;
    StatRow spcdefense;
    StatRow speed;
    AbilityRow ability1;
    AbilityRow ability2;
};

namespace Module1 {

// Rewrites every row for the drop-down's text. A text that is no entry gives empty values and no bars.
void StatsDescript(const StatsPanel& panel);

} // namespace Module1
