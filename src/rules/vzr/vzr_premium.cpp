#include "rules/vzr/vzr_premium.h"

#include "rules/shell/date_routines.h"
#include "platform/text.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cmath>

namespace vlt::calc::vzr {

QStringList programmeAItems()
{
    return {
        QStringLiteral("А1.1 - медицинские и медико-транспортные расходы граждан по России"),
        QStringLiteral("А2 СТАНДАРТ - медицинские расходы граждан за рубежом (СНГ)"),
        QStringLiteral("Мультиполис (А2) - многократные поездки за рубеж (СНГ)"),
        QStringLiteral("А2 ЭКОНОМ - медицинские расходы граждан за рубежом (СНГ)"),
        QStringLiteral("А2 VIP - медицинские расходы граждан за рубежом (СНГ)"),
        QStringLiteral("А3 - медицинские расходы, репатриация и сопровождение"),
        QStringLiteral("А1.2 - медицинские и иные расходы иностранных граждан по России"),
        QStringLiteral("А1.2 - медицинские и иные расходы иностранных студентов по России"),
    };
}

namespace {

const QString kOne = QStringLiteral("1");

double num(const QString& text)
{
    const auto p = vlt::text::parseNumber(text);
    if (!p.ok())
        throw NotANumber(text);
    return p.value;
}

// An empty edit counts as nothing; anything else must be a number.
double numOrZero(const QString& text) { return text.trimmed().isEmpty() ? 0.0 : num(text); }

QString two(double v) { return vlt::text::fixed(v, 2); }

bool readsOne(const QString& factor) { return factor == kOne; }

// K6 is left out of the product when the highest category factor reads exactly "1,5".
bool withoutK6(const Factors& f) { return f.k6 == QStringLiteral("1,5"); }

struct Band {
    int upTo;
    const char* value;
};

QString byBand(const Band* bands, int count, int days)
{
    for (int i = 0; i < count; ++i)
        if (days <= bands[i].upTo)
            return QString::fromLatin1(bands[i].value);
    return QStringLiteral("0");
}

} // namespace

NotANumber::NotANumber(const QString& text)
    : std::runtime_error(QStringLiteral("\"%1\" не является числом").arg(text).toStdString())
{
}

bool isRussia(const QString& territory) { return territory == kHome; }

// ---- option, sums, term

OptionCheck checkOption(int position, bool russia)
{
    OptionCheck c;
    c.position = position;
    const bool needsRussia = position == A11 || position == A12Foreign || position == A12Students;
    const bool needsAbroad = position >= A2Standard && position <= A3;
    if (needsRussia && !russia) {
        c.message = kA1OnlyRussia;
        c.position = A2Standard;
    } else if (needsAbroad && russia) {
        c.message = kA2OnlyAbroad;
        c.position = A11;
    }
    c.multiTrip = c.position == MultiTrip;
    return c;
}

QDate multiTripEnd(const QDate& start) { return start.addDays(395); }

std::optional<int> termDays(const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid())
        return std::nullopt;
    const qint64 d = start.daysTo(end) + 1;
    if (d <= 0)
        return std::nullopt;
    return int(d);
}

SumsFilter sumsFilter(int position, bool pr4, int filial)
{
    SumsFilter f;
    f.prog = position;
    if (!pr4) {
        f.activeOnly = true;
        f.excludeKey16 = filial == 18;
        f.keyBelow = filial == 18 ? 0 : 50;
    }
    return f;
}

// ---- programme A tariff

TariffFilter tariffFilter(bool russia, int position, int sumKey, int filial)
{
    return {russia ? 7 : 1, position, sumKey, filial == 11 ? 11 : 1};
}

QString multiTripTariff(int sumKey, int days)
{
    static const Band daily[] = {{5, "1,3"},    {10, "2,89"},  {15, "3,89"},  {20, "4,54"},   {25, "5,19"},
                                 {30, "5,84"},  {40, "6,82"},  {45, "7,46"},  {55, "8,11"},   {60, "9,09"},
                                 {70, "9,41"},  {80, "9,74"},  {90, "10,39"}, {120, "17,2"},  {150, "17,85"},
                                 {365, "23,05"}};
    static const Band fixedPremium[] = {{5, "110"},  {10, "220"},  {15, "300"},  {20, "350"},  {25, "385"},
                                        {30, "450"}, {40, "520"},  {45, "580"},  {55, "605"},  {60, "700"},
                                        {70, "715"}, {80, "750"},  {90, "800"},  {120, "1300"}, {150, "1360"},
                                        {365, "1750"}};
    static const Band other[] = {{5, "4,2"},    {10, "9,45"},   {29, "13,65"}, {44, "26,25"}, {59, "35,7"},
                                 {89, "42"},    {119, "53,55"}, {179, "85,05"}, {180, "97,65"}, {365, "115,5"}};
    if (sumKey == kMultiSumDaily)
        return byBand(daily, int(std::size(daily)), days);
    if (sumKey == kMultiSumFixed)
        return byBand(fixedPremium, int(std::size(fixedPremium)), days);
    return byBand(other, int(std::size(other)), days);
}

