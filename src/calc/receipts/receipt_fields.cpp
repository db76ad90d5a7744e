#include "calc/receipts/receipt_fields.h"

namespace vlt::calc {

using namespace vlt::calc::fields;

const fields::Table& receiptFields()
{
    static const Table t = {
        {"EditSerVzn", "Seriya", conv::text},
        {"EditNumVzn", "Num", conv::text, ""},
        // New calculation puts the time of the reset here, not a value of the table.
        {"MaskEditKvit", "DSTime", conv::time},
        {"DBDateTimeVznDate", "Date", conv::date, today},
        {"DBLookupStrahovatel", "Kontragent", {Save::Key, Show::None}},
        {"CB_VidStrah", "VidDog", conv::index, -1},
        {"Edit43", "SerDS", conv::text, ""},
        {"Edit44", "NumDS", conv::text, ""},
        {"CB_NumVzn", "NumVzn", conv::index, 0},
        {"Edit42", "StrahPrem", conv::amount, ""},
        {"DBDateTimeDSDate", "DSDate", conv::date, today},
        {"CB_KvitDubl", "PrDubl", conv::check, false},
        {"Edit17", "PredNum", conv::text, ""},
        {"DBDateTimeVznPred", "PredDate", conv::date, QDate(2016, 1, 1)},
    };
    return t;
}

} // namespace vlt::calc
