#include "rules/dago/dago_premium.h"

#include "rules/kasko/kasko_premium.h"

namespace vlt::calc::dago {

QStringList experienceItems(bool stPetersburg)
{
    if (stPetersburg)
        return {QStringLiteral("менее 6 лет"), QStringLiteral("более 6 лет")};
    return {QStringLiteral("менее 3 лет"), QStringLiteral("более 3 лет")};
}

using text::Money;

namespace {

// The list from 600 000: positions 0..4; its 600 000 is raised before the table is read.
constexpr int kOnSameTerm[] = {0, 2750, 2875, 3000, 3125};
constexpr int kOnEarlierStart[] = {0, 3625, 3750, 3875, 4000};
// The list from 500 000: positions 0..5, KASKO with the insurer for the same term only.
constexpr int kOff[] = {1100, 1200, 1300, 1400, 1500, 1600};

template <std::size_t N>
Money at(const int (&table)[N], int index)
{
    return index >= 0 && index < int(N) ? Money::fromUnits(std::int64_t(table[index]) * Money::kScale) : Money();
}

struct BadNumber {
    QString caption;
    QString text;
};

class Computation {
public:
    explicit Computation(const DagoInput& in) : in_(in) { r_.refusalShown = in.refusalShown; }

    DagoResult run()
    {
        try {
            if (!step())
                return r_; // the raise: the second run's result is already in r_
        } catch (const BadNumber& b) {
            r_.computed = false;
            r_.error = kasko::badNumberNote(b.caption, b.text);
            return r_;
        }
        display();
        return r_;
    }

private:
    // False when the sum was raised and the computation ran again in its place.
    bool step()
    {
        // Manual premium: nothing else applies.
        if (in_.manual && !in_.manualPremium.isEmpty()) {
            const auto p = text::parseMoney(in_.manualPremium);
            if (!p.ok())
                throw BadNumber{kManualCaption, in_.manualPremium};
            premium_ = p.value;
            return true;
        }

        // Only a loss-free prolongation is insured; the refusal is said once per run.
        if (!(in_.contractSign == 1 && in_.lossFree)) {
            if (!r_.refusalShown) {
                r_.messages.append(kMsgLossFreeOnly);
                r_.refusalShown = true;
            }
            return true;
        }

        if (in_.list600) {
            if (in_.kaskoInsurer == 0 || in_.kaskoInsurer == 1) {
                if (in_.sumIndex == kRaisedFrom) {
                    r_.messages.append(kMsgSumRaised);
                    DagoInput again = in_;
                    again.sumIndex = kRaisedTo;
                    again.refusalShown = r_.refusalShown;
                    const QStringList before = r_.messages;
                    r_ = Computation(again).run();
                    r_.messages = before + r_.messages;
                    r_.selectSum = kRaisedTo;
                    return false;
                }
                if (in_.sumIndex == kTopSum && in_.category != 0)
                    r_.messages.append(kMsgCategory);
                else
                    premium_ = tablePremium(true, in_.kaskoInsurer, in_.sumIndex);
            }
        } else if (in_.kaskoInsurer != 0) {
            r_.messages.append(kMsgOsagoOrKasko);
        } else {
            premium_ = tablePremium(false, 0, in_.sumIndex);
        }

        if (in_.category == 0)
            applyFactors();

        if (in_.stPetersburg && (in_.taxi || in_.outOfRegion)) {
            r_.messages.append(kMsgTaxiOrRegion);
            premium_ = Money();
        }
        return true;
    }

    void applyFactors()
    {
        const bool spb = in_.stPetersburg;
        if (in_.owner == 1) {
            if (spb)
                premium_ = premium_.times(std::int64_t(2));
        } else if (in_.unlimited) {
            premium_ = spb ? premium_.times(std::int64_t(5)) : premium_.times(1.5);
        } else if (in_.experience == 0) {
            if (!spb)
                premium_ = premium_.times(1.5);
            else if (!in_.kbm.isEmpty())
                premium_ = premium_.times(std::int64_t(2)).times(kbm());
        } else if (in_.experience == 1) {
            if (spb && !in_.kbm.isEmpty())
                premium_ = premium_.times(kbm());
        }
    }

    double kbm() const
    {
        const auto p = text::parseNumber(in_.kbm);
        if (!p.ok())
            throw BadNumber{kKbmCaption, in_.kbm};
        return p.value;
    }

    void display()
    {
        r_.premium = premium_;
        r_.shown = premium_.grouped() + QStringLiteral(" руб.");
        r_.plain = premium_.fixed2();
    }

    const DagoInput& in_;
    DagoResult r_;
    Money premium_;
};

} // namespace

Money tablePremium(bool list600, int kaskoInsurer, int sumIndex)
{
    if (!list600)
        return kaskoInsurer == 0 ? at(kOff, sumIndex) : Money();
    if (kaskoInsurer == 0)
        return at(kOnSameTerm, sumIndex);
    if (kaskoInsurer == 1)
        return at(kOnEarlierStart, sumIndex);
    return Money();
}

DagoResult dagoPremium(const DagoInput& in) { return Computation(in).run(); }

bool kbmRefused(const QString& kbm, bool unlimited)
{
    if (unlimited || kbm.isEmpty())
        return false;
    const auto p = text::parseNumber(kbm);
    return p.ok() && p.value > kKbmLimit;
}

} // namespace vlt::calc::dago
