#pragma once
// The РЖД tab of the main window: accident cover for one rail passenger (built alike with the
// АВИА tab, see travel_accident_tab.h). The members carry the form's names; each is also the
// control's object name.
#include <QObject>

class QCheckBox;
class QComboBox;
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
class TimeEdit;
} // namespace vlt::widgets

class TRjdTab : public QObject {
    Q_OBJECT
public:
    TRjdTab(TForm1* form, QWidget* sheet);

    QWidget* sheet() const { return sheet_; }

    QScrollArea* ScrollRJD = nullptr; // the tab's scrolling area (a small window)

    // ---- policy and term
    QLineEdit* EditSerRJD = nullptr;
    QLineEdit* EditNumRJD = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeRJDDate = nullptr; // issue date
    QLineEdit* EditKvitRJD = nullptr;                     // receipt number
    QCheckBox* CB_KassaRJD = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeRJDs = nullptr;
    vlt::widgets::TimeEdit* MaskEditRJDTime = nullptr;     // start time
    vlt::widgets::DBDateEdit* DBDateTimeRJDpo = nullptr;

    // ---- insured person and train journey
    vlt::widgets::DBLookupCombo* DBLookupZastrRJD = nullptr;
    QPushButton* Button9 = nullptr;
    QLineEdit* EditRJDNumReis = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeRJDOtpr = nullptr;
    vlt::widgets::TimeEdit* MaskEditRJDTimeReis = nullptr;
    QLineEdit* EditRJDNumTick = nullptr;

    // ---- programme, sums insured, premium and conditions
    QComboBox* ComboBoxRJDProg = nullptr;
    QLineEdit* EditRJDSSD = nullptr; // death
    QLineEdit* EditRJDSSI = nullptr; // disability
    QLineEdit* EditRJDSSP = nullptr; // bodily injury
    QLabel* LabelRJD = nullptr;      // shown premium
    QLabel* LabelSpR = nullptr;      // kept for saving and printing (hidden)
    QPlainTextEdit* Memo20 = nullptr;

    // ---- Programme handler (calc/travel_accident_handlers.cpp)
    // Writes the chosen programme's sums and premium and enables printing by it.
    void ComboBoxRJDProgChange();

private:
    void connectHandlers();
    TForm1* form_;
    QWidget* sheet_;
};
