#pragma once

#include "tables/type.h"

// A move's name, as the lists show it.
using MoveKey = std::string_view;

inline constexpr auto ContestTypeNames = std::to_array<std::string_view>({"Beauty", "Cool", "Cute", "Smart", "Tough"});

struct ContestEffect {
    std::int16_t appeal;
    std::int16_t jam;
    std::string_view descript2;
};

// Stands where a move has no damage or no accuracy, and shows as "--". It is not the same as 0.
inline constexpr std::optional<std::int16_t> Dash;

struct MoveRecord {
    Type type;
    std::optional<std::int16_t> damage;
    std::optional<std::int16_t> accur;
    std::int16_t pp;
    std::string_view descript;
    NameIn<ContestTypeNames> ctype;
    ContestEffect contest;
};
