#pragma once
// The ДАГО tab of the main window: the policy with its term and the OSAGO policy it extends,
// the conditions that set the premium (sum insured, the KASKO insurer, contract sign, vehicle
// category and owner, the admitted drivers) and the premium. The members carry the form's
// names; each is also the control's object name. The policyholder and the vehicle are the
// shared look-ups above the tabs.
#include <QObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TDagoWrapCheckBox;
class TForm1;

namespace vlt::widgets {
class DBDateEdit;
class RadioGroup;
class TimeEdit;
} // namespace vlt::widgets

class TDagoTab : public QObject {
    Q_OBJECT
public:
    TDagoTab(TForm1* form, QWidget* sheet);

    QWidget* sheet() const { return sheet_; }

    // The youngest driver's experience choices (RadioGroup12): six years in St Petersburg,
    // three elsewhere. The branch layout sets the items; the stored index means the same.
    static QStringList experienceItems(bool stPetersburg);

    // ---- policy
    QLineEdit* EditSerDAGO = nullptr;
    QLineEdit* EditNumDAGO = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeDAGODate = nullptr; // issue date, read-only
    vlt::widgets::TimeEdit* MaskEditDAGO = nullptr;         // issue time, read-only
    QLineEdit* EditKvitDAGO = nullptr;
    QCheckBox* CB_KassaDAGO = nullptr;

    // ---- term of the policy
    vlt::widgets::DBDateEdit* DBDateTimeDAGOs = nullptr;
    vlt::widgets::TimeEdit* MaskEdit2 = nullptr;            // start time
    vlt::widgets::DBDateEdit* DBDateTimeDAGOpo = nullptr;

    // ---- the OSAGO policy the contract extends
    QLineEdit* Edit154 = nullptr;                           // series
    QLineEdit* Edit148 = nullptr;                           // number
    vlt::widgets::DBDateEdit* DBDateTimeDAGOOSAGO = nullptr; // policy date
    vlt::widgets::DBDateEdit* DBDateTimeDAGOOSs = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeDAGOOSpo = nullptr;
    QLineEdit* Edit149 = nullptr;                           // insurer

    // ---- conditions of the contract
    QComboBox* ComboBox8 = nullptr;                         // sum insured (filled by the activation)
    vlt::widgets::RadioGroup* RadioGroup15 = nullptr;       // who insures the vehicle's KASKO
    QPlainTextEdit* Memo17 = nullptr;                       // inspection note, hidden
    vlt::widgets::RadioGroup* RadioGroup17 = nullptr;       // contract sign
    QLabel* Label83 = nullptr;
    QLineEdit* EditOsnDAGO = nullptr;                       // previous DAGO policy
    TDagoWrapCheckBox* CheckBox12 = nullptr;                // loss-free previous period

    // ---- vehicle and drivers
    QLabel* Label312 = nullptr;
    QComboBox* ComboBox26 = nullptr;                        // vehicle category
    QComboBox* ComboBox27 = nullptr;                        // owner
    QGroupBox* GroupBox14 = nullptr;
    QCheckBox* CheckBox13 = nullptr;                        // unlimited drivers
    vlt::widgets::RadioGroup* RadioGroup12 = nullptr;       // youngest driver's experience
    QLabel* Label313 = nullptr;
    QLineEdit* Edit78 = nullptr;                            // worst Kbm of the drivers
    QCheckBox* CheckBox39 = nullptr;                        // taxi
    TDagoWrapCheckBox* CheckBox40 = nullptr;                // registered outside the home region

    // ---- premium
    QCheckBox* CheckBox41 = nullptr;                        // manual premium
    QLineEdit* EditSPDAGO = nullptr;
    QLabel* Label29 = nullptr;                              // premium as shown
    QLabel* LabelSpD = nullptr;                             // premium as plain text, hidden

    // ---- Premium computation and the handlers of its inputs (calc/dago_raschet.cpp)
    // Computes the premium from the tab's inputs into Label29 and LabelSpD and marks the tab
    // calculated, also when a refusal leaves the premium at 0.
    void RaschetDAGO();
    void Edit78Change();
    void CheckBox13Click();
    void ComboBox26Change();
    void ComboBox27CloseUp();
    void RadioGroup15Click();
    void RadioGroup17Click();
    void CheckBox12Click();
    void RadioGroup12Click();
    void CheckBox41Click();
    void DBDateTimeDAGOsExit();
    // The loss-free refusal was shown in this run; cleared by a new calculation on the tab.
    bool PrMsgDAGO = false;

private:
    void connectRaschet();
    // Handlers that set other inputs run those inputs' handlers; the premium is computed
    // once, when the outermost handler ends, so no message is shown twice.
    template <class Body>
    void handle(Body body);
    void recompute();
    int handlerDepth_ = 0;
    bool recomputePending_ = false;

    QWidget* buildPolicy(QWidget* parent);
    QWidget* buildTerm(QWidget* parent);
    QWidget* buildOsago(QWidget* parent);
    QWidget* buildConditions(QWidget* parent);
    QWidget* buildVehicle(QWidget* parent);
    QWidget* buildPremium(QWidget* parent);
    void setCreationValues();

    TForm1* form_;
    QWidget* sheet_;
};
