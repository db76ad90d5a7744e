#pragma once
// A product tab's field table: every control bound to a contract column, written once with
// its column, its converter and the value New calculation puts back (by branch where it
// differs). Saving, reopening, the resets and the save checks' look at the tab are read
// off the table; a column with a rule of its own names a Special beside the table.
//
//   const fields::Table& t = dagoFields();
//   plan.contract = convertRow(fields::sources(t, fields::Controls(form, DAGO)), info);
//   fields::reopen(t, fields::Controls(form, DAGO), row);
//   resets += fields::resets(t, mfil);
#include "calc/frame/new_calculation_resets.h"
#include "calc/frame/save_checks.h"
#include "calc/frame/save_values.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <utility>

class TForm1;
namespace vlt::data { class Dataset; }

namespace vlt::calc::fields {

// How the save reads a control.
enum class Save {
    None,        // not saved from this control
    Text,        // its text as the column's type, empty as NULL
    Filled,      // the same, only when the text is not empty (else the column keeps its value)
    Number,      // a number that must be there
    Amount,      // a money amount that must be there, stored as shown (rounded to kopecks)
    Integer,     // a whole number that must be there
    IntegerIfFilled,
    Index,       // a list's or radio group's index
    Check,
    Key,         // a look-up's key
    Date,        // a date edit's date, empty as NULL
    Time,        // "hh:mm"
};

// How reopening puts the stored value back.
enum class Show {
    None,   // not reopened into this control
    Text,   // the program's text of the value
    IfSet,  // the same, only when that text is not empty
    Fixed,  // two decimals, no separators
    Money,  // two decimals, grouped, " руб. "
    HhMm,
    Date,
    Index,
    Key,
    Check,
};

struct Conv {
    Save save = Save::None;
    Show show = Show::None;
};

// The converters the tables use.
namespace conv {
inline constexpr Conv text{Save::Text, Show::Text};
inline constexpr Conv filled{Save::Filled, Show::Text};       // kept when left empty
inline constexpr Conv filledKept{Save::Filled, Show::IfSet};  // kept both ways
inline constexpr Conv number{Save::Number, Show::Text};
inline constexpr Conv integer{Save::Integer, Show::Text};
inline constexpr Conv integerIfFilled{Save::IntegerIfFilled, Show::IfSet};
inline constexpr Conv premium{Save::Number, Show::Fixed};     // a computed sum shown bare
inline constexpr Conv amount{Save::Amount, Show::Fixed};      // a typed sum, stored as shown
inline constexpr Conv textFixed{Save::Text, Show::Fixed};
inline constexpr Conv money{Save::None, Show::Money};         // the same sum as the total shows it
inline constexpr Conv fixed{Save::None, Show::Fixed};
inline constexpr Conv shown{Save::None, Show::Text};          // reopened, not saved from here
inline constexpr Conv index{Save::Index, Show::Index};
inline constexpr Conv check{Save::Check, Show::Check};
inline constexpr Conv key{Save::Key, Show::Key};
inline constexpr Conv date{Save::Date, Show::Date};
inline constexpr Conv time{Save::Time, Show::HhMm};
inline constexpr Conv savedNumber{Save::Number, Show::None};
inline constexpr Conv savedIndex{Save::Index, Show::None};
inline constexpr Conv savedText{Save::Text, Show::None};
inline constexpr Conv resetOnly{Save::None, Show::None};
} // namespace conv

// The value New calculation puts back; none leaves the control as it is.
struct Initial {
    bool given = false;
    bool today = false;     // a date edit: the day of the reset
    QVariant value;         // a text, an index, a key, a check or a date
    QString branch;         // the branch (MFil) whose value differs, with it
    QVariant branchValue;

