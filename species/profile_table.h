#pragma once

#include "species/species_list.h"
#include "tables/type.h"

// "None" is a group like any other: that of the species which cannot breed.
inline constexpr auto BreedGroupNames = std::to_array<std::string_view>(
    {"Bug", "Ditto", "Dragon", "Fairy", "Flying", "Ground", "Humanshape", "Indeterminate", "Mineral", "Monster", "None",
     "Plant", "Water 1", "Water 2", "Water 3"});

using BreedGroup = NameIn<BreedGroupNames>;

struct SpeciesProfile {
    std::string_view specie;
    std::string_view evo;
    Type type1;
    std::optional<Type> type2;
    BreedGroup breed1;
    std::optional<BreedGroup> breed2;
    std::string_view height;
    std::string_view weight;
    std::int32_t exp;
    std::string_view item;
};

// Null unless the key is exactly an entry of the SpeciesList.
const SpeciesProfile* FindProfile(SpeciesKey key);
