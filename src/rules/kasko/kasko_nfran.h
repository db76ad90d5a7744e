#pragma once
// The optional deductible window as plain functions: which rows of NFran it lists (by branch,
// variant, model group, value band and kind), which kinds it offers, the amount of a chosen
// row and the confirmation of a typed amount. The window reads its controls and the page into
// these inputs and applies the results; the filter is built from the fields, never from text.
#include "rules/kasko/kasko_vehicle.h"

#include <QString>
#include <optional>

namespace vlt::calc::kasko {

// Kinds of CB_VidFran, by index; the index is also the VidTS of the rows of that kind.
inline const QStringList kDeductibleKinds = {QStringLiteral("стандартная"), QStringLiteral("льготная"),
                                             QStringLiteral("условная")};

// The rows listed: MFil is the branch code, VidTS as given, GP only when set.
struct DeductibleRows {
    int vidTS = 0;
    std::optional<int> gp;
    bool operator==(const DeductibleRows&) const = default;
};

struct DeductibleListInput {
    Branch branch = Branch::Unknown;
    int variantKey = -1;     // DBL_VarStrah
    QString modelGroup;      // GrModel
    int grStoimFran = 0;     // GrStoimFran, the value band capped at 6
    int kindIndex = 0;       // CB_VidFran
};

// GrStoimFran of a value band GrStoim.
int deductibleBand(int grStoim);
// The tariff groups (DBEdit33) whose deductible is typed, not chosen: "7", "9", "40".
bool typedDeductibleGroup(const QString& tariffGroup);
// Model groups that take the VidTS 3 rows: at the opening outside St Petersburg and Moscow,
// and at a kind change in every branch (the two lists differ).
bool shareRowsAtOpening(const QString& modelGroup);
bool shareRowsAtKindChange(const QString& modelGroup);

// CheckBox16Click, ticked with a listed (not typed) deductible.
DeductibleRows rowsAtOpening(const DeductibleListInput& in);
// CB_VidFranChange.
DeductibleRows rowsAtKindChange(const DeductibleListInput& in);

// FormActivate: all three kinds, or "стандартная" alone. currentVidTS is the VidTS of the
// current NFran row (none when the list is empty).
bool offersAllKinds(Branch b, int variantKey, std::optional<int> currentVidTS);

// DBL_NFranChange: LabelF for the chosen row; none leaves LabelF as it is (no value typed).
struct DeductibleRow {
    double fran = 0;  // NFran.Fran
    double prF = 0;   // NFran.PrF, a share of the value
    int vidTS = 0;
};
std::optional<QString> rowAmount(Branch b, const QString& value, const DeductibleRow& row);

// ButOKClick.
inline const QString kNoteNoTypedDeductible = QStringLiteral("Не введен размер безусловной франшизы!");
inline const QString kNoteBadTypedDeductible = QStringLiteral("Размер безусловной франшизы указан не числом!");
struct DeductibleConfirm {
    bool close = true;
    std::optional<QString> message;  // shown; the window stays
    std::optional<QString> label35;  // the typed amount, for Label35
};
DeductibleConfirm confirmDeductible(Branch b, const QString& tariffGroup, const QString& typed);

} // namespace vlt::calc::kasko
