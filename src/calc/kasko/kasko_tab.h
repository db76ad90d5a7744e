#pragma once
// The KASKO tab of the main window: the page control of its calculation, data and
// pre-insurance check pages.
#include <QObject>

class QTabWidget;
class QWidget;
class TForm1;
class TKaskoCalcPage;
class TKaskoDataPage;

class TKaskoTab : public QObject {
    Q_OBJECT
public:
    TKaskoTab(TForm1* form, QWidget* sheet);

    QWidget* sheet() const { return sheet_; }

    QTabWidget* PageControl2 = nullptr;
    QWidget* TabKaskoRaschet = nullptr;
    QWidget* TabKaskoData = nullptr;
    QWidget* TabSheet1 = nullptr;
    TKaskoCalcPage* calc = nullptr;
    TKaskoDataPage* data = nullptr;

private:
    TForm1* form_;
    QWidget* sheet_;
};
