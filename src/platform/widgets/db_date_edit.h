#pragma once
// A date edit that can be empty (dd.MM.yyyy, calendar drop-down), optionally bound to a
// date field. Empty is a state of its own, not a date: every date from 01.01.0100 on, the
// earliest included, can be typed, stored and shown. Delete empties it; stepping or typing
// into an empty one starts from today.
// valueChanged fires for the user and for code alike, whenever the shown date changes.
// Bound, it behaves like the other data-aware controls: the user's change goes into the
// field (a browsing row is put into editing first), a change by code only while the row is
// being inserted or edited.
#include "platform/widgets/field_link.h"

#include <QDateEdit>

namespace vlt::widgets {

class DBDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    // A null date when empty.
    QDate value() const;
    void setValue(const QDate& d); // a null date empties it
    bool isNull() const { return null_; }
    void setNull() { setValue(QDate()); }

    void setDataSource(data::Dataset* ds, const QString& field);
    data::Dataset* dataSource() const { return link_.dataset(); }
    QString dataField() const { return link_.field(); }
    void setAutoEdit(bool on) { link_.setAutoEdit(on); }

    // The earliest date it takes; an earlier one is shown as this one.
    static QDate earliestDate() { return QDate(100, 1, 1); }

signals:
    void valueChanged(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void stepBy(int steps) override;

private:
    void reload();
    void write();
    void changed();
    bool userActing() const;
    FieldLink link_;
    bool userAction_ = false;
    bool null_ = true;
    bool applying_ = false; // setValue is changing the shown date
};

} // namespace vlt::widgets
