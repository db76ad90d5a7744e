// The branch layout of the main window: Panels reads the subdivision's settings and the
// contract kinds, asks branch_layout what the branch wants, sets the window's own part and
// has every product tab apply its own.
#include "calc/form1.h"

#include "calc/frame/product_unit.h"
#include "calc/frame/frame_panels.h"
#include "rules/printing/form_offsets.h"
#include "rules/shell/branch_layout.h"
#include "app/data_module.h"
#include "app/globals.h"
#include "app/windows.h"

#include <QAction>
#include <QLabel>

using vlt::data::Dataset;
namespace branch = vlt::shell::branch;

namespace {

branch::Input readInput(TDataModule20* dm)
{
    branch::Input in;
    Dataset* q = dm->ADOQueryNastroyki;
    in.mfil = q->asString(QStringLiteral("MFil"));
    in.filial = int(q->asInt(QStringLiteral("Filial")));
    in.gorod = q->asString(QStringLiteral("Gorod"));
    in.predstav = q->asString(QStringLiteral("Predstav"));
    in.orgPrefix = q->asString(QStringLiteral("Prefix"));
    in.territoryFactor = q->asString(QStringLiteral("Kt"));
    in.mail = q->asString(QStringLiteral("Mail"));

    Dataset* settings = dm->ADOTableNastroyki;
    settings->open();
    in.manualDagoPremium = settings->asBool(QStringLiteral("A"));
    in.receiptDateEditable = settings->asBool(QStringLiteral("PR1"));

    Dataset* vd = dm->ADOQueryVD;
    for (int kind = branch::KASKO; kind <= branch::Receipt; ++kind) {
        vd->close();
        vd->setParam(QStringLiteral("VD"), kind);
        vd->open();
        if (vd->isEmpty())
            continue;
        in.kind(kind).prefix = vd->asString(QStringLiteral("Prefix"));
        in.kind(kind).offsetMm = int(vd->asInt(QStringLiteral("Ots")));
    }
    vd->close();
    return in;
}

} // namespace

void TForm1::Panels()
{
    TDataModule20* dm = DataModule20;

    // The settings with the subdivision, as they stand now.
    dm->ADOQueryNastroyki->close();
    dm->ADOQueryNastroyki->open();
    const branch::Layout L = branch::layoutFor(readInput(dm));

    // The window's own part: caption, the inspection print item and its link on the frame.
    setWindowTitle(L.caption);
    if (QAction* item = menu[QStringLiteral("M_A")])
        item->setText(L.switches.inspectionMenuItem);
    frame->Label154->setText(L.switches.inspectionLink);

    // Every tab its own part, in the order of the tabs (KASKO's controls first).
    for (vlt::calc::ProductUnit* u : units)
        u->applyBranch(L);

    // The series prefixes the tabs number by and the top offsets of the policy forms.
    PrefixOrg = L.series.prefixOrg;
    PrefixKASKO = L.series.prefixKASKO;
    vlt::printing::formOffsets() = L.offsets;

    NeedPanels = false;
}
