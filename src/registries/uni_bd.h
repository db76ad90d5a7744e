#pragma once
// "Объединение баз данных": merges the KASKO and DAGO contracts and the premium receipts of
// another calculator database into the one the program works on, after a backup of it,
// writing every step to a log that can be saved as bdreport.txt.
#include "app/window_base.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vlt::data { class Connection; }

class TFUniBD : public TVltWindow {
    Q_OBJECT
public:
    explicit TFUniBD(QWidget* parent = nullptr);
    ~TFUniBD() override;

    QLineEdit* Edit60 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* LabelD = nullptr;
    QCheckBox* CheckBoxKASKO = nullptr;
    QCheckBox* CheckBoxGruz = nullptr;
    QCheckBox* CheckBoxDAGO = nullptr;
    QCheckBox* CheckBoxVZR = nullptr;
    QCheckBox* CheckBoxNS = nullptr;
    QCheckBox* CheckBoxAVIA = nullptr;
    QCheckBox* CheckBoxRJD = nullptr;
    QCheckBox* CheckBoxVznos = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LabelInf = nullptr;
    QPushButton* ButUni = nullptr;
    QPushButton* ButSF = nullptr;
    QPushButton* ButHelp = nullptr;
    QPushButton* ButClose = nullptr;

    void Button3Click();
    void ButUniClick();
    void ButSFClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void closeSource();
    std::unique_ptr<vlt::data::Connection> source_; // ADOConnectionS
};
