#include "platform/widgets/db_date_edit.h"

#include "platform/clock.h"
#include "platform/errors.h"

#include <QCalendarWidget>
#include <QKeyEvent>

namespace vlt::widgets {

namespace {
struct Flag {
    explicit Flag(bool& f) : f_(f), old_(f) { f_ = true; }
    ~Flag() { f_ = old_; }
    bool& f_;
    bool old_;
};
} // namespace

DBDateEdit::DBDateEdit(QWidget* parent) : QDateEdit(parent), link_(this, [this] { reload(); })
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(earliestDate());
    // While empty the edit rests on its minimum and shows it blank; the blank text is taken
    // away as soon as it holds a date, so that the minimum itself reads as a date.
    setSpecialValueText(QStringLiteral(" "));
    setDate(earliestDate());
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (applying_)
            return;
        // The user picked or typed a date into the edit.
        if (null_) {
            null_ = false;
            setSpecialValueText(QString());
        }
        changed();
    });
}

QDate DBDateEdit::value() const { return null_ ? QDate() : date(); }

void DBDateEdit::setValue(const QDate& d)
{
    const QDate before = value();
    const bool empty = !d.isValid();
    {
        Flag applying(applying_);
        null_ = empty;
        setSpecialValueText(empty ? QStringLiteral(" ") : QString());
        setDate(empty ? earliestDate() : d);
    }
    if (value() != before)
        changed();
}

void DBDateEdit::changed()
{
    emit valueChanged(value());
    runGuarded([this] { write(); });
}

void DBDateEdit::setDataSource(data::Dataset* ds, const QString& field) { link_.bind(ds, field); }

void DBDateEdit::keyPressEvent(QKeyEvent* e)
{
    Flag user(userAction_);
    if (e->key() == Qt::Key_Delete) {
        setNull();
        e->accept();
        return;
    }
    if (isNull() && !e->text().isEmpty() && e->text().front().isDigit()) {
        // Typing starts over today's date from its first section, the day.
        setValue(clk::today());
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(e);
}

void DBDateEdit::mousePressEvent(QMouseEvent* e)
{
    Flag user(userAction_);
    QDateEdit::mousePressEvent(e);
    // An empty edit opens its calendar on this month, not on the month of "no date".
    if (isNull() && calendarWidget() && calendarWidget()->isVisible())
        calendarWidget()->setCurrentPage(clk::today().year(), clk::today().month());
}

void DBDateEdit::stepBy(int steps)
{
    Flag user(userAction_);
    if (isNull()) {
        setValue(clk::today());
        return;
    }
    QDateEdit::stepBy(steps);
}

bool DBDateEdit::userActing() const
{
    return userAction_ || hasFocus() || (calendarWidget() && calendarWidget()->isVisible());
}

void DBDateEdit::reload()
{
    const QDate d = link_.canRead() ? link_.dataset()->asDate(link_.field()) : QDate();
    if (d != value()) {
        LoadingScope scope(link_.loading);
        setValue(d);
    }
}

void DBDateEdit::write()
{
    if (link_.loading || !link_.isBound())
        return;
    if (userActing() ? !link_.beginUserChange() : !link_.editing())
        return;
    data::Dataset* ds = link_.dataset();
    const QDate d = value();
    QVariant v;
    if (d.isValid()) {
        // A date-time column keeps the time it had.
        if (ds->fieldKind(link_.field()) == data::FieldKind::DateTime) {
            const QDateTime old = ds->asDateTime(link_.field());
            v = QDateTime(d, old.isValid() ? old.time() : QTime(0, 0));
        } else {
            v = d;
        }
    }
    link_.writing = true;
    try {
        ds->setValue(link_.field(), v);
    } catch (...) {
        link_.writing = false;
        throw;
    }
    link_.writing = false;
}

} // namespace vlt::widgets
