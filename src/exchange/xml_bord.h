#pragma once
// The export window "Выгрузка данных в xml-файл": the contracts (or receipts) of one kind
// issued in a period, their export marks set and cleared, and the export of every marked one.
#include "app/window_base.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace vlt::data { class Dataset; }

class XmlGridModel;

class TFXMLBord : public TVltWindow {
    Q_OBJECT
public:
    explicit TFXMLBord(QWidget* parent = nullptr);

    void FormActivate();
    void ComboBoxVidDSClick();
    void ButLoadClick();
    void ButMarkClick();
    void ButUnMarkClick();
    void ButXMLClick();
    void ButCloseClick();
    void ButHelpClick();
    // Every way of closing ends here: the kind's table shows all its rows again.
    void done(int result) override;

    // Rows of the last listing.
    int KolXML = 0;

    QComboBox* ComboBoxVidDS = nullptr;
    QDateEdit* DBDateTimeEditEh1 = nullptr;
    QDateEdit* DBDateTimeEditEh2 = nullptr;
    QLabel* Label47 = nullptr;
    QTableView* DBGridEh1 = nullptr;
    QPushButton* ButLoad = nullptr;
    QPushButton* ButMark = nullptr;
    QPushButton* ButUnMark = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QCheckBox* CheckBoxBordero = nullptr;
    QCheckBox* CheckBoxFolder = nullptr;
    QPushButton* ButXML = nullptr;
    QPushButton* ButClose = nullptr;
    QPushButton* ButHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The kind's table: KASKO, DAGO, VZR or receipts; none for cargo or no kind.
    vlt::data::Dataset* table() const;
    void setMarks(bool on);
    // The bordereau and act of the run just made (step 5 of the export); false when a
    // template is missing, which ends the command.
    bool agentPapers();
    void enableButtons(bool on);
    void unbind();

    XmlGridModel* model_ = nullptr;
    vlt::data::Dataset* bound_ = nullptr;
};
