#pragma once

#include "species/ability_catalogue.h"
#include "species/species_list.h"

struct SpeciesStats {
    Ability ability1;
    std::optional<Ability> ability2;
    std::int16_t hp;
    std::int16_t attack;
    std::int16_t defense;
    std::int16_t spcattack;
    std::int16_t spcdefense;
    std::int16_t speed;
};

// Null unless the key is exactly an entry of the SpeciesList.
const SpeciesStats* FindStats(SpeciesKey key);
