#pragma once
// Top offsets of the policy forms printed on pre-printed blanks, in millimetres. The branch
// layout takes them from VidDS.Ots of each kind; a form lays its page out that much lower.
// One AVIA/RJD form prints both kinds, so it takes the RJD row's offset.

namespace vlt::printing {

struct FormOffsets {
    int FSpbKP = 0;   // KASKO policy (kind 1)
    int FEkbDP = 0;   // DAGO policies (kind 3)
    int FSpbDP = 0;
    int FSamVP = 0;   // VZR policies (kind 4)
    int FSpbVP = 0;
    int FSamNP00 = 0; // NS policy (kind 5)
    int FMskAP = 0;   // AVIA and RJD policy (kind 7)
    bool operator==(const FormOffsets&) const = default;
};

// The offsets the report forms read when they lay out a page; written by the branch layout.
FormOffsets& formOffsets();

} // namespace vlt::printing
