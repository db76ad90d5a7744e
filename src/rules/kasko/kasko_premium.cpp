#include "rules/kasko/kasko_premium.h"

#include "rules/kasko/kasko_factors.h"
#include "platform/text.h"

#include <QHash>
#include <algorithm>

namespace vlt::calc::kasko {

using text::Money;

// ---- Texts ------------------------------------------------------------------------------

QString inspectionQuestion(const QString& applicationsMail)
{
    return QStringLiteral("Внимание, необходима предстраховая проверка ТС! Предварительную заявку "
                          "необходимо заполнить, отсканировать и отправить вместе с остальным "
                          "комплектом документов на адрес электронной почты ")
        + applicationsMail + QStringLiteral("!\nОткрыть файл предварительной заявки?");
}

QString valueLimitNote(qint64 limit)
{
    return QStringLiteral("Внимание! Лимит страховой суммы для ТС данного года выпуска не должен превышать ")
        + QString::number(limit)
        + QStringLiteral(" рублей. Необходимо согласование с уполномоченным представителем Страховщика "
                         "(Центральным офисом).");
}

QString minimumPremiumNote(double minimum)
{
    return QStringLiteral("Минимальная страховая премия по данному виду договора не может быть менее ")
        + text::general(minimum) + QStringLiteral(" рублей!");
}

QString minimumTariffNote(double minimum)
{
    return QStringLiteral("Итоговый тариф не может быть менее ") + text::general(minimum) + QStringLiteral("%!");
}

QString badNumberNote(const QString& caption, const QString& text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("Не заполнено поле \"%1\"! Расчет страховой премии не произведен.").arg(caption);
    return QStringLiteral("В поле \"%1\" указано не число: \"%2\"! Расчет страховой премии не произведен.")
        .arg(caption, text);
}

// ---- Factor edits -------------------------------------------------------------------------

const QStringList& productFactors()
{
    static const QStringList edits = [] {
        QList<const Factor*> inP;
        for (const Factor& f : factors())
            if (f.product > 0)
                inP.append(&f);
        std::sort(inP.begin(), inP.end(), [](const Factor* a, const Factor* b) { return a->product < b->product; });
        QStringList names;
        for (const Factor* f : inP)
            names << QString::fromLatin1(f->edit);
        return names;
    }();
    return edits;
}

const QStringList& resetFactors()
{
    static const QStringList edits = [] {
        QStringList names = productFactors();
        for (const Factor& f : factors())
            if (f.toOne && f.product == 0)
                names << QString::fromLatin1(f.edit);
        return names;
    }();
    return edits;
}

QString factorCaption(const QString& edit)
{
    for (const Factor& f : factors())
        if (edit == QLatin1String(f.edit))
            return QString::fromUtf8(f.caption);
    return edit;
}

// ---- Pieces -------------------------------------------------------------------------------

qint64 moscowValueLimit(int yearIndex)
{
    if (yearIndex <= 3)
        return 2500000;
    if (yearIndex <= 5)
        return 2000000;
    if (yearIndex <= 7)
        return 1600000;
    return 1400000;
}

namespace {

Money roubles(qint64 r) { return Money::fromUnits(r * Money::kScale); }

// The tariff-floor rate of category 1 by the value band: Moscow's, or the other branches'.
double valueRate(double value, bool moscow)
{
    struct Band { qint64 above; double moscow, other; };
    static const Band bands[] = {
        {3800000, 2.2, 1.8}, {2500000, 2.4, 1.9}, {1300000, 2.5, 2.0}, {900000, 2.8, 2.1},
        {700000, 3.0, 2.4},  {500000, 3.5, 2.7},  {350000, 3.7, 3.0},
    };
    const Money s = Money::fromDouble(value);
    for (const Band& b : bands)
        if (s > roubles(b.above))
            return moscow ? b.moscow : b.other;
    return moscow ? 4.0 : 3.2;
}

} // namespace

FloorResult applyFloors(const FloorInput& in)
{
    FloorResult out;
    double p1 = in.premium;
    if (!in.credit && (in.producerIndex == 0 || in.producerIndex == 1) && in.riskIndex >= 0) {
        double pmin = in.producerIndex == 0 ? in.mspo : in.mspi;
        if (in.riskIndex == 1)
            pmin *= 0.88;
        pmin *= in.ks;
        if (Money::fromDouble(in.premium) < Money::fromDouble(pmin)) {
            out.notes.append({NoteKind::Message, minimumPremiumNote(pmin)});
            p1 = pmin;
        }
    }

    std::optional<double> tmin;
    const int v = in.variantKey;
    if (in.branch == Branch::Spb) {
        const bool higher = v != 0 && v != 1 && v != 3 && !in.optionalDeductible && !in.halfPrice;
        tmin = higher ? in.kkv * 2 * in.ks : in.kkv * 1.5 * in.ks;
    } else if (v == 0) {
        tmin = in.kkv * 3.2 * in.ks;
    } else if (in.category == 1) {
        tmin = in.kkv * in.ks * valueRate(in.value, in.branch == Branch::Msk);
    }
    double p2 = 0;
    if (tmin) {
        const double t = text::roundHalfAway(*tmin, 2);
        if (Money::fromDouble(in.tariff) < Money::fromDouble(t)) {
            out.notes.append({NoteKind::Message, minimumTariffNote(t)});
            out.labelT = text::general(t);
            p2 = in.value * t / 100;
        }
    }
    out.premium = p1 > p2 ? p1 : p2;
    return out;
}

// ---- The computation ----------------------------------------------------------------------

namespace {

// A control holding no number: the computation ends with nothing written.
struct BadNumberFound {
    QString caption;
    QString text;
};

double number(const QString& caption, const QString& t)
{
    const auto p = text::parseNumber(t);
    if (!p.ok())
        throw BadNumberFound{caption, t};
    return p.value;
}

class Computation {
public:
    explicit Computation(const KaskoPremiumInput& in)
        : in_(in), f_(in.factors), variant_(in.variantKey), optionalDeductible_(in.optionalDeductible),
          economyNoDeductible_(in.economyNoDeductible), noDeductibleTotalTheft_(in.noDeductibleTotalTheft)
    {
        r_.flags = in.flags;
    }

