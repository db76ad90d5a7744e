#include "platform/widgets/program_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/widgets/shared_palette.h"

namespace vlt::widgets {

namespace {

// Everything the base style's drawing may depend on: the element, its size, the states it
// draws apart, direction, colours (by content: a palette set anew with the same colours is the
// same) and the colour group drawn with, font and frame features; for a group box the title's
// presence (it moves the frame's top), for a line edit the widget it sits in (a spin box's
// edit is drawn inside the box's frame); the device's pixel ratio.
// The colour group a widget draws with follows its enabled and active states: where those
// look alike, so do their groups.
QPalette::ColorGroup drawnGroup(QPalette::ColorGroup g, QStyle::State drawnApart)
{
    if (g == QPalette::Disabled && !(drawnApart & QStyle::State_Enabled))
        g = QPalette::Active;
    if (g == QPalette::Inactive && !(drawnApart & QStyle::State_Active))
        g = QPalette::Active;
    return g;
}

QString pieceKey(QStyle::PrimitiveElement pe, const QStyleOptionFrame& opt, const QWidget* w, qreal dpr, QStyle::State drawnApart)
{
    QString owner;
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
        owner = QStringLiteral("%1.%2").arg(int(box->title().isEmpty())).arg(int(box->isCheckable()));
    else if (w && w->parentWidget())
        owner = QString::fromLatin1(w->parentWidget()->metaObject()->className());
    return QStringLiteral("%1 %2x%3 %4 %5 %6.%7 %8 %9.%10.%11.%12 %13 %14")
        .arg(int(pe))
        .arg(opt.rect.width())
        .arg(opt.rect.height())
        .arg(uint(opt.state & drawnApart))
        .arg(int(opt.direction))
        .arg(sharedPalette(opt.palette).cacheKey())
        .arg(int(drawnGroup(opt.palette.currentColorGroup(), drawnApart)))
        .arg(opt.fontMetrics.height())
        .arg(uint(opt.features))
        .arg(opt.lineWidth)
        .arg(opt.midLineWidth)
        .arg(int(opt.frameShape))
        .arg(owner)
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
    // A brush other than a plain colour is laid from the device's origin: not copied.
    const bool copied = pe == PE_FrameGroupBox
        || (pe == PE_PanelLineEdit && opt->palette.base().style() == Qt::SolidPattern);
    if (!copied || opt->rect.isEmpty() || !copyMatches(p)) {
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
    // Only the group box frame is known (by drawing it) to look alike in some states.
    const QString key = pieceKey(pe, at, w, dpr, pe == PE_FrameGroupBox ? drawnApart() : ~State());
    if (const QPixmap* kept = pieces_.object(key)) {
        p->drawPixmap(opt->rect.topLeft(), *kept);
        return;
    }
    auto* piece = new QPixmap((QSizeF(at.rect.size()) * dpr).toSize());
    piece->setDevicePixelRatio(dpr);
    piece->fill(Qt::transparent);
    {
        QPainter fp(piece);
        fp.setRenderHints(p->renderHints());
        QProxyStyle::drawPrimitive(pe, &at, &fp, w);
    }
    p->drawPixmap(opt->rect.topLeft(), *piece);
    const int kb = int(qint64(piece->width()) * piece->height() * piece->depth() / 8 / 1024) + 1;
    pieces_.insert(key, piece, kb); // deleted at once when larger than the whole cache
}

QRect ProgramStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc, const QWidget* w) const
{
    const auto* box = cc == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(opt) : nullptr;
    // The option's font is known by the widget's when they measure alike.
    if (!box || !w || !(box->fontMetrics == w->fontMetrics()))
        return QProxyStyle::subControlRect(cc, opt, sc, w);
    const GroupBoxPart key{sc,
                           box->rect,
                           box->subControls,
                           uint(box->features),
                           uint(box->textAlignment),
                           box->lineWidth,
                           box->midLineWidth,
                           box->direction,
                           w->logicalDpiX(), // the check box's size follows it
                           w->font(),
                           box->text};
    const auto it = groupBoxRects_.constFind(key);
    if (it != groupBoxRects_.constEnd())
        return *it;
    const QRect rect = QProxyStyle::subControlRect(cc, opt, sc, w);
    if (groupBoxRects_.size() >= 4096) // boxes of a few windows in their sizes
        groupBoxRects_.clear();
    groupBoxRects_.insert(key, rect);
    return rect;
}

size_t qHash(const ProgramStyle::GroupBoxPart& k, size_t seed)
{
    return qHashMulti(seed, uint(k.part), k.rect.x(), k.rect.y(), k.rect.width(), k.rect.height(), uint(k.parts), k.features,
                      k.alignment, k.lineWidth, k.midLineWidth, int(k.direction), k.dpi, k.font.key(), k.text);
}

void installProgramStyle(QApplication& app)
{
    if (qobject_cast<ProgramStyle*>(app.style()))
        return;
    // Only Fusion's pieces are known to depend on nothing but what the key holds: a desktop's
    // own style may animate them (a focus frame fading in), which a kept copy would freeze.
    if (app.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    app.setStyle(new ProgramStyle(QStyleFactory::create(app.style()->name())));
}

} // namespace vlt::widgets
