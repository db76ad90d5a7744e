// The vehicle list and card: how a plate and a VIN are stored, the checks of OK, the black
// list with its taxi register and the access code that overrides it, the close rules, the
// search and the pick of the current contract's vehicle.
#include "support/user_input.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_premium_globals.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/registry_picks.h"
#include "calc/frame/tab_state.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/settings.h"
#include "platform/widgets/dataset_model.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "registries/obj.h"
#include "registries/obj_checks.h"
#include "registries/obj_list.h"
#include "registries/pick_roles.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::obj;
using vlt::data::Dataset;
using Mark = vlt::widgets::RequiredMark;

// ---- the rules by themselves

TEST(ObjRules, PlateAndVinAreStoredWithoutBlanksInCapitals)
{
    const struct {
        const char* typed;
        const char* plate;
    } plates[] = {
        {"a 123 bc 78", "А123ВС78"},          // Latin look-alikes, small, with blanks
        {"а 123 вс 78", "А123ВС78"},          // Cyrillic, small
        {"  x 001 kt\t178 ", "Х001КТ178"},    // every blank goes, a tab too
        {"M 777 op 47", "М777ОР47"},          // Latin capitals too
        {"d 123 fg", "D123FG"},               // Latin letters without a twin stay Latin
        {"", ""},
    };
    for (const auto& p : plates)
        EXPECT_EQ(normalisePlate(QString::fromUtf8(p.typed)), QString::fromUtf8(p.plate)) << p.typed;
    // The result really is Cyrillic: А is U+0410, not Latin A.
    EXPECT_EQ(normalisePlate(QStringLiteral("a")).at(0).unicode(), 0x0410);

    EXPECT_EQ(normaliseVin(QStringLiteral(" xta 21100 0y1234567 ")), QStringLiteral("XTA211000Y1234567"));
    // A VIN keeps its Latin letters.
    EXPECT_EQ(normaliseVin(QStringLiteral("abc")).at(0).unicode(), 'A');
}

