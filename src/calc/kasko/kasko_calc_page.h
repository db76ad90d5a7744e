#pragma once
// The KASKO tab's calculation page ("Расчет"): the vehicle block, the terms, the drivers
// choice, the factors of the computation (GroupBox3) with the result labels, the discounts
// panel PanSkid and the prolongation panel Pan_Prol. The members carry the form's names;
// each is also the control's object name.
#include <QHash>
#include <QObject>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;
class TForm1;
class TKaskoDataPage;

namespace vlt::widgets {
class DBEdit;
class DBLookupCombo;
class ImageButton;
class RadioGroup;
} // namespace vlt::widgets

class TKaskoCalcPage : public QObject {
    Q_OBJECT
public:
    TKaskoCalcPage(TForm1* form, QWidget* page);

    // The caption shown beside an input of the page (a factor edit, a look-up, a list); null
    // for an input without one. The branch layout relabels and hides these with their inputs.
    QLabel* captionOf(const QWidget* input) const { return captions_.value(input); }
    // GroupBox3's factor edits by object name, as the factor table lists them.
    const QHash<QString, QLineEdit*>& factorEdits() const { return factorEdits_; }

    QScrollArea* ScrollCalc = nullptr; // the page's scrolling area

    // ---- vehicle
    QGroupBox* GroupBoxTS = nullptr;
    QComboBox* ComboBox14 = nullptr;  // risk
    QComboBox* ComboBox16 = nullptr;  // producer
    vlt::widgets::DBLookupCombo* DBL_Marka = nullptr;
    vlt::widgets::DBLookupCombo* DBL_Model = nullptr;
    vlt::widgets::DBEdit* DBEdit33 = nullptr; // model / tariff group (hidden)
    vlt::widgets::DBEdit* DBEdit34 = nullptr; // anti-theft requirement group (hidden)
    QLabel* Label4 = nullptr;
    QComboBox* ComboBox3 = nullptr;   // year of manufacture or age
    QLineEdit* Edit5 = nullptr;       // vehicle value
    vlt::widgets::DBEdit* DBEdit1 = nullptr;  // GP.GPT
    vlt::widgets::DBEdit* DBEdit3 = nullptr;  // PUS.GPP
    QPlainTextEdit* Memo1 = nullptr;  // anti-theft requirements
    QToolButton* Panel8 = nullptr;    // anti-theft check centres
    vlt::widgets::RadioGroup* RadioGroupPUS = nullptr;
    QToolButton* PanPUS = nullptr;
    QCheckBox* CheckBox38 = nullptr;  // satellite alarm
    QCheckBox* CheckBox28 = nullptr;  // new vehicle at a dealer
    QCheckBox* CheckBox25 = nullptr;  // right-hand drive
    QCheckBox* CheckBox27 = nullptr;  // refrigerator
    QCheckBox* CheckBox10 = nullptr;  // repair outside the dealer
    QCheckBox* CheckBox2 = nullptr;   // repair at the dealer

    // ---- terms
    QGroupBox* GroupBoxUsl = nullptr;
    QLabel* Label73 = nullptr;
    QComboBox* CB_Priznak = nullptr;
    QToolButton* Pan_ShPrrol = nullptr;
    vlt::widgets::DBLookupCombo* DBL_SrokStrah = nullptr;
    vlt::widgets::DBLookupCombo* DBL_VarStrah = nullptr;
    QToolButton* Pan_VS = nullptr;
    QCheckBox* CheckBox3 = nullptr;   // no economy deductible
    vlt::widgets::RadioGroup* RadioGroup6 = nullptr; // sum insured
    QToolButton* Panel9 = nullptr;
    QToolButton* Panel10 = nullptr;
    vlt::widgets::RadioGroup* RadioGroup2 = nullptr; // wear
    QToolButton* Panel4 = nullptr;
    QToolButton* Panel5 = nullptr;
    vlt::widgets::RadioGroup* RG_UTS = nullptr;      // loss of value
    QToolButton* Panel2 = nullptr;
    QToolButton* Panel3 = nullptr;
    vlt::widgets::RadioGroup* RadioGroup7 = nullptr; // form of compensation
    vlt::widgets::DBLookupCombo* DBL_CelIsp = nullptr;
    QLabel* LabelRS = nullptr;
    vlt::widgets::DBLookupCombo* DBL_RegS = nullptr;
    QLabel* LabelRSU = nullptr;
    QComboBox* ComboBoxRSU = nullptr;
    QCheckBox* CheckBox11 = nullptr;  // transfer from another insurer
    QLabel* Label95 = nullptr;
    vlt::widgets::DBLookupCombo* DBL_KbmKASKO = nullptr;
    QLabel* Label311 = nullptr;
    vlt::widgets::DBLookupCombo* DBL_Rass = nullptr;
    QCheckBox* CheckBox16 = nullptr;  // optional deductible (opens FNFran)
    QLabel* Label35 = nullptr;        // optional deductible amount

