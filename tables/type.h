#pragma once

#include "tables/table.h"

// "???" is the type of Curse alone.
inline constexpr auto TypeNames = std::to_array<std::string_view>(
    {"???", "Bug", "Dark", "Dragon", "Electric", "Fighting", "Fire", "Flying", "Ghost", "Grass", "Ground", "Ice",
     "Normal", "Poison", "Psychic", "Rock", "Steel", "Water"});

using Type = NameIn<TypeNames>;
