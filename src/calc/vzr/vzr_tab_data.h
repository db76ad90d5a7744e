#pragma once
// What the handler files of the ВЗР tab share: the columns of the persons grid and the
// readings of the tab's state and of the settings row.
#include "rules/vzr/vzr_premium.h"

class TVzrTab;

namespace vlt::calc::vzrtab {

namespace vzr = vlt::calc::vzr;

// Columns of StringGridVZR: shown name, birth date, K2, K6 and premium A, then working data.
enum PersonColumn {
    ColFio = 0,
    ColDataR = 1,
    ColK2 = 2,
    ColK6 = 3,
    ColPremium = 4,
    ColKod = 5,
    ColPassport = 6,
    ColCategory = 7,
    PersonColumns = 8,
};

// A saved contract is only viewed: the recalculations do nothing.
bool viewing();
int filial();
bool settingPR4();
// The days edit as a number; a text that is none throws.
int days(const TVzrTab* t);
// The key of the chosen programme A sum, -1 when none.
int sumKey(const TVzrTab* t);
bool russia(const TVzrTab* t);
vzr::Factors factors(const TVzrTab* t);
// The row holds a person: a name and a birth date.
bool personRow(const TVzrTab* t, int row);

} // namespace vlt::calc::vzrtab
