#include "rules/registries/kontrag_checks.h"

#include "rules/registries/lat_to_rus.h"

namespace vlt::kontrag {

namespace {

bool before(const QDate& d, int year) { return d.isValid() && d.year() < year; }

} // namespace

Verdict checkCard(const Card& c, int from)
{
    const bool person = !c.legal();
    const struct {
        bool fails;
        const QString& text;
    } rules[] = {
        {c.fio.isEmpty(), kNoName},
        {person && !c.birthDate.isValid(), kNoBirthDate},
        {person && c.nasPunktR.isEmpty(), kNoTown},
        {c.legal() && c.inn.isEmpty(), kNoInn},
        {c.telMob.isEmpty() && c.tab != kTabVzr, kNoMobile},
        {person && before(c.birthDate, 1900), kBadBirthDate},
        {person && before(c.docDate, 1950), kBadDocDate},
        {person && before(c.licenceDate, 1900), kBadLicenceDate},
        {person && before(c.stazDate, 1900), kBadStazDate},
        {person && c.docKind == kDocCitizen && HasLatinLookAlikes(c.fio), kLatinQuestion},
    };
    const int count = int(std::size(rules));
    for (int i = qMax(from, 1) - 1; i < count; ++i)
        if (rules[i].fails)
            return {i + 1, rules[i].text, i + 1 == 10};
    if (c.blackListed && c.blackListed())
        return {11, kBlackListed, false};
    return {};
}

CloseVerdict closeCard(const Card& c)
{
    const bool listed = c.blackListed && c.blackListed();
    if (c.fio.isEmpty() || listed)
        return {CloseAction::Discard, {}};
    if (!c.legal() && !c.birthDate.isValid())
        return {CloseAction::Refuse, kNoBirthDate};
    if (c.legal() && c.inn.isEmpty())
        return {CloseAction::Refuse, kNoInn};
    if (c.legal() && c.inn.size() < 10)
        return {CloseAction::Refuse, kShortInn};
    return {};
}

Enabled enabledFields(int type, int tab)
{
    const bool legal = type == kLegalEntity;
    const bool driving = !legal && tab != kTabVzr;
    Enabled e;
    e.birthDate = !legal;
    e.licence = driving;
    e.sex = !legal;
    e.staz = driving;
    e.category = !legal;
    e.kbm = driving;
    e.inn = legal;
    e.signatory = legal;
    return e;
}

namespace {

// What a field demands on a tab.
enum class Need { None, Plain, Required, IfEnabled };

// Columns: KASKO, cargo, DAGO, VZR, and the NS, AVIA, RJD and receipts tabs alike.
int column(int tab) { return tab >= kTabKasko && tab <= kTabVzr ? tab : 4; }

Need need(Field f, int type, int tab)
{
    using N = Need;
    const bool legal = type == kLegalEntity;
    const int t = column(tab);
    auto byTab = [t](N kasko, N cargo, N dago, N vzr, N rest) {
        const N row[] = {kasko, cargo, dago, vzr, rest};
        return row[t];
    };
    switch (f) {
    case Field::FIO:
    case Field::SeriyaP:
    case Field::NomerP:
    case Field::VidanP:
    case Field::DataVP:
    case Field::NasPunktR:
    case Field::IndexR:
    case Field::StreetR:
    case Field::DomR:
    case Field::TelD:
    case Field::TelMob:
        return N::Required;
    case Field::INN:
        return legal ? N::Required : N::Plain;
    case Field::DataR:
        return legal ? N::Plain : N::Required;
    case Field::FIOKvit:
        return t == kTabVzr ? N::Required : N::Plain;
    case Field::SerVU:
    case Field::VodUdostov:
        return byTab(N::IfEnabled, N::IfEnabled, N::Plain, N::Plain, N::Plain);
    case Field::DataVU:
        return byTab(N::IfEnabled, N::None, N::None, N::None, N::None);
    case Field::DataStaz:
        return byTab(N::IfEnabled, N::IfEnabled, N::Required, N::Plain, N::Plain);
    case Field::Pol:
    case Field::Kbm:
        return byTab(N::Plain, N::IfEnabled, N::Plain, N::Plain, N::Plain);
    case Field::GosVoR:
    case Field::RayonR:
        return byTab(N::Plain, N::Required, N::Plain, N::Plain, N::Plain);
    case Field::IndexF:
    case Field::NasPunktF:
    case Field::StreetF:
    case Field::DomF:
        return byTab(N::Required, N::Plain, N::Plain, N::Required, N::Plain);
    }
    return N::None;
}

} // namespace

Shade shadeOf(Field field, int type, int tab, bool enabled, bool filled)
{
    switch (need(field, type, tab)) {
    case Need::None:
        return Shade::Untouched;
    case Need::Plain:
        return Shade::Plain;
    case Need::IfEnabled:
        if (!enabled)
            return Shade::Plain;
        [[fallthrough]];
    case Need::Required:
        return filled ? Shade::Filled : Shade::Missing;
    }
    return Shade::Untouched;
}

} // namespace vlt::kontrag
