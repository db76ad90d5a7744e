#pragma once
// The KASKO prolongation as plain functions: the prolongation factor Кпр by the policyholder's
// category, and the permitted ranges of the three manual factors.
#include <QString>
#include <optional>

namespace vlt::calc::kasko {

// CB_CatProl: 0 "не используется", 1 "A" ... 5 "E".
struct ProlongationFactorInput {
    int category = 0;
    int variant = 0;         // CB_VarProl: 1 "тариф прошлого года"
    QString value;           // Edit5
    int kbmKey = 0;          // DBL_KbmKASKO
};

struct ProlongationFactor {
    std::optional<QString> kpr;     // Edit70; unset leaves it
    bool forceCurrentVariant = false; // D and E: CB_VarProl to 0 and disabled
};

ProlongationFactor prolongationFactor(const ProlongationFactorInput& in);

enum class ManualFactor { Prolongation, Commission, Commercial }; // Edit70, Edit76, Edit156

// The message when the edit's number lies outside its range (the bounds are permitted); the
// edit is then reset to "1". A text that is no number is out of range too.
std::optional<QString> manualFactorRefusal(ManualFactor f, const QString& text);

} // namespace vlt::calc::kasko
