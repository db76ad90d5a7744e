#include "rules/printing/kasko_offer.h"

#include "platform/text.h"

namespace vlt::printing {

namespace {

using vlt::text::general;
using vlt::text::grouped;
using vlt::text::roundHalfAway;

double shownAmount(QString t)
{
    t.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QStringLiteral("руб."));
    return vlt::text::parseNumber(t).valueOr(0);
}

double factor(const OfferInput& in, const char* edit)
{
    return in.factors.value(QLatin1String(edit), 1);
}

struct Values {
    double P = 1, P2 = 1, Ka = 0, NS = 0, D = 0, M = 0;
    double R1 = 1, R2 = 1, R3 = 1;
};

Values valuesOf(const OfferInput& in)
{
    Values v;
    for (const char* e : {"Edit155", "Edit1", "Edit77", "Edit14", "Edit9", "Edit15", "Edit3", "Edit38", "Edit10",
                          "Edit157", "Edit7", "Edit39", "Edit45", "Edit75", "Edit16", "Edit79", "Edit8", "Edit30", "Edit88"})
        v.P *= factor(in, e);
    if (in.kprTicked)
        v.P *= factor(in, "Edit70");
    if (in.kkvTicked)
        v.P *= factor(in, "Edit76");
    if (in.kksTicked)
        v.P *= factor(in, "Edit156");
    v.P2 = v.P * factor(in, "Edit4") * factor(in, "Edit13");
    v.Ka = in.noDeductibleTotal && in.chosenVariant < 4 ? factor(in, "Edit69") : 0;
    v.NS = in.accidentPremium;
    v.D = !in.mandatoryDeductible.trimmed().isEmpty() && !in.halfPrice ? shownAmount(in.mandatoryDeductible) : 0;
    v.M = in.domestic ? in.mspo : in.mspi;
    // The tab's Кр is already in P; the variants are multiplied by their repair factor as
    // well, so Кр counts twice outside St Petersburg and the St Petersburg 0,85 comes on top
    // of it. The insurer's own offers are computed so and the customer's figures must match.
    if (in.branch == QLatin1String("Spb")) {
        if (in.repairOutsideDealer)
            v.R1 = v.R2 = 0.85;
    } else {
        v.R1 = v.R2 = v.R3 = factor(in, "Edit16");
    }
    return v;
}

struct Row {
    OfferBlock block;
    int khKey; // -1: Kh is 1
    int group; // 1, 2 or 3: R1, R2, R3
    double floor;
};

const Row kRows[] = {
    {Elita, -1, 1, 2.5},       {ElitaPlus, 5, 1, 2.5}, {ElitaProfi, 3, 1, 1.9}, {ElitaProfiPlus, 6, 1, 2.5},
    {Standart, 1, 2, 1.9},     {StandartPlus, 4, 2, 2.5}, {Econom, 0, 3, 1.9},
};

const Row& rowOf(OfferBlock b)
{
    for (const Row& r : kRows)
        if (r.block == b)
            return r;
    return kRows[0];
}

double khOf(const OfferInput& in, const Row& r)
{
    return r.khKey < 0 ? 1 : in.kh.value(r.khKey, 0);
}

double rOf(const Values& v, const Row& r)
{
    return r.group == 1 ? v.R1 : r.group == 2 ? v.R2 : v.R3;
}

void alternatives(const OfferInput& in, const Values& v, OfferCell& cell, const Row& row,
                  const QList<DeductibleRow>& rows, bool spb)
{
    const double kh = khOf(in, row);
    const double r = rOf(v, row);
    for (const DeductibleRow& d : rows) {
        double t = roundHalfAway(in.baseTariff * v.P2 * r * kh * d.kf, 2);
        if (spb) {
            if (t < 1.9)
                t = 1.9;
            cell.deductibleLines << QStringLiteral("(") + general(d.prf * 100) + QStringLiteral("%)     ")
                    + grouped(in.sum * d.prf + v.D);
        } else {
            cell.deductibleLines << grouped(d.fran + v.D);
        }
        double premium = in.sum * t / 100 + in.sum * v.Ka / 100;
        if (premium < kh * v.M)
            premium = kh * v.M;
        cell.premiumLines << grouped(premium + v.NS);
    }
}

} // namespace

