#include "platform/report/prepare.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <stdexcept>

namespace vlt::report {

class Preparer {
public:
    Preparer(Report& r, Prepared& out) : r_(r), out_(out) {}

    void run()
    {
        startPage();
        for (BandKind kind : {BandKind::Title, BandKind::Detail, BandKind::Summary}) {
            for (Band& b : r_.bands) {
                if (b.kind != kind)
                    continue;
                const int times = kind == BandKind::Detail ? b.repeat : 1;
                for (int i = 0; i < times; ++i) {
                    r_.record_ = i;
                    lay(b);
                }
            }
        }
        finishPage();
        r_.record_ = 0;
    }

private:
    static constexpr double kSlack = 1e-6;

    void startPage()
    {
        out_.pages.emplace_back();
        r_.page_ = int(out_.pages.size()) - 1;
        y_ = r_.margins.top;
        seq_ = 0;
        Band* footer = r_.bandOf(BandKind::PageFooter);
        bottom_ = out_.sheetMm.height() - r_.margins.bottom - (footer && footer->printed ? footer->heightMm : 0);
        if (Band* header = r_.bandOf(BandKind::PageHeader)) {
            if (header->beforePrint)
                header->beforePrint(r_, *header);
            if (header->printed)
                place(*header, y_, true);
        }
        contentTop_ = y_;
    }

    void finishPage()
    {
        Band* footer = r_.bandOf(BandKind::PageFooter);
        if (!footer)
            return;
        if (footer->beforePrint)
            footer->beforePrint(r_, *footer);
        if (footer->printed)
            place(*footer, out_.sheetMm.height() - r_.margins.bottom - footer->heightMm, false);
    }

    void lay(Band& b)
    {
        if (b.beforePrint)
            b.beforePrint(r_, b);
        if (!b.printed)
            return;
        if (y_ + b.heightMm > bottom_ + kSlack && b.continues && y_ > contentTop_ + kSlack) {
            split(b);
            return;
        }
        if (y_ + b.heightMm > bottom_ + kSlack && y_ > contentTop_ + kSlack) {
            finishPage();
            startPage();
        }
        place(b, y_, true);
    }

    // A band that may continue and is taller than the space left goes on on the next page:
    // the items that end within the space stay, the others move on with their distances kept, starting from
    // the first of them that does not fit.
    void split(const Band& b)
    {
        const double room = bottom_ - y_;
        Band here = b, rest = b;
        here.items.clear();
        rest.items.clear();
        double cut = b.heightMm;
        for (const Item& i : b.items) {
            if (i.mm.bottom() <= room + kSlack)
                here.items.push_back(i);
            else {
                rest.items.push_back(i);
                cut = std::min(cut, i.mm.top());
            }
        }
        place(here, y_, false);
        finishPage();
        startPage();
        for (Item& i : rest.items)
            i.mm.translate(0, -cut);
        rest.heightMm = b.heightMm - cut;
        if (rest.heightMm > bottom_ - y_ + kSlack && rest.heightMm < b.heightMm - kSlack) {
            split(rest);
            return;
        }
        place(rest, y_, true);
    }

    void place(const Band& b, double top, bool advance)
    {
        Page& page = out_.pages.back();
        for (const Item& i : b.items) {
            PlacedItem p{i, seq_};
            p.item.mm.translate(r_.margins.left, top);
            page.items.push_back(std::move(p));
        }
        ++seq_;
        if (advance)
            y_ += b.heightMm;
    }