    // ---- drivers
    QGroupBox* GroupBoxVod = nullptr;
    QLabel* Label300 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    vlt::widgets::DBLookupCombo* DBL_Staz = nullptr;
    QLabel* Label302 = nullptr;
    QComboBox* ComboBox17 = nullptr;
    QLabel* Label303 = nullptr;
    vlt::widgets::DBLookupCombo* DBL_Age = nullptr;
    QLabel* Label304 = nullptr;
    QComboBox* ComboBox23 = nullptr;

    // ---- factors (read-only edits; the manual Кпр with its box)
    QGroupBox* GroupBox3 = nullptr;
    QLineEdit* Edit155 = nullptr; // Кт
    QLineEdit* Edit2 = nullptr;   // Кх
    QLineEdit* Edit1 = nullptr;   // Ксс
    QLineEdit* Edit3 = nullptr;   // Кк
    QLineEdit* Edit4 = nullptr;   // Кв
    QLineEdit* Edit7 = nullptr;   // Ке
    QLineEdit* Edit8 = nullptr;   // Ко
    QLineEdit* Edit9 = nullptr;   // Кб
    QLineEdit* Edit10 = nullptr;  // Кс
    QLineEdit* Edit11 = nullptr;  // Кф
    QLineEdit* Edit13 = nullptr;  // Ку
    QLineEdit* Edit14 = nullptr;  // Кфв
    QLineEdit* Edit15 = nullptr;  // Кз
    QLineEdit* Edit16 = nullptr;  // Кр
    QLineEdit* Edit30 = nullptr;  // Кус
    QLineEdit* Edit38 = nullptr;  // Кп
    QLineEdit* Edit39 = nullptr;  // Крф
    QLineEdit* Edit40 = nullptr;  // Кфф
    QLineEdit* Edit45 = nullptr;  // Ксп
    QLineEdit* Edit69 = nullptr;  // Та
    QLineEdit* Edit75 = nullptr;  // Кпс
    QLineEdit* Edit77 = nullptr;  // Ки
    QLineEdit* Edit79 = nullptr;  // Крс
    QLabel* Label316 = nullptr;
    QLineEdit* Edit88 = nullptr;  // Каз / Киз
    QLineEdit* Edit157 = nullptr; // Кц
    QCheckBox* CheckBox45 = nullptr;
    QLineEdit* Edit70 = nullptr;  // Кпр

    // ---- result
    QGroupBox* GroupBoxItog = nullptr;
    QLabel* LabelB = nullptr;     // base tariff
    QLineEdit* EditTK = nullptr;  // base tariff as the method gave it (hidden)
    QLabel* LabelT = nullptr;     // final tariff
    QLabel* Label39 = nullptr;    // compulsory deductible
    QLabel* Label9 = nullptr;     // total premium
    QLabel* LabelSpKO = nullptr;  // KASKO premium alone (hidden)
    QLabel* LabelSpK = nullptr;   // total with the add-on covers (hidden)
    vlt::widgets::ImageButton* Image6 = nullptr;
    vlt::widgets::ImageButton* LabelSN = nullptr;

