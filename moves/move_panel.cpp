/*
 * Looks a move up once by its name and fills the panel's labels from the record, or with empty
 * values when there is none.
 */
#include "moves/move_panel.h"

#include "moves/move_catalogue.h"

namespace {

// Also accepts a plain std::int16_t, which becomes a filled optional, so PP, jam and appeal cannot
// come out as "--".
std::string Figure(std::optional<std::int16_t> value) {
    return value ? std::to_string(*value) : "--";
}

} // namespace

void ShowMove(const MovePanel& panel, MoveKey key) {
    const MoveRecord* move = Find(MoveCatalogue, key);
    const bool found = move != nullptr;

    panel.lblname.SetCaption("Move Name: ", key);
    panel.lbltype.SetCaption("Type: ", found ? move->type.Text() : "");
    panel.lbldamage.SetCaption("Damage: ", found ? Figure(move->damage) : "");
    panel.lblaccur.SetCaption("Accuracy: ", found ? Figure(move->accur) : "");
    panel.lblpp.SetCaption("PP: ", found ? Figure(move->pp) : "");
    panel.lblctype.SetCaption("Type: ", found ? move->ctype.Text() : "");
    panel.lbljam.SetCaption("Jam: ", found ? Figure(move->contest.jam) : "");
    panel.lblappeal.SetCaption("Appeal: ", found ? Figure(move->contest.appeal) : "");
    panel.lbldescript.SetCaption("Description: ", found ? move->descript : "");
    // The period is added even when no move is found, so "." then follows the fixed text.
    panel.lbldescript2.SetCaption("Description: ", std::string(found ? move->contest.descript2 : "") + ".");
}
