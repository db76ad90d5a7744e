#pragma once
// The vehicle card "Сведения о транспортном средстве": edits the current row of the data
// module's ZTS table, which the vehicle list has put into insert or edit state. OK normalises
// the plate and the VIN, checks, tests the vehicle black list (which also holds the register
// of taxi companies) and posts; every other way of closing drops what was not posted.
#include "platform/widgets/access_code_panel.h"
#include "registries/obj_checks.h"
#include "app/window_base.h"

#include <QHash>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vlt::data { class Dataset; }
namespace vlt::widgets {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
} // namespace vlt::widgets

// The taxi mark was cleared with the access code during this opening of the card.
extern bool TaxiOverride;
// OK refused the vehicle because of the black list; closing the card discards it.
extern bool ObjRefused;

class TFObj : public TVltWindow {
    Q_OBJECT
public:
    using DBEdit = vlt::widgets::DBEdit;
    using DBDateEdit = vlt::widgets::DBDateEdit;

    explicit TFObj(QWidget* parent = nullptr);

    void ButOKClick();
    void ButExitClick();
    void ButHelpClick();
    void But_TAXIClick();
    void ButPassClick();
    void But_PassExitClick();
    void DBCheckBoxPTSClick();
    // Colours the fields by what a contract needs of them.
    void ZapObj();
    // The plate and the VIN written as they are stored; run on entering and leaving them.
    void normalisePlate();
    void normaliseVin();

    // What OK checks, as the card shows it.
    vlt::obj::Card card() const;

    // Every way of closing ends here.
    void done(int result) override;

    DBEdit* DBEditObject = nullptr;
    DBEdit* DBEditGodV = nullptr;
    DBEdit* DBEditRegZnak = nullptr;
    DBEdit* DBEditVIN = nullptr;
    DBEdit* DBEditNomerDvig = nullptr;
    DBEdit* DBEditPTS_S = nullptr;
    DBEdit* DBEditPTS_N = nullptr;
    vlt::widgets::DBCheckBox* DBCheckBoxPTS = nullptr;
    DBDateEdit* DBDateTimePTSDate = nullptr;
    DBEdit* DBEditSvid_S = nullptr;
    DBEdit* DBEditSvid_N = nullptr;
    DBDateEdit* DBDateTimeSvidDate = nullptr;
    DBEdit* DBEditMassaMax = nullptr;
    DBEdit* DBEditKuzov = nullptr;
    DBEdit* DBEditNomerShassi = nullptr;
    DBEdit* DBEditMestKolvo = nullptr;

    QPushButton* But_TAXI = nullptr;
    QPushButton* ButOK = nullptr;
    QPushButton* ButExit = nullptr;
    QPushButton* ButHelp = nullptr;

    vlt::widgets::AccessCodePanel* PanelPass = nullptr;
    QLineEdit* EditPass = nullptr;
    QLabel* LabelWrongPass = nullptr; // "Введен неверный пароль!"
    QPushButton* ButPass = nullptr;
    QPushButton* But_PassExit = nullptr;

    // The control of a coloured field.
    QWidget* controlOf(vlt::obj::Field f) const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void hidePassPanel();
    void placePassPanel();
    bool blackListed(bool& listed, std::optional<int>& kind);
    vlt::data::Dataset* zts() const;
    bool stored(const QString& field) const;

    QList<QWidget*> fields_;
};
