#pragma once
// When the KASKO programmes "Тотальное КАСКО", "До первого случая" and "КАСКО за полцены" may
// be ticked, as plain functions over the inputs they test. A box that ends disabled is
// unticked; an unset part leaves the box as it is.
#include "rules/kasko/kasko_vehicle.h"

#include <optional>

namespace vlt::calc::kasko {

struct ProgrammeInput {
    Branch branch = Branch::Unknown;
    int modelKey = -1;       // TS.Kod of the chosen model
    int category = 0;        // TS.CatTS
    int variantKey = -1;     // DBL_VarStrah
    int termKey = -1;        // DBL_SrokStrah
    int purposeKey = -1;     // DBL_CelIsp
    int ageKey = -1;         // DBL_Age
    int experienceKey = -1;  // DBL_Staz
    int paymentKey = 0;      // DBL_Rass
    QString value;           // Edit5; a test made with the value needs one
    int yearIndex = -1;      // ComboBox3
};

BoxChange totalKaskoBox(const ProgrammeInput& in);   // TotKASKO, CheckBox6
BoxChange untilFirstLossBox(const ProgrammeInput& in); // Do1Sl, CheckBox8
BoxChange halfPriceBox(const ProgrammeInput& in);    // Pr5050, CheckBox29

} // namespace vlt::calc::kasko
