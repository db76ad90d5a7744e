#pragma once
// The frame above the product tabs: the policyholder and insured-object row (Panel_Strah),
// the tool bar (Panel_But) and the print panel (Panel_Print).
#include <QObject>

class QWidget;
class TForm1;

class TFramePanels : public QObject {
    Q_OBJECT
public:
    TFramePanels(TForm1* form, QWidget* host);

    QWidget* Panel_Strah = nullptr;
    QWidget* Panel_But = nullptr;
    QWidget* Panel_Print = nullptr;

private:
    TForm1* form_;
};
