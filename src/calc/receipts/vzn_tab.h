#pragma once
// The ВЗНОСЫ tab of the main window: a premium receipt for a payment under a policy of any
// kind of insurance. The payer is the shared policyholder look-up above the tabs.
#include <QObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class TForm1;

namespace vlt::widgets {
class DBDateEdit;
class TimeEdit;
} // namespace vlt::widgets

class TVznTab : public QObject {
    Q_OBJECT
public:
    TVznTab(TForm1* form, QWidget* sheet);

    QWidget* sheet() const { return sheet_; }

    // The kinds of insurance in list order; a receipt stores the position as its kind.
    static QStringList kindsOfInsurance();

    // The policy paid.
    QComboBox* CB_VidStrah = nullptr;
    QLineEdit* Edit43 = nullptr;  // policy series
    QLineEdit* Edit44 = nullptr;  // policy number
    vlt::widgets::DBDateEdit* DBDateTimeDSDate = nullptr;
    QComboBox* CB_NumVzn = nullptr;
    QLineEdit* Edit42 = nullptr;  // amount, roubles

    // The receipt itself.
    QLineEdit* EditSerVzn = nullptr;
    QLineEdit* EditNumVzn = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeVznDate = nullptr;
    vlt::widgets::TimeEdit* MaskEditKvit = nullptr;
    QCheckBox* CB_KvitDubl = nullptr;
    QLabel* Label76 = nullptr;
    QLineEdit* Edit17 = nullptr;  // number of the receipt replaced
    QLabel* Label81 = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeVznPred = nullptr;

    QLabel* LabelVzn = nullptr;   // amount as shown; read by saving and printing

    // Characters the policy number must have for the chosen kind; 0 until a kind is chosen.
    int PolisNumLen = 0;

    // ---- Handlers (calc/vzn_handlers.cpp)
    // The kind sets the policy series and PolisNumLen.
    void CB_VidStrahChange();
    // The amount as the receipt shows it; printing follows it.
    void Edit42Change();
    // The receipt replaced: its number and date only for a duplicate.
    void CB_KvitDublClick();

private:
    void connectHandlers();
    TForm1* form_;
    QWidget* sheet_;
};