    // ---- discounts panel, over the page; hidden at start
    QFrame* PanSkid = nullptr;
    QCheckBox* CheckBox5 = nullptr;   // additional equipment
    QLabel* Label108 = nullptr;
    QLineEdit* Edit71 = nullptr;
    QLabel* Label80 = nullptr;
    QLineEdit* Edit37 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* LabelDO = nullptr;
    QCheckBox* CheckBoxNSK = nullptr; // accident cover
    QLabel* Label34 = nullptr;
    vlt::widgets::DBLookupCombo* DBL_KNS = nullptr;
    QLabel* Label32 = nullptr;
    vlt::widgets::DBEdit* DBEditKNS = nullptr;
    QLabel* Label40 = nullptr;
    QLabel* LabelNSK = nullptr;
    QCheckBox* CheckBox6 = nullptr;   // "Тотальное КАСКО"
    QCheckBox* CheckBox7 = nullptr;   // "Зима КАСКО 2017"
    QCheckBox* CheckBox8 = nullptr;   // "До первого случая"
    QCheckBox* CheckBox29 = nullptr;  // "КАСКО за полцены"
    QToolButton* Pan50X50 = nullptr;
    vlt::widgets::ImageButton* ImageDS50 = nullptr;
    QCheckBox* CheckBox46 = nullptr;  // "КАСКО для родителей"
    QToolButton* Pan_Det = nullptr;
    QCheckBox* CheckBox44 = nullptr;  // no deductible for total loss and theft
    QCheckBox* CheckBox9 = nullptr;   // changeable sum insured
    vlt::widgets::ImageButton* DSISS = nullptr;
    QCheckBox* CheckBox1 = nullptr;   // cover zone
    QComboBox* ComboBox2 = nullptr;
    QToolButton* Pan_ZP = nullptr;
    QCheckBox* CheckBox20 = nullptr;
    QLineEdit* Edit156 = nullptr;     // Ккс
    QCheckBox* CheckBox47 = nullptr;
    QLineEdit* Edit76 = nullptr;      // Ккв
    QToolButton* Pan_Bezub = nullptr;
    QPushButton* Button11 = nullptr;

    // ---- prolongation panel, over the page; hidden at start
    QFrame* Pan_Prol = nullptr;
    QLabel* Label230 = nullptr;
    QComboBox* CB_VarProl = nullptr;
    QLabel* Label235 = nullptr;
    QComboBox* CB_CatProl = nullptr;
    QLabel* Label236 = nullptr;
    QLineEdit* Edit85 = nullptr;
    QLabel* Label237 = nullptr;
    QLineEdit* Edit86 = nullptr;
    QLabel* Label315 = nullptr;
    QLineEdit* Edit87 = nullptr;
    QLabel* Label74 = nullptr;
    QComboBox* CB_VarDS = nullptr;
    QLabel* Label75 = nullptr;
    QComboBox* CB_VarOpl = nullptr;
    QPushButton* But_ProlOK = nullptr;
    QPushButton* But_ProlClose = nullptr;

    // Opening and closing the discounts panel (Image6, LabelSN; Button11).
    void LabelSNClick();
    void Button11Click();

    // ---- vehicle block: value band, tariff group, base tariff (kasko_vehicle_handlers.cpp)
    QString GrModel;   // model group of the chosen model, copied from DBEdit33 at every model change
    int GrStoim = 0;   // value band of the last Edit5 change, 0..7
    int GrStoimFran = 0; // the band of the optional deductible rows, set when its window opens
    void ComboBox16Change();
    void DBL_MarkaCloseUp();
    void DBL_ModelChange();
    void DBEdit33Change();
    void DBEdit34Change();
    void Edit5Change();
    void ComboBox3Change();
    void CheckBox28Click();
    void RadioGroup2Click();
    void DBL_CelIspCloseUp();
    // The drivers choice settles the lock of the experience and age look-ups: after every
    // purpose close-up and New calculation; KolVod applies the rest of the drivers rule.
    void lockExperienceAndAge();
    void DBL_RegSCloseUp();
    void DBL_KbmKASKOChange();
    void DBL_VarStrahChange();
    void Pricep();
    void PUS();
    void Perehod();
    void Iznos();
    // Binds the handlers above to their controls; the window's page only (a page built
    // without the main window has no handlers).
    void connectVehicle();

    // ---- premium computation (kasko_raschet.cpp)
    void RaschetKASKO();
    void Image7Click();
    // Binds the tool bar's calculate picture; the window's page only.
    void connectRaschet();

