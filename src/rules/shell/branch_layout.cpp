#include "rules/shell/branch_layout.h"

#include "rules/dago/dago_premium.h"

namespace vlt::shell::branch {

namespace {

} // namespace

QStringList manufactureYears()
{
    QStringList items;
    for (int y = 2019; y >= 2002; --y)
        items << QString::number(y);
    return items;
}

namespace {

QStringList ages()
{
    return {QStringLiteral("до 6 месяцев"), QStringLiteral("1 год"), QStringLiteral("2 года"),
            QStringLiteral("3 года"),       QStringLiteral("4 года"), QStringLiteral("5 лет"),
            QStringLiteral("6 лет"),        QStringLiteral("7 лет"), QStringLiteral("8 лет"),
            QStringLiteral("9 лет"),        QStringLiteral("10 лет"), QStringLiteral("11 лет"),
            QStringLiteral("12 лет")};
}

QString slashed(const QString& org, const QString& kind) { return org + QLatin1Char('/') + kind; }

} // namespace

QStringList programmeAItems(const QStringList& full, bool a3Offered)
{
    QStringList items = full;
    if (!a3Offered && items.size() > 5)
        items.removeAt(5);
    return items;
}

Layout layoutFor(const Input& in)
{
    Layout l;
    l.branch = vlt::calc::kasko::branchFromCode(in.mfil);
    // Every rule names Samara (or "the other branches") last.
    const Branch b = l.branch == Branch::Unknown ? Branch::Sam : l.branch;
    const bool spb = b == Branch::Spb;
    const bool msk = b == Branch::Msk;
    const bool sam = b == Branch::Sam;
    const bool middle = b == Branch::Ekb || b == Branch::NN || b == Branch::Ufa;

    l.caption = QStringLiteral(" РАСЧЕТ СТОИМОСТИ ПОЛИСА СТРАХОВАНИЯ - ") + in.gorod + QStringLiteral(" - ")
        + in.predstav;
    l.territoryFactor = in.territoryFactor;
    l.mail = in.mail;

    if (vlt::calc::kasko::listsYears(b))
        l.ageList = {{QStringLiteral(" Год выпуска ТС"), QStringLiteral("Выберите год выпуска")}, manufactureYears()};
    else
        l.ageList = {{QStringLiteral(" Срок эксплуатации ТС"), QStringLiteral("Выберите срок эксплуатации")}, ages()};

    l.tsGroupColumn = vlt::calc::kasko::tsGroupColumn(b);
    l.tsRequirementColumn = vlt::calc::kasko::tsRequirementColumn(b);

    l.factors.shown = !sam;
    if (sam) {
        // Latin K: the Samara method numbers these factors.
        l.factors.fiveLabels = {QStringLiteral("K3"), QStringLiteral("K4"), QStringLiteral("K5"), QStringLiteral("K6"),
                                QStringLiteral("K7")};
        l.factors.zoneCaption = QStringLiteral("Изменение территории страхования");
    } else {
        // "Kсс" starts with a Latin K, as the form has always shown it.
        l.factors.fiveLabels = {QStringLiteral("Кв"), QStringLiteral("Ку"), QStringLiteral("Kсс"), QStringLiteral("Ки"),
                                QStringLiteral("Кус")};
        l.factors.zoneCaption = QStringLiteral("Расширение зоны покрытия за пределы РФ");
    }

    Tariffs& t = l.tariffs;
    t.branchCode = in.mfil;
    t.subdivision = in.filial;
    t.varStrahKey = msk ? 1 : 2;
    t.varStrahRows = spb ? 7 : b == Branch::NN ? 6 : (b == Branch::Ufa || b == Branch::Ekb) ? 5 : 3;
    if (!sam)
        t.celIspKey = 0;
    t.kbmKey = spb ? 7 : 5;
    const bool spbAccident = spb || b == Branch::Ekb;
    t.accidentBranch = spbAccident ? QStringLiteral("Spb") : QStringLiteral("Sam");
    t.accidentRows = spbAccident ? 2 : 6;
    t.accidentKey = spbAccident ? 0 : 6;

    Switches& s = l.switches;
    s.satelliteAlarm = (spb || msk) ? BoxChange{false, false} : BoxChange{true, std::nullopt};
    s.halfPriceEnabled = !middle;
    s.changeFactor = spb ? Caption{QStringLiteral("Киз"), QStringLiteral("Изменяемая СС")}
                         : Caption{QStringLiteral("Каз"), QStringLiteral("Автозапуск")};
    s.ownerRegionShown = spb || msk;
    if (spb)
        s.ownerRegion = {QStringLiteral(" Регион регистрации Собствен./Страховат."),
                         QStringLiteral("Выберите регион регистрации Собственника/Страхователя ТС")};
    else if (msk)
        s.ownerRegion = {QStringLiteral(" Регион регистрации собственника ТС"),
                         QStringLiteral("Выберите регион регистрации Собственника ТС")};
    s.regionConditionShown = msk;
    s.experienceConditionShown = spb || msk;
    s.ageConditionShown = spb || middle;
    s.psoHelpShown = !msk;
    s.fixedSumOptionsShown = spb;
    if (spb)
        s.newAtDealerEnabled = true;
    s.inspectionMenuItem = spb ? QStringLiteral("Заявка на заключение ДС") : QStringLiteral("Акт осмотра");
    s.inspectionLink = QLatin1Char(' ') + s.inspectionMenuItem;
    s.wearEnabled = !spb;
    s.economyOptionShown = spb;
    s.dagoTaxiEnabled = spb;
    s.accidentAddOn = spb;
    s.dagoExperienceItems = vlt::calc::dago::experienceItems(spb);
    s.worstKbmShown = spb;
    s.programmeA3Offered = spb;

    l.settings.manualDagoPremium = in.manualDagoPremium;
    l.settings.receiptDateReadOnly = !in.receiptDateEditable;
    l.settings.vzrIssueDateReadOnly = in.filial != kVzrIssueDateSubdivision;

    Series& r = l.series;
    r.prefixOrg = in.orgPrefix;
    r.prefixKASKO = in.kind(KASKO).prefix;
    r.cargo = in.kind(Cargo).prefix;
    r.dago = slashed(in.orgPrefix, in.kind(DAGO).prefix);
    r.vzr = slashed(in.orgPrefix, in.kind(VZR).prefix);
    r.ns = in.kind(NS).prefix;
    r.avia = in.kind(AVIA).prefix;
    r.rjd = in.kind(RJD).prefix;
    r.receipt = in.orgPrefix;

    vlt::printing::FormOffsets& o = l.offsets;
    o.FSpbKP = in.kind(KASKO).offsetMm;
    o.FEkbDP = o.FSpbDP = in.kind(DAGO).offsetMm;
    o.FSamVP = o.FSpbVP = in.kind(VZR).offsetMm;
    o.FSamNP00 = in.kind(NS).offsetMm;
    // The AVIA row's offset has no form of its own: the shared form takes the RJD row's.
    o.FMskAP = in.kind(RJD).offsetMm;
    return l;
}

} // namespace vlt::shell::branch
