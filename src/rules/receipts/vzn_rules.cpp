#include "rules/receipts/vzn_rules.h"

#include "platform/text.h"

namespace vlt::calc::vzn {

namespace {

// A series of its own, or the subdivision prefix followed by this suffix.
struct Row {
    const char* series;
    bool prefixed;
    int length;
};
// In the order of the kinds list.
const Row kKinds[] = {
    {"/Т", true, 8},      {"ЕЕЕ", false, 10},   {"/О", true, 6},     {"/В", true, 8},
    {"НС-00", false, 8},  {"НС-К", false, 8},   {"НС-Э3", false, 8}, {"НС-02", false, 8},
    {"", false, 6},       {"О3-G", false, 8},   {"В", false, 8},     {"КИС1", false, 8},
    {"И2", false, 8},     {"ИО", false, 8},     {"И21", false, 8},   {"И22", false, 8},
    {"И23", false, 8},    {"И24", false, 8},    {"И26", false, 8},   {"И27", false, 8},
    {"НС-01", false, 8},  {"НС-03", false, 8},  {"НС-04", false, 8}, {"/Г", true, 6},
    {"КССВТ", false, 8},  {"СТПО", false, 8},
};

} // namespace

std::optional<Kind> kindOf(int position, const QString& prefixOrg)
{
    if (position < 0 || position >= int(std::size(kKinds)))
        return std::nullopt;
    const Row& r = kKinds[position];
    const QString own = QString::fromUtf8(r.series);
    return Kind{r.prefixed ? prefixOrg + own : own, r.length};
}

QString shownAmount(const QString& amount)
{
    const text::Parsed<text::Money> m = text::parseAmount(amount);
    if (!m.ok())
        return {};
    return m.value.grouped() + QStringLiteral(" руб.");
}

Duplicate duplicate(bool ticked)
{
    if (ticked)
        return {true, false, std::nullopt};
    return {false, true, QDate(2015, 1, 1)};
}

} // namespace vlt::calc::vzn
