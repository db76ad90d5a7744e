// The travel document, root/VZR: one Line per contract, its data as attributes, the
// programmes and the insured persons as empty elements.
#include "rules/exchange/export_docs.h"
#include "rules/exchange/xml_lines.h"

#include <cmath>

namespace vlt::exchange {

namespace {

// Values as the data layer shows them: short dates, the general number form with a decimal
// comma, digits, True/False.
QString t(const Num& v) { return v ? text::general(*v) : QString(); }
QString t(const Int& v) { return v ? QString::number(*v) : QString(); }
QString t(const QDate& d) { return text::date(d); }
QString t(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
QString t(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    if (dt.time() == QTime(0, 0))
        return text::date(dt.date());
    return text::date(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
}

QString product(const Num& a, const Num& b) { return sum2(a.value_or(0) * b.value_or(0)); }
// Without a rate there is no quotient: the value is left empty.
QString quotient(double a, const Num& rate)
{
    const double r = rate.value_or(0);
    return r == 0 ? QString() : sum2(a / r);
}

Attrs withRisk(const QString& risk, Attrs rest)
{
    if (!risk.isEmpty())
        rest.prepend({QStringLiteral("Risk"), risk});
    return rest;
}

void programmes(XmlLines& x, const VzrContract& c)
{
    if (c.v5) {
        static const char* const risks[] = {"A1", "A2 STD", "A2 STD", "A2 EKO", "A2 VIP", "A3"};
        const QString risk = c.riskA >= 0 && c.riskA <= 5 ? QLatin1String(risks[c.riskA]) : QString();
        x.empty(QStringLiteral("PrA"), withRisk(risk, {{QStringLiteral("SSUE"), t(c.strahSumA)},
                                                       {QStringLiteral("SS"), product(c.kurs, c.strahSumA)},
                                                       {QStringLiteral("Kruise"), t(c.kruise)},
                                                       {QStringLiteral("Sanator"), t(c.v4)},
                                                       {QStringLiteral("Tarif"), t(c.tarifA)},
                                                       {QStringLiteral("SPRUB"), t(c.aStrahPremRUB)}}));
    }
    if (c.priznakV) {
        const QString risk = c.v1 ? QStringLiteral("B1") : c.v2 ? QStringLiteral("B2") : QString();
        x.empty(QStringLiteral("PrB"), withRisk(risk, {{QStringLiteral("SSUE"), quotient(c.strahSumV.value_or(0), c.kurs)},
                                                       {QStringLiteral("SS"), t(c.strahSumV)},
                                                       {QStringLiteral("Tarif"), t(c.vItogTarif)},
                                                       {QStringLiteral("SPRUB"), t(c.vStrahPremRUB)}}));
    }
    if (c.priznakB)
        x.empty(QStringLiteral("PrC"), {{QStringLiteral("Risk"), QStringLiteral("C")},
                                        {QStringLiteral("SSUE"), t(c.strahSumB)},
                                        {QStringLiteral("SS"), product(c.kurs, c.strahSumB)},
                                        {QStringLiteral("Tarif"), t(c.tarifB)},
                                        {QStringLiteral("SPUE"), t(c.bStrahPremUE)},
                                        {QStringLiteral("SPRUB"), t(c.bStrahPremRUB)}});
    if (c.g)
        x.empty(QStringLiteral("PrD"), {{QStringLiteral("Risk"), QStringLiteral("D")},
                                        {QStringLiteral("SSUE"), quotient(25000, c.kurs)},
                                        {QStringLiteral("SS"), QStringLiteral("25000")},
                                        {QStringLiteral("Tarif"), t(c.tarifG)},
                                        {QStringLiteral("SPRUB"), t(c.gStrahPremRUB)}});
    if (c.d)
        x.empty(QStringLiteral("PrE"), {{QStringLiteral("Risk"), c.territoriya == 7 ? QStringLiteral("E1") : QStringLiteral("E2")},
                                        {QStringLiteral("SSUE"), t(c.strahSumD)},
                                        {QStringLiteral("SS"), product(c.kurs, c.strahSumD)},
                                        {QStringLiteral("Tarif"), t(c.dStrahPremUE)},
                                        {QStringLiteral("SPRUB"), t(c.dStrahPremRUB)}});
}

} // namespace

Document buildVzr(const QList<VzrContract>& rows, const Progress& progress)
{
    Document doc;
    XmlLines x(qsizetype(rows.size()) * 1500 + 256);
    x.raw(kDeclaration);
    x.open(QStringLiteral("root"));
    x.open(QStringLiteral("VZR"));
    int count = 0;
    for (const VzrContract& c : rows) {
        ++count;
        const Party& s = c.str;
        Attrs line{{QStringLiteral("id"), QString::number(c.kod)},
                   {QStringLiteral("Seriya"), c.seriya},
                   {QStringLiteral("Num"), c.num},
                   {QStringLiteral("Date"), t(c.date)},
                   {QStringLiteral("SrokSDate"), t(c.srokSDate)},
                   {QStringLiteral("SrokPo"), t(c.srokPo)},
                   {QStringLiteral("Dni"), t(c.dni)},
                   {QStringLiteral("Ter"), c.ter},
                   {QStringLiteral("Val"), c.valName},
                   {QStringLiteral("Kurs"), t(c.kurs)},
                   {QStringLiteral("FIO"), s.fio},
                   {QStringLiteral("Tip"), t(s.tip)},
                   {QStringLiteral("INN"), s.inn},
                   {QStringLiteral("DataR"), t(s.dataR)},
                   {QStringLiteral("VidDoc"), s.docKind},
                   {QStringLiteral("SeriyaP"), s.seriyaP},
                   {QStringLiteral("NomerP"), s.nomerP},
                   {QStringLiteral("VidanP"), s.vidanP},
                   {QStringLiteral("DataVP"), t(s.dataVP)},
                   {QStringLiteral("NasPunktR"), s.nasPunktR}};
        for (int k = 0; k < 8; ++k)
            line.append({QStringLiteral("K") + QString::number(k + 1), t(c.ka[k])});
        line += Attrs{{QStringLiteral("Kks"), t(c.kv3)},
                      {QStringLiteral("KolvoLic"), t(c.kolvoLic)},
                      {QStringLiteral("StrahPrem"), t(c.strahPrem)},
                      {QStringLiteral("Usloviya"), c.usloviyaA},
                      {QStringLiteral("Kvit"), c.kvit},
                      {QStringLiteral("CDate"), t(c.cdate)}};
        x.open(QStringLiteral("Line"), line);
        programmes(x, c);
        int n = 0;
        for (const VzrPerson& p : c.persons)
            x.empty(QStringLiteral("z") + QString::number(++n),
                    {{QStringLiteral("FIO"), p.fio},
                     {QStringLiteral("DataR"), t(p.dataR)},
                     {QStringLiteral("VidDoc"), p.docKind},
                     {QStringLiteral("SeriyaP"), p.seriyaP},
                     {QStringLiteral("NomerP"), p.nomerP},
                     {QStringLiteral("VidanP"), p.vidanP},
                     {QStringLiteral("DataVP"), t(p.dataVP)},
                     {QStringLiteral("NasPunktR"), p.nasPunktR},
                     {QStringLiteral("KA2"), t(p.ka2)},
                     {QStringLiteral("KA6"), t(p.ka6)},
                     {QStringLiteral("SPA"), t(p.sp)}});
        x.close(QStringLiteral("Line"));
        if (progress)
            progress(int(text::roundHalfEven(count * 100.0 / rows.size())));
        doc.sumPrem += c.strahPrem.value_or(0);
        doc.keys.append(c.kod);
    }
    x.close(QStringLiteral("VZR"));
    x.close(QStringLiteral("root"));
    doc.text = x.take();
    return doc;
}

} // namespace vlt::exchange
