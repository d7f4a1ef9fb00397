#pragma once

#include "app/layout.h"
#include "learnsets/fill_step.h"
#include "moves/move_panel.h"
#include "species/profile_panel.h"
#include "species/stats_panel.h"

// The one window and what it does. Once constructed it holds the first entry and is ready to be shown.
class Form1 : public Layout {
public:
    Form1();

    // The move-list methods. Each serves its own range of positions and gives empty rows for any other.
    void from0to30() { FillMoveLists(learnsetPanel_, 1, 30); }
    void from31to60() { FillMoveLists(learnsetPanel_, 31, 60); }
    void from61to90() { FillMoveLists(learnsetPanel_, 61, 90); }
    void from91to120() { FillMoveLists(learnsetPanel_, 91, 120); }
    void from121to150() { FillMoveLists(learnsetPanel_, 121, 150); }
    void from151to180() { FillMoveLists(learnsetPanel_, 151, 180); }
    void from181to210() { FillMoveLists(learnsetPanel_, 181, 210); }
    void from211to240() { FillMoveLists(learnsetPanel_, 211, 240); }
    void from241to270() { FillMoveLists(learnsetPanel_, 241, 270); }
    void from271to300() { FillMoveLists(learnsetPanel_, 271, 300); }
    void from301to330() { FillMoveLists(learnsetPanel_, 301, 330); }
    void from331to360() { FillMoveLists(learnsetPanel_, 331, 360); }
    void from361to390() { FillMoveLists(learnsetPanel_, 361, 389); }

    // Shows the move that Text1 names.
    void MoveDescript();

    // Removes every empty row but the first, which is never examined.
    static toolkit::ListBox& RemoveBlanks(toolkit::ListBox& list);

private:
    struct MoveList {
        toolkit::ListBox& box;
        std::size_t keyStart;
    };

    void SpeciesClicked();
    void MoveListFocused(const MoveList& list);
    void MoveListClicked(const MoveList& list);

    const std::array<MoveList, 6> moveLists_;
    const LearnsetPanel learnsetPanel_;
    const MovePanel movePanel_;
    const ProfilePanel profilePanel_;
    const StatsPanel statsPanel_;
};