    Report& r_;
    Prepared& out_;
    double y_ = 0;
    double bottom_ = 0;
    double contentTop_ = 0;
    int seq_ = 0;
};

namespace {

QHash<QString, Prepared>& store()
{
    static QHash<QString, Prepared> last;
    return last;
}

Prepared layOut(Report& r)
{
    Prepared out;
    out.name = r.name;
    out.title = r.title;
    out.sheetMm = r.landscape ? QSizeF(kA4HeightMm, kA4WidthMm) : QSizeF(kA4WidthMm, kA4HeightMm);
    out.duplex = r.duplex;
    out.printerHint = r.printerHint;
    out.printer = r.printer;
    Preparer(r, out).run();
    out.afterPrint = r.afterPrint;
    return out;
}

constexpr char kMagic[] = "VLTQRP";
constexpr quint32 kVersion = 1;

QDataStream& operator<<(QDataStream& s, const Font& f)
{
    return s << f.family << f.pt << f.bold << f.italic << f.underline;
}
QDataStream& operator>>(QDataStream& s, Font& f)
{
    return s >> f.family >> f.pt >> f.bold >> f.italic >> f.underline;
}
QDataStream& operator<<(QDataStream& s, const Frame& f)
{
    return s << f.left << f.top << f.right << f.bottom << f.widthMm << f.colour;
}
QDataStream& operator>>(QDataStream& s, Frame& f)
{
    return s >> f.left >> f.top >> f.right >> f.bottom >> f.widthMm >> f.colour;
}
QDataStream& operator<<(QDataStream& s, const Item& i)
{
    return s << qint32(i.kind) << i.name << i.mm << i.text << i.font << qint32(i.align) << i.wordWrap
             << qint32(i.vertical) << i.colour << i.background << i.frame << i.hint << i.printed
             << qint32(i.shape) << i.penMm << i.image;
}
QDataStream& operator>>(QDataStream& s, Item& i)
{
    qint32 kind = 0, align = 0, vertical = 0, shapeKind = 0;
    s >> kind >> i.name >> i.mm >> i.text >> i.font >> align >> i.wordWrap >> vertical >> i.colour
      >> i.background >> i.frame >> i.hint >> i.printed >> shapeKind >> i.penMm >> i.image;
    i.kind = ItemKind(kind);
    i.align = Align(align);
    i.vertical = Qt::Alignment(vertical);
    i.shape = ShapeKind(shapeKind);
    return s;
}

} // namespace

const PlacedItem* Prepared::find(const QString& itemName) const
{
    for (const Page& p : pages)
        for (const PlacedItem& i : p.items)
            if (i.item.name == itemName)
                return &i;
    return nullptr;
}

std::vector<const PlacedItem*> Prepared::readingOrder() const
{
    std::vector<const PlacedItem*> all;
    for (const Page& p : pages) {
        std::vector<const PlacedItem*> texts;
        for (const PlacedItem& i : p.items)
            if (i.item.printed && (i.item.kind == ItemKind::Label || i.item.kind == ItemKind::Memo))
                texts.push_back(&i);
        std::stable_sort(texts.begin(), texts.end(), [](const PlacedItem* a, const PlacedItem* b) {
            if (a->band != b->band)
                return a->band < b->band;
            const double dy = a->item.mm.top() - b->item.mm.top();
            if (dy < -1.0 || dy > 1.0)
                return dy < 0;
            return a->item.mm.left() < b->item.mm.left();
        });
        all.insert(all.end(), texts.begin(), texts.end());
    }
    return all;
}

Prepared prepare(Report& report)
{
    Prepared out = layOut(report);
    store().insert(out.name, out);
    return out;
}

Prepared prepare(Composite& composite)
{
    Prepared out;
    out.title = composite.title;
    QStringList names;
    std::vector<std::function<void()>> after;
    for (Report* member : composite.members) {
        Prepared one = layOut(*member);
        store().insert(one.name, one);
        names << one.name;
        out.duplex = out.duplex || one.duplex;
        if (out.printerHint.isEmpty())
            out.printerHint = one.printerHint;
        if (out.printer == PrinterHints())
            out.printer = one.printer;
        for (Page& p : one.pages)
            out.pages.push_back(std::move(p));
        if (one.afterPrint)
            after.push_back(one.afterPrint);
    }
    out.name = names.join(QLatin1Char('+'));
    if (!after.empty())
        out.afterPrint = [after] {
            for (const auto& f : after)
                f();
        };
    store().insert(out.name, out);
    return out;
}

const Prepared* lastPrepared(const QString& name)
{
    const auto it = store().constFind(name);
    return it == store().constEnd() ? nullptr : &*it;
}

void rememberPrepared(const Prepared& report)
{
    store().insert(report.name, report);
}

void forgetPrepared()
{
    store().clear();
}

bool saveQrp(const Prepared& report, const QString& path)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_4);
    s.writeRawData(kMagic, 6);
    s << kVersion << report.name << report.title << report.sheetMm << report.duplex << report.printerHint
      << quint32(report.pages.size());
    for (const Page& p : report.pages) {
        s << quint32(p.items.size());
        for (const PlacedItem& i : p.items)
            s << i.item << qint32(i.band);
    }
    return s.status() == QDataStream::Ok && f.commit();
}

Prepared loadQrp(const QString& path)
{
    auto bad = [&path] {
        return std::runtime_error(QStringLiteral("Файл %1 не является сохраненной печатной формой").arg(path).toStdString());
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Не удалось открыть файл %1").arg(path).toStdString());
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_4);
    char magic[6] = {};
    quint32 version = 0;
    if (s.readRawData(magic, 6) != 6 || !std::equal(magic, magic + 6, kMagic))
        throw bad();
    s >> version;
    if (version != kVersion)
        throw bad();
    Prepared out;
    quint32 pages = 0;
    s >> out.name >> out.title >> out.sheetMm >> out.duplex >> out.printerHint >> pages;
    if (s.status() != QDataStream::Ok || pages > 100000)
        throw bad();
    for (quint32 n = 0; n < pages; ++n) {
        quint32 count = 0;
        s >> count;
        if (s.status() != QDataStream::Ok || count > 1000000)
            throw bad();
        Page p;
        for (quint32 k = 0; k < count; ++k) {
            PlacedItem i;
            qint32 band = 0;
            s >> i.item >> band;
            i.band = band;
            p.items.push_back(std::move(i));
        }
        out.pages.push_back(std::move(p));
    }
    if (s.status() != QDataStream::Ok)
        throw bad();
    return out;
}

} // namespace vlt::report
