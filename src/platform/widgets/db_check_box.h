#pragma once
// A check box bound to a yes/no field. A click of the user goes into the field (a browsing
// row is put into editing first); setChecked from code goes into the field when the row is
// being inserted or edited. toggled fires for both, and when another row shows another value.
#include "platform/widgets/field_link.h"

#include <QCheckBox>

namespace vlt::widgets {

class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(const QString& text = {}, QWidget* parent = nullptr);
    void setDataSource(data::Dataset* ds, const QString& field);
    data::Dataset* dataSource() const { return link_.dataset(); }
    QString dataField() const { return link_.field(); }
    void setAutoEdit(bool on) { link_.setAutoEdit(on); }

protected:
    void nextCheckState() override;

private:
    void reload();
    void write();
    FieldLink link_;
};

} // namespace vlt::widgets
