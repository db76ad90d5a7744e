#include "calc/vzr/vzr_fields.h"

#include "platform/data/dataset.h"
#include "app/data_module.h"
#include "app/windows.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace vlt::calc {

using namespace vlt::calc::fields;
using vlt::data::Dataset;
using vlt::save::Source;

namespace {

// Programme А's sum is the chosen row of the sums list, not a control's text.
const Special sumOfA{[](const Controls& c, const Field&, QList<Source>& out) {
                         QVariant sum = 0.0;
                         if (c.as<QAbstractButton>("CheckBox24")->isChecked()) {
                             Dataset* ds = DataModule20->ADOTableVZRSS;
                             sum = ds && ds->isActive() && !ds->isEmpty() ? ds->value(QStringLiteral("SSum")) : QVariant();
                         }
                         out.append(given("StrahSumA", sum));
                     },
                     nullptr};

// Programme Б's sum is typed only while the programme is chosen.
const Special sumOfBEnabled{nullptr, [](const Controls& c, const Field&, Dataset* r) {
                                const bool b = r->asBool(QStringLiteral("PriznakB"));
                                c["Label215"]->setEnabled(b);
                                auto* sum = c.as<QLineEdit>("Edit121");
                                sum->setEnabled(b);
                                if (!b)
                                    sum->clear();
                            }};

// The programmes В, С, Д, Е of the tab are stored under the columns of В, Б, Г, Д; a
// programme's money columns are NULL while it is not chosen.
constexpr Conv programme{Save::Text, Show::IfSet};

} // namespace

const fields::Table& vzrFields()
{
    static const Table t = {
        {"EditSerVZR", "Seriya", conv::text},
        {"EditNumVZR", "Num", conv::text, "000"},
        {"MaskEditVZR", "DSTime", conv::time},
        {"DBDateTimeVZRDate", "Date", conv::date, today},
        {"DBDateTimeVZRs", "SrokSDate", conv::date, today},
        {"DBDateTimeVZRpo", "SrokPo", conv::date, today},
        {"Edit131", "Dni", conv::integer, "1"},
        // The contract's own territory, not wherever the territories list was last browsed.
        {"DBL_VZR", "Territoriya", conv::key},
        {"DBL_Val", "Val", conv::key},
        {"Edit132", "Kurs", conv::number, "1"},
        {"CheckBox24", "V5", conv::check, false},
        {"ComboBox18", "RiskA", conv::index, -1},
        {"DBL_VZRSS", "IndexSSA", conv::key, -1},
        {nullptr, "StrahSumA", conv::resetOnly, none, &sumOfA},
        {"ComboBox10", "Kruise", conv::index, 0},
        {"CheckBox23", "V4", conv::check, false},
        {"Edit35", "TarifA", conv::filledKept, ""},
        {"DBEdit2", "KA1", conv::filledKept},
        {"Edit52", "KA2", conv::filledKept, "1"},
        {"Edit62", "KA5", conv::filledKept, "1"},
        {"Edit26", "KA6", conv::filledKept, "1"},
        {"Edit83", "KA7", conv::filledKept, "1"},
        {"Edit84", "KA8", conv::filledKept, "1"},
        {"Edit134", "AStrahPremRUB", conv::filledKept, ""},
        {"CheckBox14", "PriznakV", conv::check, false},
        {"RB1", "V1", conv::check, false},
        {"RB2", "V2", conv::check, false},
        {"Edit135", "StrahSumV", programme, "", nullptr, "CheckBox14"},
        {"Edit141", "VItogTarif", programme, "", nullptr, "CheckBox14"},
        {"Edit140", "VStrahPremRUB", programme, "", nullptr, "CheckBox14"},
        {"CheckBox17", "PriznakB", conv::check, false},
        {"Label215", nullptr, conv::resetOnly, none, &sumOfBEnabled},
        {"Edit121", "StrahSumB", programme, "", nullptr, "CheckBox17"},
        {"Edit124", "TarifB", programme, "", nullptr, "CheckBox17"},
        {"Edit143", "BStrahPremUE", programme, "", nullptr, "CheckBox17"},
        {"Edit144", "BStrahPremRUB", programme, "", nullptr, "CheckBox17"},
        {"CheckBox18", "G", conv::check, false},
        {"Edit129", "TarifG", programme, "", nullptr, "CheckBox18"},
        {"Edit145", "GStrahPremRUB", programme, "", nullptr, "CheckBox18"},
        {"CheckBox19", "D", conv::check, false},
        {"ComboBox1", "IndexSSD", conv::index},
        {"ComboBox1", "StrahSumD", conv::savedText},
        {"Edit12", "DStrahPremUE", programme, "", nullptr, "CheckBox19"},
        {"Edit80", "DStrahPremRUB", programme, "", nullptr, "CheckBox19"},
        {"ComboBox19", "IndexUslA", conv::index, 0},
        {"Edit27", "UsloviyaA", conv::text, ""},
        {"Edit122", "KA3", conv::filledKept, "1"},
        {"Edit123", "KA4", conv::filledKept, "1"},
        {"CheckBox21", "V3", conv::check, false},
        {"Edit36", "KV3", conv::number},
        {"RadioGroup13", "VarStrah", conv::index, 0},
        {"Edit136", "KolvoLic", conv::integerIfFilled, "0"},
        {"LabelSpV", "StrahPrem", conv::premium, ""},
        {"Label196", "StrahPrem", conv::money, ""},
        {"CB_KassaVZR", "Kassa", conv::check, false},
        {"EditKvitVZR", "Kvit", conv::filled, ""},
    };
    return t;
}

} // namespace vlt::calc
