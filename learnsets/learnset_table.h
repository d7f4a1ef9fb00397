#pragma once

#include "learnsets/species_learnset.h"
#include "species/species_list.h"

// Null unless the position is that of an entry of the SpeciesList.
const SpeciesLearnset* FindLearnset(SpeciesPosition position);
