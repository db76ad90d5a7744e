#include "calc/dago/dago_fields.h"

#include "platform/data/dataset.h"

namespace vlt::calc {

using namespace vlt::calc::fields;
using vlt::data::Dataset;

namespace {

// Memo17 explains an OSAGO policy of another insurer; it shows with the stored choice.
const Special otherInsurerNote{nullptr, [](const Controls& c, const Field&, Dataset* r) {
                                   if (QWidget* memo = c.find("Memo17"))
                                       memo->setVisible(r->asInt(QStringLiteral("IndStrahOSAGO")) >= 1);
                               }};

// A premium typed in roubles (RuSP) comes back into its own edit; the box itself stays as it is.
const Special ownPremium{nullptr, [](const Controls& c, const Field&, Dataset* r) {
                             if (r->asBool(QStringLiteral("RuSP")))
                                 show(c, r, "StrahPrem", "EditSPDAGO", Show::Text);
                         }};

} // namespace

const fields::Table& dagoFields()
{
    static const Table t = {
        {"EditSerDAGO", "Seriya", conv::text},
        {"EditNumDAGO", "Num", conv::text, ""},
        {"MaskEditDAGO", "DSTime", conv::time},
        {"DBDateTimeDAGODate", "Date", conv::date, today},
        {"MaskEdit2", "SrokSTime", conv::time, "00:01"},
        {"DBDateTimeDAGOs", "SrokSDate", conv::date, today},
        {"DBDateTimeDAGOpo", "SrokPo", conv::date},
        {"RadioGroup15", "IndStrahOSAGO", conv::index, 0},
        {"Memo17", nullptr, conv::resetOnly, none, &otherInsurerNote},
        {"ComboBox26", "CatTS", conv::index, 0},
        {"ComboBox27", "SobTS", conv::index},
        {"Edit78", "Kbm", conv::number, "0,9"},
        {"CheckBox13", "OgrVodit", conv::check, false},
        {"RadioGroup12", "MinStaz", conv::index, 0},
        {"ComboBox8", "StrahSum", conv::savedNumber},
        {"ComboBox8", "PrSS", conv::index, -1},
        {"LabelSpD", "StrahPrem", conv::premium},
        {"Label29", "StrahPrem", conv::money, ""},
        {"DBDateTimeDAGOOSAGO", "DogOSAGODate", conv::date, today},
        {"DBDateTimeDAGOOSs", "DateOSAGOS", conv::date, today},
        {"DBDateTimeDAGOOSpo", "DateOSAGOPo", conv::date, today},
        {"Edit154", "SeriyaOSAGO", conv::text},
        {"Edit148", "NumOSAGO", conv::text, ""},
        {"Edit149", "StrahOSAGO", conv::text, ""},
        {"CheckBox39", "PrTaxi", conv::check, false},
        {"CheckBox40", "PrReg", conv::check, false},
        {"CheckBox41", "RuSP", {Save::Check, Show::None}, false},
        {"EditSPDAGO", "StrahPrem", conv::resetOnly, "0", &ownPremium},
        {"RadioGroup17", "PriznakDog", conv::index, 0},
        {"EditOsnDAGO", "Osn", conv::filled, ""},
        {"CB_KassaDAGO", "Kassa", conv::check, false},
        {"EditKvitDAGO", "Kvit", conv::filled, ""},
        {"CheckBox12", "PolisKASKO", conv::check, false},
    };
    return t;
}

} // namespace vlt::calc
