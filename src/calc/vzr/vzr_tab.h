#pragma once
// The ВЗР (travel) tab of the main window: the policy, the territory, currency and term of
// the trip, the insured persons, programme A with its factors, programmes B to E, the special
// conditions and the total. The members carry the form's names; each is also the control's
// object name.
#include "platform/widgets/db_lookup_combo.h"

#include <QObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class QWidget;
class TForm1;

namespace vlt::widgets {
class DBDateEdit;
class DBEdit;
class RadioGroup;
class StringGrid;
class TimeEdit;
} // namespace vlt::widgets

// The territory look-up: it shows the contract's territory but never drops down and does not
// step through the list by keys or wheel; the territory is picked in the territories window.
class TVzrTerritoryLookup : public vlt::widgets::DBLookupCombo {
    Q_OBJECT
public:
    explicit TVzrTerritoryLookup(QWidget* parent = nullptr);
    void showPopup() override {}

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

class TVzrTab : public QObject {
    Q_OBJECT
public:
    TVzrTab(TForm1* form, QWidget* sheet);

    QWidget* sheet() const { return sheet_; }

    // The programme A options as St Petersburg shows them; the branch layout rebuilds
    // ComboBox18 from this list on every run and removes position 5 elsewhere.
    static QStringList programmeAItems();
    // The special conditions of programme A (ComboBox19), by position.
    static QStringList specialConditionItems();

    QScrollArea* ScrollVZR = nullptr; // the tab's scrolling area (a small window)

    // ---- policy
    QGroupBox* GroupBoxPolisVZR = nullptr;
    QLineEdit* EditSerVZR = nullptr;
    QLineEdit* EditNumVZR = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeVZRDate = nullptr; // issue date
    vlt::widgets::TimeEdit* MaskEditVZR = nullptr;         // issue time
    QLineEdit* EditKvitVZR = nullptr;                      // receipt number
    QCheckBox* CB_KassaVZR = nullptr;

    // ---- territory and currency
    QGroupBox* GroupBoxTerVZR = nullptr;
    TVzrTerritoryLookup* DBL_VZR = nullptr;
    QPushButton* Button1 = nullptr;                        // opens the territories window
    vlt::widgets::DBLookupCombo* DBL_Val = nullptr;
    QLineEdit* Edit132 = nullptr;                          // exchange rate
    QPushButton* Button7 = nullptr;                        // rate of the day

    // ---- term
    QGroupBox* GroupBoxSrokVZR = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeVZRs = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeVZRpo = nullptr;
    QLineEdit* Edit131 = nullptr;                          // days

    // ---- insured persons
    QGroupBox* GroupBoxLicaVZR = nullptr;
    vlt::widgets::RadioGroup* RadioGroup13 = nullptr;      // variant
    vlt::widgets::StringGrid* StringGridVZR = nullptr;
    QPushButton* ButCrVZR = nullptr;
    QPushButton* ButChVZR = nullptr;
    QPushButton* ButDelVZR = nullptr;
    QLineEdit* Edit136 = nullptr;                          // persons count

    // ---- programme A
    QGroupBox* GroupBoxAVZR = nullptr;
    QCheckBox* CheckBox24 = nullptr;
    QComboBox* ComboBox18 = nullptr;                       // option
    vlt::widgets::DBLookupCombo* DBL_VZRSS = nullptr;      // sum insured
    QComboBox* ComboBox19 = nullptr;                       // special conditions
    QToolButton* PanelVZR_OU = nullptr;                    // their factors explained
    QComboBox* ComboBox10 = nullptr;                       // cruise
    QCheckBox* CheckBox23 = nullptr;                       // sanatorium treatment

    // ---- factors of programme A and its premium
    QGroupBox* GroupBoxKVZR = nullptr;                     // "Используемые коэффициенты"
    QLineEdit* Edit35 = nullptr;                           // tariff
    vlt::widgets::DBEdit* DBEdit2 = nullptr;               // K1 of the territory
    QLineEdit* Edit52 = nullptr;                           // K2
    QLineEdit* Edit122 = nullptr;                          // K3
    QLineEdit* Edit123 = nullptr;                          // K4
    QLineEdit* Edit62 = nullptr;                           // K5
    QLineEdit* Edit26 = nullptr;                           // K6
    QLineEdit* Edit83 = nullptr;                           // K7
    QLineEdit* Edit84 = nullptr;                           // K8
    QLineEdit* Edit18 = nullptr;                           // K9
    QCheckBox* CheckBox21 = nullptr;                       // "Ккс"
    QLineEdit* Edit36 = nullptr;                           // Kks
    QLineEdit* Edit134 = nullptr;                          // premium A

