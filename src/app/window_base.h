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

// The window that holds a report form for the run, as start-up creates every form. The form
// itself is laid out afresh for each print and shown in the preview; its window is never
// shown to the user, and says what it is when it is looked at.
class TReportFormWindow : public TVltWindow {
    Q_OBJECT
public:
    TReportFormWindow(const QString& variable, const QString& caption, QWidget* parent = nullptr);
};
