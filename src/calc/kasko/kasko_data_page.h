#pragma once
// The KASKO tab's data page ("Данные КАСКО": policy number and dates, previous policy,
// beneficiary and creditor bank, receipt, drivers, anti-theft devices and keys, instalment
// schedule, equipment names, inspection result, special conditions) and the pre-insurance
// check page ("Предстраховая проверка"). The members carry the form's names; each is also
// the control's object name.
#include <QObject>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;
class TForm1;

namespace vlt::widgets {
class DBDateEdit;
class DBLookupCombo;
class RadioGroup;
class StringGrid;
class TimeEdit;
} // namespace vlt::widgets

class TKaskoDataPage : public QObject {
    Q_OBJECT
public:
    TKaskoDataPage(TForm1* form, QWidget* dataPage, QWidget* checkPage);

    // Columns of the drivers grid: the four shown ones, then the working data (hidden).
    enum DriverColumn {
        ColFio = 0, ColAge, ColStaz, ColFran,
        ColKod, ColDataStaz, ColLicence, ColDataR, ColKbm, ColKlass,
        DriverColumns
    };
    static constexpr int DriverRows = 5; // data rows 1..5 below the header row 0

    // ---- policy, term, previous policy, receipt (upper half of the page)
    QLineEdit* EditSerKASKO = nullptr;
    QLineEdit* EditNumKASKO = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeKASKODate = nullptr;
    vlt::widgets::TimeEdit* MaskEdit3 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeKASKOs = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeKASKOpo = nullptr;
    QLabel* Label77 = nullptr;
    QLineEdit* EditOsnSerKASKO = nullptr;
    QLabel* Label305 = nullptr;
    QLineEdit* EditOsnKASKO = nullptr;
    QLabel* Label306 = nullptr;
    vlt::widgets::DBDateEdit* DBDTOsnKASKO = nullptr;
    QCheckBox* CB_KassaKASKO = nullptr;
    QLineEdit* EditKvitKASKO = nullptr;

    // ---- beneficiary and creditor bank
    vlt::widgets::DBLookupCombo* DBLookupPriobretatel = nullptr;
    QPushButton* Button4 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    vlt::widgets::DBLookupCombo* DBL_Banks = nullptr;
    QLineEdit* Edit152 = nullptr;

    // ---- lower half, scrolling
    QScrollArea* ScrollBox1 = nullptr;

    vlt::widgets::StringGrid* StringGridKASKO = nullptr;
    QPushButton* ButCrLKASKO = nullptr;
    QPushButton* ButChLKASKO = nullptr;
    QPushButton* ButDelLKASKO = nullptr;

    QGroupBox* GroupBox9 = nullptr;
    QLineEdit* Edit73 = nullptr;
    QLabel* Label110 = nullptr;
    QLineEdit* Edit74 = nullptr;
    QCheckBox* CheckBoxAZ = nullptr;
    QLineEdit* Edit68 = nullptr;

    QLabel* Label119 = nullptr;
    QLineEdit* Edit81 = nullptr;
    QLabel* Label118 = nullptr;
    QLineEdit* Edit82 = nullptr;
    QLabel* Label120 = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeKASKOv2 = nullptr;
    QLabel* Label121 = nullptr;
    QLineEdit* Edit33 = nullptr;
    QLabel* Label86 = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeKASKOv3 = nullptr;
    QLabel* Label122 = nullptr;
    QLineEdit* Edit34 = nullptr;
    QLabel* Label123 = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeKASKOv4 = nullptr;

    QGroupBox* GroupBox8 = nullptr;
    QLabel* Label107 = nullptr;
    QLineEdit* Edit60 = nullptr;
    QLabel* Label98 = nullptr;
    QLineEdit* Edit61 = nullptr;
    QLabel* Label109 = nullptr;
    QLineEdit* Edit72 = nullptr;

    vlt::widgets::RadioGroup* RadioGroup9 = nullptr;
    QToolButton* PanPSO = nullptr;

    QGroupBox* GroupBox12 = nullptr;
    QPlainTextEdit* Memo12 = nullptr;
    QLabel* Label38 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

    // ---- pre-insurance check page (every control hidden at start)
    QLabel* Image11 = nullptr;
    QLabel* Label82 = nullptr;
    QPlainTextEdit* MemoPredstrah = nullptr;
    QPushButton* Button6 = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    QListWidget* DirectoryListBox1 = nullptr;
    QListWidget* ListView1 = nullptr;
    QLineEdit* EditMail = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;

    // The drive's folders into DirectoryListBox1 (DriveComboBox1Change); a click on a folder
    // opens it and lists its PDF files (DirectoryListBox1Click). The item data is the path.
    void DriveComboBox1Change();
    void DirectoryListBox1Click(const QString& folder);
    // Adds to ListView1 the name of every file of folder matching mask, and searches the
    // matching subfolders the same way; symbolic links to folders are not followed, and a
    // search asked for while one runs is refused (the events are served between entries).
    void FindFilesToList(const QString& folder, const QString& mask);

    // One wheel step moves the lower half by this many pixels.
    static constexpr int WheelStep = 10;

private:
    // The lower half's viewport, compared by address only: events still arrive while the
    // scroll box is being destroyed, when it can no longer be asked for its viewport.
    const QObject* wheelViewport_ = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDataPage(QWidget* page);
    QWidget* buildUpperHalf(QWidget* page);
    QWidget* buildDrivers(QWidget* parent);
    QWidget* buildSecurity(QWidget* parent);
    QWidget* buildInstalments(QWidget* parent);
    QWidget* buildEquipment(QWidget* parent);
    QWidget* buildInspection(QWidget* parent);
    QWidget* buildConditions(QWidget* parent);
    void buildCheckPage(QWidget* page);
    void bindData();
    void ScrollBox1MouseWheelDown(int steps);
    void ScrollBox1MouseWheelUp(int steps);

    void listFolders(const QString& folder);
    bool searching_ = false;
    TForm1* form_;
};
