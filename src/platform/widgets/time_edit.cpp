#include "platform/widgets/time_edit.h"

namespace vlt::widgets {

TimeEdit::TimeEdit(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99:99;_"));
    setText(QStringLiteral("00:01"));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 24);
}

QTime TimeEdit::time() const { return QTime::fromString(text(), QStringLiteral("hh:mm")); }

void TimeEdit::setTime(const QTime& t) { setText(t.toString(QStringLiteral("hh:mm"))); }

} // namespace vlt::widgets
