#pragma once
// The АВИА and РЖД tabs are one tab twice: accident cover for one passenger of one flight or
// one train journey, with two fixed programmes that set the sums insured and the premium.
// One class serves both, built from the object names and texts each tab has (avia_tab.h,
// rjd_tab.h); its members carry the names common to both, its controls the form's names.
#include <QObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;
class TForm1;

namespace vlt::data { class Dataset; }
namespace vlt::widgets {
class DBDateEdit;
class DBLookupCombo;
class TimeEdit;
} // namespace vlt::widgets

// Object names of one tab's controls and the texts that differ between the two tabs.
struct TravelAccidentNames {
    const char* scroll;
    const char* EditSer;
    const char* EditNum;
    const char* DBDateTimeDate; // issue date
    const char* EditKvit;       // receipt number
    const char* CB_Kassa;
    const char* DBDateTimeS;    // start date
    const char* MaskEditTime;   // start time
    const char* DBDateTimePo;   // end date
    const char* DBLookupZastr;  // insured person
    const char* pickButton;     // "..." of the insured person
    const char* EditNumReis;    // flight or train
    const char* DBDateTimeOtpr; // departure date
    const char* MaskEditTimeReis; // departure time
    const char* EditNumTick;    // ticket
    const char* ComboBoxProg;
    const char* EditSSD;        // sums insured: death, disability, injury
    const char* EditSSI;
    const char* EditSSP;
    const char* Memo;           // conditions
    const char* LabelPremium;   // shown premium
    const char* LabelSp;        // premium kept for saving and printing
    QString product;            // "АВИА" / "РЖД"
    QString journeyCaption;     // " Номер рейса" / " Номер поезда"
    QStringList programmes;
    QStringList conditions;     // lines of the conditions text
};

// The controls of one tab.
struct TravelAccidentControls {
    QScrollArea* scroll = nullptr;
    QLineEdit* EditSer = nullptr;
    QLineEdit* EditNum = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeDate = nullptr;
    QLineEdit* EditKvit = nullptr;
    QCheckBox* CB_Kassa = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeS = nullptr;
    vlt::widgets::TimeEdit* MaskEditTime = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimePo = nullptr;
    vlt::widgets::DBLookupCombo* DBLookupZastr = nullptr;
    QPushButton* pickButton = nullptr;
    QLineEdit* EditNumReis = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeOtpr = nullptr;
    vlt::widgets::TimeEdit* MaskEditTimeReis = nullptr;
    QLineEdit* EditNumTick = nullptr;
    QComboBox* ComboBoxProg = nullptr;
    QLineEdit* EditSSD = nullptr;
    QLineEdit* EditSSI = nullptr;
    QLineEdit* EditSSP = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QLabel* LabelPremium = nullptr;
    QLabel* LabelSp = nullptr;
};

// One tab: its controls laid out on the sheet in their design state (dates today, times
// "00:00", no programme), the insured person bound to `Zastr` of `contracts` (not opened here).
class TTravelAccidentTab : public QObject, public TravelAccidentControls {
    Q_OBJECT
public:
    TTravelAccidentTab(TForm1* form, QWidget* sheet, int tab, const TravelAccidentNames& names,
                       vlt::data::Dataset* contracts);

    QWidget* sheet() const { return sheet_; }
    int tab() const { return tab_; }

    // ---- Programme handler (calc/travel_accident_handlers.cpp)
    // Writes the chosen programme's sums and premium and enables printing by it
    // (ComboBoxAVIAProgChange, ComboBoxRJDProgChange).
    void ComboBoxProgChange();

private:
    void connectHandlers();
    TForm1* form_;
    QWidget* sheet_;
    int tab_;
};
