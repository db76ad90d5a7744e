#pragma once
// A product tab behind one interface. The main window holds one unit per tab index and asks
// the current one; the frame, the save, New calculation, the reopening and the printing do
// not know the products.
//
// Each product has two halves:
//   - its facts (ProductFacts): what the frame, the save rules and the tests know of it
//     without its widgets, reached by tab index through facts(tab);
//   - its unit (ProductUnit): the operations on its controls, held by TForm1.
//
//   Form1->currentUnit()->markRequired();
//   vlt::calc::facts(vlt::calc::VZR).receiptKind   // 3
//
// A new product is a folder under calc/ with its facts and its unit, and a line in
// product_units.cpp.
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_state.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QWidget;
class TForm1;

namespace vlt::data { class Dataset; }
namespace vlt::widgets {
class DBDateEdit;
class DBLookupCombo;
class StringGrid;
class TimeEdit;
} // namespace vlt::widgets
namespace vlt::printing { struct ReceiptInput; }
namespace vlt::shell::branch { struct Layout; }
namespace vlt::save {
struct Source;
struct Verdict;
} // namespace vlt::save

namespace vlt::calc {

// When a product numbers its policies from the blank registry: in the branch (MFil) or the
// subdivisions listed (an empty condition holds everywhere), with or without the blanks
// setting. A rule that never holds is the default.
struct BlankRule {
    bool never = true;
    bool needsSetting = false;
    QString mfil;
    QList<int> filials;
    // The blank kind (BSOList.VidDog) of the product when the rule holds, else 0.
    int kind(int tab, bool bsoSetting, int filial, const QString& mfil) const;
};

// One column a person's grid row adds to its Lica row beside the key.
struct PersonColumn {
    QString column;        // Lica column
    int cell = 0;          // grid column
    bool whenFilled = false; // only a filled cell is written
};

// What is known of a product without its widgets.
struct ProductFacts {
    int tab = 0;
    QString contractTable;        // its contract table; empty for a tab that saves nothing

    // ---- the frame
    bool policyholderPanel = false; // Panel_Strah above the tab
    bool objectRow = false;         // the insured object row of the panel
    bool calculationRow = false;    // the calculate picture and its caption (KASKO)
    bool alwaysShownSaved = false;  // laid out as a saved contract that can be neither changed nor printed
    QStringList printItems;         // the print items its premium enables
    QStringList ownPrintItems;      // the print items shown only on tabs that list them
    QString emptyNumber;            // the number edit's text while no number is given
    bool travelAgencyProduct = false; // the one product a travel agency may choose

    // ---- the blanks (with the blanks setting on, the frame numbers a fresh row by usedBlank)
    BlankRule newCalculationBlank;  // New calculation numbers the tab
    BlankRule usedBlank;            // a new contract uses its blank up (the setting does not count)

    // ---- the flags
    bool noPremiumStopsPrinting = false;   // a computation without a premium clears PrRas
    bool newCalculationCancelsUnnumbered = false; // an unnumbered pending row is given up

    // ---- the save
    bool receiptOnly = false;       // its row is a receipt: no persons, no receipt of its own
    int receiptKind = -1;           // the kind its own receipt records; -1 none
    QString personsGridName;        // object name of its persons grid; empty for none
    int personsLastRow = 0;         // last data row of that grid
    int personsKontrColumn = -1;    // the grid's hidden key column
    QList<PersonColumn> personColumns;
    QString savedMessage;
    QString changedMessage;
};

// The facts of the tab (0 KASKO ... 7 receipts); an index out of range gives a tab that
// has nothing.
const ProductFacts& facts(int tab);

// The operations of a product tab on its controls. Defaults do nothing, for a tab that has
// no such step.
class ProductUnit {
public:
    ProductUnit(TForm1* form, const ProductFacts& facts) : form_(form), facts_(facts) {}
    virtual ~ProductUnit() = default;
    ProductUnit(const ProductUnit&) = delete;
    ProductUnit& operator=(const ProductUnit&) = delete;

    int tab() const { return facts_.tab; }
    const ProductFacts& facts() const { return facts_; }

