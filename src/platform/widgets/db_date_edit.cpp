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
    // The minimum stands for "no date" and shows as blank.
    setMinimumDate(nullDate());
    setSpecialValueText(QStringLiteral(" "));
    setDate(nullDate());
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate&) {
        emit valueChanged(value());
        runGuarded([this] { write(); });
    });
}

QDate DBDateEdit::value() const { return isNull() ? QDate() : date(); }

void DBDateEdit::setValue(const QDate& d) { setDate(d.isValid() && d > nullDate() ? d : nullDate()); }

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
        setValue(clk::today());
        selectAll();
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
