#include "platform/widgets/db_check_box.h"

#include "platform/errors.h"

namespace vlt::widgets {

DBCheckBox::DBCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), link_(this, [this] { reload(); })
{
    connect(this, &QCheckBox::toggled, this, guarded([this](bool) { write(); }));
}

void DBCheckBox::setDataSource(data::Dataset* ds, const QString& field) { link_.bind(ds, field); }

void DBCheckBox::nextCheckState()
{
    // Only the user's click comes here, before the state changes.
    runGuarded([this] { link_.beginUserChange(); });
    QCheckBox::nextCheckState();
}

void DBCheckBox::reload()
{
    const bool on = link_.canRead() && link_.dataset()->asBool(link_.field());
    if (on != isChecked()) {
        LoadingScope scope(link_.loading);
        setChecked(on);
    }
}

void DBCheckBox::write()
{
    if (link_.loading || !link_.editing())
        return;
    link_.writing = true;
    try {
        link_.dataset()->setValue(link_.field(), isChecked());
    } catch (...) {
        link_.writing = false;
        throw;
    }
    link_.writing = false;
}

} // namespace vlt::widgets
