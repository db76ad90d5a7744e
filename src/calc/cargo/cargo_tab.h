#pragma once
// The ГРУЗЫ tab of the main window. Cargo contracts are not issued yet: the tab carries the
// notice and the policy number, date and start date that the frame and the new calculation
// keep; it has no contract table and no calculation.
#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;
class TForm1;

namespace vlt::widgets {
class DBDateEdit;
class TimeEdit;
} // namespace vlt::widgets

class TCargoTab : public QObject {
    Q_OBJECT
public:
    TCargoTab(TForm1* form, QWidget* sheet);

    QWidget* sheet() const { return sheet_; }

    QLabel* LabelGruzNote = nullptr;
    QLineEdit* EditSerGruz = nullptr;
    QLineEdit* EditNumGruz = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeGruzDate = nullptr; // issue date
    vlt::widgets::TimeEdit* MaskEditGruz = nullptr;         // issue time
    vlt::widgets::DBDateEdit* DBDateTimeEditEh2 = nullptr;  // start date

private:
    TForm1* form_;
    QWidget* sheet_;
};
