// The required-field marks of every tab as a table: each case changes one thing of a tab's
// state and names the mark one input must then get.
#include "calc/frame/required_rules.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace req = vlt::calc::required;
using req::Mark;

const char* nameOf(Mark m)
{
    switch (m) {
    case Mark::Green: return "green";
    case Mark::Pink: return "pink";
    case Mark::White: return "white";
    }
    return "?";
}

struct Case {
    const char* what;
    std::function<req::Marks()> marks;
    const char* input;
    Mark want;
};

// States with nothing entered (besides what the tab shows at start) unless a case fills it.
req::KaskoState kasko(std::function<void(req::KaskoState&)> f = {})
{
    req::KaskoState s;
    s.sign = QStringLiteral("первичный");
    s.driversChoice = QStringLiteral("ограниченный список");
    s.mfil = QStringLiteral("Spb");
    if (f)
        f(s);
    return s;
}

req::DagoState dago(std::function<void(req::DagoState&)> f = {})
{
    req::DagoState s;
    s.sign = QStringLiteral("первичный");
    if (f)
        f(s);
    return s;
}

req::VzrState vzr(std::function<void(req::VzrState&)> f = {})
{
    req::VzrState s;
    s.number = QStringLiteral("000");
    s.days = QStringLiteral("1");
    s.count = QStringLiteral("0");
    if (f)
        f(s);
    return s;
}

req::PassengerState passenger(std::function<void(req::PassengerState&)> f = {})
{
    req::PassengerState s;
    s.departure = QStringLiteral("00:00");
    if (f)
        f(s);
    return s;
}

req::VznState vzn(std::function<void(req::VznState&)> f = {})
{
    req::VznState s;
    if (f)
        f(s);
    return s;
}

