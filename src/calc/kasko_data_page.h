#pragma once
// The KASKO tab's data page ("Данные КАСКО") and the pre-insurance check page: its controls and their handlers.
#include <QObject>

class QWidget;
class TForm1;

class TKaskoDataPage : public QObject {
    Q_OBJECT
public:
    TKaskoDataPage(TForm1* form, QWidget* dataPage, QWidget* checkPage);

private:
    TForm1* form_;
};
