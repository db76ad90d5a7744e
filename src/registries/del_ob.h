#pragma once
// "Удаление помеченных объектов": erases the marked counterparties and vehicles for good,
// with the marked contracts that name them, and lists what was erased and what was kept.
#include "app/window_base.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class TFDelOb : public TVltWindow {
    Q_OBJECT
public:
    explicit TFDelOb(QWidget* parent = nullptr);

    QCheckBox* CheckBoxKontr = nullptr;
    QCheckBox* CheckBoxObj = nullptr;
    QPlainTextEdit* MemoUd = nullptr;
    QPlainTextEdit* MemoNeud = nullptr;
    QLabel* LabelInf = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* ButDel = nullptr;
    QPushButton* ButClose = nullptr;
    QPushButton* ButHelp = nullptr;

    void ButDelClick();

protected:
    void showEvent(QShowEvent* event) override;
};
