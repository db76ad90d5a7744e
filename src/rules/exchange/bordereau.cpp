#include "rules/exchange/bordereau.h"

#include "platform/text.h"
#include "rules/printing/amount_words.h"

namespace vlt::exchange {

namespace {

QString plain(double v) { return text::general(v); }
QString money(double v) { return text::grouped(v, 2); }
QString shortDate(const QDate& d) { return text::date(d); }
QString twoDigitDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yy")) : QString(); }
QString words(double v) { return AmountToWords(text::Money::fromDouble(v)); }
QString ref(char column, int row) { return QLatin1Char(column) + QString::number(row); }

QString agreementLine(const AgencyTerms& t)
{
    return QStringLiteral("Приложение 2 к Агентскому Договору № ") + t.dogAg.trimmed() + QStringLiteral(" от ")
        + t.dateDogAg.trimmed();
}

// Subdivisions 11 and 13 are not named in the agreement text.
QString subdivision(const AgencyTerms& t)
{
    return t.filial == 11 || t.filial == 13 ? QString() : t.nameO.trimmed();
}

QString sheetText(const AgencyTerms& t, const QString& made)
{
    return QStringLiteral(" Мы, нижеподписавшиеся, «Принципал», АО «ВЛТ» ") + subdivision(t)
        + QStringLiteral(". в лице  директора  филиала в г. ") + t.gorod.trimmed() + QLatin1Char(' ')
        + t.directorR.trimmed() + QStringLiteral(" и «Агент»  ") + t.predstav.trimmed()
        + QStringLiteral(" в лице директора ") + t.fioAg.trimmed() + made + t.dogAg.trimmed()
        + QStringLiteral(" от ") + t.dateDogAg.trimmed()
        + QStringLiteral(" (далее - Договор) Агентом выполнены, а Принципалом приняты работы по заключению Агентом "
                         "договоров страхования, принятию очередных страховых взносов:");
}

QString principal(const AgencyTerms& t)
{
    return QStringLiteral("от Принципала: ______________/") + t.director.trimmed() + QLatin1Char('/');
}
QString agentSign(const AgencyTerms& t)
{
    return QStringLiteral("от Агента: ______________/") + t.agent.trimmed() + QLatin1Char('/');
}

bool vc(const AgencyTerms& t) { return t.filial == 13; }

} // namespace

double commission(double premium, int kmAg) { return text::roundHalfAway(premium * kmAg / 100.0, 2); }

QString periodLine(const QDate& from, const QDate& to)
{
    return QStringLiteral("за период с ") + shortDate(from) + QStringLiteral("г. по ") + shortDate(to) + QStringLiteral("г.");
}

QString placeLine(const AgencyTerms& t) { return QStringLiteral("г. ") + t.gorod.trimmed(); }

QString dateLine(const QDate& today) { return shortDate(today) + QStringLiteral(" г."); }

// The heading both travel sheets share, from the agreement's row down: the agreement, the
// period, the place and date, and the parties' sentence ending in what the sheet is.
QList<Cell> heading(const AgencyTerms& t, int top, const QDate& from, const QDate& to, const QDate& today,
                    const QString& sheetPhrase)
{
    return {Cell{ref('Q', top), agreementLine(t)}, Cell{ref('A', top + 2), periodLine(from, to)},
            Cell{ref('A', top + 3), placeLine(t)}, Cell{ref('Q', top + 3), dateLine(today)},
            Cell{ref('A', top + 5), sheetText(t, sheetPhrase)}};
}

Workbook vzrBordereau(const AgencyTerms& t, const QList<VzrContract>& rows, double sumPrem, const QDate& from,
                      const QDate& to, const QDate& today)
{
    Workbook w;
    w.templateFile = vc(t) ? QStringLiteral("VZRBordVC.xlsx") : QStringLiteral("VZRBord.xlsx");
    w.missingMessage = QStringLiteral("Не обнаружен шаблон бордеро!");
    w.firstRow = 13;
    w.contracts = int(rows.size());
    w.lastColumn = vc(t) ? QLatin1Char('T') : QLatin1Char('S');
    auto& c = w.cells;
    c << heading(t, 3, from, to, today,
                 QStringLiteral(", составили настоящее Бордеро (отчет) в подтверждение того, что "
                                "за отчётный период по Агентскому Договору № "));
    int r = w.firstRow;
    for (int i = 0; i < rows.size(); ++i, ++r) {
        const VzrContract& v = rows[i];
        const double prem = v.strahPrem.value_or(0);
        const double com = commission(prem, t.kmAg);
        c << Cell{ref('A', r), QString::number(i + 1)} << Cell{ref('B', r), v.str.fioKvit}
          << Cell{ref('C', r), twoDigitDate(v.str.dataR)}
          << Cell{ref('D', r), v.str.pol == 2 ? QStringLiteral("Ж") : QStringLiteral("М")}
          << Cell{ref('F', r), QStringLiteral("А")} << Cell{ref('H', r), v.ter} << Cell{ref('I', r), v.num}
          << Cell{ref('J', r), twoDigitDate(v.srokSDate)} << Cell{ref('K', r), twoDigitDate(v.srokPo)}
          << Cell{ref('L', r), v.dni ? QString::number(*v.dni) : QString()}
          << Cell{ref('M', r), v.strahSumA ? plain(*v.strahSumA) : QString()} << Cell{ref('N', r), v.valName}
          << Cell{ref('O', r), money(prem)} << Cell{ref('R', r), QString::number(t.kmAg) + QLatin1Char('%')}
          << Cell{ref('S', r), plain(com)};
        if (vc(t))
            c << Cell{ref('T', r), money(prem - com)};
    }
    const int a = r - 1;
    const double total = commission(sumPrem, t.kmAg);
    c << Cell{ref('O', a + 1), plain(sumPrem)} << Cell{ref('S', a + 1), plain(total)};
    if (vc(t))
        c << Cell{ref('T', a + 1), plain(sumPrem - total)};
    const double second = vc(t) ? sumPrem - total : total;
    c << Cell{ref('C', a + 3), plain(sumPrem) + QStringLiteral(" (") + words(sumPrem) + QLatin1Char(')')}
      << Cell{ref('C', a + 4), plain(second) + QStringLiteral(" (") + words(second) + QLatin1Char(')')}
      << Cell{ref('A', a + 10), principal(t)} << Cell{ref('J', a + 10), agentSign(t)};
    return w;
}

Workbook vzrAct(const AgencyTerms& t, const QList<VzrContract>& rows, double sumPrem, const QDate& from,
                const QDate& to, const QDate& today)
{
    Workbook w;
    w.templateFile = vc(t) ? QStringLiteral("VZRAktVC.xlsx") : QStringLiteral("VZRAkt.xlsx");
    w.missingMessage = QStringLiteral("Не обнаружен шаблон акта выполненных работ!");
    w.firstRow = 10;
    w.contracts = int(rows.size());
    w.lastColumn = vc(t) ? QLatin1Char('T') : QLatin1Char('S');
    auto& c = w.cells;
    c << heading(t, 1, from, to, today,
                 QStringLiteral(", составили настоящий Акт в подтверждение того, что за "
                                "отчётный период по Агентскому Договору № "));
    int r = w.firstRow;
    for (int i = 0; i < rows.size(); ++i, ++r) {
        const VzrContract& v = rows[i];
        const double prem = v.strahPrem.value_or(0);
        const double com = commission(prem, t.kmAg);
        c << Cell{ref('A', r), QString::number(i + 1)} << Cell{ref('B', r), v.str.fioKvit}
          << Cell{ref('I', r), v.num} << Cell{ref('J', r), twoDigitDate(v.srokSDate)}
          << Cell{ref('K', r), twoDigitDate(v.srokPo)} << Cell{ref('L', r), v.dni ? QString::number(*v.dni) : QString()}
          << Cell{ref('O', r), money(prem)};
        if (!v.kvit.isEmpty())
            c << Cell{ref('P', r), twoDigitDate(v.date)} << Cell{ref('Q', r), v.kvit};
        c << Cell{ref('R', r), QString::number(t.kmAg) + QLatin1Char('%')} << Cell{ref('S', r), plain(com)};
        if (vc(t))
            c << Cell{ref('T', r), money(prem - com)};
    }
    const int last = r - 1;
    const double total = commission(sumPrem, t.kmAg);
    c << Cell{ref('O', last + 1), plain(sumPrem)} << Cell{ref('S', last + 1), plain(total)};
    if (vc(t))
        c << Cell{ref('T', last + 1), plain(sumPrem - total)};
    c << Cell{ref('A', last + 3), QStringLiteral("Всего выполнено работ на сумму ") + plain(sumPrem) + QStringLiteral(" (")
                                      + words(sumPrem) + QLatin1Char(')')}
      << Cell{ref('A', last + 10), principal(t)} << Cell{ref('O', last + 10), agentSign(t)};
    return w;
}

QList<ActLine> actLines(const QList<KaskoContract>& rows)
{
    QList<ActLine> out;
    int n = 0;
    for (const KaskoContract& k : rows)
        out << ActLine{QString::number(++n), k.seriya, k.num, shortDate(k.date), k.str.fio, k.ts,
                       shortDate(k.srokSDate), shortDate(k.srokPo), QString(),
                       k.strahSum ? plain(*k.strahSum) : QString(), text::fixed(k.strahPrem.value_or(0)),
                       QStringLiteral("1"), shortDate(k.date), k.kvit, text::fixed(k.sp1.value_or(0))};
    return out;
}

QList<ActLine> actLines(const QList<VznosReceipt>& rows)
{
    QList<ActLine> out;
    int n = 0;
    for (const VznosReceipt& r : rows)
        out << ActLine{QString::number(++n), r.seriya, r.num, shortDate(r.date), r.payer,
                       QStringLiteral("жизнь и здоровье"), QString(), QString(), QString(), QString(),
                       text::fixed(r.strahPrem.value_or(0)), QStringLiteral("ед."), shortDate(r.date), QString(),
                       text::fixed(r.strahPrem.value_or(0))};
    return out;
}

QString actFormText(const AgencyTerms& t)
{
    return QStringLiteral("Мы, нижеподписавшиеся, \"Принципал\" АО «ВЛТ» в лице директора филиала Принципала в г. ")
        + t.gorod.trimmed() + QLatin1Char(' ') + t.directorR.trimmed() + QStringLiteral(" и \"Агент\" ")
        + t.predstav.trimmed()
        + QStringLiteral(", составили настоящее Бордеро в подтверждение того, что за отчётный период по Агентскому "
                         "Договору № ")
        + t.dogAg.trimmed() + QStringLiteral(" от ") + t.dateDogAg.trimmed()
        + QStringLiteral(" (далее - Договор) Агентом выполнены, а Принципалом приняты услуги по заключению Агентом "
                         "договоров страхования, принятию очередных страховых взносов:");
}

} // namespace vlt::exchange