TariffStep lookupTariff(int position, bool russia, int days, int sumKey, const std::optional<TariffRow>& row)
{
    TariffStep s;
    if (position == MultiTrip) {
        if (russia) {
            s.redirect = A11;
            return s;
        }
        s.tariff = multiTripTariff(sumKey, days);
        if (days > 365)
            s.message = kOver365;
        return s;
    }
    if (position == A3) {
        s.message = kA3Pending;
        s.redirect = russia ? A11 : A2Standard;
        return s;
    }
    if (days > 365) {
        s.tariff = QStringLiteral("0");
        s.message = kOver365;
        return s;
    }
    if (!row) {
        s.tariff = QString();
        return s;
    }
    const double v = days <= 15 ? row->d015 : days <= 30 ? row->d030 : days <= 90 ? row->d090
                   : days <= 180                         ? row->d180
                                                         : row->d365;
    s.tariff = vlt::text::general(v);
    return s;
}

std::optional<DaySnap> multiTripDays(int position, std::optional<int> sumKey, int days)
{
    if (position != MultiTrip || !sumKey || *sumKey < 0 || *sumKey == kMultiSumDaily || days <= 30)
        return std::nullopt;
    const int snapped = days <= 45 ? 45 : days <= 60 ? 60 : days <= 90 ? 90 : days <= 120 ? 120 : days <= 180 ? 180 : 365;
    return DaySnap{snapped, QStringLiteral("Заключение договора по программе Мультиполис должно осуществляться на %1 дней!")
                                .arg(snapped)};
}

// ---- factors

SpecialCondition specialCondition(int position)
{
    static const char* const k3[] = {"1", "1,5", "2,8", "2,5", "2", "2", "2", "2,5"};
    static const char* const k4[] = {"1,3", "1,5", "1,2", "2", "3", "2", "2,5", "3", "2", "2,5", "2,5", "1,8"};
    SpecialCondition c;
    if (position >= 0 && position <= 7)
        c.k3 = QString::fromLatin1(k3[position]);
    else if (position == 8)
        c.typedK3 = true;
    else if (position >= 9 && position <= 20)
        c.k4 = QString::fromLatin1(k4[position - 9]);
    return c;
}

QString ageFactor(int age)
{
    if (age <= 2)
        return QStringLiteral("2,5");
    if (age <= 59)
        return kOne;
    if (age <= 74)
        return QStringLiteral("2");
    return QStringLiteral("3");
}

QString categoryFactor(const QString& code)
{
    const QString c = code.trimmed();
    if (c == QLatin1String("2")) return QStringLiteral("2,6");
    if (c == QLatin1String("3")) return QStringLiteral("2");
    if (c == QLatin1String("4")) return QStringLiteral("0,85");
    if (c == QLatin1String("5")) return QStringLiteral("2,5");
    if (c == QLatin1String("6")) return QStringLiteral("1,5");
    return kOne;
}

QString groupFactor(int persons)
{
    if (persons <= 9)
        return kOne;
    if (persons <= 20)
        return QStringLiteral("0,9");
    if (persons <= 30)
        return QStringLiteral("0,85");
    return QStringLiteral("0,8");
}

GridFactors personFactors(const std::array<GridRow, kPersonRows>& rows, const QDate& today)
{
    GridFactors g;
    for (int i = 0; i < kPersonRows; ++i) {
        const GridRow& r = rows[size_t(i)];
        if (r.fio.isEmpty() || r.birth.isEmpty())
            continue;
        const QDate birth = vlt::text::parseDate(r.birth);
        if (!birth.isValid())
            throw NotANumber(r.birth);
        const QString k2 = ageFactor(FullYears(today, birth));
        const QString k6 = categoryFactor(r.category);
        if (num(k2) > num(g.k2))
            g.k2 = k2;
        if (num(k6) > num(g.k6))
            g.k6 = k6;
        g.rows[size_t(i)] = std::make_pair(k2, k6);
        ++g.persons;
    }
    return g;
}

// ---- premiums