    Initial() = default;
    Initial(const char* text) : given(true), value(QString::fromUtf8(text)) {}
    Initial(int v) : given(true), value(v) {}
    Initial(bool v) : given(true), value(v) {}
    Initial(const QDate& d) : given(true), value(d) {}
    static Initial today_() { Initial i; i.given = i.today = true; return i; }
    // value everywhere but in branch, which gets branchValue.
    static Initial byBranch(const QVariant& value, const char* branch, const QVariant& branchValue)
    {
        Initial i;
        i.given = true;
        i.value = value;
        i.branch = QString::fromLatin1(branch);
        i.branchValue = branchValue;
        return i;
    }
    QVariant valueFor(const QString& mfil) const { return !branch.isEmpty() && mfil == branch ? branchValue : value; }
};
inline const Initial none{};
inline const Initial today = Initial::today_();

class Controls;
struct Field;

// A column with a rule of its own (a value computed from several controls, a column saved or
// reopened only on a condition, a routine that must run between two columns). A hook gets
// its field; a null hook leaves that part to the field's converter.
struct Special {
    void (*save)(const Controls&, const Field&, QList<vlt::save::Source>&) = nullptr;
    void (*reopen)(const Controls&, const Field&, vlt::data::Dataset*) = nullptr;
};

struct Field {
    const char* control = nullptr; // object name; null for a special step of no control
    const char* column = nullptr;  // contract column; null for a control that is only reset
    Conv conv;
    Initial reset;
    const Special* special = nullptr;
    // The control this one goes with: a check box while unticked saves NULL here (a
    // programme's money columns); for a special, the control its condition reads.
    const char* with = nullptr;

    Field(const char* control, const char* column, Conv conv, Initial reset = {}, const Special* special = nullptr,
          const char* with = nullptr)
        : control(control), column(column), conv(conv), reset(std::move(reset)), special(special), with(with)
    {
    }
};

// A product's fields in the order they are reopened (the routines between them see the
// values before them) and saved; the resets follow the same order.
using Table = QList<Field>;

// The product's controls by object name: the tab's own first, then the main window's frame,
// then the program's other windows (the deductible window of KASKO).
class Controls {
public:
    Controls(TForm1* form, int tab);
    TForm1* form() const { return form_; }
    int tab() const { return tab_; }
    // The control of that name; a vlt::Error when there is none.
    QWidget* operator[](const char* name) const;
    template <class W> W* as(const char* name) const { return qobject_cast<W*>((*this)[name]); }
    QWidget* find(const char* name) const; // null when there is none

private:
    TForm1* form_;
    int tab_;
    // Found controls, shared by every Controls of the same window and tab: a search of the
    // window's tree per field made each save and each required-field marking read it whole.
    QHash<QString, QPointer<QWidget>>* cache_;
};

// ---- what is derived from a table

// The control's text as the save reads it (line edit, label, memo, list).
QString textOf(const QWidget* w);

// One field's source for the save, by its converter (Save::None gives none).
void addSource(const Controls& c, const Field& f, QList<vlt::save::Source>& out);
// The sources of every saved field in order, specials included.
QList<vlt::save::Source> sources(const Table& t, const Controls& c);
// A given value (a code, today, a mark) as a source.
vlt::save::Source given(const char* column, const QVariant& v);

// One stored value into its control by the converter.
void show(const Controls& c, vlt::data::Dataset* row, const char* column, const char* control, Show how);
// The field's stored value into its control by its converter.
inline void show(const Controls& c, const Field& f, vlt::data::Dataset* row) { show(c, row, f.column, f.control, f.conv.show); }
// Every reopened field in order, specials included.
void reopen(const Table& t, const Controls& c, vlt::data::Dataset* row);
// The same but for the fields of the columns left out: their controls keep what they show.
// The routines between columns still run.
void reopen(const Table& t, const Controls& c, vlt::data::Dataset* row, const QSet<QString>& leftOut);

// The resets of every field that has an initial value, for the branch mfil.
QList<vlt::calc::newcalc::Reset> resets(const Table& t, const QString& mfil);

// The field saved into column (the first one): for the save checks' snapshot.
const Field& fieldOf(const Table& t, const char* column);
// The control the column is saved from.
QWidget* savedFrom(const Table& t, const Controls& c, const char* column);
// The control the column is shown in as money (the tab's total).
QWidget* shownAsMoney(const Table& t, const Controls& c, const char* column);

// The tab's values by column, read from the controls the table saves them from: what the
// save checks and the required marking look at.
class Reader {
public:
    Reader(const Table& table, TForm1* form, int tab) : table_(table), controls_(form, tab) {}
    const Controls& controls() const { return controls_; }
    QWidget* control(const char* column) const { return savedFrom(table_, controls_, column); }
    QString text(const char* column) const;
    bool checked(const char* column) const;
    int index(const char* column) const;
    QDate date(const char* column) const;
    QTime time(const char* column) const;
    QString shownText(const char* column) const; // a look-up's shown entry
    // The tab's total: the column as shown in money.
    QString money(const char* column) const;
    // The receipt of the tab (Kassa, Kvit).
    vlt::save::Receipt receipt() const { return {checked("Kassa"), text("Kvit")}; }

private:
    const Table& table_;
    Controls controls_;
};

} // namespace vlt::calc::fields
