#include "rules/shell/main_window_rules.h"

#include "platform/text.h"
#include "rules/shell/date_routines.h"

namespace vlt::mainwin {

QDate dagoEndDate(const QDate& today)
{
    if (!today.isValid())
        return {};
    const int d = today.day(), m = today.month(), y = today.year();
    if (d != 1)
        return QDate(y + 1, m, d - 1); // d - 1 always exists: even 29 February gives the 28th
    if (m == 1)
        return QDate(y, 12, 31);
    return QDate(y + 1, m - 1, DaysOfMonth(m - 1, y + 1));
}

QString dateLine(const QDate& d)
{
    if (!d.isValid())
        return {};
    // dayOfWeek() is 1 for Monday to 7 for Sunday; DenNed starts on Sunday.
    return QStringLiteral(" Сегодня %1 года, %2").arg(label6Text(d), DenNed.at(d.dayOfWeek() % 7));
}

QString label6Text(const QDate& d)
{
    if (!d.isValid())
        return {};
    return QStringLiteral("%1 %2 %3").arg(d.day()).arg(MesRod.at(d.month() - 1)).arg(d.year());
}

bool versionAgeExceeded(const QDateTime& dateRnw, const QDateTime& now)
{
    if (!dateRnw.isValid() || !now.isValid())
        return true;
    constexpr qint64 kDay = 24 * 60 * 60;
    return dateRnw.secsTo(now) / kDay > 30;
}

QString kaskoSeries(bool kredTerm, const QString& mfil, const QString& prefixOrg,
                    const QString& prefixKASKO)
{
    if (kredTerm && mfil == QLatin1String("Ekb"))
        return QStringLiteral("Т5");
    return prefixOrg + QLatin1Char('/') + prefixKASKO;
}

QStringList dagoSums(bool nastroykiDAGO)
{
    QStringList sums = {QStringLiteral("600000"), QStringLiteral("700000"),
                        QStringLiteral("800000"), QStringLiteral("900000"),
                        QStringLiteral("1000000")};
    if (!nastroykiDAGO)
        sums.prepend(QStringLiteral("500000"));
    return sums;
}

QString orderHint() { return QStringLiteral(" Данные необходимо вводить в порядке очередности, сверху вниз!"); }

QString statusHint(int tab, bool prOpen, bool prEdit, bool prStoimTS, const QString& number,
                   const QDate& issueDate)
{
    static const char* const kKinds[] = {"ДС КАСКО", "ДС ГРУЗОВ", "ДС ДАГО", "ДС ВЗР",
                                         "ДС НС", "ДС АВИА", "ДС РЖД", "ВЗНОСА"};
    if (tab < TabKASKO || tab > TabVzn || (tab == TabKASKO && !prStoimTS))
        return orderHint();
    if (!prOpen && !prEdit)
        return tab == TabKASKO
            ? QStringLiteral(" При изменении данных произведите пересчет страховой премии!")
            : orderHint();
    const QString mode = prOpen ? QStringLiteral(" Просмотр ") : QStringLiteral(" Редактирование ");
    return mode + QString::fromUtf8(kKinds[tab]) + QStringLiteral(" № ") + number
        + QStringLiteral(" от ") + vlt::text::date(issueDate);
}

bool isUsEnglishLayout(const QString& layout)
{
    QString id = layout.trimmed().toLower();
    if (id.startsWith(QLatin1String("0x")))
        id.remove(0, 2);
    return id == QLatin1String("04090409") || id == QLatin1String("en_us")
        || id == QLatin1String("en-us") || id == QLatin1String("us");
}

QString keyboardPanel(const QString& layout)
{
    return isUsEnglishLayout(layout) ? QStringLiteral("  АНГ") : QStringLiteral("  РУС");
}

} // namespace vlt::mainwin
