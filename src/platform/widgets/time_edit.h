#pragma once
// A masked time edit "hh:mm": the text is always five characters; time() is invalid while
// the digits do not make a time of day.
#include <QLineEdit>
#include <QTime>

namespace vlt::widgets {

class TimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeEdit(QWidget* parent = nullptr);
    QTime time() const;
    void setTime(const QTime& t);
};

} // namespace vlt::widgets
