#pragma once
// Base of the program's windows (every window but the main one is a dialog kept for the run).
#include <QDialog>
#include <QString>

class TVltWindow : public QDialog {
    Q_OBJECT
public:
    TVltWindow(const QString& variable, const QString& caption, QWidget* parent = nullptr);

    // Closing a modal showing re-activates the main window, as every opener expects.
    void done(int result) override;
};

// A window whose content comes later: it says so instead of pretending to work.
class TPendingWindow : public TVltWindow {
    Q_OBJECT
public:
    TPendingWindow(const QString& variable, const QString& caption, QWidget* parent = nullptr);
};
