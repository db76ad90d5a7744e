#pragma once
// The splash window shown while the program creates its windows.
#include <QWidget>

class QLabel;
class QProgressBar;

class TFSplash : public QWidget {
    Q_OBJECT
public:
    explicit TFSplash(QWidget* parent = nullptr);
    QLabel* Label1;
    QProgressBar* ProgressBar;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
};
