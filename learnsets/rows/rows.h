#pragma once

#include "learnsets/species_learnset.h"
#include "species/species_list.h"

#include <span>

// The rows stand in files of thirty, so that a correction recompiles in seconds.
inline constexpr std::size_t RowsPerFile = 30;

using LearnsetRow = Row<SpeciesLearnset>;
using LearnsetRows = std::span<const LearnsetRow>;

// Requires one row for each entry of the file that starts at this position, in the order of the SpeciesList.
constexpr LearnsetRows RowsFrom(std::size_t first, LearnsetRows rows) {
    const auto rest = std::span(SpeciesList).subspan(first - 1);
    Require(std::ranges::equal(rows, rest.first(std::min(RowsPerFile, rest.size())), {}, KeyOf),
            "a row is missing, doubled or out of order");
    return rows;
}

extern const LearnsetRows Rows1to30;
extern const LearnsetRows Rows31to60;
extern const LearnsetRows Rows61to90;
extern const LearnsetRows Rows91to120;
extern const LearnsetRows Rows121to150;
extern const LearnsetRows Rows151to180;
extern const LearnsetRows Rows181to210;
extern const LearnsetRows Rows211to240;
extern const LearnsetRows Rows241to270;
extern const LearnsetRows Rows271to300;
extern const LearnsetRows Rows301to330;
extern const LearnsetRows Rows331to360;
extern const LearnsetRows Rows361to389;
