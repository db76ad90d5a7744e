#include "registries/obj_checks.h"

#include "rules/registries/lat_to_rus.h"

#include <QRegularExpression>

namespace vlt::obj {

namespace {

QString withoutBlanks(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (!c.isSpace())
            out.append(c);
    return out;
}

} // namespace

QString normalisePlate(const QString& typed) { return LatToRusZnak(withoutBlanks(typed).toUpper()); }

QString normaliseVin(const QString& typed) { return withoutBlanks(typed).toUpper(); }

std::optional<int> yearOfChoice(const QString& choice, int thisYear)
{
    const QString t = choice.trimmed();
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression age(QStringLiteral("^(\\d{1,2}) (год|года|лет)$"));
    if (year.match(t).hasMatch())
        return t.toInt();
    if (t == QStringLiteral("до 6 месяцев"))
        return thisYear;
    const QRegularExpressionMatch m = age.match(t);
    if (m.hasMatch())
        return thisYear - m.captured(1).toInt();
    return std::nullopt;
}

QString firstRefusal(const Card& c)
{
    if (c.ts.isEmpty())
        return kNoName;
    if (c.godV.isEmpty())
        return kNoYear;
    if (c.vin.isEmpty())
        return kNoVin;
    if (c.regZnak.isEmpty() && c.prolongation)
        return kNoPlate;
    if (!c.electronicPassport && c.ptsS.isEmpty())
        return kNoPassportSeries;
    if (c.ptsN.isEmpty())
        return kNoPassportNumber;
    if (c.ptsDate.isNull())
        return kNoPassportDate;
    if (c.ptsDate.year() < kFirstDocumentYear)
        return kBadPassportDate;
    if (!c.svidDate.isNull() && c.svidDate.year() < kFirstDocumentYear)
        return kBadCertificateDate;
    return {};
}

ListVerdict listVerdict(bool listed, std::optional<int> kind, bool taxiOverride)
{
    if (!listed)
        return ListVerdict::Pass;
    if (kind != kTaxiRegisterKind)
        return ListVerdict::Refuse;
    return taxiOverride ? ListVerdict::Pass : ListVerdict::Taxi;
}

QList<std::pair<Field, vlt::widgets::RequiredMark>> colouring(const Filled& f)
{
    using Mark = vlt::widgets::RequiredMark;
    const auto need = [](bool filled) { return filled ? Mark::Green : Mark::Pink; };
    const bool cargo = f.tab == kTabCargo;
    return {
        {Field::TS, need(f.ts)},
        {Field::GodV, need(f.godV)},
        {Field::RegZnak, need(f.regZnak)},
        {Field::VIN, need(f.vin)},
        {Field::PTS_S, f.electronicPassport ? Mark::Green : need(f.ptsS)},
        {Field::PTS_N, need(f.ptsN)},
        {Field::Svid_S, need(f.svidS)},
        {Field::Svid_N, need(f.svidN)},
        {Field::PTS_V, need(f.ptsDate)},
        {Field::Svid_V, need(f.svidDate)},
        {Field::Kuzov, cargo ? need(f.kuzov) : Mark::White},
        {Field::NomerShassi, cargo ? need(f.nomerShassi) : Mark::White},
    };
}

} // namespace vlt::obj