    // ---- the frame
    // The contract row being entered and the policy's series and number edits.
    virtual liverow::Handle liveRow() const { return {}; }
    // The policyholder's look-up whose entry the policy prints.
    virtual vlt::widgets::DBLookupCombo* partyLookup() const;
    // The frame's steps for the tab once its layout is set: design-time times take the
    // current time, the panel's look-ups bind to the tab's row, the row is inserted and
    // numbered, and the required inputs are coloured.
    virtual void layOutFrame(const QDateTime& now);
    // Time edits still at their design value take the current time.
    virtual void defaultTimes(const QDateTime& /*now*/) {}
    // The panel's look-ups write into the tab's contract row.
    virtual void bindPanel();
    // The tab sheet enabled or not as a saved contract is shown.
    virtual void enableSheet(bool enabled);
    // The colouring of the tab's inputs: filled, required and empty, not required.
    virtual void markRequired() {}

    // ---- the branch layout
    // The tab's controls, lists and tariff tables laid out for the user's branch, in the
    // order the layout lists them; the main window sets its own part (caption, menu, frame
    // link, form offsets, prefixes).
    virtual void applyBranch(const vlt::shell::branch::Layout& /*layout*/) {}

    // ---- computing
    // The premium from the tab's inputs.
    virtual void compute() {}

    // ---- saving
    // The tab's snapshot through its checks, in their order, with the office settings, the
    // clock and the duplicate answer.
    virtual save::Verdict checkSave();
    // What the save shows before it reads the controls.
    virtual void showForSave(const QDateTime& /*now*/) {}
    // The contract row's sources, in the order written.
    virtual QList<save::Source> saveSources() const;
    // The receipt number edit, the cash-desk box and the premium its receipt records.
    struct ReceiptControls {
        QLineEdit* kvit = nullptr;
        QCheckBox* kassa = nullptr;
        QWidget* premium = nullptr;
    };
    virtual ReceiptControls receiptControls() const { return {}; }
    // The persons grid whose rows are saved with the contract.
    virtual const vlt::widgets::StringGrid* personsGrid() const { return nullptr; }
    // The saved contract shown from its top.
    virtual void showSaved() {}

    // ---- change mode
    // The tab's own steps when a saved contract goes into change; officeMode is the setting
    // that lets a receipt carry a typed time.
    virtual void changeStarted(bool /*officeMode*/) {}

    // ---- New calculation
    // The tab's own steps after its controls took their design values; mfil is the branch.
    virtual void resetForNewCalculation(const QString& /*mfil*/) {}
    // The key look-ups of a pending row that is reused, emptied.
    virtual void emptyPendingKeys();

    // ---- reopening
    // The stored values of a saved row into the tab's controls.
    virtual void reopen(vlt::data::Dataset* /*row*/) {}
    // The flags of the product's routines a reopened contract sets.
    virtual void reopenFlags(bool /*view*/) {}
    // A reopened contract is shown from its top.
    virtual void scrollToTop() {}

    // ---- printing
    // The print query of the tab's policy; null for a tab that prints none.
    virtual vlt::data::Dataset* policyQuery() const { return nullptr; }
    // What the tab's receipt prints from. Without a table the tab has no receipt; its number
    // is still checked.
    struct ReceiptPrint {
        vlt::data::Dataset* table = nullptr; // the contract table (receipts tab: Vznos)
        vlt::data::Dataset* query = nullptr; // the print query
        QString prefix;                      // of the policyholder's columns in the query
        QLineEdit* series = nullptr;         // of the policy
        QLineEdit* number = nullptr;
        vlt::widgets::DBDateEdit* issued = nullptr;
        QLineEdit* receipt = nullptr;
        QCheckBox* cashless = nullptr;
        QString amount;
        QLineEdit* own = nullptr;            // the number the receipt is checked by
        bool savedWhileChanged = true;       // a receipt of a contract being changed counts as saved
    };
    virtual ReceiptPrint receiptPrint() const { return {}; }
    // The tab's own lines of its receipt: the kind of payment and what only it prints; pr1 is
    // the office mode setting.
    virtual void completeReceipt(vlt::printing::ReceiptInput& in, bool pr1) const;
    // The tab's routines before its receipt is read for printing.
    virtual void beforeReceipt() {}
    // The tab's routines once its policy or receipt may be printed.
    virtual void beforePrint() {}

protected:
    // A time edit still at its design value takes the current time.
    static void defaultTime(vlt::widgets::TimeEdit* edit, const QDateTime& now);

    TForm1* form_;
    const ProductFacts& facts_;
};

// The units of the main window, one per tab index.
QList<ProductUnit*> makeUnits(TForm1* form);

} // namespace vlt::calc
