#pragma once
// The tie between a data-aware control and one field of a dataset: it calls the control
// back whenever the value it shows may have changed (another row, another state, a value set
// by code), and puts a browsing row into editing when the user changes the control, as the
// original data sources did (the settings window relies on it).
#include "platform/data/dataset.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace vlt::widgets {

class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QObject* owner, std::function<void()> reload);

    void bind(data::Dataset* ds, const QString& field);
    data::Dataset* dataset() const { return ds_; }
    QString field() const { return field_; }
    bool isBound() const { return ds_ && !field_.isEmpty(); }
    // The field can be read: bound, the dataset open and the field known.
    bool canRead() const;
    // The dataset holds a buffer the field can be written into.
    bool editing() const;
    // Before writing the user's change: a browsing, non-empty table row goes into editing
    // when autoEdit is on. True when the field can then be written.
    bool beginUserChange();
    void setAutoEdit(bool on) { autoEdit_ = on; }
    bool autoEdit() const { return autoEdit_; }

    // Set while the control shows a value it read, so that its own change handler does not
    // write the value back; and while it writes, so that the echo does not reload it.
    bool loading = false;
    bool writing = false;

private:
    void changed();
    QPointer<data::Dataset> ds_;
    QString field_;
    std::function<void()> reload_;
    bool autoEdit_ = true;
    QList<QMetaObject::Connection> connections_;
};

// Sets loading for the duration of a scope.
class LoadingScope {
public:
    explicit LoadingScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~LoadingScope() { flag_ = old_; }
private:
    bool& flag_;
    bool old_;
};

} // namespace vlt::widgets
