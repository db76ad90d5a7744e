#pragma once
// The read-only explanation windows that the "?" panels of the KASKO and VZR tabs open, and
// the picture that opens the insurer's web site. The texts are pure data (opis_texts.cpp);
// the windows only show the last text they were given.
#include "app/window_base.h"

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;
class TForm1;

namespace vlt::settings {
struct Settings;
}

namespace vlt::calc::opis {

struct Text {
    QString caption;
    QStringList lines;
};

// The fixed text of a panel by its name ("Pan_ZP", "Panel4", ...); an empty caption for a
// panel that has none. PanPSO takes the installation's partner inspection firm as its line.
Text fixedText(const QString& panel, const QString& inspectionPartner = {});

// A variant description as stored: every "&" starts a new line.
QStringList variantLines(const QString& opis);
inline const QString kVariantsCaption = QStringLiteral("Варианты страхования");

// The referral text above the service-point table.
QStringList referralLines();

// Opens the configured web site in the default browser; only an http(s) address is opened.
bool openWebSite(const vlt::settings::Settings& s);

} // namespace vlt::calc::opis

// Shared by the window classes: shown without blocking, centred on the main window.
class TOpisBase : public TVltWindow {
    Q_OBJECT
public:
    TOpisBase(const QString& variable, const QString& caption, QWidget* parent);
    void showCentred();

    QPushButton* Button1 = nullptr;

protected:
    void addOkButton(class QVBoxLayout* layout);
};

class TFOpis : public TOpisBase {
    Q_OBJECT
public:
    explicit TFOpis(QWidget* parent = nullptr);
    // Replaces the caption and every line, then shows the window.
    void showText(const QString& caption, const QStringList& lines);

    QPlainTextEdit* Memo1 = nullptr;
};

class TFOpisSS : public TOpisBase {
    Q_OBJECT
public:
    explicit TFOpisSS(QWidget* parent = nullptr);
    void showText(const QString& caption, const QStringList& lines);
    QStringList lines() const;

    QTextEdit* Memo1 = nullptr; // centred lines
};

class TFOpisPUS : public TOpisBase {
    Q_OBJECT
public:
    explicit TFOpisPUS(QWidget* parent = nullptr);
    // Refills the table from the installation's service points and shows the window.
    void showPoints(const vlt::settings::Settings& s);

    QPlainTextEdit* Memo1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
};

namespace vlt::calc {
// Connects every "?" panel of the product tabs to its window and places the web-site
// picture (Panel_VLT with Image1) at the end of the frame row. Safe to call again.
void wireInfoWindows(TForm1* form);
} // namespace vlt::calc
