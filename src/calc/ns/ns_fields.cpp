#include "calc/ns/ns_fields.h"

#include "calc/ns/ns_tab.h"
#include "platform/data/dataset.h"
#include "calc/form1.h"

#include <QComboBox>

namespace vlt::calc {

using namespace vlt::calc::fields;
using vlt::data::Dataset;
using vlt::save::Source;

namespace {

int indexOf(const Controls& c, const char* list) { return c.as<QComboBox>(list)->currentIndex(); }

// "ЗАЩИТА" alone is priced by its days: only it saves them.
const Special days{[](const Controls& c, const Field&, QList<Source>& out) {
                       if (indexOf(c, "ComboBoxNSProg") == 4)
                           addSource(c, {"EditNSDni", "Dni", conv::integer}, out);
                   },
                   nullptr};

// The sum insured is typed only for the fourth product; the others take it from their tariff.
const Special typedSum{nullptr, [](const Controls& c, const Field& f, Dataset* r) {
                           if (r->asInt(QStringLiteral("PrStrah")) == 3)
                               show(c, f, r);
                       }};

// The instalments come back only for a premium paid in two parts; the second is saved only so.
bool twoParts(Dataset* r) { return r->asInt(QStringLiteral("Rass")) == 1; }
const Special shownInTwoParts{nullptr, [](const Controls& c, const Field& f, Dataset* r) {
                                  if (twoParts(r))
                                      show(c, f, r);
                              }};
const Special inTwoParts{[](const Controls& c, const Field& f, QList<Source>& out) {
                             if (indexOf(c, "ComboBoxNS_Opl") == 1)
                                 addSource(c, f, out);
                         },
                         shownInTwoParts.reopen};

// The tariff comes back after the product's own layout, which would clear it.
const Special layout{nullptr, [](const Controls& c, const Field&, Dataset*) { c.form()->ns->ProgNS(); }};

const Special notProlonged{[](const Controls&, const Field&, QList<Source>& out) { out.append(given("PriznakDog", 0)); },
                           nullptr};

} // namespace

const fields::Table& nsFields()
{
    static const Table t = {
        {"EditSerNS", "Seriya", conv::text},
        {"EditNumNS", "Num", conv::text, ""},
        {"MaskEditNS", "DSTime", conv::time},
        {"DBDateTimeNSDate", "Date", conv::date, today},
        {"DBDateTimeNSs", "SrokSDate", conv::date, today},
        {"DBDateTimeNSpo", "SrokPo", conv::date},
        {"EditNSDni", "Dni", conv::shown, "1", &days},
        {"ComboBoxNSProg", "PrStrah", conv::index, -1},
        {"EditSSNS", "StrahSum", conv::number, "", &typedSum},
        {"DBL_NSSport", "Sport", {Save::Key, Show::None}},
        {"Edit64", "KolvoLic", {Save::IntegerIfFilled, Show::Text}, "0"},
        {"ComboBoxNSVypl", "KolVypl", conv::index, 0},
        {"ComboBoxNS_Opl", "Rass", conv::index, 0},
        {"Edit63", "SP1", {Save::Number, Show::Text}, none, &shownInTwoParts},
        {"Edit66", "SP2", conv::text, none, &inTwoParts},
        {"DBDateTimeNSSP2", "SP2Date", conv::date, none, &inTwoParts},
        {nullptr, nullptr, conv::resetOnly, none, &layout},
        {"EditTarNS", "Tarif", conv::number, ""},
        {"EditNS_K1", "K1", conv::number, ""},
        {"EditNS_K2", "K2", conv::number, ""},
        {"EditNS_K3", "K3", conv::number, ""},
        {"EditNS_K4", "K4", conv::number, ""},
        {"EditNS_K5", "K5", conv::number, ""},
        {"CheckBox42", "PrKK", conv::check, false},
        {"EditNS_KK", "Skidka", conv::number, "1,00"},
        {"EditNS_Itog", "ItogTarif", conv::number, ""},
        {"LabelSpN", "StrahPrem", conv::premium, ""},
        {"LabelNS", "StrahPrem", conv::money, ""},
        {"Memo23", "Usloviya", conv::text, ""},
        {nullptr, "PriznakDog", conv::resetOnly, none, &notProlonged},
        {"CB_KassaNS", "Kassa", conv::check, false},
        {"EditKvitNS", "Kvit", conv::filled, ""},
    };
    return t;
}

} // namespace vlt::calc
