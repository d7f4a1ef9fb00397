/*
 * Runs the one window: it connects the controls of Layout to their handlers and passes a chosen
 * entry or move on to the panels. A click in cmbpokemon refills the six move lists through the
 * method for that position's range, drops the blank rows, and then updates the profile and the
 * stats. A click in a move list cuts the move's name out of the row, puts it into Text1 and shows
 * the move from there. The panels only refer to the controls, which exist by then because the base
 * class Layout is constructed first.
 */
#include "app/form1.h"

#include "app/icons/zorvane_16.xpm"
#include "app/icons/zorvane_32.xpm"
#include "app/icons/zorvane_32_mono.xpm"
#include "learnsets/entries.h"

namespace {

// Pairs a member function with the last position it serves. The lower bound is implied by the row
// before.
struct MoveListMethod {
    SpeciesPosition upperBound;
    void (Form1::*call)();
};

// The bounds must ascend, because SpeciesClicked takes the first row that fits. Position 45 passes
// 30 and stops at 60, so it calls from31to60.
constexpr auto MoveListMethods = std::to_array<MoveListMethod>({
    {30, &Form1::from0to30},
    {60, &Form1::from31to60},
    {90, &Form1::from61to90},
    {120, &Form1::from91to120},
    {150, &Form1::from121to150},
    {180, &Form1::from151to180},
    {210, &Form1::from181to210},
    {240, &Form1::from211to240},
    {270, &Form1::from241to270},
    {300, &Form1::from271to300},
    {330, &Form1::from301to330},
    {360, &Form1::from331to360},
    {390, &Form1::from361to390},
});

} // namespace

Form1::Form1()
    : moveLists_{{{lstlevel, LevelEntryKeyStart},
                  {lstegg, NameEntryKeyStart},
                  {lsttutor, NameEntryKeyStart},
                  {lstemerald, NameEntryKeyStart},
                  {lsttm, MachineEntryKeyStart},
                  {lsthm, MachineEntryKeyStart}}},
      learnsetPanel_{cmbpokemon, lstlevel, lstegg, lsttutor, lstemerald, lsttm, lsthm},
      movePanel_{lblname, lbltype, lbldamage, lblaccur, lblpp, lblctype, lbljam, lblappeal, lbldescript, lbldescript2},
      profilePanel_{cmbpokemon, lblpkname, lblspecie, lblevo,    lbltype1, lbltype2,
                    lblbreed1,  lblbreed2, lblheight, lblweight, lblexp,   lblitem},
      statsPanel_{.cmbpokemon = cmbpokemon,
                  .hp = {Label14, Shape1, Shape7},
                  .attack = {Label15, Shape2, Shape8},
                  .defense = {Label16, Shape3, Shape9},
                  .spcattack = {Label17, Shape4, Shape10},
                  .spcdefense = {Label18, Shape5, Shape11},
                  .speed = {Label19, Shape6, Shape12},
                  .ability1 = {lblability1, Label20},
                  .ability2 = {lblability2, Label21}} {
    window.SetIcon({.large = zorvane_32, .small = zorvane_16, .monochrome = zorvane_32_mono});
    toolkit::Window::SetTabOrder({&cmbpokemon, &lstlevel, &lstegg, &lsttutor, &lsttm, &lstemerald, &lsthm});

    cmbpokemon.OnClick([this] { SpeciesClicked(); });
    // The handlers keep a reference to the element itself. That holds because moveLists_ is a
    // const member and its elements stay in place as long as the form does.
    for (const MoveList& list : moveLists_) {
        list.box.OnFocus([this, &list] { MoveListFocused(list); });
        list.box.OnClick([this, &list] { MoveListClicked(list); });
    }

    // This counts as a click, and so fills the lists and panels.
    cmbpokemon.SetSelectedIndex(0);
}

void Form1::MoveDescript() {
    ShowMove(movePanel_, Text1.Text());
}

toolkit::ListBox& Form1::RemoveBlanks(toolkit::ListBox& list) {
    // From the end, so that a removal moves no row that is still to be examined.
    for (int index = list.Count() - 1; index > 0; --index) {
        if (list.Entry(index).empty()) {
            list.Remove(index);
        }
    }
    return list;
}

void Form1::SpeciesClicked() {
    const SpeciesPosition position = PositionOf(cmbpokemon.SelectedIndex());
    // Just one method may run, since each call clears the lists first; a second one would replace
    // the rows with empty ones.
    for (const MoveListMethod& method : MoveListMethods) {
        if (position <= method.upperBound) {
            (this->*method.call)();
            break;
        }
    }
    for (const MoveList& list : moveLists_) {
        list.box.SetText(RemoveBlanks(list.box).Text());
    }
    Module1::ProfileDescript(profilePanel_);
    Module1::StatsDescript(statsPanel_);
}

void Form1::MoveListFocused(const MoveList& list) {
    for (const MoveList& other : moveLists_) {
        // Compared by address, so the argument must be an element of moveLists_ and not a copy.
        // Clearing the others leaves a selection in one list at most.
        if (&other != &list) {
            other.box.SetSelectedIndex(-1);
        }
    }
}

void Form1::MoveListClicked(const MoveList& list) {
    // Text1 must be set first, as MoveDescript reads the name from it. "Level 04 - Growl" cut at
    // 12 gives "Growl"; "None" in a machine list, cut at 6, gives the empty text.
    Text1.SetText(CutMoveKey(list.box.Text(), list.keyStart));
    MoveDescript();
}