    // ---- add-on covers and instalments (kasko/kasko_addons.cpp)
    // The equipment and accident premiums into LabelDO, LabelNSK, PremDO, PremNS and the
    // total LabelSpK; nothing while a saved contract is shown.
    void SummDO();
    // SummDO, then the total split by the payment row into Edit81, Edit82, Edit33, Edit34
    // with their due dates.
    void RassKASKO();
    void DBL_RassCloseUp();
    void Edit71Change();
    void DBL_KNSChange();
    void CheckBox5Click();
    void CheckBoxNSKClick();
    void CheckBoxAZClick();
    void connectAddOns(TKaskoDataPage* data);

    // ---- drivers (kasko/kasko_drivers.cpp)
    // The drivers choice: locks or unlocks the bands, the conditions and the grid.
    void KolVod();
    // The experience and the age condition drop-downs by the chosen band's Usl.
    void Staz();
    void Vozr();
    // Clears the drivers of StringGridKASKO (rows 1 to 5; the header row stays).
    void DelKASKOLica();
    void ComboBox11Change();
    void DBL_StazCloseUp();
    void DBL_AgeCloseUp();
    void ButCrLKASKOClick();
    void ButChLKASKOClick();
    void ButDelLKASKOClick();
    void connectDrivers(TKaskoDataPage* data);

    // ---- special conditions (kasko/kasko_conditions.cpp)
    // Rebuilds Memo12; a creditor bank's correction computes again, at most once per action.
    void OsUsl();
    void RadioGroup9Click();

    // ---- data page (kasko/kasko_data_handlers.cpp)
    // The note of a page change before any computation; the change itself goes on.
    void PageControl2Changing();
    // Leaving the start or the end of the term: the end follows the start and the term.
    void DBDateTimeKASKOsExit();
    void DBL_BanksCloseUp();
    void CheckBox4Click();
    void connectDataPage(TKaskoDataPage* data);

    // ---- programmes and options (kasko/kasko_programmes.cpp)
    // Each sets its box's Enabled state and unticks a box that ends disabled.
    void TotKASKO();
    void Do1Sl();
    void Pr5050();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox8Click();
    void CheckBox29Click();
    void CheckBox46Click();
    void CheckBox44Click();
    void CheckBox1Click();
    void CheckBox20Click();
    void CheckBox47Click();
    void DBEdit1Change();
    void connectProgrammes();

    // ---- optional deductible (kasko/nfran.cpp)
    // Prepares and shows the deductible window, or clears its choice.
    void CheckBox16Click();
    void connectDeductible();

    // ---- prolongation (kasko/kasko_prolongation.cpp)
    void PriznakKASKO();
    void ResetVarProl();
    // Range checks of the manual factors: out of range, the message and "1".
    void KProl();
    void Kkv();
    void KKomSk();
    void CB_PriznakChange();
    void CB_CatProlChange();
    void CB_VarProlChange();
    void CheckBox45Click();
    void Pan_ShPrrolClick();
    void But_ProlOKClick();
    void But_ProlCloseClick();
    void connectProlongation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The data page, once the tab has both pages; null while the window is being built.
    TKaskoDataPage* dataPage() const;
    // The focus-out of a term date, watched by eventFilter; true when it was one.
    bool termDateLeft(QObject* watched, QEvent* event);
    // The data page's term dates, compared by address only: events keep arriving while the
    // window is being destroyed, when it can no longer be asked for its pages.
    const QObject* termStart_ = nullptr;
    const QObject* termEnd_ = nullptr;
    bool correcting_ = false; // a creditor bank's correction is computing again
    QWidget* buildVehicle(QWidget* parent);
    QWidget* buildTerms(QWidget* parent);
    QWidget* buildDrivers(QWidget* parent);
    QWidget* buildFactors(QWidget* parent);
    QWidget* buildResult(QWidget* parent);
    void buildDiscounts(QWidget* page);
    void buildProlongation(QWidget* page);
    void bindData();
    void placeOverlays();
    QLabel* caption(QWidget* input, const QString& text, const char* name = nullptr);
    QHash<QString, QLineEdit*> factorEdits_;

    TForm1* form_;
    QWidget* page_;
    QHash<const QWidget*, QLabel*> captions_;
};
