#pragma once

#include "species/species_list.h"
#include "toolkit/drop_down.h"
#include "toolkit/list_box.h"

struct LearnsetPanel {
    const toolkit::DropDown& cmbpokemon;
    toolkit::ListBox& lstlevel;
    toolkit::ListBox& lstegg;
    toolkit::ListBox& lsttutor;
    toolkit::ListBox& lstemerald;
    toolkit::ListBox& lsttm;
    toolkit::ListBox& lsthm;
};

// Clears the six lists and appends every slot of the selected entry's learnset, an empty slot as an empty row.
// If that entry lies outside first..last, every slot counts as empty.
void FillMoveLists(const LearnsetPanel& panel, SpeciesPosition first, SpeciesPosition last);
