#include "platform/widgets/program_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

namespace vlt::widgets {

namespace {

// Everything the base style's frame may depend on: its size, the states it draws apart,
// direction, palette, font and features, the title's presence (it moves the frame's top) and
// the device's pixel ratio.
QString frameKey(const QStyleOptionFrame& opt, const QWidget* w, qreal dpr, QStyle::State drawnApart)
{
    const auto* box = qobject_cast<const QGroupBox*>(w);
    return QStringLiteral("%1x%2 %3 %4 %5 %6 %7.%8.%9 %10 %11 %12")
        .arg(opt.rect.width())
        .arg(opt.rect.height())
        .arg(uint(opt.state & drawnApart))
        .arg(int(opt.direction))
        .arg(opt.palette.cacheKey())
        .arg(opt.fontMetrics.height())
        .arg(uint(opt.features))
        .arg(opt.lineWidth)
        .arg(opt.midLineWidth)
        .arg(box ? int(box->title().isEmpty()) : -1)
        .arg(box ? int(box->isCheckable()) : -1)
        .arg(dpr);
}

QImage drawn(const QStyle* style, const QStyleOptionFrame& opt, const QWidget* w)
{
    QImage img(opt.rect.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    style->drawPrimitive(QStyle::PE_FrameGroupBox, &opt, &p, w);
    return img;
}

} // namespace

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

QStyle::State ProgramStyle::drawnApart() const
{
    if (drawnApart_)
        return *drawnApart_;
    // Which states change the base style's frame, found by drawing it (with the colours a
    // widget in that state paints with): a frame that looks the same enabled and disabled (as
    // Fusion's does) is kept once for both.
    QGroupBox box(QStringLiteral("Ab"));
    box.resize(64, 64);
    QStyleOptionFrame plain;
    plain.initFrom(&box);
    plain.rect = QRect(0, 0, 64, 48);
    plain.state = State_Enabled | State_Active;
    plain.palette.setCurrentColorGroup(QPalette::Active);
    const QImage ref = drawn(baseStyle(), plain, &box);
    State apart = ~State();
    struct Probe {
        State bit;
        bool set;
        QPalette::ColorGroup group;
    };
    for (const Probe& probe : {Probe{State_Enabled, false, QPalette::Disabled}, Probe{State_Active, false, QPalette::Inactive},
                               Probe{State_HasFocus, true, QPalette::Active}, Probe{State_MouseOver, true, QPalette::Active}}) {
        QStyleOptionFrame other = plain;
        other.state = probe.set ? (plain.state | probe.bit) : (plain.state & ~probe.bit);
        other.palette.setCurrentColorGroup(probe.group);
        if (drawn(baseStyle(), other, &box) == ref)
            apart &= ~probe.bit;
    }
    drawnApart_ = apart;
    return apart;
}

namespace {

// A copy matches what the base style draws only onto pixels at the copy's own scale, blended
// the ordinary way: printing and scaled renders get the frame drawn.
bool copyMatches(const QPainter* p)
{
    const QPaintDevice* d = p->device();
    if (!d || (d->devType() != QInternal::Widget && d->devType() != QInternal::Pixmap && d->devType() != QInternal::Image))
        return false;
    return p->transform().type() <= QTransform::TxTranslate && p->opacity() == 1.0
        && p->compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace

void ProgramStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    if (pe != PE_FrameGroupBox || opt->rect.isEmpty() || !copyMatches(p)) {
        QProxyStyle::drawPrimitive(pe, opt, p, w);
        return;
    }
    QStyleOptionFrame at;
    if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opt))
        at = *f;
    else
        at.QStyleOption::operator=(*opt);
    at.rect.moveTopLeft({0, 0});
    const qreal dpr = p->device()->devicePixelRatio();
    const QString key = frameKey(at, w, dpr, drawnApart());
    if (const QPixmap* kept = frames_.object(key)) {
        p->drawPixmap(opt->rect.topLeft(), *kept);
        return;
    }
    auto* frame = new QPixmap((QSizeF(at.rect.size()) * dpr).toSize());
    frame->setDevicePixelRatio(dpr);
    frame->fill(Qt::transparent);
    {
        QPainter fp(frame);
        fp.setRenderHints(p->renderHints());
        QProxyStyle::drawPrimitive(pe, &at, &fp, w);
    }
    p->drawPixmap(opt->rect.topLeft(), *frame);
    const int kb = int(qint64(frame->width()) * frame->height() * frame->depth() / 8 / 1024) + 1;
    frames_.insert(key, frame, kb); // deleted at once when larger than the whole cache
}

void installProgramStyle(QApplication& app)
{
    if (qobject_cast<ProgramStyle*>(app.style()))
        return;
    app.setStyle(new ProgramStyle(QStyleFactory::create(app.style()->name())));
}

} // namespace vlt::widgets
