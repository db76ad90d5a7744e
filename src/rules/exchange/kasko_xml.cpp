// The KASKO document, root PolicyKASKO: one Policies element per contract.
#include "rules/exchange/export_docs.h"
#include "rules/exchange/xml_lines.h"

namespace vlt::exchange {

namespace {

QString noSpaces(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

QString flag(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
// A yes/no column written as its text.
QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// The party block inside CarOwner, CarBeneficiary or PolicyOwner.
void party(XmlLines& x, const Party& p, bool alwaysSeries)
{
    if (p.legalEntity()) {
        x.open(QStringLiteral("JuridicalPerson"));
        x.value(QStringLiteral("ContractorName"), p.fio);
        x.value(QStringLiteral("INN"), p.inn);
        x.close(QStringLiteral("JuridicalPerson"));
    } else {
        x.open(QStringLiteral("PhysicalPerson"));
        x.open(QStringLiteral("PersonDocument"));
        if (alwaysSeries || !p.seriyaP.isEmpty())
            x.value(QStringLiteral("Series"), noSpaces(p.seriyaP));
        x.value(QStringLiteral("Number"), noSpaces(p.nomerP));
        x.value(QStringLiteral("DateVidan"), isoDate(p.dataVP));
        x.value(QStringLiteral("KemVidan"), p.vidanP);
        x.close(QStringLiteral("PersonDocument"));
        x.value(QStringLiteral("ContractorName"), p.fio);
        x.value(QStringLiteral("DateBirth"), isoDate(p.dataR));
        x.close(QStringLiteral("PhysicalPerson"));
    }
    x.open(QStringLiteral("ContactInformation"));
    x.open(QStringLiteral("Address"));
    x.value(QStringLiteral("Index"), p.indexR);
    x.value(QStringLiteral("Region"), p.nasPunktR);
    x.value(QStringLiteral("Raion"), p.rayonR);
    x.value(QStringLiteral("Street"), p.streetR);
    x.value(QStringLiteral("House"), p.domR);
    x.value(QStringLiteral("Korpus"), p.korpusR);
    x.value(QStringLiteral("Room"), p.kvartiraR);
    x.close(QStringLiteral("Address"));
    x.value(QStringLiteral("Phone"), p.legalEntity() ? p.telD : p.telMob);
    x.value(QStringLiteral("Email"), p.email);
    x.close(QStringLiteral("ContactInformation"));
}

bool innRefused(const Party& p) { return p.legalEntity() && p.inn.size() < 10; }

void schedule(XmlLines& x, const KaskoContract& c)
{
    x.open(QStringLiteral("ScheduleOfPayments"));
    x.value(QStringLiteral("Date1"), isoDate(c.date));
    x.value(QStringLiteral("Summa1"), amount(c.sp1));
    if (c.rass >= 1) {
        x.value(QStringLiteral("Date2"), isoDate(c.sp2Date));
        x.value(QStringLiteral("Summa2"), amount(c.sp2));
    }
    if (c.rass == 2) {
        x.value(QStringLiteral("Date3"), isoDate(c.sp3Date));
        x.value(QStringLiteral("Summa3"), amount(c.sp3));
        x.value(QStringLiteral("Date4"), isoDate(c.sp4Date));
        x.value(QStringLiteral("Summa4"), amount(c.sp4));
    }
    x.close(QStringLiteral("ScheduleOfPayments"));
    if (c.rass == 1)
        x.value(QStringLiteral("OptionInstallment"), QStringLiteral("1/2"));
    else if (c.rass == 2)
        x.value(QStringLiteral("OptionInstallment"), QStringLiteral("1/4"));
    else if (c.rass >= 3)
        x.value(QStringLiteral("OptionInstallment"), QStringLiteral("Proizvoljno"));
}

void carData(XmlLines& x, const KaskoContract& c)
{
    x.open(QStringLiteral("CarDate"));
    x.value(QStringLiteral("TypeCar"), QStringLiteral("TSForeign"));
    x.value(QStringLiteral("PurposeOfUse"), c.celIspolz == 1 ? QStringLiteral("TrainingRiding")
                                            : c.celIspolz == 3 ? QStringLiteral("Taxi")
                                                               : QStringLiteral("Personal"));
    x.open(QStringLiteral("CarIdent"));
    if (!c.vin.isEmpty())
        x.value(QStringLiteral("VIN"), c.vin);
    if (!c.kuzov.isEmpty())
        x.value(QStringLiteral("BodyNumber"), c.kuzov);
    if (!c.nomerShassi.isEmpty())
        x.value(QStringLiteral("ChassisNumber"), c.nomerShassi);
    if (!c.regZnak.isEmpty())
        x.value(QStringLiteral("LicensePlate"), noSpaces(c.regZnak));
    x.close(QStringLiteral("CarIdent"));
    x.value(QStringLiteral("MarkModel"), c.ts);
    x.value(QStringLiteral("YearIssue"), c.godV);
    x.value(QStringLiteral("CatCar"), c.catTS == 2 ? QStringLiteral("D")
                                      : c.catTS == 3 ? QStringLiteral("C")
                                      : c.catTS == 5 ? QStringLiteral("Pricep")
                                      : c.catTS == 6 ? QStringLiteral("E")
                                                     : QStringLiteral("B"));
    if (c.massaMax)
        x.value(QStringLiteral("MaxMass"), text::general(*c.massaMax));
    x.open(QStringLiteral("DocumentsCar"));
    if (!c.ptsS.isEmpty() && !c.ptsN.isEmpty()) {
        x.value(QStringLiteral("SeriesPTS"), noSpaces(c.ptsS));
        x.value(QStringLiteral("NumberPTS"), noSpaces(c.ptsN));
        x.value(QStringLiteral("DatePTS"), isoDate(c.ptsV));
    }
    if (!c.svidS.isEmpty() && !c.svidN.isEmpty()) {
        x.value(QStringLiteral("SeriesSRG"), noSpaces(c.svidS));
        x.value(QStringLiteral("NumberSRG"), noSpaces(c.svidN));
        x.value(QStringLiteral("DateSRG"), isoDate(c.svidV));
    }
    x.close(QStringLiteral("DocumentsCar"));
    if (!c.mestKolvo.isEmpty())
        x.value(QStringLiteral("PasQuant"), c.mestKolvo);
    x.close(QStringLiteral("CarDate"));
}

void drivers(XmlLines& x, const KaskoContract& c)
{
    x.value(QStringLiteral("DriversRestriction"), flag(!c.drivers.isEmpty()));
    if (c.drivers.isEmpty())
        return;
    x.open(QStringLiteral("DriversPart"));
    for (const KaskoDriver& d : c.drivers) {
        if (d.serVU.isEmpty())
            continue;
        x.open(QStringLiteral("Drivers"));
        x.open(QStringLiteral("DriverDocument"));
        x.value(QStringLiteral("Series"), noSpaces(d.serVU));
        x.value(QStringLiteral("Number"), noSpaces(d.vodUdostov));
        x.value(QStringLiteral("DateVidan"), isoDate(d.dataVU));
        x.value(QStringLiteral("DateStart"), isoDate(d.dataStaz));
        x.close(QStringLiteral("DriverDocument"));
        x.value(QStringLiteral("ContractorName"), d.fio);
        x.value(QStringLiteral("DateBirth"), isoDate(d.dataR));
        x.close(QStringLiteral("Drivers"));
    }
    x.close(QStringLiteral("DriversPart"));
}

void policyCalc(XmlLines& x, const KaskoContract& c)
{
    x.open(QStringLiteral("PolicyCalc"));
    x.value(QStringLiteral("SummaSP"), amount(c.strahPrem));
    x.value(QStringLiteral("Formula"),
            QStringLiteral("Тр=Тb*Kx*Kk*Kss*Kr*Ke*Kvs*Ks*Kc*Kb*Kp*Kz*Kt*Kfv*Kf*Kks*Kpu*Kpr*Kff*Krf*Kv*Kac*Kkv*Kd*Ko"));
    const QPair<const char*, const Num*> tariffs[] = {
        {"Tb", &c.bazTarif}, {"Tr", &c.itogTarif}, {"Kx", &c.kh},  {"Kk", &c.kk},   {"Kss", &c.kss},
        {"Kr", &c.kr},       {"Ke", &c.ke},        {"Kvs", &c.kv}, {"Ks", &c.ks},   {"Kc", &c.kc},
        {"Kb", &c.kProl},    {"Kp", &c.kb},        {"Kz", &c.kz},  {"Kt", &c.krs},  {"Kfv", &c.kfv},
        {"Kf", &c.kf},       {"Kks", &c.komSkidka}, {"Kpu", &c.ki}, {"Kpr", &c.kp}, {"Kff", &c.kff},
        {"Krf", &c.krf},     {"Kv", &c.ku},        {"Kac", &c.kus}, {"Kkv", &c.kkv}, {"Kd", &c.kd},
        {"Ko", &c.ko},
    };
    x.open(QStringLiteral("TariffsPart"));
    for (const auto& t : tariffs) {
        x.open(QStringLiteral("Tariffs"));
        x.value(QStringLiteral("TypeTarif"), QLatin1String(t.first));
        x.value(QStringLiteral("Value"), amount(*t.second));
        x.close(QStringLiteral("Tariffs"));
    }
    x.close(QStringLiteral("TariffsPart"));
    x.close(QStringLiteral("PolicyCalc"));
}

void options(XmlLines& x, const KaskoContract& c)
{
    x.value(QStringLiteral("FlagRental"), flag(c.celIspolz == 2));
    x.value(QStringLiteral("FlagInsuranceNS"), flag(c.nsk));
    if (c.nsk)
        x.value(QStringLiteral("SummaNS"), c.indNSK == 1 ? QStringLiteral("1000000") : QStringLiteral("500000"));
    x.value(QStringLiteral("FlagRiskOfDamage"), flag(c.risk != 0));
    x.value(QStringLiteral("FlagEquipment"), boolText(c.priznakDO));
    if (c.priznakDO) {
        x.value(QStringLiteral("SummaDO"), amount(c.sumDO));
        if (!c.do1.isEmpty())
            x.value(QStringLiteral("DO1"), c.do1);
        if (!c.do2.isEmpty())
            x.value(QStringLiteral("DO2"), c.do2);
        if (!c.do3.isEmpty())
            x.value(QStringLiteral("DO3"), c.do3);
    }
    x.value(QStringLiteral("SummaTS"), amount(c.strahSum));
    x.value(QStringLiteral("FlagAggregate"), flag(c.vidSS != 0));
    const bool franchise = c.oFranshiza || c.nFranshiza;
    x.value(QStringLiteral("FlagFranchise"), flag(franchise));
    if (franchise) {
        x.value(QStringLiteral("TypeFranchise"), QStringLiteral("UnConditional"));
        x.value(QStringLiteral("SummaFranchise"), amount(c.oFranshiza.value_or(0) + c.nFranshiza.value_or(0)));
    }
    x.value(QStringLiteral("FlagExpert"), QStringLiteral("true"));
    x.value(QStringLiteral("FlagGAP"), boolText(c.amort));
    static const char* const variants[] = {"Economy",      "Standard",  "Elite",         "EliteProfi",
                                           "StandardPlus", "ElitePlus", "EliteProfiPlus"};
    x.value(QStringLiteral("OptionInsurance"),
            c.varStrah >= 0 && c.varStrah <= 6 ? QString::fromLatin1(variants[c.varStrah]) : QString());
    x.value(QStringLiteral("OptionCompensation"), c.iznos != 0 ? QStringLiteral("UnWear") : QStringLiteral("Wear"));
    x.value(QStringLiteral("MethodCompensation"),
            c.formaVozm != 0 ? QStringLiteral("PolicyOwners") : QStringLiteral("Insurers"));
    x.value(QStringLiteral("FlagRepaiDealer"), boolText(c.stoDilera));
    x.value(QStringLiteral("FlagExpensionTerritory"), boolText(c.zonaPokr));
    x.value(QStringLiteral("TransitionAnotherCompany"), boolText(c.bezubyt));
    x.value(QStringLiteral("FlagDamage"), QStringLiteral("false"));
    x.value(QStringLiteral("FlagRightWheel"), boolText(c.prRul));
    x.value(QStringLiteral("FlagRefrigerator"), boolText(c.refr));
    x.value(QStringLiteral("PUSSatisfy"), boolText(c.sootvPUS));
    if (!c.pus1.isEmpty())
        x.value(QStringLiteral("PUS"), c.pus1);
    static const char* const regions[] = {"RegionBranchOffice", "RegionPresence", "RegionRisk", "RegionOther"};
    if (c.regS >= 0 && c.regS <= 3)
        x.value(QStringLiteral("TerritoryOwner"), QLatin1String(regions[c.regS]));
    if (c.kbm != 0)
        x.value(QStringLiteral("ClassKBM"), c.kbm == 1 ? QStringLiteral("M") : QString::number(c.kbm - 2));
}

void title(XmlLines& x, const KaskoContract& c, const QString& receiptSeries)
{
    x.open(QStringLiteral("PolicyTitle"));
    x.open(QStringLiteral("PolicyBlank"), {{QStringLiteral("BSOSeries"), c.seriya}, {QStringLiteral("BSONumber"), c.num}});
    x.value(QStringLiteral("DateCreate"), isoDateMinute(c.date, c.srokSTime));
    x.close(QStringLiteral("PolicyBlank"));
    x.value(QStringLiteral("DateBegine"), isoDate(c.srokSDate));
    x.value(QStringLiteral("DateEnd"), isoDate(c.srokPo));
    static const QDate dayZero(1899, 12, 30);
    const QDate from = c.srokSDate.isValid() ? c.srokSDate : dayZero;
    const QDate to = c.srokPo.isValid() ? c.srokPo : dayZero;
    x.value(QStringLiteral("Srok"), QString::number(from.daysTo(to) + 1));
    x.open(QStringLiteral("PolicyOwner"));
    party(x, c.str, true);
    x.close(QStringLiteral("PolicyOwner"));
    x.close(QStringLiteral("PolicyTitle"));
    if (!c.kvit.isEmpty()) {
        x.open(QStringLiteral("Receipt"));
        x.open(QStringLiteral("ReceiptBlank"), {{QStringLiteral("BSOSeries"), receiptSeries}, {QStringLiteral("BSONumber"), c.kvit}});
        x.close(QStringLiteral("ReceiptBlank"));
        x.value(QStringLiteral("ReceiptSumma"), amount(c.sp1));
        x.close(QStringLiteral("Receipt"));
    }
}

} // namespace

Document buildKasko(const QList<KaskoContract>& rows, const QString& receiptSeries)
{
    Document doc;
    XmlLines x(qsizetype(rows.size()) * 6500 + 256);
    x.raw(kDeclaration);
    x.open(QStringLiteral("PolicyKASKO"), {{QStringLiteral("xmlns"), kNamespace}});
    x.open(QStringLiteral("PoliciesKASKOPart"));
    for (const KaskoContract& c : rows) {
        // The beneficiary's number is asked only where its own block is written.
        if (innRefused(c.str) || (c.bank <= 1 && innRefused(c.vig))) {
            const bool owner = innRefused(c.str);
            return Document{{}, {}, 0, 0,
                            InnRefusal{!owner, owner ? c.str.fio : c.vig.fio, owner ? c.str.kod : c.vig.kod}};
        }
        x.open(QStringLiteral("Policies"));
        x.open(QStringLiteral("PolicyKASKOValue"));
        x.open(QStringLiteral("CarOwner"));
        party(x, c.str, false);
        x.close(QStringLiteral("CarOwner"));
        x.open(QStringLiteral("CarBeneficiary"));
        if (c.bank <= 1) {
            party(x, c.vig, false);
            x.close(QStringLiteral("CarBeneficiary"));
        } else {
            x.open(QStringLiteral("JuridicalPerson"));
            x.value(QStringLiteral("ContractorName"), c.bankName);
            x.value(QStringLiteral("INN"), c.bankInn);
            x.close(QStringLiteral("JuridicalPerson"));
            x.close(QStringLiteral("CarBeneficiary"));
            x.open(QStringLiteral("Bank"));
            x.value(QStringLiteral("ContractorName"), c.bankName);
            x.value(QStringLiteral("INN"), c.bankInn);
            x.close(QStringLiteral("Bank"));
        }
        if (c.priznakDog == 1) {
            x.open(QStringLiteral("Prolongaciya"), {{QStringLiteral("BSOSeries"), c.serOsn}, {QStringLiteral("BSONumber"), c.osn}});
            x.value(QStringLiteral("DateCreate"), isoDate(c.dateOsn));
            x.close(QStringLiteral("Prolongaciya"));
        }
        schedule(x, c);
        carData(x, c);
        drivers(x, c);
        policyCalc(x, c);
        options(x, c);
        x.close(QStringLiteral("PolicyKASKOValue"));
        title(x, c, receiptSeries);
        x.close(QStringLiteral("Policies"));
        doc.sumPrem += c.strahPrem.value_or(0);
        doc.sumSP1 += c.sp1.value_or(0);
        doc.keys.append(c.kod);
    }
    x.close(QStringLiteral("PoliciesKASKOPart"));
    x.close(QStringLiteral("PolicyKASKO"));
    doc.text = x.take();
    return doc;
}

} // namespace vlt::exchange