QString offerRefusal(bool creditTerm, const QString& prolongationVariant)
{
    if (creditTerm)
        return kOfferRefusalCredit;
    if (prolongationVariant == kLastYearTariff)
        return kOfferRefusalLastYear;
    return {};
}

int deductibleBand(int valueBand)
{
    return valueBand < 7 ? valueBand : 6;
}

OfferTexts commercialOffer(const OfferInput& in)
{
    const Values v = valuesOf(in);
    OfferTexts out;
    for (const Row& row : kRows) {
        OfferCell& c = out.blocks[row.block];
        double t = roundHalfAway(in.baseTariff * v.P2 * rOf(v, row) * khOf(in, row), 2);
        if (t < row.floor)
            t = row.floor;
        c.tariff = general(t + v.Ka);
        c.premium = grouped(vlt::text::parseNumber(c.tariff).valueOr(0) * in.sum / 100 + v.NS);
        c.deductible = grouped(v.D);
    }

    const bool spb = in.branch == QLatin1String("Spb");
    if (in.chosenVariant != 0 && spb) {
        const bool mandatory = in.experienceCondition == kMandatoryDeductible || in.ageCondition == kMandatoryDeductible;
        out.blocks[Econom].deductible = grouped(in.sum * 0.03 + (mandatory ? v.D : 0));
    }

    if (spb) {
        for (OfferBlock b : {Elita, ElitaPlus, StandartPlus, ElitaProfiPlus})
            alternatives(in, v, out.blocks[b], rowOf(b), in.spbRows3, true);
        for (OfferBlock b : {Standart, ElitaProfi})
            alternatives(in, v, out.blocks[b], rowOf(b), in.spbRows1, true);
    } else {
        QList<OfferBlock> blocks{Elita, Standart};
        if (in.branch == QLatin1String("Ekb") || in.branch == QLatin1String("Ufa") || in.branch == QLatin1String("NN"))
            blocks << ElitaPlus << StandartPlus;
        if (in.branch == QLatin1String("NN"))
            blocks << ElitaProfi;
        for (OfferBlock b : blocks)
            alternatives(in, v, out.blocks[b], rowOf(b), in.bandRows, false);
    }

    double h = 0;
    if (in.halfPrice)
        h = in.sum * shownAmount(in.finalTariff) / 100;
    else
        h = in.sum * roundHalfAway(in.kff * in.experienceK * in.baseTariff * v.P * in.ageK, 2) / 200
            + in.sum * v.Ka / 100;
    // In this programme the deductible equals the premium.
    out.blocks[HalfPrice].deductible = grouped(h);
    out.blocks[HalfPrice].premium = grouped(h + v.NS);

    out.antiTheft1 = in.antiTheft.mid(0, 25);
    out.antiTheft2 = in.antiTheft.mid(25);

    out.summary << QStringLiteral("Расчет произведен по варианту страхования ") + in.chosenVariantText
                << QStringLiteral("Итоговый тариф - ") + in.finalTariff + QStringLiteral("%   Страховая премия - ")
                       + in.premiumShown;
    double deductibles = 0;
    if (!in.optionalDeductible.trimmed().isEmpty())
        deductibles += shownAmount(in.optionalDeductible);
    if (!in.mandatoryDeductible.trimmed().isEmpty())
        deductibles += shownAmount(in.mandatoryDeductible);
    if (deductibles > 0)
        out.summary << QStringLiteral("Франшиза - ") + grouped(deductibles) + QStringLiteral(" руб.");
    return out;
}

} // namespace vlt::printing
