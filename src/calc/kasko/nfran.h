#pragma once
// The optional deductible window FNFran: the kind, the deductible row of NFran or, for the
// typed-amount model groups, the amount agreed with the insurer. Shown without blocking the
// main window by CheckBox16 of the KASKO calculation page; created once and reused. The
// window stores nothing: the premium computation reads the chosen row and the typed amount.
#include "app/window_base.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vlt::calc::kasko { struct DeductibleRows; }
namespace vlt::widgets { class DBLookupCombo; }

class TFNFran : public TVltWindow {
    Q_OBJECT
public:
    explicit TFNFran(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QComboBox* CB_VidFran = nullptr;
    vlt::widgets::DBLookupCombo* DBL_NFran = nullptr;
    QLabel* LabelF = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* EditFran = nullptr;
    QPushButton* ButOK = nullptr;

    // The choice back to none: the first kind, no row, no typed amount.
    void clearChoice();
    // The rows of NFran that the list offers, sorted by Kod; the list shown, the typed amount hidden.
    void showRows(const vlt::calc::kasko::DeductibleRows& rows);
    // The typed amount shown instead of the list.
    void showTyped();
    // A saved contract's kind and row (none for a last-year tariff); the list holds the
    // branch's rows until the box is ticked again.
    void restoreChoice(int kind, const QVariant& key);
    // Shown without blocking, centred on the main window.
    void showCentred();
    // The kind index (0 without a window).
    static int kindIndex();
    // The typed amount and whether it is shown; none without a window.
    static std::optional<std::pair<QString, bool>> typedAmount();

    void FormActivate();
    void CB_VidFranChange();
    void DBL_NFranChange();
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void filterRows(const vlt::calc::kasko::DeductibleRows& rows);
    void setKinds(bool all);
};
