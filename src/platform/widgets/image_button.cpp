#include "platform/widgets/image_button.h"

#include <QMouseEvent>

namespace vlt::widgets {

ImageButton::ImageButton(const QPixmap& picture, const QString& hint, QWidget* parent) : QLabel(parent)
{
    setPixmap(picture);
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}

} // namespace vlt::widgets
