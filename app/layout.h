/*
 * Declares the window and its controls as members, each built in place with its parent, position
 * and first text. The order of the members does two jobs: it sets the stacking, and it makes sure
 * that a parent exists before its children, since members are constructed from top to bottom.
 * Form1 derives from this struct and binds its panels to the members, so the controls outlive
 * those references. Moving a line can therefore change what covers what, even if no number
 * changes.
 */
#pragma once

#include "species/species_list.h"
#include "toolkit/drop_down.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/shape.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

// The window's controls, in stacking order: where two of one parent overlap, the earlier lies on top.
// Places are left, top, width and height in twips. The text of a list or drop-down is its name for screen readers.
struct Layout {
    // These constants are static, so they take no part in the order of construction or stacking of
    // the controls below.
    static constexpr toolkit::Rgb Red{255, 0, 0};
    static constexpr toolkit::Rgb Blue{0, 0, 255};
    static constexpr toolkit::Rgb BarColour{128, 128, 255};

    // Must stand before Title, which uses it. Fields that an initializer leaves out keep the
    // defaults of their type.
    static constexpr toolkit::Font TitleFont{.points = 12, .bold = true, .italic = true, .underlined = true};
    static constexpr toolkit::LabelLook Title{.colour = Red, .font = TitleFont};
    static constexpr toolkit::LabelLook Heading{.colour = Blue, .font = toolkit::Font{.underlined = true}};
    static constexpr toolkit::LabelLook Marker{.colour = Blue};
    static constexpr toolkit::LabelLook RightAligned{.rightAligned = true};

    // Must stay the first control: the others take it, or Frame1 inside it, as their parent, and
    // it is destroyed after them. At 15 twips to the pixel the size is 755 by 642 pixels, which
    // bench/start_empty.cpp repeats for its empty window.
    toolkit::Window window{"The Zorvane", {11325, 9630}};

