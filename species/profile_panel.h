#pragma once

#include "toolkit/drop_down.h"
#include "toolkit/label.h"

struct ProfilePanel {
    const toolkit::DropDown& cmbpokemon;
    toolkit::Label& lblpkname;
    toolkit::Label& lblspecie;
    toolkit::Label& lblevo;
    toolkit::Label& lbltype1;
    toolkit::Label& lbltype2;
    toolkit::Label& lblbreed1;
    toolkit::Label& lblbreed2;
    toolkit::Label& lblheight;
    toolkit::Label& lblweight;
    toolkit::Label& lblexp;
    toolkit::Label& lblitem;
};

namespace Module1 {

// Rewrites every label for the drop-down's text. A text that is no entry leaves each with its fixed text only.
void ProfileDescript(const ProfilePanel& panel);

} // namespace Module1
