#include "rules/ns/ns_premium.h"

#include "platform/text.h"
#include "rules/shell/date_routines.h"

namespace vlt::calc::ns {

namespace {

struct BadNumber {
    QString text;
};

double number(const QString& t)
{
    const auto p = text::parseNumber(t);
    if (!p.ok())
        throw BadNumber{t};
    return p.value;
}

} // namespace

ProductTerm productTerm(int product, const QDate& today)
{
    ProductTerm t{today, today, std::nullopt, {}};
    const QDate studyStart(today.year(), 9, 1);
    const QDate studyEnd(today.year() + 1, 5, 31);
    switch (product) {
    case ChildYear:
        t.srokMes = 12;
        t.end = CalcSrokPo(today, 12);
        t.memo = {QStringLiteral("Вариант ДЕТСКИЙ - ГОДОВОЙ")};
        break;
    case ChildStudy:
        t.start = studyStart;
        t.end = studyEnd;
        t.memo = {QStringLiteral("Вариант ДЕТСКИЙ - УЧЕБНЫЙ")};
        break;
    case ChildSchool:
        t.start = studyStart;
        t.end = studyEnd;
        t.memo = {QStringLiteral("Вариант ДЕТСКИЙ - ШКОЛЬНЫЙ"),
                  QStringLiteral("Действует только при нахождении Застрахованного в учебном заведении")};
        break;
    case ChildHoliday: t.memo = {QStringLiteral("Вариант ДЕТСКИЙ - КАНИКУЛЫ")}; break;
    case Protection: t.memo = {QStringLiteral("Вариант ЗАЩИТА")}; break;
    case Pension: t.memo = {QStringLiteral("Вариант ПЕНСИОННЫЙ")}; break;
    case Family:
        t.memo = {QStringLiteral("Вариант СЕМЕЙНЫЙ"), QStringLiteral("Приложение №1 (список Застрахованных) прилагается")};
        break;
    case Sport: t.memo = {QStringLiteral("Вариант СПОРТИВНЫЙ")}; break;
    default: break;
    }
    return t;
}

int sportVariant(int product) { return product == Sport ? 2 : 1; }

QString riskTariff(int product, bool injury, bool disability, bool death)
{
    // Rates in hundredths of a per cent, so that the sum is exact.
    struct Rates {
        int injury, disability, death;
    };
    Rates r{107, 20, 23};
    if (product == Pension)
        r = {160, 30, 35};
    else if (product == Family)
        r = {0, 0, 0};
    else if (product == Sport)
        r = {118, 22, 25};
    const int sum = (injury ? r.injury : 0) + (disability ? r.disability : 0) + (death ? r.death : 0);
    return text::general(sum / 100.0);
}

QString termFactor(int days)
{
    static const struct {
        int upTo;
        const char* factor;
    } bands[] = {{14, "0,15"},  {31, "0,25"},  {61, "0,4"},  {92, "0,5"},  {122, "0,6"},
                 {153, "0,65"}, {184, "0,7"},  {214, "0,75"}, {245, "0,8"}, {275, "0,85"},
                 {306, "0,9"},  {336, "0,95"}};
    for (const auto& b : bands)
        if (days <= b.upTo)
            return QString::fromLatin1(b.factor);
    return QStringLiteral("1");
}

TermCheck checkTerm(int product, const QDate& start, const QDate& end)
{
    TermCheck c;
    if (!start.isValid() || !end.isValid() || end < start)
        return c;
    c.applies = true;
    const qint64 days = start.daysTo(end) + 1;
    if (product == Protection && days > 30) {
        c.message = kProtectionLimit;
        c.newEnd = start;
        c.days = QStringLiteral("1");
    } else {
        c.days = QString::number(days);
    }
    return c;
}

QString sumWarning(int product, const QString& sum)
{
    const auto p = text::parseNumber(sum);
    if (!p.ok())
        return {};
    const double limit = product == Pension ? 50000 : 100000;
    if (p.value >= limit)
        return {};
    return QStringLiteral("При страховой сумме менее ") + text::general(limit)
        + QStringLiteral(" рублей необходимо согласование с уполномоченным представителем Страховщика!");
}

FamilyTariff familyTariff(int persons)
{
    if (persons < 4)
        return {QStringLiteral("2,40"), {}};
    if (persons == 4)
        return {QStringLiteral("3,60"), {}};
    if (persons <= 6)
        return {QStringLiteral("4,80"), {}};
    return {std::nullopt, kFamilyLimit};
}

PremiumResult premium(const PremiumInput& in)
{
    PremiumResult r;
    const QString one = QStringLiteral("1");
    if (in.kind == Express) {
        r.factors.fill(one);
        r.finalTariff = QStringLiteral("0");
        if (in.expressPremium)
            r.premium = text::fixed(*in.expressPremium);
    } else {
        static const char* const health[] = {"1", "1,27", "1,9", "2,5"};
        static const char* const payouts[] = {"1", "0,9", "0,8", "0,7", "1,1"};
        static const double riskFactor[11] = {0.95, 0.9, 1.05, 0.9, 0.9, 0.85, 0.95, 0.9, 1.05, 0.85, 0.9};
        double k9 = 1;
        for (int i = 0; i < 11; ++i)
            if (in.riskFactors[size_t(i)])
                k9 *= riskFactor[i];
        r.factors = {in.k1,
                     QString::fromLatin1(in.health >= 0 && in.health < 4 ? health[in.health] : "1"),
                     in.k3,
                     in.hours == 1 ? QStringLiteral("0,65") : one,
                     in.k5,
                     in.k6,
                     in.contracts == 1 ? QStringLiteral("0,9") : in.contracts == 2 ? QStringLiteral("0,8") : one,
                     QString::fromLatin1(in.payouts >= 0 && in.payouts < 5 ? payouts[in.payouts] : "1"),
                     text::fixed(k9)};
        if (!in.tariff.isEmpty() && !in.sum.isEmpty()) {
            try {
                double t = number(in.tariff);
                for (const QString& f : r.factors)
                    t *= number(f);
                t *= number(in.k10);
                const QString itog = text::fixed(t);
                r.finalTariff = itog;
                r.premium = text::fixed(number(itog) * number(in.sum) / 100);
            } catch (const BadNumber& b) {
                r.finalTariff.reset();
                r.premium.reset();
                r.error = QStringLiteral("\"%1\" не является числом").arg(b.text);
                return r;
            }
        }
    }
    if (r.premium)
        r.shown = text::grouped(number(*r.premium)) + QStringLiteral(" руб.");
    r.messages << kDevelopmentNote;
    return r;
}

std::optional<Instalments> instalments(const QString& premium, int payment, const QDate& start)
{
    const auto p = text::parseNumber(premium);
    if (!p.ok())
        return std::nullopt;
    Instalments i;
    if (payment == Halves) {
        i.first = text::fixed(p.value * 0.5);
        i.second = i.first;
        i.secondDue = IncMesDate(start, 3);
    } else {
        i.first = text::fixed(p.value);
    }
    return i;
}

QStringList personCells(const Person& p)
{
    // Empty parts keep their place between the commas.
    const QStringList address{p.nasPunktR, p.streetR, p.domR, p.korpusR, p.kvartiraR};
    return {p.fio,
            text::date(p.dataR),
            QString::number(p.kod),
            p.seriyaP + QStringLiteral(" № ") + p.nomerP,
            address.join(QStringLiteral(", ")),
            p.telMob};
}

AddTarget addTarget(int product, const std::array<bool, 6>& rowTaken, bool birthDateEmpty)
{
    if (rowTaken[0] && product != Sport)
        return {std::nullopt, kOnePersonOnly};
    int row = 0;
    for (int i = 0; i < 6 && !row; ++i)
        if (!rowTaken[size_t(i)])
            row = i + 1;
    if (!row)
        return {};
    if (birthDateEmpty)
        return {std::nullopt, kNoBirthDate};
    return {row, {}};
}

} // namespace vlt::calc::ns