    // clang-format off
    toolkit::HiddenTextBox Text1        {window, { 240,  840, 1935,  285}, "Text1"};
    // The six lists are children of the window, not of Frame1, although they lie within its area.
    // They must stand before Frame1, or it would cover them.
    toolkit::ListBox       lsthm        {window, {8160, 7560, 2415, 1620}, "HMs"};
    toolkit::ListBox       lstemerald   {window, {5640, 5520, 2415, 1620}, "Emerald Tutor"};
    toolkit::ListBox       lsttm        {window, {8160, 3600, 2415, 3570}, "TMs"};
    toolkit::ListBox       lsttutor     {window, {5640, 3600, 2415, 1620}, "Move Tutor"};
    toolkit::ListBox       lstegg       {window, {3120, 3600, 2415, 3570}, "Egg Moves"};
    toolkit::ListBox       lstlevel     {window, { 600, 3600, 2415, 3570}, "Level Up"};
    // The rows follow the SpeciesList, so a selected index leads to a position in that list, and
    // from there to the learnset.
    toolkit::DropDown      cmbpokemon   {window, { 240,  360, 2415,  315}, "Select your pokémon", SpeciesList};
    // Must stand before the labels that name it as their parent. Their places count from its
    // corner, not from the window's.
    toolkit::Frame         Frame1       {window, { 240, 3000, 10815, 6615}, "Moves", Red};
    toolkit::Label         lbldescript2 {Frame1, {2640, 5640, 3975,  735}, "Description: "};
    toolkit::Label         lblappeal    {Frame1, { 360, 6090, 1215,  255}, "Appeal: "};
    toolkit::Label         lbljam       {Frame1, { 360, 5880, 1695,  255}, "Jam: "};
    toolkit::Label         lblctype     {Frame1, { 360, 5640, 1935,  255}, "Type: "};
    // Starts at 2640, while lblname reaches 360 + 2895 = 3255 on the same line. Standing earlier,
    // this label lies on top where the two overlap.
    toolkit::Label         lbldescript  {Frame1, {2640, 4320, 3975, 1095}, "Description: "};
    toolkit::Label         lblpp        {Frame1, { 360, 5280, 1695,  255}, "PP: "};
    toolkit::Label         lblaccur     {Frame1, { 360, 5040, 1695,  255}, "Accuracy: "};
    toolkit::Label         lbldamage    {Frame1, { 360, 4800, 1815,  255}, "Damage: "};
    toolkit::Label         lbltype      {Frame1, { 360, 4560, 1575,  255}, "Type: "};
    toolkit::Label         lblname      {Frame1, { 360, 4320, 2895,  255}, "Move Name:"};
    // The list headings line up with their lists only after Frame1's corner is added. This one is
    // at 7920 + 240 = 8160 and 4320 + 3000 = 7320, just above lsthm at 8160, 7560. If Frame1
    // moves, the lists must be moved by the same amount.
    toolkit::Label         Label6       {Frame1, {7920, 4320, 2415,  255}, "HMs"};
    toolkit::Label         Label5       {Frame1, {7920,  360, 2415,  255}, "TMs"};
    toolkit::Label         Label4       {Frame1, {5400, 2280, 2415,  255}, "Emerald Tutor"};
    toolkit::Label         Label3       {Frame1, {5400,  360, 2415,  255}, "Move Tutor"};
    toolkit::Label         Label2       {Frame1, {2880,  360, 2415,  255}, "Egg Moves"};
    toolkit::Label         Label1       {Frame1, { 360,  360, 2415,  255}, "Level Up"};
    toolkit::Label         Label24      {window, {2880, 2160, 1095,  255}, "Abilities:", Heading};
    // Label21 and Label20 go with lblability2 and lblability1 in Form1's stats panel, so the
    // higher number belongs to the second ability.
    toolkit::Label         Label21      {window, {5040, 2640, 6255,  255}, "Label21"};
    toolkit::Label         Label20      {window, {5040, 2400, 6135,  255}, "Label20"};
    toolkit::Label         lblability2  {window, {2880, 2640, 1815,  255}, "Ability: "};
    toolkit::Label         lblability1  {window, {2880, 2400, 1815,  255}, "Ability: "};
    // The captions of the stats differ in width but share a right edge: here 7440 + 615 = 8055,
    // and for Label12 7080 + 975 = 8055. With the text aligned right, they end in one column
    // beside the numbers at 8160.
    toolkit::Label         Label9       {window, {7440,  705,  615,  255}, "Attack", RightAligned};
    toolkit::Label         Label13      {window, {7440, 1920,  615,  255}, "Speed", RightAligned};
    toolkit::Label         Label12      {window, {7080, 1590,  975,  255}, "Spc. Defense", RightAligned};
    toolkit::Label         Label11      {window, {7080, 1290,  975,  255}, "Spc. Attack", RightAligned};
    toolkit::Label         Label10      {window, {7320,  990,  735,  255}, "Defense", RightAligned};
    toolkit::Label         Label8       {window, {7800,  405,  255,  255}, "HP", RightAligned};
    // Shape7 to Shape12 stand before Shape1 to Shape6, so the short bar of a stat lies on top of
    // its long one. For HP, Shape7 covers 480 to 615 and Shape1 420 to 555, an overlap of 75
    // twips.
    toolkit::Shape         Shape12      {window, {8520, 1980, 1215,  135}, BarColour};
    toolkit::Shape         Shape11      {window, {8520, 1680, 1215,  135}, BarColour};
    toolkit::Shape         Shape10      {window, {8520, 1380, 1215,  135}, BarColour};
    toolkit::Shape         Shape9       {window, {8520, 1080, 1215,  135}, BarColour};
    toolkit::Shape         Shape8       {window, {8520,  780, 1215,  135}, BarColour};
    toolkit::Shape         Shape7       {window, {8520,  480, 1215,  135}, BarColour};
    // The long bars pair with the short ones by a distance of six: Shape1 with Shape7, Shape2 with
    // Shape8, and so on to Shape6 with Shape12. Form1 relies on this when it fills its stats
    // panel.
    toolkit::Shape         Shape1       {window, {8520,  420, 2415,  135}, BarColour};
    toolkit::Shape         Shape6       {window, {8520, 1920, 2415,  135}, BarColour};
    toolkit::Shape         Shape5       {window, {8520, 1620, 2415,  135}, BarColour};
    toolkit::Shape         Shape4       {window, {8520, 1320, 2415,  135}, BarColour};
    toolkit::Shape         Shape3       {window, {8520, 1020, 2415,  135}, BarColour};
    toolkit::Shape         Shape2       {window, {8520,  720, 2415,  135}, BarColour};
    // A line takes its two end points instead of a place with width and height. The two lines
    // cross at 8520, 2160, and the bars start at that same 8520.
    toolkit::Line          Line2        {window, {8400, 2160}, {11040, 2160}};
    toolkit::Line          Line1        {window, {8520,  240}, {8520, 2280}};
    toolkit::Label         lblitem      {window, {5040, 1920, 2895,  255}, "Item held: "};
    toolkit::Label         lblexp       {window, {2880, 1920, 2175,  255}, "Experience: "};
    toolkit::Label         lblweight    {window, {5040, 1680, 1935,  255}, "Weight: "};
    toolkit::Label         lblheight    {window, {2880, 1680, 2055,  255}, "Height:"};
    toolkit::Label         lblspecie    {window, {2880,  360, 4095,  255}, "Specie: "};
    toolkit::Label         lblbreed2    {window, {5040, 1440, 1815,  255}, "Breed"};
    // Overlaps lbltype1, which reaches 2880 + 1695 = 4575, and lies on top of it from 4440 on.
    toolkit::Label         lbltype2     {window, {4440,  600, 2055,  255}, "Type"};
    toolkit::Label         lbltype1     {window, {2880,  600, 1695,  255}, "Type: "};
    toolkit::Label         lblbreed1    {window, {2880, 1440, 2055,  255}, "Breed Group: "};
    toolkit::Label         lblevo       {window, {2880,  840, 3975,  615}, "Evolution: "};
    toolkit::Label         lblpkname    {window, {2880,    0, 2175,  375}, "Poke name", Title};
    toolkit::Label         Label7       {window, { 240,  120, 2415,  255}, "Select your pokémon:"};
    // The numbers of the stats are not in numeric order on screen: Label19 belongs to the speed,
    // while Label16 to Label18 belong to the defense and the two special stats.
    toolkit::Label         Label14      {window, {8160,  405,  375,  255}, "10"};
    toolkit::Label         Label15      {window, {8160,  705,  375,  255}, "10"};
    toolkit::Label         Label19      {window, {8160, 1920,  375,  255}, "10"};
    toolkit::Label         Label18      {window, {8160, 1590,  375,  255}, "10"};
    toolkit::Label         Label17      {window, {8160, 1290,  375,  255}, "10"};
    toolkit::Label         Label16      {window, {8160,  990,  375,  255}, "10"};
    // Reaches 2640 + 375 = 3015, past the start of lblability1 at 2880. That label stands earlier
    // and so stays on top.
    toolkit::Label         Label22      {window, {2640, 2400,  375,  255}, "1.", Marker};
    toolkit::Label         Label23      {window, {2640, 2640,  255,  255}, "2. ", Marker};
    // clang-format on
};
