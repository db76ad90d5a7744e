#pragma once
// A clickable picture of the tool bar; its hint is the tool tip.
#include <QLabel>

namespace vlt::widgets {

class ImageButton : public QLabel {
    Q_OBJECT
public:
    explicit ImageButton(const QPixmap& picture, const QString& hint = {}, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace vlt::widgets
