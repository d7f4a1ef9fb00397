/*
 * Finds the learnset for a position by dividing it into a file of rows and a row within it.
 */
#include "learnsets/learnset_table.h"

#include "learnsets/rows/rows.h"

namespace {

// Holds addresses, which are constant here even though the spans are defined elsewhere. The order
// must follow the positions.
constexpr std::array LearnsetTable{
    &Rows1to30,    &Rows31to60,   &Rows61to90,   &Rows91to120,  &Rows121to150, &Rows151to180, &Rows181to210,
    &Rows211to240, &Rows241to270, &Rows271to300, &Rows301to330, &Rows331to360, &Rows361to389,
};
static_assert(LearnsetTable.size() * RowsPerFile >= SpeciesList.size(), "a file of rows is missing");

} // namespace

const SpeciesLearnset* FindLearnset(SpeciesPosition position) {
    if (position < 1 || position > std::ssize(SpeciesList)) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(position - 1);
    // Position 61 gives index 60: file 60 / 30 = 2, row 0.
    const LearnsetRows rows = *LearnsetTable[index / RowsPerFile];
    return &rows[index % RowsPerFile].record;
}
