#include "rules/registries/lat_to_rus.h"

#include <iterator>

namespace {

struct Twin { char16_t latin; char16_t cyrillic; };

// Capitals first: the plate routine uses this leading part alone.
constexpr Twin kTwins[] = {
    {u'A', u'\u0410'}, {u'B', u'\u0412'}, {u'C', u'\u0421'}, {u'E', u'\u0415'},
    {u'H', u'\u041D'}, {u'K', u'\u041A'}, {u'M', u'\u041C'}, {u'O', u'\u041E'},
    {u'P', u'\u0420'}, {u'T', u'\u0422'}, {u'X', u'\u0425'},
    {u'a', u'\u0430'}, {u'c', u'\u0441'}, {u'e', u'\u0435'}, {u'o', u'\u043E'},
    {u'p', u'\u0440'}, {u'x', u'\u0445'}, {u'y', u'\u0443'},
};
constexpr int kCapitals = 11;
constexpr int kAll = int(std::size(kTwins));

// The Cyrillic twin among the first `count` entries, or 0.
char16_t twinOf(char16_t c, int count)
{
    for (int i = 0; i < count; ++i)
        if (kTwins[i].latin == c)
            return kTwins[i].cyrillic;
    return 0;
}

QString replaced(const QString& text, int count)
{
    QString out = text;
    for (QChar& ch : out)
        if (const char16_t t = twinOf(ch.unicode(), count))
            ch = QChar(t);
    return out;
}

} // namespace

QString LatToRusFIO(const QString& text) { return replaced(text, kAll); }

QString LatToRusZnak(const QString& text) { return replaced(text, kCapitals); }

bool HasLatinLookAlikes(const QString& text)
{
    for (const QChar ch : text)
        if (twinOf(ch.unicode(), kAll))
            return true;
    return false;
}
