#pragma once
// An edit bound to a field. It shows the field's text of the current row; what the user
// types goes into the field (a browsing row is put into editing first); text set by code
// goes into the field when the row is being inserted or edited, and otherwise only shows.
// textChanged fires for both, as the program's change handlers expect. Text longer than
// the column allows cannot be typed.
#include "platform/widgets/field_link.h"

#include <QLineEdit>

namespace vlt::widgets {

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    void setDataSource(data::Dataset* ds, const QString& field);
    data::Dataset* dataSource() const { return link_.dataset(); }
    QString dataField() const { return link_.field(); }
    void setAutoEdit(bool on) { link_.setAutoEdit(on); }

private:
    void reload();
    void write(bool byUser);
    void finish();
    FieldLink link_;
    QString invalid_; // the message of a number or date typed wrongly, until it is corrected
};

} // namespace vlt::widgets
