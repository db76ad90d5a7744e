#pragma once
// The wiring of the product tabs to the frame: which page changes are the user's, and the
// guards of the frame routines. The routines themselves are TForm1's (TabControl,
// PageKASKO, PageControl1Change, ...; defined in tab_control.cpp).
#include <QObject>

class QLineEdit;
class QTabWidget;
class TForm1;
namespace vlt::data { class Dataset; }
namespace vlt::widgets { class DBLookupCombo; }

namespace vlt::calc::liverow {

// A tab's live row: its contract table, whose pending insert is the contract being entered,
// and the series and number edits of its policy. The cargo tab has none (all null).
struct Handle {
    vlt::data::Dataset* table = nullptr;
    QLineEdit* series = nullptr;
    QLineEdit* number = nullptr;
};
Handle of(TForm1* form, int tab);

// The frame's insert: a fresh row into insert state when the tab has none (PrIns clear) and
// shows no number yet, then the numbering from the blanks where the branch uses them. A row
// already pending insert is taken as the live row; a saved row being changed is never
// replaced.
void insertIfNone(TForm1* form, int tab);

// The row as the live row of a new contract: a row pending insert is kept, any other is
// replaced by a fresh one in insert state; PrIns is set. A saved row being changed is never
// replaced (the result is then false).
bool beginLiveRow(const Handle& row, int tab);

// The first free blank of the kind (BSOList.VidDog), the first entered first, into the
// series and number edits. With none left the message is shown, the edits stay, and the
// result is false.
bool numberFromBlanks(int kind, const Handle& row, const QString& noBlankMessage);

} // namespace vlt::calc::liverow

namespace vlt::calc {

// A premium computation's end: with a premium the print picture shows, its caption and the
// tab's print items are enabled; without one they are hidden and disabled.
void showPrinting(TForm1* form, int tab, bool premium);

// A look-up of the frame writing into that field of that row; rebinding only on a change.
void bindLookup(vlt::widgets::DBLookupCombo* combo, vlt::data::Dataset* ds, const QString& field);

} // namespace vlt::calc

// Reports a page control's change of page only when the user made it (a click on a tab,
// the keyboard or the wheel on its tab bar, Ctrl+Tab); code that selects a page is not
// reported and runs the frame routine itself.
class TUserPageChange : public QObject {
    Q_OBJECT
public:
    explicit TUserPageChange(QTabWidget* tabs);

signals:
    void changed(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void currentChanged(int index);
    void userInput();

    QTabWidget* tabs_;
    // Compared, never called: events still arrive while the page control is being destroyed.
    const QObject* tabBar_;
    bool userInput_ = false;
};

// What the frame routines keep between calls.
class TTabFrame : public QObject {
    Q_OBJECT
public:
    explicit TTabFrame(QObject* parent) : QObject(parent) {}

    TUserPageChange* pageControl1 = nullptr;
    TUserPageChange* pageControl2 = nullptr;
    bool inTabControl = false;
    bool tabControlAgain = false; // asked for while it ran: run once more
    bool inTabChange = false;
    bool inPageKASKO = false;
};
