#pragma once
// The НС (accident) tab of the main window: the policy and its term, the product with its
// sum insured, the risks and factors of a "СТАНДАРТ" contract, the beneficiary, the insured
// persons, the payment in one or two instalments and the premium. The members carry the
// form's names; each is also the control's object name.
#include <QList>
#include <QObject>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;
class TForm1;

namespace vlt::widgets {
class DBDateEdit;
class DBLookupCombo;
class StringGrid;
class TimeEdit;
} // namespace vlt::widgets

class TNsTab : public QObject {
    Q_OBJECT
public:
    TNsTab(TForm1* form, QWidget* sheet);

    QWidget* sheet() const { return sheet_; }

    // Columns of the insured persons grid: name and birth date shown, the rest working data.
    enum PersonColumn { ColFio = 0, ColDataR, ColKod, ColPassport, ColAddress, ColTelMob, PersonColumns };
    static constexpr int PersonRows = 6; // data rows 1..6 below the header row 0

    QScrollArea* ScrollNS = nullptr; // the tab's scrolling area (a small window)

    // ---- policy
    QLineEdit* EditSerNS = nullptr;
    QLineEdit* EditNumNS = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeNSDate = nullptr; // issue date
    vlt::widgets::TimeEdit* MaskEditNS = nullptr;         // issue time
    QLineEdit* EditKvitNS = nullptr;                      // receipt number
    QCheckBox* CB_KassaNS = nullptr;

    // ---- term (in the policy box)
    vlt::widgets::DBDateEdit* DBDateTimeNSs = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeNSpo = nullptr;
    QLabel* Label173 = nullptr; // " Дней"
    QLineEdit* EditNSDni = nullptr;

    // ---- product and sum insured
    QComboBox* ComboBoxNSProg = nullptr;
    QComboBox* CB_NSVidDog = nullptr;
    vlt::widgets::DBLookupCombo* DBL_NSSS = nullptr; // express sums
    QLineEdit* EditSSNS = nullptr;
    QPlainTextEdit* Memo23 = nullptr;                // product wording

    // ---- beneficiary
    vlt::widgets::DBLookupCombo* DBLookupVigNS = nullptr;
    QPushButton* Button10 = nullptr;

    // ---- risks and further conditions
    QGroupBox* GroupBoxNS_Risk = nullptr;
    QCheckBox* CheckBoxNSR1 = nullptr; // injury
    QCheckBox* CheckBoxNSR2 = nullptr; // disability
    QCheckBox* CheckBoxNSR3 = nullptr; // death
    QLabel* LabelNSZdor = nullptr;
    QComboBox* CB_NSZdor = nullptr;    // K2
    QLabel* LabelNS24 = nullptr;
    QComboBox* CB_NS24 = nullptr;      // K4
    QLabel* LabelNSDrDog = nullptr;
    QComboBox* CB_NSDrDog = nullptr;   // K7
    QLabel* Label285 = nullptr;
    QComboBox* ComboBoxNSVypl = nullptr; // K8
    QLabel* Label258 = nullptr;
    vlt::widgets::DBLookupCombo* DBL_NSSport = nullptr;

    // ---- factors of group cover (K9), ЗАЩИТА only
    QGroupBox* GroupBoxNS_Factor = nullptr;
    QCheckBox* CheckBoxNS91 = nullptr;
    QCheckBox* CheckBoxNS92 = nullptr;
    QCheckBox* CheckBoxNS93 = nullptr;
    QCheckBox* CheckBoxNS94 = nullptr;
    QCheckBox* CheckBoxNS95 = nullptr;
    QCheckBox* CheckBoxNS96 = nullptr;
    QCheckBox* CheckBoxNS97 = nullptr;
    QCheckBox* CheckBoxNS98 = nullptr;
    QCheckBox* CheckBoxNS99 = nullptr;
    QCheckBox* CheckBoxNS910 = nullptr;
    QCheckBox* CheckBoxNS911 = nullptr;
    // К91 ... К911 in order.
    QList<QCheckBox*> factorBoxes() const;

    // ---- tariff and factors used
    QGroupBox* GroupBoxNS_Koef = nullptr;
    QLineEdit* EditTarNS = nullptr;
    QLineEdit* EditNS_K1 = nullptr;
    QLineEdit* EditNS_K2 = nullptr;
    QLineEdit* EditNS_K3 = nullptr;
    QLineEdit* EditNS_K4 = nullptr;
    QLineEdit* EditNS_K5 = nullptr;
    QLineEdit* EditNS_K6 = nullptr;
    QLineEdit* EditNS_K7 = nullptr;
    QLineEdit* EditNS_K8 = nullptr;
    QLineEdit* EditNS_K9 = nullptr;
    QCheckBox* CheckBox42 = nullptr; // K10
    QLineEdit* EditNS_KK = nullptr;
    QLineEdit* EditNS_Itog = nullptr;
    // K1 ... K9 in order.
    QList<QLineEdit*> factorEdits() const;

    // ---- insured persons
    QGroupBox* GroupBoxNS_Lica = nullptr;
    vlt::widgets::StringGrid* StringGridNS = nullptr;
    QPushButton* ButCrNS = nullptr;
    QPushButton* ButChNS = nullptr;
    QPushButton* ButDelNS = nullptr;
    QLineEdit* Edit64 = nullptr; // persons count

    // ---- instalments
    QGroupBox* GroupBoxNS_Opl = nullptr;
    QComboBox* ComboBoxNS_Opl = nullptr;
    QLabel* Label293 = nullptr;
    QLineEdit* Edit63 = nullptr;
    QLabel* Label292 = nullptr;
    QLineEdit* Edit66 = nullptr;
    QLabel* Label294 = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeNSSP2 = nullptr;

    // ---- premium
    QLabel* LabelNS = nullptr;  // shown
    QLabel* LabelSpN = nullptr; // kept for saving and printing (hidden)

    // ---- Premium, term, persons grid and instalments (calc/ns_handlers.cpp)
    void CB_NSVidDogChange();
    void ProgNS();
    void NS_Factor();
    void NSTarif();
    void R_NS();
    void CB_NS24Change(); // the four choice lists and the eleven factor boxes
    void DBDateTimeNSsExit();
    void EditNSDniChange();
    void DBL_NSSSCloseUp();
    void EditSSNSExit();
    void Edit64Change();
    void CheckBox42Click();
    void EditNS_KKExit();
    void ComboBoxNS_OplChange();
    void RassNS();
    void ButCrNSClick();
    void ButChNSClick();
    void ButDelNSClick();
    // Recounts the persons into Edit64 and computes the premium.
    void GridNS();
    // Empties the person rows; does not recount.
    void DelNSLica();
    // Once, at the end of the constructor.
    void connectHandlers();

private:
    QWidget* buildPolicy(QWidget* parent);
    QWidget* buildProduct(QWidget* parent);
    QWidget* buildBeneficiary(QWidget* parent);
    QWidget* buildRisks(QWidget* parent);
    QWidget* buildFactors(QWidget* parent);
    QWidget* buildCoefficients(QWidget* parent);
    QWidget* buildPersons(QWidget* parent);
    QWidget* buildInstalments(QWidget* parent);
    QWidget* buildPremium(QWidget* parent);
    void bindData();

    TForm1* form_;
    QWidget* sheet_;
};
