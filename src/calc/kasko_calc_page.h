#pragma once
// The KASKO tab's calculation page ("Расчет"): its controls and their handlers.
#include <QObject>

class QWidget;
class TForm1;

class TKaskoCalcPage : public QObject {
    Q_OBJECT
public:
    TKaskoCalcPage(TForm1* form, QWidget* page);

private:
    TForm1* form_;
};
