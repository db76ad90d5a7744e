#include "printing/policy_print.h"

#include "printing/print_panel.h"
#include "shell/form1.h"
#include "shell/windows.h"

#include <QHash>
#include <QTabWidget>

namespace vlt::printing {

namespace {

QHash<int, std::function<void()>>& printers()
{
    static QHash<int, std::function<void()>> p;
    return p;
}

} // namespace

void setPolicyPrinter(int tab, std::function<void()> print)
{
    if (print)
        printers().insert(tab, std::move(print));
    else
        printers().remove(tab);
}

void M_PClick()
{
    hidePrintPanel();
    const int tab = Form1 ? Form1->PageControl1->currentIndex() : -1;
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
}

} // namespace vlt::printing
