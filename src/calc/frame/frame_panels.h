#pragma once
// The frame above the product tabs: the tool bar (Panel_But), the policyholder and
// insured-object rows (Panel_Strah) and the floating print panel (Panel_Print).
#include <QLabel>
#include <QList>
#include <QObject>

class QFrame;
class QPushButton;
class QWidget;
class TForm1;

namespace vlt::widgets {
class DBLookupCombo;
class ImageButton;
} // namespace vlt::widgets

// A text link of the print panel: clicked when released over it while enabled, hovered on
// every mouse move over it.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    TLinkLabel(const QString& caption, QWidget* parent);

signals:
    void clicked();
    void hovered();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

class TFramePanels : public QObject {
    Q_OBJECT
public:
    TFramePanels(TForm1* form, QWidget* host);

    // Tool bar: pictures with their captions under them.
    QFrame* Panel_But = nullptr;
    vlt::widgets::ImageButton* Image4 = nullptr;  // new calculation
    QLabel* Label18 = nullptr;                    // "НОВЫЙ РАСЧЕТ"
    vlt::widgets::ImageButton* Image3 = nullptr;  // calculate, inactive (under Image7)
    vlt::widgets::ImageButton* Image7 = nullptr;  // calculate
    QLabel* Label17 = nullptr;                    // "РАССЧИТАТЬ"
    vlt::widgets::ImageButton* Image8 = nullptr;  // print: opens Panel_Print
    QLabel* Label21 = nullptr;                    // "ПЕЧАТЬ"
    vlt::widgets::ImageButton* Image9 = nullptr;  // counterparty list
    QLabel* Label48 = nullptr;                    // "КОНТРАГЕНТ"
    vlt::widgets::ImageButton* Image2 = nullptr;  // save
    vlt::widgets::ImageButton* Image14 = nullptr; // change (in Image2's place)
    QLabel* Label49 = nullptr;                    // "СОХРАНИТЬ" / "ИЗМЕНИТЬ"

    // Policyholder and insured-object rows, bound to the current tab's contract row.
    QFrame* Panel_Strah = nullptr;
    QLabel* Label125 = nullptr;
    vlt::widgets::DBLookupCombo* DBLookupStrahovatel = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Label126 = nullptr;
    vlt::widgets::DBLookupCombo* DBLookupObject = nullptr;
    QPushButton* Button5 = nullptr;

    // Print panel, floating over the window under the print picture; hidden at start.
    QFrame* Panel_Print = nullptr;
    QFrame* Shape10 = nullptr;
    TLinkLabel* Label189 = nullptr; // commercial offer
    TLinkLabel* Label69 = nullptr;  // application
    TLinkLabel* Label67 = nullptr;  // policy
    TLinkLabel* Label244 = nullptr; // accident rules extract
    TLinkLabel* Label190 = nullptr; // KASKO contract
    TLinkLabel* Label154 = nullptr; // inspection act / pre-application
    TLinkLabel* Label112 = nullptr; // receipt
    TLinkLabel* Label105 = nullptr; // invoice
    TLinkLabel* Label191 = nullptr; // cancel
    // The nine links from top to bottom.
    QList<TLinkLabel*> printLinks() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar(QWidget* host);
    void buildPolicyholder(QWidget* host);
    void buildPrintPanel();
    void placePrintPanel();

    TForm1* form_;
};