    // ---- programmes B to E
    QGroupBox* GroupBoxBEVZR = nullptr;
    QCheckBox* CheckBox14 = nullptr;                       // B
    QLabel* LabelSSB = nullptr;
    QLineEdit* Edit135 = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QRadioButton* RB3 = nullptr;
    QRadioButton* RB4 = nullptr;
    QLineEdit* Edit141 = nullptr;
    QLineEdit* Edit140 = nullptr;
    QCheckBox* CheckBox17 = nullptr;                       // C
    QLabel* Label215 = nullptr;
    QLineEdit* Edit121 = nullptr;
    QLineEdit* Edit124 = nullptr;
    QLineEdit* Edit143 = nullptr;
    QLineEdit* Edit144 = nullptr;
    QCheckBox* CheckBox18 = nullptr;                       // D
    QLineEdit* Edit129 = nullptr;
    QLineEdit* Edit145 = nullptr;
    QCheckBox* CheckBox19 = nullptr;                       // E
    QLabel* LabelSSE = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLineEdit* Edit80 = nullptr;

    // ---- special conditions text and the total
    QLineEdit* Edit27 = nullptr;
    QLabel* Label196 = nullptr;                            // total, money with " руб."
    QLabel* LabelSpV = nullptr;                            // total as plain text (hidden)

    // ---- Territory, currency, term, programmes and the total (calc/vzr/vzr_handlers.cpp).
    // Each is skipped while a saved contract is only viewed (PrOpen.VZR) and ends with the
    // required-field marking.
    void StranaVZR();      // after a territory pick: rate lock, currency and K1 of the territory
    void ChangeTer_VZR();  // after a territory pick: the five programmes unticked
    void DBL_ValCloseUp();
    void ComboBox18Change();
    void PrA_VZR();        // the sums list of the option
    void DBL_VZRSSCloseUp();
    void DBDateTimeVZRsExit();
    void Edit131Change();
    void Edit131Exit();
    void Edit132Exit();
    void CheckBox24Click();
    void SSA_VZR();        // programme A tariff
    void VZRMult();        // multi-trip day rule
    void ComboBox19Change();
    void ComboBox10Change();
    void CheckBox23Click();
    void CheckBox21Click();
    void RA_VZR();         // premium A
    void CheckBox14Click();
    void Edit135Exit();
    void RB_VZR();         // premium B
    void CheckBox17Click();
    void Edit121Exit();
    void RC_VZR();         // premium C
    void CheckBox18Click(); // premium D
    void CheckBox19Click();
    void RE_VZR();         // premium E
    void RaschetVZR();     // the total
    void OsUsl_VZR();      // the English special-conditions text
    // Premiums A, B, C, D and E again (a new rate or commercial factor).
    void recomputeAll();

    // ---- Insured persons (calc/vzr/vzr_persons.cpp)
    void ButCrVZRClick();
    void ButChVZRClick();
    void ButDelVZRClick();
    void RadioGroup13Click();
    // The persons count changed (or the series, number or receipt left): premiums A and E.
    void EditNumVZRExit();
    // Person factors K2 and K6, the count and the premiums that depend on them.
    void GridVZR();
    // Empties rows 1 to 4, then GridVZR and the marking.
    void DelVZRLica();

    // ---- The territories window as a picker (calc/vzr/ter_vzr.cpp)
    void Button1Click();

    // ---- Rate of the day (calc/vzr/vzr_rate.cpp): asynchronous; Button7 is disabled
    // until rateRequestFinished.
    void Button7Click();
    bool rateRequestRunning() const { return rateRunning_; }

    // Once, at the end of the constructor.
    void connectHandlers();

signals:
    // The rate request of Button7 has ended (rate written, or its message shown).
    void rateRequestFinished();

private:
    void rateArrived(const QByteArray& body, bool failed);
    bool rateRunning_ = false;
    QString engName_; // EngName of the programme A tariff row last found

    QWidget* buildPolicy(QWidget* parent);
    QWidget* buildTerritory(QWidget* parent);
    QWidget* buildTerm(QWidget* parent);
    QWidget* buildPersons(QWidget* parent);
    QWidget* buildProgrammeA(QWidget* parent);
    QWidget* buildFactors(QWidget* parent);
    QWidget* buildProgrammesBE(QWidget* parent);
    QWidget* buildTotal(QWidget* parent);
    void bindData();

    TForm1* form_;
    QWidget* sheet_;
};
