#include "rules/kasko/kasko_prolongation.h"

#include "rules/kasko/kasko_vehicle.h"

namespace vlt::calc::kasko {

ProlongationFactor prolongationFactor(const ProlongationFactorInput& in)
{
    ProlongationFactor r;
    if (in.variant == 1) {
        r.kpr = in.category == 1 ? QStringLiteral("0,95") : in.category == 2 ? QStringLiteral("1,2") : QStringLiteral("1");
        return r;
    }
    const auto v = parseVehicleValue(in.value);
    const bool large = v && *v > vlt::text::Money::fromDouble(500000) && in.kbmKey > 6;
    switch (in.category) {
    case 1:
        if (v)
            r.kpr = large ? QStringLiteral("0,75") : QStringLiteral("0,85");
        break;
    case 2:
        if (v)
            r.kpr = large ? QStringLiteral("0,8") : QStringLiteral("0,9");
        break;
    case 3: r.kpr = QStringLiteral("1,2"); break;
    case 4:
        r.kpr = QStringLiteral("1,5");
        r.forceCurrentVariant = true;
        break;
    case 5:
        r.kpr = QStringLiteral("5");
        r.forceCurrentVariant = true;
        break;
    default: break;
    }
    return r;
}

std::optional<QString> manualFactorRefusal(ManualFactor f, const QString& text)
{
    struct Range {
        double low, high;
        const char* message;
    };
    static const Range ranges[] = {
        {0.6, 5, "Коэффициент пролонгации не может быть менее 0,6 и более 5!"},
        {0.7, 1, "Коэффициент комиссионного вознаграждения не может быть менее 0,7 и более 1!"},
        {0.5, 3, "Коммерческий коэффициент не может быть менее 0,5 и более 3!"},
    };
    const Range& r = ranges[int(f)];
    const auto n = vlt::text::parseMoney(text);
    const auto low = vlt::text::Money::fromDouble(r.low);
    const auto high = vlt::text::Money::fromDouble(r.high);
    if (n.ok() && n.value >= low && n.value <= high)
        return std::nullopt;
    return QString::fromUtf8(r.message);
}

} // namespace vlt::calc::kasko
