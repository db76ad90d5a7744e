#pragma once
// Base of the program's windows (every window but the main one is a dialog kept for the run).
#include <QDialog>
#include <QString>

class TVltWindow : public QDialog {
    Q_OBJECT
public:
    TVltWindow(const QString& variable, const QString& caption, QWidget* parent = nullptr);
};

// A window whose content comes later: it says so instead of pretending to work.
class TPendingWindow : public TVltWindow {
    Q_OBJECT
public:
    TPendingWindow(const QString& variable, const QString& caption, QWidget* parent = nullptr);
};
