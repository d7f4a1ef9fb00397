/*
 * Reads the drop-down's text once, finds the profile under it and sets the labels from the two.
 */
#include "species/profile_panel.h"

#include "species/profile_table.h"

void Module1::ProfileDescript(const ProfilePanel& panel) {
    // Kept in a named string because FindProfile takes a view, which needs the characters to stay
    // alive during the search.
    const std::string key = panel.cmbpokemon.Text();
    const SpeciesProfile* profile = FindProfile(key);
    const bool found = profile != nullptr;

    panel.lblpkname.SetCaption(key);
    panel.lblspecie.SetCaption("Specie: ", found ? profile->specie : "");
    panel.lblevo.SetCaption("Evolution: ", found ? profile->evo : "");
    panel.lbltype1.SetCaption("Type: ", found ? profile->type1.Text() : "");
    // type2 may be absent, so it goes through TextOf, and this label has no fixed text in front.
    panel.lbltype2.SetCaption(found ? TextOf(profile->type2) : "");
    panel.lblbreed1.SetCaption("Breed Group: ", found ? profile->breed1.Text() : "");
    panel.lblbreed2.SetCaption(found ? TextOf(profile->breed2) : "");
    panel.lblheight.SetCaption("Height: ", found ? profile->height : "");
    panel.lblweight.SetCaption("Weight: ", found ? profile->weight : "");
    panel.lblexp.SetCaption("Experience: ", found ? std::to_string(profile->exp) : "");
    panel.lblitem.SetCaption("Item held: ", found ? profile->item : "");
}
