#include "calc/frame/product_unit.h"

#include "calc/cargo/cargo_unit.h"
#include "calc/dago/dago_unit.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_unit.h"
#include "calc/ns/ns_unit.h"
#include "calc/receipts/receipts_unit.h"
#include "calc/frame/save_checks.h"
#include "calc/frame/save_values.h"
#include "calc/frame/tab_state.h"
#include "calc/travel/travel_accident_unit.h"
#include "calc/vzr/vzr_unit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/time_edit.h"
#include "rules/printing/receipts.h"
#include "calc/form1.h"

namespace vlt::calc {

int BlankRule::kind(int tab, bool bsoSetting, int filial, const QString& branch) const
{
    if (never || (needsSetting && !bsoSetting))
        return 0;
    if (!mfil.isEmpty() && mfil != branch)
        return 0;
    if (!filials.isEmpty() && !filials.contains(filial))
        return 0;
    return productCode(tab);
}

const ProductFacts& facts(int tab)
{
    // By tab index: the order of the tabs of the main window.
    static const ProductFacts* const all[kProducts] = {&kaskoFacts(), &cargoFacts(), &dagoFacts(),
                                                       &vzrFacts(), &nsFacts(), &aviaFacts(),
                                                       &rjdFacts(), &receiptsFacts()};
    static const ProductFacts none = [] {
        ProductFacts f;
        f.tab = -1;
        return f;
    }();
    return tab >= 0 && tab < kProducts ? *all[tab] : none;
}

QList<ProductUnit*> makeUnits(TForm1* form)
{
    return {makeKaskoUnit(form), makeCargoUnit(form), makeDagoUnit(form), makeVzrUnit(form),
            makeNsUnit(form), makeAviaUnit(form), makeRjdUnit(form), makeReceiptsUnit(form)};
}

vlt::widgets::DBLookupCombo* ProductUnit::partyLookup() const { return form_->frame->DBLookupStrahovatel; }

void ProductUnit::layOutFrame(const QDateTime& now)
{
    defaultTimes(now);
    bindPanel();
    liverow::insertIfNone(form_, tab());
    markRequired();
}

void ProductUnit::bindPanel()
{
    bindLookup(form_->frame->DBLookupStrahovatel, liveRow().table, QStringLiteral("Kontragent"));
}

void ProductUnit::defaultTime(vlt::widgets::TimeEdit* edit, const QDateTime& now)
{
    if (edit && edit->text() == QLatin1String("00:01"))
        edit->setText(now.toString(QStringLiteral("hh:mm")));
}

void ProductUnit::enableSheet(bool enabled) { form_->tabSheets[tab()]->setEnabled(enabled); }

save::Verdict ProductUnit::checkSave() { return {}; }

QList<save::Source> ProductUnit::saveSources() const { return {}; }

void ProductUnit::completeReceipt(vlt::printing::ReceiptInput& in, bool) const
{
    in.kind = vlt::printing::receiptKindOfTab(tab());
}

void ProductUnit::emptyPendingKeys() { form_->frame->DBLookupStrahovatel->setKeyValue(0); }

} // namespace vlt::calc
