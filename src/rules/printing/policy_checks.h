#pragma once
// The checks every policy passes before its form is filled, in their order, and the KASKO
// policy's own: the version rule and the form of the branch.
#include <QDateTime>
#include <QString>

namespace vlt::printing {

// The tab as the checks read it.
struct PolicyTabState {
    int tab = 0;             // 0 KASKO, 2 DAGO, 3 VZR, 4 NS, 5 AVIA, 6 RJD
    bool partyShown = false; // the tab's party look-up shows a value
    QString number;          // the policy number edit
    bool rowExists = false;  // the contract table has a current row
    QString rowNumber;       // Num of that row
    bool changing = false;   // the tab's PrEdit flag
};

// Tabs with a policy; the cargo and receipts tabs have none (the handler does nothing there).
bool tabHasPolicy(int tab);
// The first failing check's message (party, number, saved unchanged), empty when all pass.
QString policyRefusal(const PolicyTabState& s);

// A contract saved before the version now installed may carry a premium the new version
// computes otherwise: refused when DateRnw is strictly later than the contract's CDate. An
// empty DateRnw never refuses.
bool versionRefuses(const QDateTime& dateRnw, const QDateTime& created);
QString versionRefusalMessage();

enum class KaskoPolicyForm { FSpbKP, FRznKP, NotYet };
// St Petersburg and subdivisions 3, 19 and 20 of any branch print FSpbKP; Samara has no form
// of its own yet; every other branch prints FRznKP.
KaskoPolicyForm kaskoPolicyForm(const QString& mfil, int filial);
QString kaskoNotYetMessage();

} // namespace vlt::printing
