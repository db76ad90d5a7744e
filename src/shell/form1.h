#pragma once
// The main window: the frame of the program and the product tabs.
#include <QMainWindow>

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    // The activation handler: the program's re-synchronisation point.
    void FormActivate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
};