TEST(RequiredRules, EveryTabMarksItsInputsAsTheRulesSay)
{
    using K = req::KaskoState;
    using D = req::DagoState;
    using V = req::VzrState;
    using P = req::PassengerState;
    using Z = req::VznState;
    const Case cases[] = {
        // KASKO
        {"empty number", [] { return req::kasko(kasko()); }, "EditNumKASKO", Mark::Pink},
        {"number typed", [] { return req::kasko(kasko([](K& s) { s.number = "1"; })); }, "EditNumKASKO", Mark::Green},
        {"previous policy on a primary contract", [] { return req::kasko(kasko()); }, "EditOsnKASKO", Mark::White},
        {"previous policy of a prolongation", [] { return req::kasko(kasko([](K& s) { s.sign = "пролонгация"; })); },
         "EditOsnSerKASKO", Mark::Pink},
        {"receipt empty", [] { return req::kasko(kasko()); }, "EditKvitKASKO", Mark::Pink},
        {"receipt paid at the partner's desk", [] { return req::kasko(kasko([](K& s) { s.receipt.cashDesk = true; })); },
         "EditKvitKASKO", Mark::White},
        {"beneficiary shown", [] { return req::kasko(kasko([](K& s) { s.beneficiary = "Банк"; })); },
         "DBLookupPriobretatel", Mark::Green},
        {"drivers of a limited list, none", [] { return req::kasko(kasko()); }, "StringGridKASKO", Mark::Pink},
        {"drivers unlimited",
         [] { return req::kasko(kasko([](K& s) { s.driversChoice = "неограниченное количество (для физических лиц)"; })); },
         "StringGridKASKO", Mark::White},
        {"pledge number disabled", [] { return req::kasko(kasko()); }, "Edit152", Mark::White},
        {"pledge number enabled and empty", [] { return req::kasko(kasko([](K& s) { s.pledgeEnabled = true; })); },
         "Edit152", Mark::Pink},
        {"equipment sum without the equipment box", [] { return req::kasko(kasko()); }, "Edit71", Mark::White},
        {"equipment name with the box",
         [] { return req::kasko(kasko([](K& s) { s.extraEquipment = true; s.equipmentName = "Магнитола"; })); },
         "Edit60", Mark::Green},
        {"keys in St Petersburg, empty", [] { return req::kasko(kasko()); }, "Edit68", Mark::Pink},
        {"keys in St Petersburg, given", [] { return req::kasko(kasko([](K& s) { s.keys = "2"; })); }, "Edit68", Mark::Green},
        {"keys in Moscow, given", [] { return req::kasko(kasko([](K& s) { s.mfil = "Msk"; s.keys = "2"; })); },
         "Edit68", Mark::White},
        {"keys in Samara, empty", [] { return req::kasko(kasko([](K& s) { s.mfil = "Sam"; })); }, "Edit68", Mark::White},
        {"keys, branch not known yet", [] { return req::kasko(kasko([](K& s) { s.mfil = ""; })); }, "Edit68", Mark::White},
        // DAGO
        {"previous DAGO policy of a primary contract", [] { return req::dago(dago()); }, "EditOsnDAGO", Mark::White},
        {"previous DAGO policy of a prolongation", [] { return req::dago(dago([](D& s) { s.sign = "пролонгация"; })); },
         "EditOsnDAGO", Mark::Pink},
        {"previous DAGO policy, no sign chosen", [] { return req::dago(dago([](D& s) { s.sign = ""; })); },
         "EditOsnDAGO", Mark::Pink},
        {"no sum chosen", [] { return req::dago(dago()); }, "ComboBox8", Mark::Pink},
        {"sum chosen", [] { return req::dago(dago([](D& s) { s.sumChosen = true; })); }, "ComboBox8", Mark::Green},
        {"OSAGO insurer typed", [] { return req::dago(dago([](D& s) { s.osagoInsurer = "СК"; })); }, "Edit149", Mark::Green},
        {"DAGO receipt at the desk", [] { return req::dago(dago([](D& s) { s.receipt = {true, ""}; })); },
         "EditKvitDAGO", Mark::White},
        // VZR
        {"days of a new calculation", [] { return req::vzr(vzr()); }, "Edit131", Mark::Pink},
        {"two days", [] { return req::vzr(vzr([](V& s) { s.days = "2"; })); }, "Edit131", Mark::Green},
        {"eleven days", [] { return req::vzr(vzr([](V& s) { s.days = "11"; })); }, "Edit131", Mark::Green},
        {"no days", [] { return req::vzr(vzr([](V& s) { s.days = ""; })); }, "Edit131", Mark::Pink},
        {"VZR number of 7", [] { return req::vzr(vzr([](V& s) { s.number = "0000001"; })); }, "EditNumVZR", Mark::Pink},
        {"VZR number of 8", [] { return req::vzr(vzr([](V& s) { s.number = "00000001"; })); }, "EditNumVZR", Mark::Green},
        {"VZR number of a new calculation", [] { return req::vzr(vzr()); }, "EditNumVZR", Mark::Pink},
        {"no option", [] { return req::vzr(vzr()); }, "ComboBox18", Mark::Pink},
        {"personal variant, grid empty", [] { return req::vzr(vzr()); }, "StringGridVZR", Mark::Pink},
        {"personal variant, count", [] { return req::vzr(vzr()); }, "Edit136", Mark::White},
        {"group variant, grid", [] { return req::vzr(vzr([](V& s) { s.group = true; })); }, "StringGridVZR", Mark::White},
        {"group variant, count 0", [] { return req::vzr(vzr([](V& s) { s.group = true; })); }, "Edit136", Mark::Pink},
        {"group variant, count 12", [] { return req::vzr(vzr([](V& s) { s.group = true; s.count = "12"; })); },
         "Edit136", Mark::Green},
        {"VZR receipt at the desk", [] { return req::vzr(vzr([](V& s) { s.receipt = {true, "123"}; })); },
         "EditKvitVZR", Mark::White},
        // NS
        {"NS sum insured empty", [] { return req::ns({}); }, "EditSSNS", Mark::Pink},
        {"NS beneficiary shown", [] { req::NsState s; s.beneficiary = "Петров"; return req::ns(s); }, "DBLookupVigNS",
         Mark::Green},
        {"NS persons, first named", [] { req::NsState s; s.firstPerson = "Петров"; return req::ns(s); }, "StringGridNS",
         Mark::Green},
        {"NS kind not chosen", [] { return req::ns({}); }, "CB_NSVidDog", Mark::Pink},
        // AVIA and RJD
        {"AVIA departure 00:00", [] { return req::passenger(req::Passenger::AVIA, passenger()); }, "MaskEditAVIATimeReis",
         Mark::Pink},
        {"AVIA departure 00:01",
         [] { return req::passenger(req::Passenger::AVIA, passenger([](P& s) { s.departure = "00:01"; })); },
         "MaskEditAVIATimeReis", Mark::Green},
        {"AVIA departure not a time",
         [] { return req::passenger(req::Passenger::AVIA, passenger([](P& s) { s.departure = "25:00"; })); },
         "MaskEditAVIATimeReis", Mark::Pink},
        {"RJD departure 14:30",
         [] { return req::passenger(req::Passenger::RJD, passenger([](P& s) { s.departure = "14:30"; })); },
         "MaskEditRJDTimeReis", Mark::Green},
        {"RJD ticket empty", [] { return req::passenger(req::Passenger::RJD, passenger()); }, "EditRJDNumTick", Mark::Pink},
        {"RJD insured person shown",
         [] { return req::passenger(req::Passenger::RJD, passenger([](P& s) { s.insured = "Сидоров"; })); },
         "DBLookupZastrRJD", Mark::Green},
        {"AVIA receipt at the desk",
         [] { return req::passenger(req::Passenger::AVIA, passenger([](P& s) { s.receipt.cashDesk = true; })); },
         "EditKvitAVIA", Mark::White},
        // Premium receipts
        {"receipt number of 5", [] { return req::vzn(vzn([](Z& s) { s.number = "12345"; })); }, "EditNumVzn", Mark::Pink},
        {"receipt number of 6", [] { return req::vzn(vzn([](Z& s) { s.number = "123456"; })); }, "EditNumVzn", Mark::Green},
        {"policy number of 7", [] { return req::vzn(vzn([](Z& s) { s.policyNumber = "1234567"; })); }, "Edit44", Mark::Pink},
        {"policy number of 8", [] { return req::vzn(vzn([](Z& s) { s.policyNumber = "12345678"; })); }, "Edit44",
         Mark::Green},
        {"kind chosen", [] { return req::vzn(vzn([](Z& s) { s.kindChosen = true; })); }, "CB_VidStrah", Mark::Green},
        {"amount empty", [] { return req::vzn(vzn()); }, "Edit42", Mark::Pink},
    };
    for (const Case& c : cases) {
        const Mark got = c.marks().of(QString::fromUtf8(c.input));
        EXPECT_EQ(got, c.want) << c.what << ": " << c.input << " is " << nameOf(got) << ", wanted " << nameOf(c.want);
    }
}

