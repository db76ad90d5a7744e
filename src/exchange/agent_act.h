#pragma once
// The act form of the agent "Акт агента" for an export of KASKO contracts or premium
// receipts: a report previewed on screen (the user prints or saves it from the preview).
// The window object only carries the form; it is never shown itself.
#include "app/window_base.h"

#include "platform/report/report.h"
#include "rules/exchange/bordereau.h"

class TFSpbAA : public TVltWindow {
    Q_OBJECT
public:
    explicit TFSpbAA(QWidget* parent = nullptr);

    // The act of the rows just exported; kind 1 KASKO or 8 receipts. Sums as the run made them.
    void Preview(int kind, const vlt::exchange::AgencyTerms& terms, const QList<vlt::exchange::ActLine>& lines,
                 double sumPrem, double sumInstalments, const QDate& from, const QDate& to, const QDate& today);

    // The form filled, not yet prepared.
    static vlt::report::Report Form(int kind, const vlt::exchange::AgencyTerms& terms,
                                    const QList<vlt::exchange::ActLine>& lines, double sumPrem, double sumInstalments,
                                    const QDate& from, const QDate& to, const QDate& today);

    // The form as last filled (the preview prepares it).
    vlt::report::Report QuickRep1;
};
