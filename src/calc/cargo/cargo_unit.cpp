#include "calc/cargo/cargo_unit.h"

#include "calc/cargo/cargo_tab.h"
#include "calc/form1.h"
#include "rules/shell/branch_layout.h"

#include <QLineEdit>

namespace vlt::calc {

const ProductFacts& cargoFacts()
{
    static const ProductFacts f = [] {
        ProductFacts f;
        f.tab = OSAGO;
        f.objectRow = true;
        f.alwaysShownSaved = true;
        f.ownPrintItems = {QStringLiteral("M_Z")};
        return f;
    }();
    return f;
}

namespace {

class TCargoUnit : public ProductUnit {
public:
    explicit TCargoUnit(TForm1* form) : ProductUnit(form, cargoFacts()) {}

    void applyBranch(const vlt::shell::branch::Layout& l) override { form_->cargo->EditSerGruz->setText(l.series.cargo); }
    // No row to bind, insert or number, no required inputs.
    void layOutFrame(const QDateTime&) override {}
    // No receipt; its number is checked all the same.
    ReceiptPrint receiptPrint() const override
    {
        ReceiptPrint r;
        r.number = form_->cargo->EditNumGruz;
        return r;
    }
};

} // namespace

ProductUnit* makeCargoUnit(TForm1* form) { return new TCargoUnit(form); }

} // namespace vlt::calc
