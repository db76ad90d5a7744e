#pragma once
// The ГРУЗЫ tab of the main window: its controls and their handlers.
#include <QObject>

class QWidget;
class TForm1;

class TCargoTab : public QObject {
    Q_OBJECT
public:
    TCargoTab(TForm1* form, QWidget* sheet);

    QWidget* sheet() const { return sheet_; }

private:
    TForm1* form_;
    QWidget* sheet_;
};
