#include "platform/widgets/field_link.h"

#include "platform/errors.h"

namespace vlt::widgets {

using data::Dataset;

FieldLink::FieldLink(QObject* owner, std::function<void()> reload) : QObject(owner), reload_(std::move(reload)) {}

void FieldLink::bind(Dataset* ds, const QString& field)
{
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    ds_ = ds;
    field_ = field;
    if (ds) {
        auto onField = [this](const QString& f) {
            if (f.isEmpty() || f.compare(field_, Qt::CaseInsensitive) == 0)
                changed();
        };
        connections_ << connect(ds, &Dataset::currentChanged, this, guarded([this] { changed(); }))
                     << connect(ds, &Dataset::stateChanged, this, guarded([this](Dataset::State) { changed(); }))
                     << connect(ds, &Dataset::fieldChanged, this, guarded(onField))
                     << connect(ds, &QObject::destroyed, this, [this] {
                            ds_ = nullptr;
                            changed();
                        });
    }
    changed();
}

void FieldLink::changed()
{
    if (writing || !reload_)
        return;
    runGuarded(reload_);
}

bool FieldLink::canRead() const
{
    return isBound() && ds_->isActive() && ds_->hasField(field_);
}

bool FieldLink::editing() const { return isBound() && ds_->isEditing(); }

bool FieldLink::beginUserChange()
{
    if (!isBound() || !ds_->isActive())
        return false;
    if (ds_->isEditing())
        return true;
    if (!autoEdit_ || !ds_->canModify() || ds_->isEmpty())
        return false;
    // The control already shows the user's change: the state change must not reload it.
    writing = true;
    try {
        ds_->edit();
    } catch (...) {
        writing = false;
        throw;
    }
    writing = false;
    return ds_->isEditing();
}

} // namespace vlt::widgets
