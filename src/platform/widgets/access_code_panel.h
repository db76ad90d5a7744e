#pragma once
// The panel that floats over a window and asks for an access code: the prompt, the hidden
// entry, the wrong-code line and the OK and cancel keys. The window connects the keys and
// decides what a right or a wrong code does; the panel only shows itself and goes away.
#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vlt::widgets {

class AccessCodePanel : public QGroupBox {
public:
    // `wrongCode` is the line shown under a wrong entry; `cancelName` the object name of the
    // cancel key; `width` the panel's width in pixels. The panel starts hidden.
    AccessCodePanel(const QString& title, const QString& wrongCode, const char* cancelName, int width, QWidget* window);

    QLineEdit* EditPass = nullptr;
    QLabel* LabelWrongPass = nullptr;
    QPushButton* ButPass = nullptr;
    QPushButton* cancel = nullptr;

    // Centred over its window.
    void centre();
    // Centred, shown over everything else, the entry focused.
    void open();
    // The wrong-code line hidden, the entry cleared, the panel hidden.
    void dismiss();
};

} // namespace vlt::widgets
