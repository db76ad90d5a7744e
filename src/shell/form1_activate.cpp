// The main window's activation handler, the point where the program re-synchronises itself
// with the database and its settings. Start-up installs it (shell/program.cpp).
#include "calc/form1.h"

#include "calc/dago/dago_tab.h"
#include "exchange/export_run.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/status_line.h"
#include "app/data_module.h"
#include "app/globals.h"
#include "rules/shell/main_window_rules.h"
#include "shell/program.h"
#include "shell/privet.h"
#include "shell/schema_upgrade.h"
#include "shell/version_check.h"
#include "app/windows.h"
#include "platform/clock.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace {

const QString kVersionAgeQuestion = QStringLiteral(
    "Продолжение работы невозможно - период обновления программы превысил 30 дней! "
    "Произвести обновление?");

// The tables the activation opens for the layout, in this order.
QList<vlt::data::Dataset*> layoutTables(TDataModule20* dm)
{
    return {dm->ADOTableKontragent, dm->ADOTableVidPodtvDocs, dm->ADOTablePol,
            dm->ADOTableTipKontragenta, dm->ADOTableMarka, dm->ADOTableLica, dm->ADOTableZTS,
            dm->ADOTableOSAGOKbm, dm->ADOTableStaz, dm->ADOTableAge, dm->ADOTableVidDS,
            dm->ADOTableDogovorKASKO, dm->ADOTableDogovorDAGO, dm->ADOTableDogovorVZR,
            dm->ADOTableDogovorNS, dm->ADOTableDogovorAVIA, dm->ADOTableDogovorRJD,
            dm->ADOTableVznos, dm->ADOTableKategory, dm->ADOTableVZRPrA, dm->ADOTableVZRTer,
            dm->ADOTableVZRSS, dm->ADOTableVal, dm->ADOTableNSStrSum, dm->ADOTableNSSport,
            dm->ADOTableDMSTar, dm->ADOTableAgents, dm->ADOTableBSO, dm->ADOTableBSOList,
            dm->ADOTableBanks, dm->ADOTableRass, dm->ADOTablePUS, dm->ADOTableVarStrah,
            dm->ADOTableSrokStrah, dm->ADOTableRegSobst, dm->ADOTableKbmKASKO,
            dm->ADOTableCelIsp, dm->ADOTableNFran, dm->ADOTableScams, dm->ADOTableScamTS,
            dm->ADOTableKNS};
}

} // namespace

void TForm1::FormActivate()
{
    TDataModule20* dm = DataModule20;
    const QDate today = vlt::clk::today();

    // 1. Date line.
    Panel7->setText(vlt::mainwin::dateLine(today));
    Label6->setText(vlt::mainwin::label6Text(today));

    // 2. The settings row again (the first connect may have failed at creation).
    vlt::data::Dataset* settings = dm->ADOTableNastroyki;
    settings->open();
    settings->refresh();
    // The schema upgrade from the shipped scripts; it stops here at the critical version.
    if (!vlt::upgrade::runIfNeeded(this))
        return;

    // 3. Scripts left over once the database has the program's own version.
    const int version = int(settings->asInt(QStringLiteral("Version")));
    if (version == ProgVersion)
        vlt::upgrade::deleteScripts(ProgPath);

    // 4. Subdivisions.
    dm->ADOTableOrganization->open();

    // 5. The tables of the layout.
    if (NeedPanels) {
        dm->ADOQueryNastroyki->open();
        for (vlt::data::Dataset* t : layoutTables(dm))
            t->open();
    }

    // 6. No model chosen yet: the tariff rows are shown empty.
    TKaskoCalcPage* kc = kasko->calc;
    if (kc->DBEdit34->text().isEmpty()) {
        dm->ADOTableTS->open();
        dm->ADOTableGP->open();
        kc->DBEdit1->clear();
        kc->DBEdit3->clear();
    }

    // 7. Once per run: the new-version check.
    if (PrCheckRnw) {
        PrCheckRnw = false;
        vlt::version::CheckRnw();
    }

    // 8. Database version.
    StatusBar1->setPanelText(2, QStringLiteral(" БД: ") + QString::number(version));

    // 9. New-version policy: a version older than 30 days must be renewed.
    if (vlt::mainwin::versionAgeExceeded(settings->asDateTime(QStringLiteral("DateRnw")), vlt::clk::now())) {
        if (vlt::dlg::yesNo(kVersionAgeQuestion)) {
            vlt::version::Rnwat();
            return;
        }
        vlt::program::terminate();
        return;
    }

    // 10. A travel agency computes travel policies only. At the first activation the frame
    // is laid out for the tab in front too, so the window starts as a tab switch leaves it.
    if (settings->asInt(QStringLiteral("T")) == 2) {
        PageControl1->setCurrentIndex(3);
        TabControl();
    } else if (!frameLaidOut_) {
        TabControl();
    }
    frameLaidOut_ = true;

    // 11. The layout of the subdivision's branch (clears NeedPanels).
    if (NeedPanels)
        Panels();

    // 12. KASKO series.
    const QString mfil = dm->ADOQueryNastroyki->isActive()
        ? dm->ADOQueryNastroyki->asString(QStringLiteral("MFil")) : QString();
    const bool kred = dm->ADOTableSrokStrah->isActive() && !dm->ADOTableSrokStrah->isEmpty()
        && dm->ADOTableSrokStrah->asBool(QStringLiteral("Kred"));
    kasko->data->EditSerKASKO->setText(vlt::mainwin::kaskoSeries(kred, mfil, PrefixOrg, PrefixKASKO));

    // 13. DAGO sums, only while none is shown.
    if (dago->ComboBox8->currentText().isEmpty()) {
        dago->ComboBox8->clear();
        dago->ComboBox8->addItems(vlt::mainwin::dagoSums(settings->asBool(QStringLiteral("DAGO"))));
        dago->ComboBox8->setCurrentIndex(-1);
    }

    // 14. The DAGO vehicle category is chosen in St Petersburg only.
    const bool spb = mfil == QLatin1String("Spb");
    dago->ComboBox26->setEnabled(spb);
    dago->Label312->setEnabled(spb);
    if (!spb && dago->ComboBox26->count() > 0)
        dago->ComboBox26->setCurrentIndex(0);

    // 15. The contracts (receipts) whose documents were just printed go to the insurer.
    vlt::exchange::actOnUploadRequests();

    // 16. Once per run, the greeting with the release notes.
    vlt::shellwin::showGreetingOnce();
}
