#pragma once
// The one builder of window layouts: naming controls as they are made, captions, keys, key
// rows, wrapping notes, widths measured in characters, and grid columns wide enough for what
// they show. Windows build their layouts with it instead of keeping little helpers of their own.
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace vlt::widgets {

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

// A push button with its name and hint.
QPushButton* button(const char* name, const QString& text, QWidget* parent, const QString& hint = {});

// The keys along the bottom of a window: `left` from the left edge, `right` against the right
// one.
QHBoxLayout* keyRow(const QList<QWidget*>& left, const QList<QWidget*>& right = {});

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
