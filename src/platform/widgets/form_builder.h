#pragma once
// The one builder of window layouts: naming controls as they are made, captions, keys, key
// rows, wrapping notes, the usual inputs with their hints and allowed keys, widths measured in
// characters, and grid columns wide enough for what they show. Windows build their layouts
// with it instead of keeping little helpers of their own.
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include <QFont>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;

namespace vlt::widgets {

class DBDateEdit;
class DBLookupCombo;
class RadioGroup;
class TimeEdit;

// Gives the control its object name and hands it back, so a control is made and named in one
// expression: `ButOK = named(new QPushButton(text, this), "ButOK");`.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// A caption; named when a name is given, and pointing at its field when one is given.
QLabel* caption(const QString& text, QWidget* parent, const char* name = nullptr, QWidget* buddy = nullptr);

// A caption that wraps its long text onto as many lines as the width leaves.
QLabel* note(const QString& text, QWidget* parent, const char* name = nullptr);

// A caption in bold: the title of a block or a figure that must catch the eye.
QLabel* heading(const QString& text, QWidget* parent, const char* name = nullptr);
QFont bold(QFont f);

// A label that shows a computed figure, framed like a read-only field.
QLabel* figureLabel(const char* name, QWidget* parent, const QString& hint = {});

// A push button with its name and hint.
QPushButton* button(const char* name, const QString& text, QWidget* parent, const QString& hint = {});

// The small "?" key that opens an explanation; it takes no focus.
QToolButton* helpButton(const char* name, QWidget* parent, const QString& hint = {});

// An edit with its longest text (0: no limit), hint and design text.
QLineEdit* lineEdit(const char* name, QWidget* parent, int maxLength = 0, const QString& hint = {},
                    const QString& text = {});
// A read-only edit that shows a factor, a tariff or an amount.
QLineEdit* readOnlyEdit(const char* name, QWidget* parent, const QString& hint = {}, const QString& text = {});

// The keys an edit takes: those of the bracket set `set` ("0-9", "0-9,"); Backspace still works.
void onlyChars(QLineEdit* e, const QString& set);
// Numbers and counts: digits only.
void digitsOnly(QLineEdit* e);
// Amounts and factors: digits and the decimal comma.
void amountKeys(QLineEdit* e);

// A date editor wide enough for its date, with its hint.
DBDateEdit* dateEdit(const char* name, QWidget* parent, const QString& hint = {});
// A time editor as wide as "00:00" with its frame.
TimeEdit* timeEdit(const char* name, QWidget* parent);

// A plain list of `items` on `index`, with its hint. It is at least `minChars` characters
// wide and cuts longer items when closed; with 0 it is as wide as its longest item.
QComboBox* list(const char* name, QWidget* parent, const QStringList& items, int index, const QString& hint = {},
                int minChars = 0);
// The open list of a narrow list shows its items whole.
void widenDropDown(QComboBox* c);
// A look-up with its hint (its source and fields are bound by the window).
DBLookupCombo* lookup(const char* name, QWidget* parent, const QString& hint = {});
QCheckBox* checkBox(const char* name, const QString& text, QWidget* parent, bool enabled = true);
// A group of radio buttons on `index`; the buttons take their names from the group's.
RadioGroup* radioGroup(const char* name, const QString& caption, const QStringList& items, int index,
                       QWidget* parent);

// A raised panel over a page, hidden until its key shows it.
QFrame* overlay(const char* name, QWidget* page);
// A sunken horizontal line between two blocks.
QFrame* separator(QWidget* parent);

// The forms share one caption column, so that their inputs line up.
void alignLabels(const QList<QFormLayout*>& forms);

// The keys along the bottom of a window: `left` from the left edge, `right` against the right
// one.
QHBoxLayout* keyRow(const QList<QWidget*>& left, const QList<QWidget*>& right = {});

// The control held at `width` pixels, or at its least width (a date editor that must not
// stretch, say).
template <class W>
W* fixedWidth(W* w, int width)
{
    w->setFixedWidth(width);
    return w;
}
template <class W>
W* fixedWidth(W* w)
{
    return fixedWidth(w, w->minimumWidth());
}

// The width of an edit that shows `chars` digits with its frame.
int widthOfChars(const QWidget* w, int chars);
void fixWidthToChars(QWidget* w, int chars);

// Tab goes through the controls in this order (the reading order, where it is not the order
// in which they were made).
void tabOrder(const QList<QWidget*>& controls);

// Sets a grid column to `width`, widened where needed so that its title and `sample` (the
// widest text it usually shows) read whole.
void fitColumn(QTableView* view, int column, int width, const QString& sample = {});

// Shows or hides, enables or disables every control given (null ones are skipped).
void showAll(std::initializer_list<QWidget*> widgets, bool shown);
void enableAll(std::initializer_list<QWidget*> widgets, bool enabled);

// A plain list takes these items. It keeps the user's choice when the items are the same;
// new items leave it without a choice, or on the chosen text where the new items hold it.
// Setting a plain list's items runs no handler.
void replaceItems(QComboBox* combo, const QStringList& items);

} // namespace vlt::widgets
