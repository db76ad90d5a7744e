#pragma once
// The settings window "Параметры программы": edits the one settings row (most fields bound,
// written as typed) and the prefixes, offsets and commissions of the contract kinds (plain
// edits, written by OK). A change of subdivision offers a restart when the window closes.
#include "platform/widgets/access_code_panel.h"
#include "app/window_base.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vlt::widgets {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBLookupCombo;
class RadioGroup;
} // namespace vlt::widgets

// The subdivision list of the settings window was used in this run; never cleared.
extern bool SubdivisionChanged;

class TFParam : public TVltWindow {
    Q_OBJECT
public:
    using DBEdit = vlt::widgets::DBEdit;
    using DBCheckBox = vlt::widgets::DBCheckBox;

    explicit TFParam(QWidget* parent = nullptr);

    void FormActivate();
    void ButOKClick();
    void DBLookupComboBoxFilialCloseUp();
    void DBL_AgentCloseUp();
    void RadioGroup1Click();
    void CheckB_AdmClick();
    void ButPassClick();
    void ButExitClick();
    void ButOtsClick();
    void ButXMLClick();
    void DBCheckBoxProxyClick();
    void DBCheckBoxProxyAutClick();
    void DBCheckBoxBSOClick();
    void DBEditPredstavChange();
    void ButHelpClick();
    // Paints the representative, agent, telephone and (for a car dealer) dealer fields.
    void ZapParam();

    // Every way of closing ends here.
    void done(int result) override;

    QTabWidget* PageControl1 = nullptr;

    // "Общие"
    vlt::widgets::DBLookupCombo* DBLookupComboBoxFilial = nullptr;
    vlt::widgets::RadioGroup* RadioGroup1 = nullptr;
    DBEdit* DBEditPredstav = nullptr;
    vlt::widgets::DBLookupCombo* DBL_Agent = nullptr;
    QLabel* LabelAutosalon = nullptr;
    DBEdit* DBEditAutosalon = nullptr;
    DBEdit* DBEditTelPred = nullptr;
    DBEdit* DBEditKodAg = nullptr;
    DBEdit* DBEditMail = nullptr;
    DBEdit* DBEditDover = nullptr;

    // "Расчет"
    DBCheckBox* DBCheckBoxDopUslugi = nullptr;
    DBCheckBox* DBCheckBoxDAGO = nullptr;
    QCheckBox* CheckB_Adm = nullptr;
    DBCheckBox* DBCheckBoxPR4 = nullptr;
    DBCheckBox* DBCheckBoxBSO = nullptr;
    DBCheckBox* DBCheckBoxPR2 = nullptr;
    DBCheckBox* DBCheckBoxPR3 = nullptr;
    DBCheckBox* DBCheckBoxPR5 = nullptr;
    DBCheckBox* DBCheckBoxPR6 = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeDNDOG = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeDODOG = nullptr;

    // "Печать": the seven kinds KASKO, cargo, DAGO, VZR, NS, AVIA, RJD in that order.
    QList<QLineEdit*> EditPf;
    QList<QLineEdit*> EditOts;
    QList<QLineEdit*> EditKm;
    DBEdit* DBEditKvit = nullptr;
    QPushButton* ButOts = nullptr;
    DBCheckBox* DBCheckBoxEcTon = nullptr;
    DBCheckBox* DBCheckBoxRed = nullptr;

    // "Бордеро"
    DBEdit* DBEditAgent = nullptr;
    DBEdit* DBEditDogAg = nullptr;
    vlt::widgets::DBDateEdit* DBDateTimeDateDogAg = nullptr;
    DBEdit* DBEditFIOAg = nullptr;
    DBEdit* DBEditPXML = nullptr;
    QPushButton* ButXML = nullptr;
    DBCheckBox* DBCheckBoxMRaschet = nullptr;

    // "Обновление"
    DBCheckBox* DBCheckBoxRnw = nullptr;
    DBCheckBox* DBCheckBoxProxy = nullptr;
    QLabel* LabelProxyName = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* LabelProxyPort = nullptr;
    QLineEdit* Edit5 = nullptr;
    DBCheckBox* DBCheckBoxProxyAut = nullptr;
    QLabel* LabelProxyUser = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* LabelProxyPass = nullptr;
    QLineEdit* Edit2 = nullptr;

    QLabel* LabelUser = nullptr;
    QLabel* LabelOffice = nullptr;
    QPushButton* ButOK = nullptr;
    QPushButton* ButHelp = nullptr;

    vlt::widgets::AccessCodePanel* PanelPass = nullptr;
    QLineEdit* EditPass = nullptr;
    QLabel* LabelWrongPass = nullptr;
    QPushButton* ButPass = nullptr;
    QPushButton* ButExit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int filial() const;
    void showAgentList(bool on);
    void filterAgents();
    void hidePassPanel();
    void placePassPanel();
    void setSwitch(DBCheckBox* box, bool on);

    bool activating_ = false;
    bool confirming_ = false; // the code set the option itself: no panel
    // The proxy password as shown at activation; written back only when it was changed, or
    // when it still has to move out of the database.
    QString passwordShown_;
    bool passwordFromDatabase_ = false;
};
