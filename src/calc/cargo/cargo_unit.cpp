#include "calc/cargo/cargo_unit.h"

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

    // No row to bind, insert or number, no required inputs.
    void layOutFrame(const QDateTime&) override {}
};

} // namespace

ProductUnit* makeCargoUnit(TForm1* form) { return new TCargoUnit(form); }

} // namespace vlt::calc
