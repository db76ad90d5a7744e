#pragma once
// A status line of fixed-width text panels, read and written by index.
#include <QStatusBar>

class QLabel;

namespace vlt::widgets {

class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    StatusLine(const QList<int>& widths, QWidget* parent = nullptr);
    Q_INVOKABLE QString panelText(int index) const;
    Q_INVOKABLE void setPanelText(int index, const QString& text);
    int panelCount() const { return int(panels_.size()); }
    // Where pictures of the status line sit (at the start of the last panel).
    QWidget* panelWidget(int index) const;

private:
    QList<QLabel*> panels_;
};

} // namespace vlt::widgets
