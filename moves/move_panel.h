#pragma once

#include "moves/move_record.h"
#include "toolkit/label.h"

struct MovePanel {
    toolkit::Label& lblname;
    toolkit::Label& lbltype;
    toolkit::Label& lbldamage;
    toolkit::Label& lblaccur;
    toolkit::Label& lblpp;
    toolkit::Label& lblctype;
    toolkit::Label& lbljam;
    toolkit::Label& lblappeal;
    toolkit::Label& lbldescript;
    toolkit::Label& lbldescript2;
};

// Rewrites every label. A key that names no move leaves each with its fixed text only.
void ShowMove(const MovePanel& panel, MoveKey key);
