#pragma once
// A date edit that can be empty (dd.MM.yyyy, calendar drop-down), optionally bound to a
// date field. Delete empties it; stepping or typing into an empty one starts from today.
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
    bool isNull() const { return date() == nullDate(); }
    void setNull() { setValue(QDate()); }

    void setDataSource(data::Dataset* ds, const QString& field);
    data::Dataset* dataSource() const { return link_.dataset(); }
    QString dataField() const { return link_.field(); }
    void setAutoEdit(bool on) { link_.setAutoEdit(on); }

    static QDate nullDate() { return QDate(1899, 12, 31); }

signals:
    void valueChanged(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void stepBy(int steps) override;

private:
    void reload();
    void write();
    bool userActing() const;
    FieldLink link_;
    bool userAction_ = false;
};

} // namespace vlt::widgets
