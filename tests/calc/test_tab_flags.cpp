// The moves of the per-product flags: every event on every product, from a state with all
// flags off and one with all on, and nothing moving on the other products.
#include "calc/frame/tab_flags.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace vlt::calc;
namespace tf = vlt::calc::tabflags;

struct State {
    ProductFlags ras, ins, save, open, edit;
    bool prol = false, stoim = false;
    explicit State(bool all)
    {
        for (int t = 0; t < kProducts; ++t)
            ras[t] = ins[t] = save[t] = open[t] = edit[t] = all;
        prol = stoim = all;
    }
    tf::Flags flags() { return tf::Flags{ras, ins, save, open, edit, prol, stoim}; }
};

// One character per product, KASKO OSAGO DAGO VZR NS AVIA RJD Vzn: S set, C cleared, . kept.
struct Row {
    const char* event;
    std::function<void(int, tf::Flags)> apply;
    const char* ras;
    const char* ins;
    const char* save;
    const char* open;
    const char* edit;
    const char* prolVZR; // the PrProlVZR move when the event is on that product
    const char* stoimTS; // the PrStoimTS move likewise
};

bool expected(char move, bool before)
{
    return move == 'S' ? true : move == 'C' ? false : before;
}

const char* const kProductNames[] = {"KASKO", "OSAGO", "DAGO", "VZR", "NS", "AVIA", "RJD", "Vzn"};

} // namespace

TEST(TabFlags, EveryEventMovesTheFlagsOfItsProductOnly)
{
    const Row rows[] = {
        // event                 apply                                                       PrRas       PrIns       PrSave      PrOpen      PrEdit      PrProlVZR   PrStoimTS
        {"premium computed", [](int t, tf::Flags f) { tf::premiumComputed(t, true, f); },   "SSSSSSSS", "........", "........", "........", "........", "........", "........"},
        {"no premium",       [](int t, tf::Flags f) { tf::premiumComputed(t, false, f); },  "...C.CCC", "........", "........", "........", "........", "........", "........"},
        {"live row inserted", [](int t, tf::Flags f) { tf::liveRowInserted(t, f); },       "........", "SSSSSSSS", "........", "........", "........", "........", "........"},
        {"saved as new",     [](int t, tf::Flags f) { tf::savedAsNew(t, f); },              "........", "........", "SSSSSSSS", "SSSSSSSS", "........", "........", "........"},
        {"saved change",     [](int t, tf::Flags f) { tf::savedChange(t, f); },             "........", "........", "........", "SSSSSSSS", "CCCCCCCC", "........", "........"},
        {"change",           [](int t, tf::Flags f) { tf::change(t, f); },                  "SSSSSSSS", "........", "........", "CCCCCCCC", "SSSSSSSS", "...C....", "........"},
        {"journal open",     [](int t, tf::Flags f) { tf::journalOpen(t, f); },             "SSSSSSSS", "........", "........", "SSSSSSSS", "CCCCCCCC", "........", "........"},
        {"journal change",   [](int t, tf::Flags f) { tf::journalChange(t, f); },           "SSSSSSSS", "........", "........", "CCCCCCCC", "SSSSSSSS", "...C....", "........"},
        {"journal on basis", [](int t, tf::Flags f) { tf::journalOnBasis(t, f); },          "SSSSSSSS", "SSSSSSSS", "CCCCCCCC", "CCCCCCCC", "........", "...S....", "........"},
        // New calculation on a row that was never saved and has a number: the row is kept.
        {"new calculation",  [](int t, tf::Flags f) { f.PrSave[t] = false; tf::newCalculation(t, false, f); },
                                                                                             "CCCCCCCC", ".C......", "CCCCCCCC", "CCCCCCCC", "CCCCCCCC", "...C....", "C......."},
    };
    for (const Row& row : rows) {
        for (int tab = 0; tab < kProducts; ++tab) {
            for (bool all : {false, true}) {
                SCOPED_TRACE(std::string(row.event) + " on " + kProductNames[tab] + (all ? ", all on" : ", all off"));
                State s(all);
                row.apply(tab, s.flags());
                for (int t = 0; t < kProducts; ++t) {
                    const bool own = t == tab;
                    EXPECT_EQ(s.ras[t], own ? expected(row.ras[t], all) : all) << kProductNames[t];
                    EXPECT_EQ(s.ins[t], own ? expected(row.ins[t], all) : all) << kProductNames[t];
                    EXPECT_EQ(s.save[t], own ? expected(row.save[t], all) : all) << kProductNames[t];
                    EXPECT_EQ(s.open[t], own ? expected(row.open[t], all) : all) << kProductNames[t];
                    EXPECT_EQ(s.edit[t], own ? expected(row.edit[t], all) : all) << kProductNames[t];
                }
                EXPECT_EQ(s.prol, expected(row.prolVZR[tab], all));
                EXPECT_EQ(s.stoim, expected(row.stoimTS[tab], all));
            }
        }
    }
}

TEST(TabFlags, CargoIsAlwaysShownLikeASavedContract)
{
    State s(false);
    tf::cargoShown(s.flags());
    for (int t = 0; t < kProducts; ++t)
        EXPECT_EQ(s.open[t], t == OSAGO) << kProductNames[t];
}

// New calculation gives up the live row only where the next contract needs a fresh one.
TEST(TabFlags, NewCalculationDecidesTheLiveRowByWhatWasSaved)
{
    using LR = tf::LiveRow;
    const struct {
        int tab;
        bool ins, save, numberEmpty;
        LR row;
    } cases[] = {
        // A KASKO row without a number is dropped; with a number it stays unless saved.
        {KASKO, true, false, true, LR::Cancel},
        {KASKO, true, false, false, LR::Keep},
        {KASKO, true, true, false, LR::Release},
        {KASKO, false, false, true, LR::Keep}, // no row inserted yet: nothing to drop
        // The other tabs reuse an unsaved row, numbered or not.
        {DAGO, true, false, true, LR::Keep},
        {DAGO, true, true, false, LR::Release},
        {VZR, true, false, false, LR::Keep},
        {VZR, true, true, false, LR::Release},
        {NS, true, true, true, LR::Release},
        {Vzn, true, false, true, LR::Keep},
        // The cargo tab has no row; its flag goes in any case.
        {OSAGO, true, false, false, LR::Release},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kProductNames[c.tab]) + (c.ins ? " ins" : "") + (c.save ? " saved" : "")
                     + (c.numberEmpty ? " no number" : " numbered"));
        State s(false);
        s.ins[c.tab] = c.ins;
        s.save[c.tab] = c.save;
        EXPECT_EQ(tf::newCalculationLiveRow(c.tab, c.numberEmpty, s.flags()), c.row);
        EXPECT_EQ(s.ins[c.tab], c.ins) << "the decision alone moves nothing";
        EXPECT_EQ(tf::newCalculation(c.tab, c.numberEmpty, s.flags()), c.row);
        EXPECT_EQ(s.ins[c.tab], c.row == LR::Keep && c.ins);
        EXPECT_FALSE(s.save[c.tab]);
    }
}
