#pragma once
// The greeting window "Начало работы": first steps and the release notes of every version,
// scrolling slowly by itself while the window is active.
#include "app/window_base.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;

namespace vlt::widgets {
class DBCheckBox;
} // namespace vlt::widgets

namespace vlt::privet {
// The release notes shipped with this version, newest first.
const QStringList& releaseNotes();
} // namespace vlt::privet

class TFPrivet : public TVltWindow {
    Q_OBJECT
public:
    explicit TFPrivet(QWidget* parent = nullptr);

    void Timer1Timer();
    void ButtonSFClick();
    void ButOKClick();
    void ButHelpClick();
    void done(int result) override;

    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* ButtonSF = nullptr;
    vlt::widgets::DBCheckBox* DBCheckBoxFz = nullptr;
    QPushButton* ButOK = nullptr;
    QPushButton* ButHelp = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

namespace vlt::shellwin {
// Shows the greeting modally once per run when the settings ask for it.
void showGreetingOnce();
} // namespace vlt::shellwin
