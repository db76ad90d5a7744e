#pragma once
// The АВИА tab of the main window: accident cover for one air passenger (built alike with the
// РЖД tab, see travel_accident_tab.h). The members carry the form's names; each is also the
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

class TAviaTab : public QObject {
    Q_OBJECT
public:
    TAviaTab(TForm1* form, QWidget* sheet);

    QWidget* sheet() const { return sheet_; }

    QScrollArea* ScrollAVIA = nullptr; // the tab's scrolling area (a small window)

    // ---- policy and term
    QLineEdit* EditSerAVIA = nullptr;
    QLineEdit* EditNumAVIA = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeAVIADate = nullptr; // issue date
    QLineEdit* EditKvitAVIA = nullptr;                      // receipt number
    QCheckBox* CB_KassaAVIA = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeAVIAs = nullptr;
    vlt::widgets::TimeEdit* MaskEditAVIATime = nullptr;     // start time
    vlt::widgets::DBDateEdit* DBDateTimeAVIApo = nullptr;

    // ---- insured person and flight
    vlt::widgets::DBLookupCombo* DBLookupZastrAVIA = nullptr;
    QPushButton* Button2 = nullptr;
    QLineEdit* EditAVIANumReis = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeAVIAOtpr = nullptr;
    vlt::widgets::TimeEdit* MaskEditAVIATimeReis = nullptr;
    QLineEdit* EditAVIANumTick = nullptr;

    // ---- programme, sums insured, premium and conditions
    QComboBox* ComboBoxAVIAProg = nullptr;
    QLineEdit* EditAVIASSD = nullptr; // death
    QLineEdit* EditAVIASSI = nullptr; // disability
    QLineEdit* EditAVIASSP = nullptr; // bodily injury
    QLabel* LabelAVIA = nullptr;      // shown premium
    QLabel* LabelSpA = nullptr;       // kept for saving and printing (hidden)
    QPlainTextEdit* Memo4 = nullptr;

    // ---- Programme handler (calc/travel_accident_handlers.cpp)
    // Writes the chosen programme's sums and premium and enables printing by it.
    void ComboBoxAVIAProgChange();

private:
    void connectHandlers();
    TForm1* form_;
    QWidget* sheet_;
};