    KaskoPremiumResult run()
    {
        try {
            compute();
        } catch (const BadNumberFound& b) {
            KaskoPremiumResult bad;
            bad.outcome = Outcome::BadNumber;
            bad.notes = r_.notes;
            bad.notes.append({NoteKind::Message, badNumberNote(b.caption, b.text)});
            bad.flags = r_.flags; // the notes already shown stay shown
            return bad;
        }
        if (r_.writes())
            r_.factors = f_;
        return r_;
    }

private:
    bool spb() const { return in_.branch == Branch::Spb; }
    bool msk() const { return in_.branch == Branch::Msk; }
    void note(NoteKind kind, const QString& text) { r_.notes.append({kind, text}); }
    void set(const char* edit, const QString& text) { f_[QLatin1String(edit)] = text; }
    double factor(const QString& edit) const { return number(factorCaption(edit), f_.value(edit)); }
    double factor(const char* edit) const { return factor(QLatin1String(edit)); }
    double baseTariffValue() const { return number(QStringLiteral("База"), labelB_); }

    void compute();
    bool ordinary();
    void lastYear();
    void floors();
    void creditTerm();
    void result();

    const KaskoPremiumInput& in_;
    KaskoPremiumResult r_;
    FactorTexts f_;
    QString labelB_;
    Money sMoney_;
    double s_ = 0;
    double tariff_ = 0; // the number in LabelT
    double premium_ = 0;
    bool zeroTariff_ = false;
    // Deductible amounts in roubles: purpose of use (or the previous period's in the last-year
    // variant), age, experience, region, economy variant, category.
    double x_ = 0, fage_ = 0, fexp_ = 0, freg_ = 0, fecon_ = 0, fcat_ = 0;
    // What the Moscow category rule changes in the middle of the run.
    int variant_;
    bool optionalDeductible_;
    bool economyNoDeductible_;
    bool noDeductibleTotalTheft_;
};

void Computation::compute()
{
    if (in_.value.isEmpty()) {
        r_.outcome = Outcome::NoValue;
        note(NoteKind::Message, kNoteNoValue);
        return;
    }
    const auto value = parseVehicleValue(in_.value);
    if (!value)
        throw BadNumberFound{QStringLiteral("Стоимость ТС (руб.)"), in_.value};
    sMoney_ = *value;
    s_ = value->toDouble();
    labelB_ = in_.labelB;

    if (in_.contractSign == 1 && in_.prolongationVariant == 1 && spb())
        lastYear();
    else if (!ordinary())
        return;
    floors();
    creditTerm();
    result();
}

bool Computation::ordinary()
{
    const SubdivisionCoefficients& org = in_.org;
    const QString one = QStringLiteral("1");

    // 1. The base tariff from the tariff table, replacing whatever another rule left there.
    BaseTariffInput bi;
    bi.branch = in_.branch;
    bi.riskIndex = in_.riskIndex;
    bi.newVehicle = in_.newVehicle;
    bi.yearIndex = in_.yearIndex;
    bi.wearIndex = in_.wearIndex;
    bi.previousLabelB = in_.labelB;
    const BaseTariff bt = baseTariff(bi, in_.gpRow);
    if (bt.refusal)
        note(NoteKind::Message, *bt.refusal);
    labelB_ = in_.autostartRefused ? QStringLiteral("0") : bt.labelB;
    r_.labelB = labelB_;
    r_.editTK = bt.editTK;

    // 2. Variant.
    set("Edit2", in_.variantKh);
    if (spb() && variant_ == kVariantEconomy && in_.producerIndex == 1 && sMoney_ > roubles(1500000)) {
        const auto group = text::parseInteger(in_.requiredGroup);
        if (group.ok() && group.value < 3)
            note(NoteKind::Warning, kNoteEconomyAntiTheft);
    }
    // 3.-5. Payment, form of compensation, loss of value.
    set("Edit7", in_.paymentKe);
    set("Edit14", in_.compensationIndex == 1 ? org.Kfv : one);
    set("Edit30", in_.lossOfValueIndex == 0 ? QStringLiteral("1,07") : one);

    // 6. Drivers.
    switch (in_.driversIndex) {
    case 0:
        set("Edit3", one);
        break;
    case 1:
        if (spb()) {
            // Not insured for unlimited drivers. The hidden premiums are zeroed too, so that
            // the previous calculation's premium cannot be saved or printed with this one.
            r_.outcome = Outcome::UnlimitedDrivers;
            r_.labelT = QStringLiteral("0");
            r_.label9 = QStringLiteral("0 руб.");
            r_.labelSpKO = QStringLiteral("0,00");
            r_.labelSpK = QStringLiteral("0,00");
            r_.premium = 0;
            r_.clearInstalments = true;
            return false;
        }
        set("Edit3", in_.category < 2 || in_.category >= 7 ? org.Knov : one);
        break;
    case 2:
        set("Edit3", spb() || msk() ? one : QStringLiteral("0,9"));
        break;
    default:
        break;
    }

    // 7. Experience and age; a credit term keeps both as they are.
    if (!in_.term.credit) {
        if (in_.experienceConditionIndex == 1) {
            set("Edit4", one);
            fexp_ = std::max(in_.experience.perF * s_ / 100, in_.experience.fran);
        } else {
            set("Edit4", in_.branch == Branch::NN && in_.driversIndex == 2 ? one : in_.experience.k);
        }
        if (in_.ageConditionIndex == 1) {
            set("Edit13", one);
            fage_ = std::max(in_.age.perF * s_ / 100, in_.age.fran);
        } else {
            set("Edit13", in_.driversIndex == 0 ? in_.age.k : one);
        }
    }

    // 8. Sum insured.
    set("Edit1", in_.sumKindIndex == 1 ? org.Kss : one);

    // 9. Subdivision 1: the other-regions warning and the inspection question, once each.
    if (in_.filial == 1) {
        const QString& g = in_.requiredGroup;
        if (!r_.flags.reg && in_.producerIndex == 1 && !g.isEmpty() && g != QLatin1String("4")
            && g != QLatin1String("5")) {
            note(NoteKind::Warning, kNoteOtherRegions);
            r_.flags.reg = true;
        }
        if (!r_.flags.pred && !(in_.newVehicle && in_.prolongationFactor) && sMoney_ >= roubles(500000)) {
            note(NoteKind::ApplicationQuestion, inspectionQuestion(in_.applicationsMail));
            r_.flags.pred = true;
        }
    }

    // 10. Moscow value limits by the year.
    if (msk()) {
        const qint64 limit = moscowValueLimit(in_.yearIndex);
        if (sMoney_ > roubles(limit))
            note(NoteKind::Warning, valueLimitNote(limit));
    }

    // 11.-12. Repair, transfer.
    if (spb() && in_.repairOutsideDealer)
        set("Edit16", in_.halfPrice ? QStringLiteral("0,95") : QStringLiteral("0,85"));
    else
        set("Edit16", in_.repairAtDealer ? org.Kr : one);
    set("Edit9", in_.transfer ? org.Kb : one);

    // 13. Purpose of use.
    if (in_.purpose.usl) {
        set("Edit157", in_.purpose.kc);
        x_ = in_.purpose.fran * s_ / 100;
    } else {
        set("Edit157", one);
    }

    // 14. Cover zone; a territory the branch does not price leaves the factor as it was.
    if (in_.coverZone) {
        if (spb() || in_.branch == Branch::NN) {
            static const char* const zones[] = {"1,09", "1,19", "1,3", "1,2"};
            if (in_.zoneIndex >= 0 && in_.zoneIndex < 4)
                set("Edit15", QLatin1String(zones[in_.zoneIndex]));
        } else if (msk()) {
            set("Edit15", in_.zoneIndex == 1   ? QStringLiteral("1,19")
                          : in_.zoneIndex == 2 ? QStringLiteral("1,3")
                                               : QStringLiteral("1,09"));
        } else {
            set("Edit15", org.Kz);
        }
    } else {
        set("Edit15", one);
    }

    // 15. Right-hand drive, refrigerator, autostart, half price, term.
    set("Edit38", in_.rightHandDrive ? org.Kp : one);
    set("Edit39", in_.refrigerator ? org.Krf : one);
    set("Edit88", in_.autostart && msk() ? QStringLiteral("1,1") : one);
    set("Edit40", in_.halfPrice ? org.Kff : one);
    set("Edit10", in_.term.ks);

    // 16. Wear, in the branches that list ages.
    {
        static const char* const wear[] = {"0,95", "0,93", "0,92", "0,89", "0,87", "0,85",
                                           "0,83", "0,82", "0,8",  "0,78", "0,77"};
        const bool ages = in_.branch == Branch::Ekb || in_.branch == Branch::NN || in_.branch == Branch::Ufa
            || in_.branch == Branch::Sam;
        const int i = in_.yearIndex;
        set("Edit77", ages && in_.wearIndex == 0 && i >= 0 && i <= 10 ? QLatin1String(wear[i]) : one);
    }

    // 17. Optional deductible from the list.
    set("Edit11", optionalDeductible_ && in_.manualDeductible.isEmpty() ? in_.nfran.kf : one);

    // 18. Satellite alarm, or anti-theft devices that do not meet the requirements.
    if (in_.satelliteAlarm) {
        if (in_.branch == Branch::Sam)
            set("Edit45", sMoney_ >= roubles(1000000) ? QStringLiteral("0,85") : QStringLiteral("0,9"));
        else
            set("Edit45", org.Ki);
    } else {
        const bool surcharge = (msk() || in_.branch == Branch::Sam) && in_.pusIndex == 1;
        set("Edit45", surcharge ? QStringLiteral("1,2") : one);
    }

    // 19. Programmes.
    if (in_.forParents)
        set("Edit75", QStringLiteral("0,95"));
    else if (in_.untilFirstLoss)
        set("Edit75", msk() || in_.branch == Branch::Ufa ? QStringLiteral("0,35") : QStringLiteral("0,4"));
    else
        set("Edit75", one);

    // 20. Owner's region.
    if (spb()) {
        set("Edit79", in_.region.krs);
        if (variant_ == kVariantEconomy && !economyNoDeductible_)
            fecon_ = 0.03 * s_;
    } else if (msk()) {
        if (in_.regionConditionIndex == 1) {
            set("Edit79", one);
            freg_ = in_.region.fran;
        } else {
            set("Edit79", in_.region.krs);
        }
    } else {
        set("Edit79", one);
    }

    // 21. Category deductible; Moscow's category groups are insured as "СТАНДАРТ" only.
    if (spb()) {
        if (in_.category >= 2) {
            if (sMoney_ <= roubles(999999))
                fcat_ = 0.02 * s_;
            else if (sMoney_ <= roubles(1999999))
                fcat_ = 0.015 * s_;
            else
                fcat_ = 0.01 * s_;
        }
    } else if (msk()) {
        const auto g = text::parseInteger(in_.modelGroup);
        const qint64 group = g.ok() ? g.value : 0;
        if (group >= 41 && group <= 44) {
            r_.variantKey = 1;
            if (variant_ != 1) {
                // The variant's own rules run on the change (the optional deductible is
                // dropped among them), and what follows reads their outcome.
                VariantRulesInput vi;
                vi.branch = in_.branch;
                vi.variantKey = 1;
                vi.yearIndex = in_.yearIndex;
                const VariantRules vr = variantRules(vi);
                if (vr.optionalDeductible.checked)
                    optionalDeductible_ = *vr.optionalDeductible.checked;
                if (vr.economyNoDeductible.checked)
                    economyNoDeductible_ = *vr.economyNoDeductible.checked;
                if (vr.noDeductibleTotalTheft.checked)
                    noDeductibleTotalTheft_ = *vr.noDeductibleTotalTheft.checked;
                variant_ = 1;
            }
            set("Edit2", one);
            fcat_ = (group <= 42 ? 0.2 : 0.1) * s_;
        }
    }

    // 22. Bonus-malus class.
    if (in_.kbmKey <= 0)
        set("Edit8", one);
    else if (in_.winter2017)
        set("Edit8", in_.kbm.kvk2017);
    else if (spb() && in_.driversIndex == 2)
        set("Edit8", in_.kbmKey <= 4 ? QStringLiteral("0") : QStringLiteral("0,9"));
    else
        set("Edit8", in_.contractSign != 0 ? one : in_.kbm.ko);

    // 23. Compulsory deductible.
    {
        const double sum = x_ + fage_ + fexp_ + freg_ + fecon_ + fcat_;
        r_.label39 = sum > 0 ? text::fixed(sum) : QString();
    }

    // 24. "Тотальное КАСКО" has one factor of its own.
    if (in_.totalKasko) {
        for (const QString& e : resetFactors())
            f_[e] = one;
        set("Edit40", QStringLiteral("0,25"));
    }

    // Tariff.
    double p = 1;
    for (const QString& e : productFactors())
        p *= factor(e);
    r_.kItog = p;
    if (spb() && text::roundHalfAway(p, 12) < 0.6) {
        p = 0.6;
        if (!r_.flags.skid) {
            note(NoteKind::Message, kNoteDiscountCap);
            r_.flags.skid = true;
        }
    }

    double f = factor("Edit155") * p * factor("Edit11") * factor("Edit10");
    if (in_.prolongationFactor)
        f *= factor("Edit70");
    if (in_.commercialFactor)
        f *= factor("Edit156");
    if (in_.halfPrice)
        f /= 2;

    double t = factor("Edit2") * (baseTariffValue() * f);
    if (in_.commissionFactor)
        t *= factor("Edit76");

    double ta = 0;
    if (spb()) {
        if (noDeductibleTotalTheft_ && !in_.changeableSum && variant_ <= 3)
            ta = 0.5;
        if (economyNoDeductible_)
            ta += 2;
    }
    set("Edit69", text::general(ta));
    if (ta > 0)
        t += ta;

    tariff_ = text::roundHalfAway(t, 2);
    r_.labelT = text::general(tariff_);
    premium_ = tariff_ / 100 * s_;

    // Optional deductible amount.
    if (!optionalDeductible_) {
        r_.label35 = QString();
    } else if (!in_.manualDeductibleShown) {
        const bool fixedAmount = !spb() && !msk() && in_.nfran.vidTS != 2 && in_.nfran.vidTS != 3;
        r_.label35 = text::fixed(fixedAmount ? in_.nfran.fran : in_.nfran.prF * s_);
    }
    return true;
}

void Computation::lastYear()
{
    const QString one = QStringLiteral("1");
    for (const QString& e : resetFactors())
        f_[e] = one;

    // The variant factor from last year's variant to this year's.
    const int from = in_.previousVariant;
    const int to = variant_;
    QString kh = one;
    if (from == 0 && to == 1)
        kh = QStringLiteral("1,7");
    else if (from == 0 && to == 2)
        kh = QStringLiteral("2");
    else if (from == 1 && to == 0)
        kh = QStringLiteral("0,59");
    else if (from == 1 && to == 2)
        kh = QStringLiteral("1,18");
    else if (from == 2 && to == 0)
        kh = QStringLiteral("0,5");
    else if (from == 2 && to == 1)
        kh = QStringLiteral("0,85");
    set("Edit2", kh);

    if (to == kVariantEconomy)
        x_ = 0.03 * s_;
    if (in_.prolongationCategory == 3)
        x_ += 0.03 * s_;
    const QString& previous = in_.previousDeductible;
    if (!previous.isEmpty() && previous != QLatin1String("0"))
        x_ += number(QStringLiteral("Обязательная франшиза (исключая \"ЭКОНОМ\")"), previous);
    r_.label39 = x_ > 0 ? text::fixed(x_) : QString();

    if (in_.previousPayment == 0 && in_.paymentKey > 0)
        set("Edit7", in_.paymentKe);

    const double t = baseTariffValue() * factor("Edit70") * factor("Edit8") * factor("Edit2") * factor("Edit7");
    tariff_ = text::roundHalfAway(t, 2);
    r_.labelT = text::general(tariff_);
    premium_ = tariff_ * s_ / 100;
}

void Computation::floors()
{
    if (baseTariffValue() == 0) {
        zeroTariff_ = true;
        premium_ = 0;
        return;
    }
    if (in_.officeMode || (in_.contractSign == 1 && in_.prolongationVariant == 1)) {
        if (!r_.flags.min) {
            note(NoteKind::Message, kNoteNoFloors);
            r_.flags.min = true;
        }
        return;
    }
    FloorInput fi;
    fi.branch = in_.branch;
    fi.premium = premium_;
    fi.tariff = tariff_;
    fi.value = s_;
    fi.ks = factor("Edit10");
    fi.kkv = factor("Edit76");
    fi.producerIndex = in_.producerIndex;
    fi.riskIndex = in_.riskIndex;
    fi.variantKey = variant_;
    fi.category = in_.category;
    fi.credit = in_.term.credit;
    fi.optionalDeductible = optionalDeductible_;
    fi.halfPrice = in_.halfPrice;
    fi.mspo = in_.org.mspo;
    fi.mspi = in_.org.mspi;
    const FloorResult fr = applyFloors(fi);
    r_.notes.append(fr.notes);
    if (fr.labelT) {
        r_.labelT = fr.labelT;
        tariff_ = number(QStringLiteral("Итоговый тариф"), *fr.labelT);
    }
    premium_ = fr.premium;
}

void Computation::creditTerm()
{
    // A vehicle the base tariff refused stays refused under a credit term too.
    if (!in_.term.credit || zeroTariff_)
        return;
    labelB_ = QStringLiteral("5,8");
    r_.labelB = labelB_;
    for (const QString& e : resetFactors())
        f_[e] = QStringLiteral("1");
    const double b = baseTariffValue();
    if (in_.term.key == 13) {
        tariff_ = b * factor("Edit1");
        r_.labelT = text::grouped(tariff_);
    } else {
        tariff_ = b;
        r_.labelT = labelB_;
    }
    premium_ = tariff_ * s_ * 0.01 * in_.term.years;
}

void Computation::result()
{
    if (factor("Edit8") == 0) {
        r_.outcome = Outcome::KbmRefusal;
        note(NoteKind::Message, kNoteKbmRefusal);
        r_.premium = 0;
        r_.label9 = QStringLiteral("0 руб.");
        r_.labelSpKO = QStringLiteral("0,00");
        r_.labelSpK = QStringLiteral("0,00");
        r_.clearInstalments = true;
        return;
    }
    r_.premium = premium_;
    r_.labelSpKO = text::fixed(premium_);
    // The add-on covers are not part of this premium; their computation adds them here.
    r_.labelSpK = text::fixed(premium_);
    r_.label9 = text::grouped(premium_) + QStringLiteral(" руб.");
    if (in_.halfPrice)
        r_.label39 = text::fixed(x_ + fage_ + fexp_ + freg_ + fcat_ + premium_);
    r_.clearInstalments = zeroTariff_;
    r_.enablePrinting = true;
}

} // namespace

KaskoPremiumResult kaskoPremium(const KaskoPremiumInput& in) { return Computation(in).run(); }

} // namespace vlt::calc::kasko
