#include "rules/travel/travel_accident_premium.h"

#include "platform/text.h"

namespace vlt::calc::travel {

namespace {

struct Row {
    double death, disability, injury, premium;
};
constexpr Row kProgrammes[] = {
    {500000, 250000, 50000, 200},
    {200000, 100000, 25000, 100},
};

} // namespace

Programme programme(int index)
{
    Programme p;
    if (index < 0 || index >= int(std::size(kProgrammes))) {
        p.premium = QStringLiteral("0");
        return p;
    }
    const Row& r = kProgrammes[index];
    p.death = text::fixed(r.death);
    p.disability = text::fixed(r.disability);
    p.injury = text::fixed(r.injury);
    p.premium = text::fixed(r.premium);
    p.shown = text::grouped(r.premium) + QStringLiteral(" руб.");
    p.printing = !p.shown.isEmpty();
    return p;
}

} // namespace vlt::calc::travel
