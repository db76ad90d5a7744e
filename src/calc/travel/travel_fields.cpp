#include "calc/travel/travel_fields.h"

#include "calc/frame/tab_state.h"

#include <QByteArray>

#include <deque>

namespace vlt::calc {

using namespace vlt::calc::fields;

namespace {

fields::Table build(const char* p, const char* premiumLabel)
{
    // The names live as long as the table.
    static std::deque<QByteArray> names;
    auto n = [&](const char* pattern) {
        names.push_back(QByteArray(pattern).replace("%1", p));
        return names.back().constData();
    };
    return {
        {n("EditSer%1"), "Seriya", conv::text},
        {n("EditNum%1"), "Num", conv::text, ""},
        {n("DBDateTime%1Date"), "Date", conv::date, today},
        {n("MaskEdit%1Time"), "SrokSTime", conv::time, "00:00"},
        {n("DBDateTime%1s"), "SrokSDate", conv::date, today},
        {n("DBDateTime%1po"), "SrokPo", conv::date, today},
        {n("ComboBox%1Prog"), "PrStrah", conv::index, -1},
        {n("Edit%1NumReis"), "NumReis", conv::text, ""},
        {n("DBDateTime%1Otpr"), "DateReis", conv::date, today},
        {n("MaskEdit%1TimeReis"), "TimeReis", conv::time, "00:00"},
        {n("Edit%1NumTick"), "NumTick", conv::text, ""},
        {n("Edit%1SSD"), "SSumDeath", conv::number, ""},
        {n("Edit%1SSI"), "SSumInv", conv::number, ""},
        {n("Edit%1SSP"), "SSumPovr", conv::number, ""},
        {premiumLabel, "StrahPrem", conv::premium},
        {n("Label%1"), "StrahPrem", conv::money, ""},
        {n("CB_Kassa%1"), "Kassa", conv::check, false},
        {n("EditKvit%1"), "Kvit", conv::filled, ""},
    };
}

} // namespace

const fields::Table& travelFields(int tab)
{
    static const Table avia = build("AVIA", "LabelSpA");
    static const Table rjd = build("RJD", "LabelSpR");
    return tab == RJD ? rjd : avia;
}

} // namespace vlt::calc