PremiumAResult premiumA(const PremiumAInput& in)
{
    PremiumAResult r;
    if (!in.ticked || in.tariff.isEmpty() || in.rate.isEmpty())
        return r;
    const Factors& f = in.f;
    const bool noK6 = withoutK6(f);
    if (in.variant == Group) {
        if (in.position == MultiTrip) {
            r.message = kMultiGroup;
            return r;
        }
        const double persons = num(in.persons);
        const QString k7 = groupFactor(int(persons));
        r.k7 = k7;
        double p = num(in.tariff) * num(f.k1) * num(f.k2) * num(f.k3) * num(f.k4) * num(f.k5)
                   * (noK6 ? 1.0 : num(f.k6)) * num(k7) * num(f.k8) * num(in.rate) * num(in.days) * num(f.kks)
                   * persons;
        r.premium = two(p);
        return r;
    }
    if (num(in.persons) <= 0)
        return r;
    vlt::text::Money sum;
    for (int i = 0; i < kPersonRows; ++i) {
        const auto& row = in.rows[size_t(i)];
        if (!row)
            continue;
        const double k6 = noK6 ? 1.0 : num(row->second);
        double p = num(row->first) * num(in.tariff) * num(f.k1) * num(f.k3) * num(f.k4) * num(f.k5) * k6
                   * num(f.k7) * num(f.k8) * num(f.kks);
        if (in.position == MultiTrip) {
            p *= num(f.k9);
            if (in.sumKey != kMultiSumFixed)
                p *= num(in.rate);
        } else {
            p *= num(in.rate) * num(in.days);
        }
        const QString shown = two(p);
        r.personPremiums[size_t(i)] = shown;
        sum += vlt::text::parseMoney(shown).value;
    }
    r.premium = sum.fixed2();
    return r;
}

QString tariffB(int kind)
{
    switch (kind) {
    case BMed: return QStringLiteral("1,92");
    case BVisa:
    case BVipMed: return QStringLiteral("3,6");
    case BVipVisa: return QStringLiteral("4,4");
    default: return QStringLiteral("0");
    }
}

std::optional<QString> premiumB(const QString& sum, const QString& tariff, const Factors& f)
{
    if (sum.isEmpty())
        return std::nullopt;
    return two(num(sum) * num(tariff) * num(f.k6) / 100 * num(f.k3) * num(f.k4) * num(f.kks));
}

QString sumBWarning(const QString& sum, const QString& rate, bool russia)
{
    if (sum.isEmpty() || rate.isEmpty() || russia)
        return {};
    const double r = num(rate);
    return r != 0 && num(sum) / r > 3500 ? kSumBLimit : QString();
}

QString sumCWarning(const QString& sum, bool russia)
{
    if (sum.isEmpty())
        return {};
    const double s = num(sum);
    if (!russia)
        return s < 500 || s > 2500 ? kSumCAbroad : QString();
    return s > 100000 ? kSumCRussia : QString();
}

std::optional<PremiumC> premiumC(const QString& sum, const QString& tariff, const QString& persons,
                                 const QString& rate, const Factors& f)
{
    if (sum.isEmpty())
        return std::nullopt;
    PremiumC c;
    c.currency = two(num(sum) * num(tariff) / 100 * num(persons) * num(f.kks));
    c.roubles = two(num(c.currency) * num(rate));
    return c;
}

QString premiumD(const QString& persons, const Factors& f) { return two(num(persons) * 600 * num(f.kks)); }

QStringList sumsE(bool russia, int filial)
{
    if (russia)
        return {filial == 18 ? QStringLiteral("150000") : QStringLiteral("100000"), QStringLiteral("500000"),
                QStringLiteral("700000"), QStringLiteral("1000000")};
    return {QStringLiteral("1000"), QStringLiteral("5000"), QStringLiteral("10000")};
}

std::optional<TariffE> tariffE(bool russia, int sumPosition, int days)
{
    // Rows: up to 15, 16 to 30, 31 to 90, 91 to 180, over 180 days.
    static const char* const abroad[5][3] = {
        {"0,27", "0,47", "0,83"}, {"0,22", "0,38", "0,67"}, {"0,18", "0,31", "0,56"},
        {"0,16", "0,28", "0,49"}, {"0,12", "0,21", "0,36"}};
    static const char* const home[5][4] = {
        {"8,86", "16,39", "19,67", "25,78"}, {"7,53", "13,93", "16,72", "21,91"}, {"6,56", "12,13", "14,55", "19,08"},
        {"5,94", "10,98", "13,18", "17,27"}, {"4,07", "7,54", "9,05", "11,86"}};
    if (sumPosition < 0 || sumPosition >= (russia ? 4 : 3))
        return std::nullopt;
    const int band = days <= 15 ? 0 : days <= 30 ? 1 : days <= 90 ? 2 : days <= 180 ? 3 : 4;
    TariffE t;
    t.tariff = QString::fromLatin1(russia ? home[band][sumPosition] : abroad[band][sumPosition]);
    if (days > 365)
        t.message = kOver365;
    return t;
}

