#include "printing/policy_print.h"

#include "calc/frame/product_unit.h"
#include "calc/travel/avia_tab.h"
#include "calc/dago/dago_tab.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/rjd_tab.h"
#include "calc/frame/tab_state.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_lookup_combo.h"
#include "printing/dago_policy_form.h"
#include "printing/kasko_policy_form.h"
#include "printing/ns_policy_form.h"
#include "printing/print_panel.h"
#include "printing/travel_policy_form.h"
#include "rules/printing/policy_checks.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QHash>
#include <QLineEdit>
#include <QTabWidget>

namespace vlt::printing {

namespace {

using vlt::data::Dataset;

QHash<int, std::function<void()>>& printers()
{
    static QHash<int, std::function<void()>> p;
    return p;
}

// The tab's party look-up: the beneficiary on the KASKO data page, else the policyholder.
vlt::widgets::DBLookupCombo* partyLookup(int tab) { return Form1->unit(tab)->partyLookup(); }

QLineEdit* numberEdit(int tab) { return Form1->unit(tab)->liveRow().number; }

Dataset* printQuery(int tab) { return Form1->unit(tab)->policyQuery(); }

PolicyTabState tabState(int tab)
{
    PolicyTabState s;
    s.tab = tab;
    s.partyShown = !partyLookup(tab)->shownText().isEmpty();
    s.number = numberEdit(tab)->text();
    Dataset* t = contractTable(tab);
    s.rowExists = t->isActive() && !t->isEmpty();
    s.rowNumber = s.rowExists ? t->asString(QStringLiteral("Num")) : QString();
    s.changing = PrEdit[tab];
    return s;
}

} // namespace

void setPolicyPrinter(int tab, std::function<void()> print)
{
    if (print)
        printers().insert(tab, std::move(print));
    else
        printers().remove(tab);
}

Dataset* contractTable(int tab)
{
    // Only a tab with a print query has a policy.
    if (Form1 && Form1->unit(tab) && Form1->unit(tab)->policyQuery())
        return Form1->unit(tab)->liveRow().table;
    throw Error(QStringLiteral("Нет полиса для закладки %1").arg(tab));
}

Dataset* openPolicyQuery(int tab)
{
    Dataset* q = printQuery(tab);
    q->close();
    q->setParam(QStringLiteral("pDS_Kod"), contractTable(tab)->value(QStringLiteral("Kod")));
    q->open();
    if (q->isEmpty())
        throw Error(QStringLiteral("Договор не найден в БД"));
    return q;
}

void M_PClick()
{
    hidePrintPanel();
    const int tab = Form1 ? Form1->PageControl1->currentIndex() : -1;
    if (!tabHasPolicy(tab))
        return;
    Form1->unit(tab)->beforePrint();
    const QString refusal = policyRefusal(tabState(tab));
    if (!refusal.isEmpty()) {
        dlg::message(refusal);
        return;
    }
    const auto it = printers().constFind(tab);
    if (it == printers().constEnd()) {
        sayNotBuilt(Document::Policy);
        return;
    }
    (*it)();
}

void installPolicyPrinting()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    setDocumentHandler(Document::Policy, [] { M_PClick(); });
    setPolicyPrinter(0, [] { printKaskoPolicy(Form1); });
    setPolicyPrinter(2, [] { printDagoPolicy(Form1); });
    setPolicyPrinter(4, [] { printNsPolicy(Form1); });
    setPolicyPrinter(5, [] { printTravelPolicy(Form1, 5); });
    setPolicyPrinter(6, [] { printTravelPolicy(Form1, 6); });
}

} // namespace vlt::printing
