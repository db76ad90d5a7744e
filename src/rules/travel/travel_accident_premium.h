#pragma once
// The two fixed programmes of the АВИА and РЖД tabs: each sets the three sums insured and the
// premium; nothing else enters the premium.
#include <QString>

namespace vlt::calc::travel {

// What a programme writes into its tab. No programme: sums and shown premium empty, the
// kept premium "0".
struct Programme {
    QString death;      // EditAVIASSD / EditRJDSSD
    QString disability; // EditAVIASSI / EditRJDSSI
    QString injury;     // EditAVIASSP / EditRJDSSP
    QString premium;    // LabelSpA / LabelSpR, read by saving and printing
    QString shown;      // LabelAVIA / LabelRJD: grouped, with " руб."
    bool printing = false;
    bool operator==(const Programme&) const = default;
};

// By position in the programme list (0: АВИ500 / РЖД500, 1: АВИ200 / РЖД200); any other
// position, -1 included, is no programme.
Programme programme(int index);

} // namespace vlt::calc::travel
