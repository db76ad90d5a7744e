#pragma once
// The rules of the frame around the product tabs: how the policyholder panel, the tool bar
// and the print menu look for a tab and its contract state, which tabs number their policies
// from the blank registry, and the KASKO series of the data page.
#include <QList>
#include <QString>
#include <QStringList>

namespace vlt::calc::frame {

// The tab and its flags as the frame reads them.
struct Inputs {
    int tab = 0;
    bool prOpen = false;      // PrOpen of the tab
    bool prRas = false;       // PrRas of the tab
    bool prStoimTS = false;
    bool prEditKASKO = false;
};

struct MenuItem {
    QString name; // M_K ...
    bool visible = false;
    bool enabled = false;
};

struct Layout {
    bool panelStrahVisible = false;
    bool panelStrahEnabled = false;
    bool objectRowVisible = false;  // Label126, DBLookupObject, Button5
    bool calcRowVisible = false;    // Image3, Label17
    bool image7Visible = false;
    bool label17Enabled = false;
    bool image2Visible = false;     // save
    bool image14Visible = false;    // change
    QString label49;                // "СОХРАНИТЬ" / "ИЗМЕНИТЬ"
    bool saveEnabled = false;       // M_Save
    bool changeEnabled = false;     // M_Change
    bool sheetEnabled = false;      // the tab sheet; KASKO: its calculation and data pages
    bool image8Visible = false;     // print
    bool label21Enabled = false;
    QList<MenuItem> printItems;     // M_K, M_U, M_Z, M_P, M_PRFB, M_D, M_A, M_Kv
};

// The frame of a tab. The cargo tab looks like a saved contract that can be neither
// changed nor printed, whatever its flags say.
Layout layout(const Inputs& in);

// The print items a premium on the tab enables (all but the application on the DAGO, NS,
// AVIA and RJD tabs; the receipt alone on the receipts tab; none on the cargo tab).
QStringList premiumPrintItems(int tab);

// The names of the print items the frame governs, in menu order.
const QStringList& printItemNames();

// The calculate picture of the KASKO calculation page: offered once a vehicle value is
// entered, or while a saved contract is being changed; never in view mode.
bool kaskoCalculateOffered(bool prStoimTS, bool prEditKASKO, bool prOpenKASKO);

// No number yet: an empty number edit; on the VZR tab its initial "000".
bool numberEmpty(int tab, const QString& number);

// The kind (BSOList.VidDog) under which the frame numbers the tab's fresh live row from the
// blank registry in this branch and subdivision, 0 when it does not.
int blankKind(int tab, bool bsoSetting, int filial, const QString& mfil);

// The kind under which New calculation numbers the tab, 0 when it does not: VZR with the
// blanks setting on in subdivisions 10, 13 and 18; NS, AVIA and RJD in Moscow whatever the
// setting says; never KASKO, whose number comes with its data page.
int newCalculationBlankKind(int tab, bool bsoSetting, int filial, const QString& mfil);

// The kind whose blank a new contract marks used when it carries the blank's series and
// number, 0 for none. The setting does not count: a Moscow accident contract numbered at New
// calculation with the setting off must use its blank up too, or the same number would be
// offered again.
int usedBlankKind(int tab, int filial, const QString& mfil);

// The shown message when no free blank is left: the frame's, and New calculation's shorter one.
QString noFreeBlankMessage();
QString newCalculationNoBlankMessage();

// EditSerKASKO on the data page: "Т5" for a credit term outside subdivision 1, else the
// subdivision's prefix and "/Т" (both with a Cyrillic Т).
QString kaskoDataSeries(bool creditTerm, int filial, const QString& prefixOrg);

} // namespace vlt::calc::frame
