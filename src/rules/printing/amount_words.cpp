#include "rules/printing/amount_words.h"

#include <array>
#include <stdexcept>

namespace {

constexpr int kMasculine = 1;
constexpr int kFeminine = 2;

int genderOfGroup(int index) { return index == 1 ? kFeminine : kMasculine; }

// The value of a group's last two digits (of its only digit for a one-digit group).
int lastTwo(const QString& group) { return group.right(2).toInt(); }

} // namespace

QString DigitToWords(QChar digit, int position, int gender)
{
    static const std::array<std::array<const char16_t*, 10>, 5> words = {{
        {u"", u"сто", u"двести", u"триста", u"четыреста", u"пятьсот", u"шестьсот", u"семьсот",
         u"восемьсот", u"девятьсот"},
        {u"", u"", u"двадцать", u"тридцать", u"сорок", u"пятьдесят", u"шестьдесят",
         u"семьдесят", u"восемьдесят", u"девяносто"},
        {u"", u"один", u"два", u"три", u"четыре", u"пять", u"шесть", u"семь", u"восемь",
         u"девять"},
        {u"", u"одна", u"две", u"три", u"четыре", u"пять", u"шесть", u"семь", u"восемь",
         u"девять"},
        {u"десять", u"одиннадцать", u"двенадцать", u"тринадцать", u"четырнадцать",
         u"пятнадцать", u"шестнадцать", u"семнадцать", u"восемнадцать", u"девятнадцать"},
    }};
    const char16_t c = digit.unicode();
    if (c < u'0' || c > u'9' || position < 1 || position > 4)
        return {};
    int row = position - 1;
    if (position == 4)
        row = 4;
    else if (position == 3 && gender == kFeminine)
        row = 3;
    return QString::fromUtf16(words[size_t(row)][size_t(c - u'0')]);
}

QString GroupToWords(const QString& group, int gender)
{
    QString a;
    const int t = lastTwo(group);
    if (t >= 10 && t <= 19) {
        if (group.size() == 3)
            a += QLatin1Char(' ') + DigitToWords(group[0], 1, gender);
        a += QLatin1Char(' ') + DigitToWords(group.back(), 4, gender);
        return a;
    }
    const int length = int(group.size());
    for (int k = 1; k <= length; ++k)
        a += QLatin1Char(' ') + DigitToWords(group[k - 1], k - length + 3, gender);
    return a;
}

QString GroupUnitWord(int groupIndex, const QString& group)
{
    static const std::array<std::array<const char16_t*, 3>, 3> units = {{
        {u"рублей", u"рубль", u"рубля"},
        {u"тысяч", u"тысяча", u"тысячи"},
        {u"миллионов", u"миллион", u"миллиона"},
    }};
    if (groupIndex < 0 || groupIndex > 2 || group.isEmpty())
        return {};
    const int t = lastTwo(group);
    const int d = t % 10;
    int form = 0;
    if (t < 10 || t > 19) {
        if (d == 1)
            form = 1;
        else if (d >= 2 && d <= 4)
            form = 2;
    }
    return QString::fromUtf16(units[size_t(groupIndex)][size_t(form)]);
}

QString AmountToWords(vlt::text::Money amount)
{
    if (const QString refusal = amountInWordsRefusal(amount); !refusal.isEmpty())
        throw std::invalid_argument(refusal.toStdString());
    const QString s = amount.general().trimmed();

    QString r = s;
    QString k = QStringLiteral("00");
    if (const qsizetype comma = s.indexOf(QLatin1Char(',')); comma >= 0) {
        r = s.left(comma);
        k = s.mid(comma + 1);
        if (k.size() == 1)
            k += QLatin1Char('0');
    }
    const QString kopecks = k.left(2); // further decimals are dropped, not rounded

    const QChar blank = QLatin1Char(' ');
    QString w;
    int i = 0;
    while (r.size() > 3) {
        const QString g = r.right(3);
        w = GroupToWords(g, genderOfGroup(i)) + blank + GroupUnitWord(i, g) + blank + w;
        r.chop(3);
        ++i;
    }
    w = GroupToWords(r, genderOfGroup(i)) + blank + GroupUnitWord(i, r) + blank + w + blank
        + kopecks + blank + QStringLiteral("коп.");
    w = w.trimmed();
    if (!w.isEmpty())
        w[0] = w[0].toUpper();
    return w;
}

QString amountInWordsRefusal(vlt::text::Money amount)
{
    // There are words for groups up to the millions only, and a sign is no digit: such an
    // amount is refused rather than printed as a wrong phrase.
    constexpr std::int64_t kThousandMillion = std::int64_t(1000000000) * vlt::text::Money::kScale;
    if (amount.units() >= 0 && amount.units() < kThousandMillion)
        return {};
    return QStringLiteral("Сумма %1 не может быть записана прописью: прописью пишутся суммы от 0 до 999 999 999,99 руб.")
        .arg(amount.grouped());
}