TEST(ObjRules, YearOfTheKaskoChoice)
{
    const struct {
        const char* choice;
        std::optional<int> year;
    } cases[] = {
        {"2015", 2015},   {"до 6 месяцев", 2024}, {"1 год", 2023}, {"2 года", 2022},
        {"5 лет", 2019},  {"12 лет", 2012},      {"", std::nullopt}, {"много лет", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(yearOfChoice(QString::fromUtf8(c.choice), 2024), c.year) << c.choice;
}

TEST(ObjRules, NineChecksOfOkInTheirOrder)
{
    Card ok;
    ok.ts = QStringLiteral("Nordica Sedan");
    ok.godV = QStringLiteral("2018");
    ok.vin = QStringLiteral("XTA21100000000001");
    ok.ptsS = QStringLiteral("78ТА");
    ok.ptsN = QStringLiteral("123456");
    ok.ptsDate = QDate(2018, 5, 1);
    ASSERT_EQ(firstRefusal(ok), QString());

    const auto with = [&](auto change) {
        Card c = ok;
        change(c);
        return c;
    };
    const struct {
        const char* name;
        Card card;
        QString refusal;
    } cases[] = {
        {"everything empty", Card{}, kNoName},
        {"no year", with([](Card& c) { c.godV.clear(); c.vin.clear(); }), kNoYear},
        {"no VIN", with([](Card& c) { c.vin.clear(); c.ptsN.clear(); }), kNoVin},
        {"no plate, first contract", with([](Card& c) { c.regZnak.clear(); }), QString()},
        {"no plate, prolongation", with([](Card& c) { c.prolongation = true; c.ptsS.clear(); }), kNoPlate},
        {"no passport series", with([](Card& c) { c.ptsS.clear(); c.ptsN.clear(); }), kNoPassportSeries},
        {"electronic passport needs no series", with([](Card& c) { c.ptsS.clear(); c.electronicPassport = true; }),
         QString()},
        {"no passport number", with([](Card& c) { c.electronicPassport = true; c.ptsN.clear(); c.ptsDate = {}; }),
         kNoPassportNumber},
        {"no passport date", with([](Card& c) { c.ptsDate = {}; c.svidDate = QDate(1900, 1, 1); }), kNoPassportDate},
        {"passport of 1949", with([](Card& c) { c.ptsDate = QDate(1949, 12, 31); }), kBadPassportDate},
        {"passport of 1950", with([](Card& c) { c.ptsDate = QDate(1950, 1, 1); }), QString()},
        {"certificate of 1949", with([](Card& c) { c.svidDate = QDate(1949, 6, 1); }), kBadCertificateDate},
        {"certificate of 1950", with([](Card& c) { c.svidDate = QDate(1950, 1, 1); }), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstRefusal(c.card), c.refusal) << c.name;
}

TEST(ObjRules, BlackListVerdictAndColours)
{
    const struct {
        bool listed;
        std::optional<int> kind;
        bool override;
        ListVerdict verdict;
    } cases[] = {
        {false, std::nullopt, false, ListVerdict::Pass}, {true, 0, false, ListVerdict::Refuse},
        {true, 2, true, ListVerdict::Refuse},            {true, std::nullopt, false, ListVerdict::Refuse},
        {true, 1, false, ListVerdict::Taxi},             {true, 1, true, ListVerdict::Pass},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listVerdict(c.listed, c.kind, c.override), c.verdict) << c.listed << c.kind.value_or(-1) << c.override;

    const auto markOf = [](const Filled& f, Field field) {
        for (const auto& [which, mark] : colouring(f))
            if (which == field)
                return mark;
        ADD_FAILURE() << "not coloured";
        return Mark::White;
    };
    Filled f;
    EXPECT_EQ(markOf(f, Field::PTS_S), Mark::Pink);
    EXPECT_EQ(markOf(f, Field::PTS_V), Mark::Pink);
    EXPECT_EQ(markOf(f, Field::Kuzov), Mark::White);
    f.electronicPassport = true;
    f.tab = kTabCargo;
    f.nomerShassi = true;
    EXPECT_EQ(markOf(f, Field::PTS_S), Mark::Green);
    EXPECT_EQ(markOf(f, Field::Kuzov), Mark::Pink);
    EXPECT_EQ(markOf(f, Field::NomerShassi), Mark::Green);
    EXPECT_EQ(colouring(f).size(), 12); // engine number, mass and seats are never coloured
}

// ---- the windows

QVariant sqlValue(const QString& sql, const QVariant& bind = {})
{
    QSqlQuery q(DataModule20->ADOConnection1->database());
    q.prepare(sql);
    if (bind.isValid())
        q.addBindValue(bind);
    if (!q.exec() || !q.next())
        return {};
    return q.value(0);
}

int vehicles() { return sqlValue(QStringLiteral("SELECT count(*) FROM ZTS")).toInt(); }
Dataset* zts() { return DataModule20->ADOTableZTS; }

class ObjWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        vlttest::startProgramOnce();
        vlt::calc::picks::wireVehiclePickers(Form1);
        zts()->open();
    }

    void SetUp() override
    {
        tab_ = Form1->PageControl1->currentIndex();
        first_ = vehicles() == 0 ? 0 : sqlValue(QStringLiteral("SELECT max(Kod) FROM ZTS")).toLongLong();
    }

    void TearDown() override
    {
        for (QDialog* w : {static_cast<QDialog*>(FObj), static_cast<QDialog*>(FObjList)})
            if (w->isVisible())
                w->reject();
        Dataset* t = zts();
        if (t->isEditing())
            t->cancel();
        t->clearFilter();
        t->setSort({});
        for (Dataset* ds : inserted_)
            if (ds->isEditing())
                ds->cancel();
        for (auto it = rebound_.begin(); it != rebound_.end(); ++it)
            it.key()->setDataSource(it.value().first, it.value().second);
        QSqlQuery q(DataModule20->ADOConnection1->database());
        q.exec(QStringLiteral("DELETE FROM ZTS WHERE Kod > %1").arg(first_));
        t->refresh();
        Form1->PageControl1->setCurrentIndex(tab_);
        vlttest::verifyDialogsDone();
    }

    qlonglong add(const QString& vin, const QString& plate, bool taxi = false, bool del = false)
    {
        Dataset* t = zts();
        t->append();
        t->setValue(QStringLiteral("VIN"), vin);
        t->setValue(QStringLiteral("TS"), QStringLiteral("ТС ") + vin);
        t->setValue(QStringLiteral("RegZnak"), plate);
        t->setValue(QStringLiteral("GodV"), 2018);
        t->setValue(QStringLiteral("Taxi"), taxi);
        t->setValue(QStringLiteral("Del"), del);
        t->post();
        return t->asInt(QStringLiteral("Kod"));
    }

    // The card on a new row, as "Добавить" leaves it, with every field OK needs.
    static void openNewCard(const QString& vin, const QString& plate)
    {
        zts()->append();
        FObj->show();
        FObj->DBEditObject->setText(QStringLiteral("Nordica Sedan"));
        FObj->DBEditGodV->setText(QStringLiteral("2018"));
        FObj->DBEditVIN->setText(vin);
        FObj->DBEditRegZnak->setText(plate);
        FObj->DBEditPTS_S->setText(QStringLiteral("78ТА"));
        FObj->DBEditPTS_N->setText(QStringLiteral("123456"));
        FObj->DBDateTimePTSDate->setValue(QDate(2018, 5, 1));
    }

    static void openCardOn(qlonglong kod)
    {
        ASSERT_TRUE(zts()->locate(QStringLiteral("Kod"), kod));
        zts()->edit();
        FObj->show();
    }

    static QVariant stored(qlonglong kod, const char* field)
    {
        return sqlValue(QStringLiteral("SELECT %1 FROM ZTS WHERE Kod = ?").arg(QLatin1String(field)), kod);
    }

    static qlonglong lastKod() { return sqlValue(QStringLiteral("SELECT max(Kod) FROM ZTS")).toLongLong(); }

    Dataset* liveRow(Dataset* ds)
    {
        ds->open();
        if (!ds->isEditing()) {
            ds->insert();
            inserted_ << ds;
        }
        return ds;
    }

    void bind(vlt::widgets::DBLookupCombo* lookup, Dataset* ds, const QString& field)
    {
        if (lookup->dataSource() == ds && lookup->dataField() == field)
            return;
        if (!rebound_.contains(lookup))
            rebound_.insert(lookup, {lookup->dataSource(), lookup->dataField()});
        lookup->setDataSource(ds, field);
    }

    static QList<qlonglong> shownKeys()
    {
        QList<qlonglong> keys;
        for (int r = 0; r < FObjList->model()->rowCount(); ++r)
            keys << zts()->valueAt(r, QStringLiteral("Kod")).toLongLong();
        return keys;
    }

    QList<Dataset*> inserted_;
    QHash<vlt::widgets::DBLookupCombo*, QPair<Dataset*, QString>> rebound_;
    qlonglong first_ = 0;
    int tab_ = 0;
};

TEST_F(ObjWindows, PlateIsStoredInCyrillicCapitalsWithoutBlanks)
{
    // Latin look-alikes in small letters with blanks: eleven characters typed for a plate
    // of eight.
    openNewCard(QStringLiteral("xta21100000000001"), QString());
    QTest::keyClicks(FObj->DBEditRegZnak, QStringLiteral("a 123 bc 78"));
    EXPECT_EQ(FObj->DBEditRegZnak->text(), QStringLiteral("a 123 bc 78"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(FObj->DBEditRegZnak, &out);
    EXPECT_EQ(FObj->DBEditRegZnak->text(), QString::fromUtf8("А123ВС78"));

    FObj->ButOKClick();
    EXPECT_FALSE(FObj->isVisible());
    const qlonglong kod = lastKod();
    EXPECT_EQ(stored(kod, "RegZnak").toString(), QString::fromUtf8("А123ВС78"));
    EXPECT_EQ(stored(kod, "VIN").toString(), QStringLiteral("XTA21100000000001"));
    EXPECT_EQ(stored(kod, "Taxi").toInt(), 0);
    EXPECT_EQ(zts()->asInt(QStringLiteral("Kod")), kod);
}

TEST_F(ObjWindows, BlackListedVinOrPlateRefusesTheSave)
{
    const int before = vehicles();
    const struct {
        const char* name;
        QString vin;
        QString plate;
    } cases[] = {
        {"VIN of kind 0", QStringLiteral("zzz00000000000002"), QString()},
        {"plate of kind 0, typed small", QStringLiteral("XTA21100000000002"), QString::fromUtf8("в 002 вв 98")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openNewCard(c.vin, c.plate);
        vlttest::dialogs().expectMessage(kRefused);
        QTest::mouseClick(FObj->ButOK, Qt::LeftButton);
        vlttest::verifyDialogsDone();
        EXPECT_TRUE(FObj->isVisible());
        EXPECT_TRUE(ObjRefused);
        EXPECT_EQ(vehicles(), before);

        // Closing the card discards the typed vehicle.
        QTest::mouseClick(FObj->ButExit, Qt::LeftButton);
        EXPECT_FALSE(FObj->isVisible());
        EXPECT_FALSE(ObjRefused);
        EXPECT_FALSE(zts()->isEditing());
        EXPECT_EQ(vehicles(), before);
    }
}

TEST_F(ObjWindows, TaxiRegisterMarksTheVehicleUnlessTheCodeOverridesIt)
{
    vlttest::ProgramFolder& folder = vlttest::programFolder();
    ASSERT_EQ(ProgPath, folder.path());
    const QByteArray shipped = QFile::exists(folder.file(vlt::settings::kSettingsFile))
        ? folder.read(vlt::settings::kSettingsFile)
        : QByteArray();
    const auto setCode = [&](const QString& hash) {
        folder.write(vlt::settings::kSettingsFile, "[Access]\nTaxiCode=" + hash.toLatin1() + "\n");
    };
    struct Restore {
        std::function<void()> f;
        ~Restore() { f(); }
    } restore{[&] { folder.write(vlt::settings::kSettingsFile, shipped); }};

    // A new vehicle of the taxi register: the message, and Taxi set.
    openNewCard(QStringLiteral("ZZZ00000000000001"), QString());
    vlttest::dialogs().expectMessage(kTaxiRegister);
    FObj->ButOKClick();
    vlttest::verifyDialogsDone();
    ASSERT_FALSE(FObj->isVisible());
    const qlonglong kod = lastKod();
    EXPECT_EQ(stored(kod, "Taxi").toInt(), 1);

    // The access code: with an empty setting nothing is accepted, then wrong, then right.
    const struct {
        const char* name;
        QString setting;
        QString entered;
        bool accepted;
    } codes[] = {
        {"empty setting, empty entry", QString(), QString(), false},
        {"empty setting, some code", QString(), QStringLiteral("ZeMul42"), false},
        {"wrong case", vlt::settings::hashAccessCode(QStringLiteral("ZeMul42")), QStringLiteral("zemul42"), false},
        {"right code", vlt::settings::hashAccessCode(QStringLiteral("ZeMul42")), QStringLiteral("ZeMul42"), true},
    };
    openCardOn(kod);
    EXPECT_TRUE(FObj->But_TAXI->isVisible());
    for (const auto& c : codes) {
        SCOPED_TRACE(c.name);
        setCode(c.setting);
        QTest::mouseClick(FObj->But_TAXI, Qt::LeftButton);
        EXPECT_TRUE(FObj->PanelPass->isVisible());
        FObj->EditPass->setText(c.entered);
        QTest::mouseClick(FObj->ButPass, Qt::LeftButton);
        EXPECT_EQ(FObj->EditPass->text(), QString());
        EXPECT_EQ(TaxiOverride, c.accepted);
        EXPECT_EQ(FObj->LabelWrongPass->isVisible(), !c.accepted);
        EXPECT_EQ(FObj->PanelPass->isVisible(), !c.accepted);
        EXPECT_EQ(FObj->But_TAXI->isVisible(), !c.accepted);
        EXPECT_EQ(zts()->asBool(QStringLiteral("Taxi")), !c.accepted);
    }
    // Saved without the mark and without the message.
    FObj->ButOKClick();
    EXPECT_FALSE(FObj->isVisible());
    EXPECT_EQ(stored(kod, "Taxi").toInt(), 0);
    EXPECT_FALSE(TaxiOverride);

    // The override lasts one opening: the next OK marks it again.
    openCardOn(kod);
    EXPECT_FALSE(FObj->But_TAXI->isVisible());
    vlttest::dialogs().expectMessage(kTaxiRegister);
    FObj->ButOKClick();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(stored(kod, "Taxi").toInt(), 1);

    // Cancel on the panel hides it and forgets the entry.
    openCardOn(kod);
    FObj->But_TAXIClick();
    FObj->EditPass->setText(QStringLiteral("Ze"));
    QTest::mouseClick(FObj->But_PassExit, Qt::LeftButton);
    EXPECT_FALSE(FObj->PanelPass->isVisible());
    EXPECT_EQ(FObj->EditPass->text(), QString());
}

TEST_F(ObjWindows, ClosingOtherwiseThanOkKeepsTheStoredValues)
{
    const qlonglong kod = add(QStringLiteral("XTA21100000000003"), QString::fromUtf8("К333КК78"));
    const int before = vehicles();
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"Выход", [] { QTest::mouseClick(FObj->ButExit, Qt::LeftButton); }},
        {"close box", [] { FObj->close(); }},
        {"Escape", [] { QTest::keyClick(FObj, Qt::Key_Escape); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        openCardOn(kod);
        FObj->DBEditObject->setText(QStringLiteral("Изменено"));
        FObj->DBEditRegZnak->setText(QStringLiteral("Х999ХХ99"));
        w.close();
        EXPECT_FALSE(FObj->isVisible());
        EXPECT_FALSE(zts()->isEditing());
        EXPECT_EQ(stored(kod, "TS").toString(), QStringLiteral("ТС XTA21100000000003"));
        EXPECT_EQ(stored(kod, "RegZnak").toString(), QString::fromUtf8("К333КК78"));
        EXPECT_EQ(zts()->asString(QStringLiteral("TS")), QStringLiteral("ТС XTA21100000000003"));
    }
    // A new row closed without OK leaves nothing.
    openNewCard(QStringLiteral("XTA21100000000004"), QString());
    FObj->reject();
    EXPECT_EQ(vehicles(), before);
}

TEST_F(ObjWindows, ElectronicPassportNeedsNoSeriesAndPlateOnlyForAProlongation)
{
    QComboBox* sign = Form1->kasko->calc->CB_Priznak;
    const int signBefore = sign->currentIndex();
    openNewCard(QStringLiteral("XTA21100000000005"), QString());
    FObj->DBEditPTS_S->clear();
    FObj->DBCheckBoxPTS->setChecked(true);
    EXPECT_FALSE(FObj->DBEditPTS_S->isVisible());
    FObj->DBCheckBoxPTS->setChecked(false);
    EXPECT_TRUE(FObj->DBEditPTS_S->isVisible());
    EXPECT_EQ(FObj->DBEditPTS_S->palette().color(QPalette::Base), QColor(255, 234, 235));
    FObj->DBCheckBoxPTS->setChecked(true);
    EXPECT_EQ(FObj->DBEditPTS_S->palette().color(QPalette::Base), QColor(234, 255, 235));

    sign->setCurrentIndex(1); // "пролонгация"
    vlttest::dialogs().expectMessage(kNoPlate);
    FObj->ButOKClick();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(FObj->isVisible());

    sign->setCurrentIndex(0);
    FObj->ButOKClick();
    EXPECT_FALSE(FObj->isVisible());
    const qlonglong kod = lastKod();
    EXPECT_EQ(stored(kod, "VidPTS").toInt(), 1);
    EXPECT_TRUE(stored(kod, "PTS_S").isNull());
    sign->setCurrentIndex(signBefore);
}

TEST_F(ObjWindows, EmptyCardTakesMakeModelAndYearOfTheKaskoTab)
{
    TKaskoCalcPage* calc = Form1->kasko->calc;
    DataModule20->ADOTableMarka->open();
    DataModule20->ADOTableTS->open();
    const QStringList items = [calc] {
        QStringList l;
        for (int i = 0; i < calc->ComboBox3->count(); ++i)
            l << calc->ComboBox3->itemText(i);
        return l;
    }();
    const int index = calc->ComboBox3->currentIndex();
    calc->DBL_Marka->setKeyValue(5);
    calc->DBL_Model->setKeyValue(8);
    // A branch that lists ages: the card is given the year the age stands for.
    calc->ComboBox3->clear();
    calc->ComboBox3->addItems({QStringLiteral("до 6 месяцев"), QStringLiteral("1 год"), QStringLiteral("2 года"),
                               QStringLiteral("3 года")});
    const struct {
        int index;
        int yearsAgo;
    } cases[] = {{3, 3}, {0, 0}};
    for (const auto& c : cases) {
        calc->ComboBox3->setCurrentIndex(c.index);
        zts()->append();
        FObj->show();
        EXPECT_EQ(FObj->DBEditObject->text(), calc->DBL_Marka->shownText() + " " + calc->DBL_Model->shownText());
        EXPECT_EQ(zts()->asString(QStringLiteral("TS")), FObj->DBEditObject->text());
        EXPECT_EQ(zts()->asInt(QStringLiteral("GodV")), vlt::clk::today().year() - c.yearsAgo);
        FObj->reject();
    }
    // A filled card keeps its own values.
    const qlonglong kod = add(QStringLiteral("XTA21100000000006"), QString());
    openCardOn(kod);
    EXPECT_EQ(FObj->DBEditObject->text(), QStringLiteral("ТС XTA21100000000006"));
    EXPECT_EQ(FObj->DBEditGodV->text(), QStringLiteral("2018"));
    FObj->reject();

    calc->ComboBox3->clear();
    calc->ComboBox3->addItems(items);
    calc->ComboBox3->setCurrentIndex(index);
    calc->DBL_Model->setKeyValue(QVariant());
    calc->DBL_Marka->setKeyValue(QVariant());
}

TEST_F(ObjWindows, SearchByVinOrPlateIsPlainTextWhateverTheCase)
{
    const qlonglong a = add(QStringLiteral("XTA21100000000007"), QString::fromUtf8("А111АА78"));
    const qlonglong b = add(QStringLiteral("WDB12345678'%_*9"), QString::fromUtf8("В222ВВ78"));
    const qlonglong c = add(QStringLiteral("XTA21100000000008"), QString());
    FObjList->show();
    const int all = vehicles();
    ASSERT_EQ(FObjList->model()->rowCount(), all);

    const struct {
        int field;
        const char* typed;
        QList<qlonglong> found;
    } cases[] = {
        {0, "xta2110000000000", {a, c}},
        {0, " 0008 ", {c}},
        {0, "'%_*", {b}},
        {0, "%", {b}},
        {1, "а111", {a}},
        {1, "ВВ7", {b}},
        {1, "XTA", {}},
    };
    for (const auto& cs : cases) {
        FObjList->ComboBox3->setCurrentIndex(cs.field);
        FObjList->Edit1->setText(QString::fromUtf8(cs.typed));
        vlttest::user::settle();
        EXPECT_EQ(shownKeys(), cs.found) << cs.typed;
    }
    // Switching the field without typing leaves the previous search in force.
    FObjList->ComboBox3->setCurrentIndex(0);
    EXPECT_EQ(shownKeys(), QList<qlonglong>{});
    // The empty text shows every vehicle, those without a plate too.
    FObjList->ComboBox3->setCurrentIndex(1);
    FObjList->Edit1->setText(QString::fromUtf8("В222"));
    vlttest::user::settle();
    QTest::mouseClick(FObjList->ResetKey, Qt::LeftButton);
    EXPECT_EQ(FObjList->model()->rowCount(), all);
    EXPECT_EQ(zts()->asInt(QStringLiteral("Kod")), b);
    EXPECT_TRUE(shownKeys().contains(c));
}

TEST_F(ObjWindows, MarkRestoreAndTheMarkedVehicleCannotBePicked)
{
    const qlonglong kod = add(QStringLiteral("XTA21100000000009"), QString());
    FObjList->show();
    ASSERT_TRUE(zts()->locate(QStringLiteral("Kod"), kod));
    auto& dialogs = vlttest::dialogs();

    dialogs.expectMessage(kNotMarked);
    FObjList->RestoreKeyClick();
    dialogs.answerNo(kDeleteQuestion);
    FObjList->DeleteKeyClick();
    EXPECT_EQ(stored(kod, "Del").toInt(), 0);
    dialogs.answerYes(kDeleteQuestion);
    dialogs.expectMessage(kMarked);
    FObjList->PopupDelete->trigger();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(stored(kod, "Del").toInt(), 1);
    EXPECT_EQ(FObjList->model()->data(FObjList->model()->index(zts()->position(), 0)).toString(), QStringLiteral("*"));

    for (int role : {0, 1}) {
        SCOPED_TRACE(role);
        ObjSelMode = role;
        dialogs.expectMessage(kMarkedRefusal);
        FObjList->SelectKeyClick();
        vlttest::verifyDialogsDone();
        EXPECT_TRUE(FObjList->isVisible());
        EXPECT_FALSE(FObj->isVisible());
    }
    dialogs.expectMessage(kRestored);
    QTest::mouseClick(FObjList->RestoreKey, Qt::LeftButton);
    EXPECT_EQ(stored(kod, "Del").toInt(), 0);
    FObjList->reject();
    EXPECT_EQ(ObjSelMode, 0); // the close box returns the role to browse
}

TEST_F(ObjWindows, PickOnKaskoWritesTheKeyAndRecomputesWithThePurposeOfUse)
{
    TKaskoCalcPage* calc = Form1->kasko->calc;
    TDataModule20* dm = DataModule20;
    vlt::widgets::DBLookupCombo* object = Form1->frame->DBLookupObject;

    // A St Petersburg sample vehicle the premium can be computed for: Ладога 2110, three
    // years old, 600 000 roubles.
    QList<QPair<Dataset*, vlt::data::Filter>> filters;
    const auto filter = [&](Dataset* ds, const vlt::data::Filter& f) {
        ds->open();
        filters.append({ds, ds->filter()});
        ds->setFilter(f);
    };
    const auto spb = vlt::data::Filter::eq(QStringLiteral("MFil"), QStringLiteral("Spb"));
    for (Dataset* ds : {dm->ADOTableVarStrah, dm->ADOTableRass, dm->ADOTableStaz, dm->ADOTableAge, dm->ADOTableCelIsp,
                        dm->ADOTableKbmKASKO, dm->ADOTableNFran})
        filter(ds, spb);
    filter(dm->ADOTableRegSobst, vlt::data::Filter::eq(QStringLiteral("Fil"), 1));
    filter(dm->ADOTableTS, {});
    filter(dm->ADOTableSrokStrah, {});
    filter(dm->ADOTableGP, {});
    calc->ComboBox14->setCurrentIndex(0);
    calc->ComboBox16->setCurrentIndex(0);
    calc->DBL_Model->setKeyValue(1);
    calc->ComboBox3->setCurrentIndex(2);
    calc->DBL_VarStrah->setKeyValue(2);
    calc->DBL_Rass->setKeyValue(1);
    calc->DBL_Staz->setKeyValue(3);
    calc->DBL_Age->setKeyValue(4);
    calc->DBL_KbmKASKO->setKeyValue(9);
    calc->DBL_RegS->setKeyValue(0);
    const QString territory = calc->Edit155->text();
    calc->Edit155->setText(QStringLiteral("1"));
    calc->Edit5->setText(QStringLiteral("600000"));
    PrMsgPredKASKO = true; // the inspection question was asked before

    const qlonglong taxi = add(QStringLiteral("XTA21100000000010"), QString(), true);
    const qlonglong plain = add(QStringLiteral("XTA21100000000011"), QString());
    Form1->PageControl1->setCurrentIndex(0);
    Dataset* live = liveRow(dm->ADOTableDogovorKASKO);
    bind(object, live, QStringLiteral("Object"));
    const int saved = sqlValue(QStringLiteral("SELECT count(*) FROM DogovorKASKO")).toInt();

    const struct {
        const char* name;
        qlonglong kod;
        int purposeAfter;
        QString factor; // Edit157, the purpose-of-use factor the premium used
    } cases[] = {
        {"taxi", taxi, vlt::obj::kPurposeTaxi, QStringLiteral("1,8")},
        {"not a taxi", plain, 0, QStringLiteral("1")},
    };
    QString ordinaryTariff;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calc->DBL_CelIsp->setReadOnly(false);
        calc->DBL_CelIsp->setKeyValue(0);
        calc->Edit157->clear();
        calc->LabelT->clear();
        FObjList->SelectKey->show();
        ObjSelMode = 1;
        FObjList->show();
        ASSERT_TRUE(zts()->locate(QStringLiteral("Kod"), c.kod));
        QTest::mouseClick(FObjList->SelectKey, Qt::LeftButton);

        EXPECT_EQ(live->value(QStringLiteral("Object")).toLongLong(), c.kod);
        EXPECT_EQ(object->keyValue().toLongLong(), c.kod);
        EXPECT_TRUE(live->isEditing());
        EXPECT_EQ(sqlValue(QStringLiteral("SELECT count(*) FROM DogovorKASKO")).toInt(), saved);
        EXPECT_EQ(calc->DBL_CelIsp->keyValue().toInt(), c.purposeAfter);
        EXPECT_TRUE(calc->DBL_CelIsp->isReadOnly());
        EXPECT_EQ(calc->Edit157->text(), c.factor);
        EXPECT_FALSE(calc->LabelT->text().isEmpty());
        EXPECT_EQ(ObjSelMode, 0);
        EXPECT_FALSE(FObjList->isVisible());
        EXPECT_TRUE(FObjList->SelectKey->isHidden());
        if (c.kod == plain)
            ordinaryTariff = calc->LabelT->text();
    }
    EXPECT_EQ(ordinaryTariff, QStringLiteral("22,81")); // the sample's tariff with ordinary use

    calc->DBL_CelIsp->setReadOnly(false);
    for (QComboBox* c : {calc->ComboBox14, calc->ComboBox16, calc->ComboBox3})
        c->setCurrentIndex(-1);
    for (vlt::widgets::DBLookupCombo* c : {calc->DBL_Model, calc->DBL_VarStrah, calc->DBL_Rass, calc->DBL_Staz,
                                           calc->DBL_Age, calc->DBL_CelIsp, calc->DBL_RegS})
        c->setKeyValue(QVariant());
    calc->DBL_KbmKASKO->setKeyValue(0);
    calc->DBL_SrokStrah->setKeyValue(0);
    for (QLineEdit* e : calc->GroupBox3->findChildren<QLineEdit*>())
        if (e != calc->Edit70)
            e->clear();
    calc->Edit155->setText(territory);
    calc->Edit5->clear();
    for (QLabel* l : {calc->LabelB, calc->LabelT, calc->Label39, calc->Label9, calc->LabelSpKO, calc->LabelSpK})
        l->clear();
    PrRas.KASKO = false;
    PremKASKO = KItogKASKO = 0;
    PrMsgSkidKASKO = PrMsgRegKASKO = PrMsgPredKASKO = PrMsgMinKASKO = false;
    for (auto it = filters.crbegin(); it != filters.crend(); ++it)
        it->first->setFilter(it->second);
}

TEST_F(ObjWindows, PickOnDagoColoursTheTab)
{
    vlt::widgets::DBLookupCombo* object = Form1->frame->DBLookupObject;
    const qlonglong kod = add(QStringLiteral("XTA21100000000012"), QString());
    Form1->PageControl1->setCurrentIndex(2);
    Dataset* live = liveRow(DataModule20->ADOTableDogovorDAGO);
    bind(object, live, QStringLiteral("Object"));
    live->setValue(QStringLiteral("Object"), QVariant());
    QPalette white = object->palette();
    white.setColor(QPalette::Base, Qt::white);
    object->setPalette(white);

    FObjList->SelectKey->show();
    ObjSelMode = 1;
    FObjList->show();
    ASSERT_TRUE(zts()->locate(QStringLiteral("Kod"), kod));
    FObjList->SelectKeyClick();
    EXPECT_EQ(live->value(QStringLiteral("Object")).toLongLong(), kod);
    EXPECT_EQ(object->palette().color(QPalette::Base), QColor(234, 255, 235));
    EXPECT_FALSE(FObjList->isVisible());
}

TEST_F(ObjWindows, OpenersAndTheBrowsePick)
{
    const struct {
        const char* name;
        std::function<void()> open;
        int role;
    } cases[] = {
        {"menu Объекты страхования", [] { Form1->menu[QStringLiteral("M_Object")]->trigger(); }, 0},
        {"the ... of the object look-up", [] { Form1->frame->Button5->click(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int role = -1;
        bool modal = false, selectShown = false;
        QTimer::singleShot(0, FObjList, [&] {
            role = ObjSelMode;
            modal = FObjList->isModal() && FObjList->isVisible();
            selectShown = FObjList->SelectKey->isVisible();
            FObjList->reject();
        });
        c.open();
        EXPECT_EQ(role, c.role);
        EXPECT_TRUE(modal);
        EXPECT_EQ(selectShown, c.role != 0);
        EXPECT_EQ(ObjSelMode, 0);
    }

    // Browsing, a double-click opens the vehicle's card on its row.
    const qlonglong kod = add(QStringLiteral("XTA21100000000013"), QString());
    FObjList->show();
    ASSERT_TRUE(zts()->locate(QStringLiteral("Kod"), kod));
    QString shown;
    bool editing = false;
    QTimer::singleShot(0, FObj, [&] {
        shown = FObj->DBEditVIN->text();
        editing = zts()->state() == Dataset::State::Edit;
        FObj->reject();
    });
    const QModelIndex cell = FObjList->DBGrid1->model()->index(zts()->position(), 1);
    emit FObjList->DBGrid1->doubleClicked(cell);
    EXPECT_EQ(shown, QStringLiteral("XTA21100000000013"));
    EXPECT_TRUE(editing);
    EXPECT_TRUE(FObjList->isVisible());
}

} // namespace