QString premiumE(const QString& tariff, const QString& days, const QString& rate, const QString& persons,
                 const Factors& f)
{
    return two(num(tariff) * num(days) * num(rate) * num(f.k3) * num(persons) * num(f.kks) * num(f.k7));
}

Total total(const QString& a, const QString& cRoubles, const QString& b, const QString& d, const QString& e)
{
    vlt::text::Money sum;
    for (const QString* part : {&a, &cRoubles, &b, &d, &e})
        sum += vlt::text::Money::fromDouble(numOrZero(*part));
    Total t;
    t.nonZero = sum.units() != 0;
    t.shown = sum.grouped() + QStringLiteral(" руб.");
    t.plain = sum.fixed2();
    return t;
}

QString specialConditionsText(const ConditionsInput& in)
{
    QString s;
    const Factors& f = in.f;
    if (in.a) {
        s += in.position == MultiTrip ? QStringLiteral("MULTIPOLIS A2 ") : in.engName;
        const std::pair<const char*, const QString*> parts[] = {{"K2", &f.k2}, {"K5", &f.k5}, {"K6", &f.k6},
                                                               {"K7", &f.k7}, {"K8", &f.k8}, {"K9", &f.k9}};
        for (const auto& [name, value] : parts)
            if (!readsOne(*value))
                s += QStringLiteral(" (%1=%2)").arg(QLatin1String(name), *value);
    }
    if (in.b) {
        switch (in.bKind) {
        case BMed: s += QStringLiteral(" B MED"); break;
        case BVisa: s += QStringLiteral(" B VISA"); break;
        case BVipMed: s += QStringLiteral(" B VIP MED"); break;
        default: s += QStringLiteral(" B VIP VISA"); break;
        }
    }
    if (!readsOne(f.k3)) {
        s += QStringLiteral(" (K3=") + f.k3;
        switch (in.specialPosition) {
        case 2: s += QStringLiteral(" extreme sports)"); break;
        case 3: s += QStringLiteral(" professional winter sports)"); break;
        case 4: s += QStringLiteral(" amateur winter sports)"); break;
        default: s += QStringLiteral(")"); break;
        }
    }
    if (!readsOne(f.k4))
        s += QStringLiteral(" (K4=") + f.k4 + QStringLiteral(")");
    if (in.e)
        s += QStringLiteral(" E");
    if (in.group)
        s += QStringLiteral(" G");
    return s;
}

// ---- rate of the day

QString feedCurrencyCode(const QString& currency)
{
    if (currency == QLatin1String("EUR"))
        return QStringLiteral("978");
    if (currency == QLatin1String("USD"))
        return QStringLiteral("840");
    return {};
}

QString rateAddress(const QString& feedBase, const QString& code, const QDate& day)
{
    return feedBase + QStringLiteral("tsv/") + code + QLatin1Char('/') + day.toString(QStringLiteral("yyyy/MM/dd"))
           + QStringLiteral(".tsv");
}

std::optional<QString> parseRateAnswer(const QByteArray& body, int maxLength)
{
    static const QRegularExpression fieldSep(QStringLiteral("[\\t\\r\\n]"));
    static const QRegularExpression shape(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QStringList fields = QString::fromLatin1(body).split(fieldSep);
    if (fields.size() < 2)
        return std::nullopt;
    const QString nominal = fields[0].trimmed();
    const QString rate = fields[1].trimmed();
    bool nominalOk = false;
    nominal.toInt(&nominalOk);
    if (!nominalOk || !shape.match(rate).hasMatch())
        return std::nullopt;
    const double v = rate.toDouble();
    if (!std::isfinite(v) || v <= 0)
        return std::nullopt;
    // The edit holds maxLength characters: fewer decimals rather than a cut-off number.
    for (int decimals = 4; decimals >= 0; --decimals) {
        const QString shown = vlt::text::general(vlt::text::roundHalfAway(v, decimals));
        if (shown.size() <= maxLength)
            return shown;
    }
    return std::nullopt;
}

// ---- territories window

QString territoryNameRefusal(const QString& englishName)
{
    const QString n = englishName.trimmed();
    if (n.isEmpty())
        return QStringLiteral("Не введено наименование территории!");
    if (n == QLatin1String("SCHENGEN, FINLAND") || n == QLatin1String("SCHENGEN FINLAND"))
        return QStringLiteral("Данное наименование недопустимо согласно статьи 15 пункта 3 Визового Кодекса Посольства "
                              "Финляндии!");
    return {};
}

} // namespace vlt::calc::vzr