TEST(RequiredRules, EachRoutineMarksExactlyTheInputsOfItsTab)
{
    auto names = [](const req::Marks& m) {
        QStringList n;
        for (const auto& item : m.items())
            n << item.first;
        return n;
    };
    EXPECT_EQ(names(req::kasko({})),
              QStringList({"EditSerKASKO", "EditNumKASKO", "EditOsnSerKASKO", "EditOsnKASKO", "EditKvitKASKO",
                           "DBLookupStrahovatel", "DBLookupPriobretatel", "DBLookupObject", "StringGridKASKO", "Edit152",
                           "Edit60", "Edit71", "Edit68"}));
    EXPECT_EQ(names(req::passenger(req::Passenger::RJD, {})),
              QStringList({"EditSerRJD", "EditNumRJD", "EditKvitRJD", "EditRJDNumReis", "EditRJDNumTick",
                           "MaskEditRJDTimeReis", "ComboBoxRJDProg", "DBLookupStrahovatel", "DBLookupZastrRJD"}));
    EXPECT_THROW(req::vzn({}).of(QStringLiteral("EditNumKASKO")), vlt::Error);
}

TEST(RequiredRules, ColoursAreTheProgramsOwn)
{
    // As the program stores them: 15466474, 15461119, 16777215 (blue, green, red bytes).
    auto stored = [](QRgb c) { return (qBlue(c) << 16) | (qGreen(c) << 8) | qRed(c); };
    EXPECT_EQ(stored(req::colorOf(Mark::Green)), 15466474);
    EXPECT_EQ(stored(req::colorOf(Mark::Pink)), 15461119);
    EXPECT_EQ(stored(req::colorOf(Mark::White)), 16777215);
}

} // namespace
