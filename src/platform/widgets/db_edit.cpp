#include "platform/widgets/db_edit.h"

#include "platform/errors.h"

namespace vlt::widgets {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), link_(this, [this] { reload(); })
{
    connect(this, &QLineEdit::textEdited, this, guarded([this](const QString&) { write(true); }));
    connect(this, &QLineEdit::textChanged, this, guarded([this](const QString&) { write(false); }));
    connect(this, &QLineEdit::editingFinished, this, guarded([this] { finish(); }));
}

void DBEdit::setDataSource(data::Dataset* ds, const QString& field)
{
    link_.bind(ds, field);
    if (ds && !ds->canModify())
        setReadOnly(true);
}

void DBEdit::reload()
{
    invalid_.clear();
    const QString t = link_.canRead() ? link_.dataset()->text(link_.field()) : QString();
    if (link_.canRead()) {
        const int max = link_.dataset()->maxLength(link_.field());
        setMaxLength(max > 0 ? max : 32767);
    }
    if (t != text()) {
        LoadingScope scope(link_.loading);
        setText(t);
    }
}

void DBEdit::write(bool byUser)
{
    if (link_.loading || !link_.isBound())
        return;
    if (byUser ? !link_.beginUserChange() : !link_.editing())
        return;
    link_.writing = true;
    try {
        link_.dataset()->setText(link_.field(), text());
        invalid_.clear();
    } catch (const Error& e) {
        link_.writing = false;
        // A number half typed ("-", "12,5x") is not written; leaving the edit reports it.
        invalid_ = e.message();
        return;
    }
    link_.writing = false;
}

void DBEdit::finish()
{
    if (invalid_.isEmpty())
        return;
    const QString message = invalid_;
    reload();
    throw Error(message);
}

} // namespace vlt::widgets
