#include "calc/frame/frame_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace vlt::calc::icons {

namespace {

QPixmap canvas()
{
    QPixmap pm(kToolIconSize, kToolIconSize);
    pm.fill(Qt::transparent);
    return pm;
}

void prepare(QPainter& p) { p.setRenderHint(QPainter::Antialiasing, true); }

} // namespace

QPixmap calculate(bool active)
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    prepare(p);
    const QColor body = active ? QColor(0x1F, 0x4E, 0x86) : QColor(0x9A, 0x9A, 0x9A);
    const QColor screen = active ? QColor(0xC8, 0xF0, 0xC0) : QColor(0xDD, 0xDD, 0xDD);
    const QColor key = active ? QColor(0xF2, 0xF2, 0xF2) : QColor(0xC4, 0xC4, 0xC4);
    const QColor accent = active ? QColor(0xF0, 0x8C, 0x1A) : QColor(0xB0, 0xB0, 0xB0);
    p.setPen(QPen(body.darker(130), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(5.5, 2.5, 21, 27), 3, 3);
    p.setBrush(screen);
    p.drawRect(QRectF(8.5, 5.5, 15, 6));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const bool last = row == 2 && col == 2;
            p.setBrush(last ? accent : key);
            p.drawRect(QRectF(8.5 + col * 5.5, 14.5 + row * 4.5, 4, 3));
        }
    }
    return pm;
}

QPixmap newCalculation()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    prepare(p);
    // A fresh sheet with its corner folded.
    QPainterPath sheet;
    sheet.moveTo(6.5, 2.5);
    sheet.lineTo(19.5, 2.5);
    sheet.lineTo(25.5, 8.5);
    sheet.lineTo(25.5, 29.5);
    sheet.lineTo(6.5, 29.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(0xDD, 0xDD, 0xDD));
    QPainterPath fold;
    fold.moveTo(19.5, 2.5);
    fold.lineTo(19.5, 8.5);
    fold.lineTo(25.5, 8.5);
    fold.closeSubpath();
    p.drawPath(fold);
    // The plus.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x8B, 0x3A));
    p.drawRect(QRectF(14, 12, 4, 14));
    p.drawRect(QRectF(9, 17, 14, 4));
    return pm;
}

QPixmap print()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    prepare(p);
    // Sheet going in at the top.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 2.5, 13, 10));
    // Body.
    p.setBrush(QColor(0x5A, 0x6E, 0x82));
    p.setPen(QPen(QColor(0x3A, 0x4A, 0x5A), 1));
    p.drawRoundedRect(QRectF(3.5, 11.5, 25, 11), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5C, 0xD0, 0x5C));
    p.drawEllipse(QRectF(23, 14, 3, 3));
    // Printed sheet coming out.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 18.5, 15, 11));
    p.setPen(QPen(QColor(0x1F, 0x4E, 0x86), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(11, 22 + i * 2.5), QPointF(21, 22 + i * 2.5));
    return pm;
}

QPixmap counterparty()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    prepare(p);
    // A card of the list behind the person.
    p.setPen(QPen(QColor(0x9C, 0x8A, 0x5A), 1));
    p.setBrush(QColor(0xF6, 0xE7, 0xB4));
    p.drawRoundedRect(QRectF(2.5, 6.5, 27, 22), 2, 2);
    p.setPen(QPen(QColor(0x9C, 0x8A, 0x5A), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(18, 12 + i * 4), QPointF(26, 12 + i * 4));
    // The person.
    p.setPen(QPen(QColor(0x14, 0x3C, 0x6E), 1));
    p.setBrush(QColor(0x2E, 0x6C, 0xB4));
    p.drawEllipse(QRectF(6.5, 9.5, 8, 8));
    QPainterPath shoulders;
    shoulders.moveTo(4.5, 26.5);
    shoulders.cubicTo(4.5, 19.5, 16.5, 19.5, 16.5, 26.5);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    return pm;
}

QPixmap save()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    prepare(p);
    QPainterPath disk;
    disk.moveTo(4.5, 4.5);
    disk.lineTo(24.5, 4.5);
    disk.lineTo(27.5, 7.5);
    disk.lineTo(27.5, 27.5);
    disk.lineTo(4.5, 27.5);
    disk.closeSubpath();
    p.setPen(QPen(QColor(0x12, 0x32, 0x5A), 1));
    p.setBrush(QColor(0x2A, 0x5C, 0x9A));
    p.drawPath(disk);
    // Shutter.
    p.setBrush(QColor(0xC8, 0xCC, 0xD2));
    p.drawRect(QRectF(9.5, 4.5, 12, 8));
    p.setBrush(QColor(0x2A, 0x5C, 0x9A));
    p.drawRect(QRectF(17.5, 6, 2.5, 5));
    // Label.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 16.5, 17, 11));
    p.setPen(QPen(QColor(0xB0, 0x30, 0x30), 1));
    p.drawLine(QPointF(10, 20), QPointF(22, 20));
    p.drawLine(QPointF(10, 23.5), QPointF(22, 23.5));
    return pm;
}

QPixmap change()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    prepare(p);
    // The sheet being changed.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 3.5, 18, 25));
    p.setPen(QPen(QColor(0x1F, 0x4E, 0x86), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(7, 8 + i * 4), QPointF(19, 8 + i * 4));
    // A pencil across it, tip at the lower left.
    p.translate(17, 17);
    p.rotate(-45);
    p.setPen(QPen(QColor(0x70, 0x50, 0x10), 1));
    p.setBrush(QColor(0xF5, 0xC0, 0x2A));
    p.drawRect(QRectF(-9, -3, 16, 6));
    p.setBrush(QColor(0xE8, 0x88, 0x98));
    p.drawRect(QRectF(7, -3, 4, 6));
    QPainterPath tip;
    tip.moveTo(-9, -3);
    tip.lineTo(-14, 0);
    tip.lineTo(-9, 3);
    tip.closeSubpath();
    p.setBrush(QColor(0xF0, 0xD8, 0xB0));
    p.drawPath(tip);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.setPen(Qt::NoPen);
    QPainterPath lead;
    lead.moveTo(-12, -1.2);
    lead.lineTo(-14, 0);
    lead.lineTo(-12, 1.2);
    lead.closeSubpath();
    p.drawPath(lead);
    return pm;
}

} // namespace vlt::calc::icons
