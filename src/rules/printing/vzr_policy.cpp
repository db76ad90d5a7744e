#include "rules/printing/vzr_policy.h"

namespace vlt::printing {

namespace {

const QString kDash5 = QStringLiteral("-----");
const QString kDash10 = QStringLiteral("----------");
const QString kDash20 = QStringLiteral("--------------------");
const QString kZero = QStringLiteral("0,00");
const QString kPerPerson = QStringLiteral(" per person");

QString n(const char* base, int i) { return QLatin1String(base) + QString::number(i); }

bool several(const VzrPolicyInput& in)
{
    return text::parseInteger(in.personsCount).valueOr(0) > 1;
}

void dateInto(ItemFills& f, const char* prefix, const QDate& d)
{
    const DateCells c = dateCells(d);
    f += {QLatin1String(prefix) + QLatin1Char('D'), c.day};
    f += {QLatin1String(prefix) + QLatin1Char('M'), c.month};
    f += {QLatin1String(prefix) + QLatin1Char('Y'), c.year};
}

} // namespace

std::optional<VzrFormChoice> vzrFormChoice(int filial, const QString& number, bool bso, bool pr6)
{
    if (filial == 1) {
        const text::Parsed<std::int64_t> v = text::parseInteger(number);
        if (!v.ok())
            return std::nullopt;
        if (v.value <= 90100)
            return VzrFormChoice{VzrForm::SpbVP, false};
        return VzrFormChoice{VzrForm::SpbVPN, true};
    }
    if (bso)
        return VzrFormChoice{VzrForm::SamVPE, true};
    if (pr6)
        return VzrFormChoice{VzrForm::SamVPN, false};
    return VzrFormChoice{VzrForm::SamVP, true};
}

QString vzrFormName(VzrForm form)
{
    switch (form) {
    case VzrForm::SpbVP: return QStringLiteral("FSpbVP");
    case VzrForm::SpbVPN: return QStringLiteral("FSpbVPN");
    case VzrForm::SamVPE: return QStringLiteral("FSamVPE");
    case VzrForm::SamVPN: return QStringLiteral("FSamVPN");
    case VzrForm::SamVP: return QStringLiteral("FSamVP");
    }
    return {};
}

QString vzrSpbCurrency(const QString& shown)
{
    if (shown == QLatin1String("EUR"))
        return QStringLiteral("Евро (EUR)");
    if (shown == QLatin1String("USD"))
        return QStringLiteral("Доллары США (USD)");
    return shown;
}

ItemFills vzrSpbVP(const VzrPolicyInput& in)
{
    ItemFills f;
    f += {QStringLiteral("Barcode"), in.number};
    f += {QStringLiteral("VersionLine"), QStringLiteral("Версия БД: ") + in.version + QStringLiteral("   Дата расчета: ")
                                             + in.createdText + QStringLiteral("   Дата печати: ") + text::date(in.today)};
    f += {QStringLiteral("Holder"), in.fio + QLatin1Char(' ') + in.mobile};
    f += {QStringLiteral("From"), text::date(in.from)};
    f += {QStringLiteral("To"), text::date(in.to)};
    f += {QStringLiteral("Days"), in.days};
    f += {QStringLiteral("Town"), in.town};
    f += {QStringLiteral("PassportSeries"), in.passportSeries};
    f += {QStringLiteral("PassportNumber"), in.passportNumber};
    f += {QStringLiteral("Currency"), vzrSpbCurrency(in.currency)};
    for (int i = 1; i <= 4; ++i) {
        const VzrPerson& p = in.persons[size_t(i - 1)];
        QString name = p.name.isEmpty() ? kDash20 : p.name;
        QString birth = p.birth.isEmpty() ? kDash10 : p.birth;
        if (in.variant == 2) {
            name = i == 1 ? QStringLiteral("list of insured is ") + in.personsCount : kDash20;
            birth = i == 1 ? QString() : kDash10;
        }
        f += {n("PersonName", i), name};
        f += {n("PersonBirth", i), birth};
    }
    f += {QStringLiteral("SumA"), in.a.ticked ? in.a.sum : kDash5};
    f += {QStringLiteral("KindA"), in.kindA == 0 ? QStringLiteral("A1") : QStringLiteral("A2")};
    QString sumC = kDash5;
    if (in.c.ticked)
        sumC = amountValue(in.c.sum).times(text::parseInteger(in.personsCount).valueOr(0)).grouped();
    f += {QStringLiteral("SumC"), sumC};
    f += {QStringLiteral("SumB"), in.b.ticked ? in.b.sum : kDash5};
    f += {QStringLiteral("SumE"), in.e.ticked ? in.e.sum : kDash5};
    f += {QStringLiteral("Spare"), QString()};
    f += {QStringLiteral("Special"), in.special};
    f += {QStringLiteral("Territory"), in.territory};
    f += {QStringLiteral("Issued"), text::date(in.issued)};
    f += {QStringLiteral("Representative"), in.representative};
    return f;
}

ItemFills vzrPolicyBand(VzrForm form, const VzrPolicyInput& in)
{
    const bool tour = form == VzrForm::SamVPN;
    const QString rur = tour ? QString() : QStringLiteral("RUR");
    const QString each = several(in) ? kPerPerson : QString();
    ItemFills f;
    f += {QStringLiteral("PolicyNumber"), QStringLiteral("№ ") + in.number, form == VzrForm::SamVPE};
    f += {QStringLiteral("Address"), in.address, !tour};
    f += {QStringLiteral("Phone"), QStringLiteral("тел: ") + in.freeCallPhone, !tour};
    f += {QStringLiteral("Holder"), in.fio};
    f += {QStringLiteral("HolderBirth"), in.birth};
    f += {QStringLiteral("HolderAddress"), in.town.toUpper()};
    f += {QStringLiteral("HolderPassport"), in.passportSeries + QStringLiteral(" № ") + in.passportNumber};

    const bool group = in.variant == 2;
    for (int i = 1; i <= 4; ++i) {
        const VzrPerson& p = in.persons[size_t(i - 1)];
        const bool shown = !group && !p.name.isEmpty();
        f += {n("PersonNo", i), QString::number(i), shown};
        QString name = p.name;
        bool nameShown = shown;
        if (group) {
            name = i == 1 ? QStringLiteral("list of insured is ") + in.personsCount : QString();
            nameShown = i == 1;
        }
        f += {n("PersonName", i), name, nameShown};
        f += {n("PersonBirthCaption", i), QStringLiteral("Дата рождения / Date of birth"), shown};
        f += {n("PersonBirth", i), p.birth, shown};
        f += {n("PersonPassportCaption", i), QStringLiteral("№ Паспорта / Passport №"), shown};
        f += {n("PersonPassport", i), p.passport, shown};
    }
    dateInto(f, "From", in.from);
    dateInto(f, "To", in.to);
    f += {QStringLiteral("Days"), in.days};
    f += {QStringLiteral("Territory"), in.territory};

    // Programmes B and D are in roubles: their currency cell is the form's fixed one.
    struct Line {
        const char* suffix;
        const VzrProgramme* p;
        QString sum; // when ticked
        bool ownCurrency;
        bool perPerson;
    };
    const Line lines[] = {
        {"A", &in.a, in.a.sum, true, true},
        {"C", &in.c, in.c.sum, true, true},
        {"B", &in.b, in.b.sum, false, false},
        {"D", &in.d, QStringLiteral("25000"), false, true},
        {"E", &in.e, in.e.sum, true, true},
    };
    for (const Line& l : lines) {
        const QString s = QLatin1String(l.suffix);
        if (l.p->ticked) {
            f += {QStringLiteral("Sum") + s, printedAmount(l.sum) + (l.perPerson ? each : QString())};
            f += {QStringLiteral("Cur") + s, l.ownCurrency ? in.currency : rur};
            f += {QStringLiteral("Prem") + s, printedAmount(l.p->premium)};
        } else {
            f += {QStringLiteral("Sum") + s, kZero};
            f += {QStringLiteral("Cur") + s, l.ownCurrency ? QString() : rur};
            f += {QStringLiteral("Prem") + s, kZero};
        }
        f += {QStringLiteral("PremCur") + s, rur};
    }
    f += {QStringLiteral("Total"), text::grouped(in.total)};
    f += {QStringLiteral("TotalCur"), rur};
    f += {QStringLiteral("Special"), in.special};
    f += {QStringLiteral("Representative"), in.representative, form == VzrForm::SpbVPN};
    dateInto(f, "Issued", in.issued);
    f += {QStringLiteral("AgentName"), in.agentName, tour};
    f += {QStringLiteral("PowerOfAttorney"), in.powerOfAttorney, tour};
    f += {QStringLiteral("QRImageMsk"), QString(), form == VzrForm::SamVPE && in.branch == QLatin1String("Msk")};
    f += {QStringLiteral("QRImagePtz"), QString(), form == VzrForm::SamVPE && in.filial == 10};
    return f;
}

ItemFills vzrDeclarations(const VzrPolicyInput& in)
{
    return {{QStringLiteral("AgentName"), in.agentName}, {QStringLiteral("PowerOfAttorney"), QString()}};
}

} // namespace vlt::printing

namespace vlt::printing {

QString vzrFreeCallPhone()
{
    return QStringLiteral("8 800 000-00-00");
}

QString vzrInsurerDetails()
{
    return QStringLiteral("Акционерное общество «Велтара» (АО «Велтара»)\n"
                          "Адрес: 190000, г. Санкт-Петербург, ул. Образцовая, д. 1");
}

} // namespace vlt::printing
