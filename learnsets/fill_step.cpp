/*
 * Fills the six move lists from one learnset, or with blank rows if the selected position is out
 * of range. Each list gets as many rows as its slots, so the caller removes the blanks.
 */
#include "learnsets/fill_step.h"

#include "learnsets/learnset_table.h"

namespace {

template <class List>
void AppendSlots(toolkit::ListBox& box, const SpeciesLearnset* learnset, List SpeciesLearnset::*list) {
    for (std::size_t slot = 0; slot < List::Capacity; ++slot) {
        // An existing learnset without moves still gives "None" in slot 0, so its first row isn't
        // blank.
        box.Append(learnset != nullptr ? (learnset->*list).Text(slot) : "");
    }
}

} // namespace

void FillMoveLists(const LearnsetPanel& panel, SpeciesPosition first, SpeciesPosition last) {
    const SpeciesPosition position = PositionOf(panel.cmbpokemon.SelectedIndex());
    const SpeciesLearnset* learnset = position >= first && position <= last ? FindLearnset(position) : nullptr;

    // AppendSlots only adds, so old rows must go first.
    for (auto* box : {&panel.lstlevel, &panel.lstegg, &panel.lsttutor, &panel.lstemerald, &panel.lsttm, &panel.lsthm}) {
        box->Clear();
    }
    AppendSlots(panel.lstlevel, learnset, &SpeciesLearnset::level);
    AppendSlots(panel.lstegg, learnset, &SpeciesLearnset::egg);
    AppendSlots(panel.lsttutor, learnset, &SpeciesLearnset::tutor);
    AppendSlots(panel.lstemerald, learnset, &SpeciesLearnset::emerald);
    AppendSlots(panel.lsttm, learnset, &SpeciesLearnset::tm);
    AppendSlots(panel.lsthm, learnset, &SpeciesLearnset::hm);
}
