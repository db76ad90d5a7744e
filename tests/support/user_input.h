#pragma once
// Input delivered as a user's keyboard and mouse deliver it, for the tests and the scenario
// runner: the control's own handlers see the same events and signals as from a person.
#include <QString>

class QComboBox;
class QDateTimeEdit;
class QWidget;

namespace vlttest::user {

// Types text into the widget one character at a time, each as a key press and release that
// carries the character (any Unicode, Cyrillic included), with Shift held for capitals.
void type(QWidget* w, const QString& text);

// Types a date "dd.MM.yyyy" or a time "hh:mm" into a date or time edit as a user does: from
// its first section on, digit by digit; an empty text is Delete.
void typeDate(QDateTimeEdit* d, const QString& text);

// Opens the drop-down list, moves to the row and takes it with Enter, as a keyboard pick from
// the open list does: the combo's current row changes and `activated` fires, as for a click
// on the row. Empty when done, else why a user could not have made the pick.
QString pick(QComboBox* c, int row);

// A left click where a user clicks the control: a check box or radio button on its box and
// caption (their wide rows take no click elsewhere), anything else in its middle.
void click(QWidget* w);

// Processes events until no work an action started (vlt::busy) is pending, as a user waits
// for the result before looking: the search after typing, a request on a thread.
void settle();

// Why a user could not act on the control now (disabled, hidden, read-only); empty if they can.
QString cannotUse(const QWidget* w);

} // namespace vlttest::user
