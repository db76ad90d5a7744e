// The counterparty card: the checks of OK in their order, the close rules, what the type and
// the tab open and colour, and the card driven on the shared Kontragent row: the Latin
// letters offer, the black list, and what each way of closing leaves in the database.
#include "registries/opis_kbm.h"
#include "registries/kontrag.h"
#include "rules/registries/kontrag_checks.h"
#include "registries/pick_roles.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::kontrag;

// A natural person on the KASKO tab that passes every check.
Card person()
{
    Card c;
    c.type = kNaturalPerson;
    c.tab = kTabKasko;
    c.docKind = kDocCitizen;
    c.fio = QStringLiteral("Петров Пётр Петрович");
    c.nasPunktR = QStringLiteral("Санкт-Петербург");
    c.telMob = QStringLiteral("+79110000000");
    c.birthDate = QDate(1980, 5, 1);
    c.docDate = QDate(2005, 6, 1);
    c.licenceDate = QDate(2000, 1, 1);
    c.stazDate = QDate(2000, 1, 1);
    c.blackListed = [] { return false; };
    return c;
}

Card legalEntity()
{
    Card c = person();
    c.type = kLegalEntity;
    c.docKind = kDocLegalEntity;
    c.fio = QStringLiteral("ООО «Ромашка»");
    c.inn = QStringLiteral("7801234567");
    c.birthDate = QDate();
    c.nasPunktR.clear(); // a legal entity is not asked for it
    return c;
}

TEST(KontragChecks, EachCheckFailsOnItsOwnInputWithItsText)
{
    const struct {
        const char* name;
        std::function<void(Card&)> change;
        int check;
        QString text;
    } cases[] = {
        {"valid person", [](Card&) {}, 0, {}},
        {"valid legal entity", [](Card& c) { c = legalEntity(); }, 0, {}},
        {"no name", [](Card& c) { c.fio.clear(); }, 1, kNoName},
        {"no birth date", [](Card& c) { c.birthDate = {}; }, 2, kNoBirthDate},
        {"no town", [](Card& c) { c.nasPunktR.clear(); }, 3, kNoTown},
        {"legal entity without taxpayer number", [](Card& c) { c = legalEntity(); c.inn.clear(); }, 4, kNoInn},
        {"no mobile outside VZR", [](Card& c) { c.telMob.clear(); }, 5, kNoMobile},
        {"no mobile on VZR", [](Card& c) { c.telMob.clear(); c.tab = kTabVzr; }, 0, {}},
        {"legal entity without mobile", [](Card& c) { c = legalEntity(); c.telMob.clear(); }, 5, kNoMobile},
        {"born before 1900", [](Card& c) { c.birthDate = QDate(1899, 12, 30); }, 6, kBadBirthDate},
        {"document before 1950", [](Card& c) { c.docDate = QDate(1949, 12, 31); }, 7, kBadDocDate},
        {"document in 1950", [](Card& c) { c.docDate = QDate(1950, 1, 1); }, 0, {}},
        {"licence before 1900", [](Card& c) { c.licenceDate = QDate(1899, 1, 1); }, 8, kBadLicenceDate},
        {"experience before 1900", [](Card& c) { c.stazDate = QDate(1899, 1, 1); }, 9, kBadStazDate},
        {"Latin letter under a citizen's passport",
         [](Card& c) { c.fio = QStringLiteral("Петрoв Пётр"); }, 10, kLatinQuestion},
        {"Latin letter under another document",
         [](Card& c) { c.fio = QStringLiteral("Petrov Petr"); c.docKind = 5; }, 0, {}},
        {"Latin letter in a legal entity's name",
         [](Card& c) { c = legalEntity(); c.fio = QStringLiteral("OOO Ромашка"); c.docKind = kDocCitizen; }, 0, {}},
        {"black-listed", [](Card& c) { c.blackListed = [] { return true; }; }, 11, kBlackListed},
        {"legal entity's dates are not checked",
         [](Card& c) { c = legalEntity(); c.docDate = QDate(1900, 1, 1); c.stazDate = QDate(1800, 1, 1); }, 0, {}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Card c = person();
        tc.change(c);
        const Verdict v = checkCard(c);
        EXPECT_EQ(v.check, tc.check);
        EXPECT_EQ(v.text, tc.text);
        EXPECT_EQ(v.question, tc.check == 10);
    }
}

TEST(KontragChecks, TheEarlierCheckWinsAndTheBlackListIsAskedLast)
{
    int asked = 0;
    Card c = person();
    c.blackListed = [&asked] { ++asked; return true; };
    c.birthDate = {};
    c.telMob.clear();
    EXPECT_EQ(checkCard(c).check, 2);
    EXPECT_EQ(asked, 0);

    // After the replacement the checks go on from 11.
    c = person();
    c.fio = QStringLiteral("Пeтров");
    c.blackListed = [&asked] { ++asked; return true; };
    EXPECT_EQ(checkCard(c).check, 10);
    EXPECT_EQ(checkCard(c, 11).check, 11);
    EXPECT_EQ(asked, 1);
}

TEST(KontragChecks, CloseRules)
{
    const struct {
        const char* name;
        std::function<void(Card&)> change;
        CloseAction action;
        QString text;
    } cases[] = {
        {"complete person", [](Card&) {}, CloseAction::Close, {}},
        {"no name", [](Card& c) { c.fio.clear(); c.birthDate = {}; }, CloseAction::Discard, {}},
        {"black-listed", [](Card& c) { c.blackListed = [] { return true; }; c.birthDate = {}; }, CloseAction::Discard, {}},
        {"person without birth date", [](Card& c) { c.birthDate = {}; }, CloseAction::Refuse, kNoBirthDate},
        {"legal entity without number", [](Card& c) { c = legalEntity(); c.inn.clear(); }, CloseAction::Refuse, kNoInn},
        {"legal entity with 9 digits", [](Card& c) { c = legalEntity(); c.inn = QStringLiteral("780123456"); },
         CloseAction::Refuse, kShortInn},
        {"legal entity with 10 digits", [](Card& c) { c = legalEntity(); }, CloseAction::Close, {}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Card c = person();
        tc.change(c);
        const CloseVerdict v = closeCard(c);
        EXPECT_EQ(v.action, tc.action);
        EXPECT_EQ(v.text, tc.text);
    }
}

TEST(KontragChecks, EnablingAndColouringByTypeAndTab)
{
    const Enabled legal = enabledFields(kLegalEntity, kTabKasko);
    EXPECT_TRUE(legal.inn && legal.signatory);
    EXPECT_FALSE(legal.birthDate || legal.licence || legal.sex || legal.staz || legal.category || legal.kbm);
    const Enabled vzr = enabledFields(kNaturalPerson, kTabVzr);
    EXPECT_TRUE(vzr.birthDate && vzr.sex && vzr.category);
    EXPECT_FALSE(vzr.licence || vzr.staz || vzr.kbm || vzr.inn || vzr.signatory);
    const Enabled kasko = enabledFields(kNaturalPerson, kTabKasko);
    EXPECT_TRUE(kasko.licence && kasko.staz && kasko.kbm);

    const int ns = 4, receipts = 7;
    const struct {
        Field field;
        int type, tab;
        bool enabled, filled;
        Shade shade;
    } cases[] = {
        {Field::FIOKvit, kNaturalPerson, kTabVzr, true, false, Shade::Missing},
        {Field::FIOKvit, kNaturalPerson, kTabKasko, true, false, Shade::Plain},
        {Field::INN, kLegalEntity, ns, true, false, Shade::Missing},
        {Field::INN, kNaturalPerson, ns, false, false, Shade::Plain},
        {Field::DataR, kLegalEntity, kTabKasko, false, false, Shade::Plain},
        {Field::DataR, kNaturalPerson, kTabKasko, true, true, Shade::Filled},
        {Field::SerVU, kNaturalPerson, kTabCargo, true, false, Shade::Missing},
        {Field::SerVU, kLegalEntity, kTabCargo, false, false, Shade::Plain},
        {Field::SerVU, kNaturalPerson, kTabDago, true, false, Shade::Plain},
        {Field::DataVU, kNaturalPerson, kTabKasko, true, false, Shade::Missing},
        {Field::DataVU, kNaturalPerson, kTabDago, true, false, Shade::Untouched},
        {Field::DataStaz, kLegalEntity, kTabDago, false, false, Shade::Missing},
        {Field::DataStaz, kNaturalPerson, kTabVzr, false, false, Shade::Plain},
        {Field::Kbm, kNaturalPerson, kTabCargo, true, true, Shade::Filled},
        {Field::Kbm, kNaturalPerson, kTabKasko, true, false, Shade::Plain},
        {Field::GosVoR, kNaturalPerson, kTabCargo, true, false, Shade::Missing},
        {Field::GosVoR, kNaturalPerson, kTabKasko, true, false, Shade::Plain},
        {Field::IndexF, kNaturalPerson, kTabVzr, true, false, Shade::Missing},
        {Field::IndexF, kNaturalPerson, receipts, true, false, Shade::Plain},
        {Field::TelMob, kNaturalPerson, kTabVzr, true, false, Shade::Missing},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << "field " << int(tc.field) << " type " << tc.type << " tab " << tc.tab);
        EXPECT_EQ(shadeOf(tc.field, tc.type, tc.tab, tc.enabled, tc.filled), tc.shade);
    }
}

// ---- the card on the shared Kontragent row

class KontragCard : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        t()->open();
        ASSERT_FALSE(t()->isEditing());
    }

    void TearDown() override
    {
        if (FKontrag->isVisible()) {
            // A card left open by a failed test: nothing of it is kept.
            t()->cancel();
            FKontrag->hide();
        }
        t()->cancel();
        for (qlonglong kod : made_)
            if (t()->locate(QStringLiteral("Kod"), kod))
                t()->remove();
        vlttest::verifyDialogsDone();
    }

    static vlt::data::Dataset* t() { return DataModule20->ADOTableKontragent; }
    static TFKontrag* card() { return FKontrag; }

    // As the list's Добавить opens it.
    void openNew()
    {
        KontrIsNew = true;
        t()->append();
        t()->setValue(QStringLiteral("TipKontragenta"), kNaturalPerson);
        card()->open();
    }
    // As the list's Изменить opens it.
    void openExisting(qlonglong kod)
    {
        ASSERT_TRUE(t()->locate(QStringLiteral("Kod"), kod));
        KontrIsNew = false;
        KontrOldFIO = t()->asString(QStringLiteral("FIO"));
        t()->edit();
        card()->open();
    }
    // A complete natural person typed into the card.
    void fillPerson(const QString& fio, const QDate& born)
    {
        card()->DBEditFIO->setText(fio);
        card()->DBDateTimeDateR->setValue(born);
        card()->DBLookupComboBox1->setKeyValue(kDocCitizen);
        card()->DBEditNasPunktR->setText(QStringLiteral("Санкт-Петербург"));
        card()->DBEditTelMob->setText(QStringLiteral("+79110000001"));
    }
    // A row saved without the card.
    qlonglong storedPerson(const QString& fio)
    {
        t()->append();
        t()->setValue(QStringLiteral("TipKontragenta"), kNaturalPerson);
        t()->setValue(QStringLiteral("FIO"), fio);
        t()->setValue(QStringLiteral("DataR"), QDate(1970, 1, 2));
        t()->setValue(QStringLiteral("NasPunktR"), QStringLiteral("Пушкин"));
        t()->setValue(QStringLiteral("TelMob"), QStringLiteral("+79110000002"));
        t()->post();
        return keep(t()->asInt(QStringLiteral("Kod")));
    }
    qlonglong keep(qlonglong kod)
    {
        made_ << kod;
        return kod;
    }
    static int rowsNamed(const QString& fio)
    {
        return DataModule20->ADOConnection1
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM Kontragent WHERE FIO = :f"), {{QStringLiteral("f"), fio}})
            .toInt();
    }
    static QVariant stored(qlonglong kod, const char* field)
    {
        return DataModule20->ADOConnection1->scalar(
            QStringLiteral("SELECT %1 FROM Kontragent WHERE Kod = :k").arg(QLatin1String(field)), {{QStringLiteral("k"), kod}});
    }

    QList<qlonglong> made_;
};

TEST_F(KontragCard, LatinLettersReplacedWhenTheUserAgrees)
{
    openNew();
    fillPerson(QStringLiteral("Cидоpов Cидop"), QDate(1985, 3, 4)); // Latin C and p
    vlttest::dialogs().answerOk(kLatinQuestion);
    card()->ButOK->click();

    EXPECT_FALSE(card()->isVisible());
    ASSERT_EQ(t()->state(), vlt::data::Dataset::State::Browse);
    const qlonglong kod = keep(t()->asInt(QStringLiteral("Kod")));
    EXPECT_EQ(stored(kod, "FIO").toString(), QStringLiteral("Сидоров Сидор"));
}

TEST_F(KontragCard, LatinLettersKeptAndNothingSavedWhenTheUserDeclines)
{
    openNew();
    const QString typed = QStringLiteral("Cидоpов Cидop");
    fillPerson(typed, QDate(1985, 3, 4));
    vlttest::dialogs().answerCancel(kLatinQuestion);
    card()->ButOK->click();

    EXPECT_TRUE(card()->isVisible());
    EXPECT_EQ(card()->DBEditFIO->text(), typed);
    EXPECT_EQ(t()->state(), vlt::data::Dataset::State::Insert);
    EXPECT_EQ(rowsNamed(typed), 0);
}

TEST_F(KontragCard, BlackListedTaxpayerNumberIsRefusedAndNeverSaved)
{
    openNew();
    card()->DBLookupTipKontragenta->setKeyValue(kLegalEntity);
    card()->TipKontr();
    const QString name = QStringLiteral("ООО «Новые перевозки»");
    card()->DBEditFIO->setText(name);
    card()->DBEditINN->setText(QStringLiteral("7899990003")); // Scammers 3
    card()->DBEditTelMob->setText(QStringLiteral("+79110000003"));
    vlttest::dialogs().expectMessage(kBlackListed);
    card()->ButOK->click();
    EXPECT_TRUE(card()->isVisible());

    // Exit lets the card go, and the pending row with it.
    card()->ButExit->click();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(rowsNamed(name), 0);
}

TEST_F(KontragCard, BlackListedNameWithItsBirthDateIsRefusedWhateverTheCase)
{
    const struct {
        QString fio;
        QDate born;
        bool refused;
    } cases[] = {
        {QStringLiteral("ХИТРОВА алла Борисовна"), QDate(1983, 11, 30), true}, // Scammers 2
        {QStringLiteral("Хитрова Алла Борисовна"), QDate(1983, 12, 1), false},  // another person
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.fio.toStdString());
        openNew();
        fillPerson(tc.fio, tc.born);
        if (tc.refused)
            vlttest::dialogs().expectMessage(kBlackListed);
        card()->ButOK->click();
        vlttest::verifyDialogsDone();
        EXPECT_EQ(card()->isVisible(), tc.refused);
        if (tc.refused) {
            card()->close();
            EXPECT_FALSE(card()->isVisible());
            EXPECT_EQ(rowsNamed(tc.fio), 0);
        } else {
            keep(t()->asInt(QStringLiteral("Kod")));
            EXPECT_EQ(rowsNamed(tc.fio), 1);
        }
    }
}

TEST_F(KontragCard, ClosingANewRecordWithoutOkLeavesNoRow)
{
    const QString name = QStringLiteral("Временный Контрагент");
    const int before = t()->recordCount();
    openNew();
    fillPerson(name, QDate(1990, 1, 1));
    card()->close(); // the close box
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(t()->state(), vlt::data::Dataset::State::Browse);
    EXPECT_EQ(rowsNamed(name), 0);
    EXPECT_EQ(t()->recordCount(), before);
}

TEST_F(KontragCard, ClosingAnExistingRecordWithoutOkLeavesItUnchanged)
{
    const qlonglong kod = storedPerson(QStringLiteral("Постоянный Контрагент"));
    openExisting(kod);
    card()->DBEditNasPunktR->setText(QStringLiteral("Колпино"));
    card()->DBEditFIO->clear(); // an emptied name closes without a word
    card()->close();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(t()->state(), vlt::data::Dataset::State::Browse);
    EXPECT_EQ(stored(kod, "NasPunktR").toString(), QStringLiteral("Пушкин"));
    EXPECT_EQ(stored(kod, "FIO").toString(), QStringLiteral("Постоянный Контрагент"));
}

TEST_F(KontragCard, ExitRestoresTheOldNameAndKeepsTheOtherChanges)
{
    const qlonglong kod = storedPerson(QStringLiteral("Старое Имя"));
    openExisting(kod);
    card()->DBEditFIO->setText(QStringLiteral("Новое Имя"));
    card()->DBEditNasPunktR->setText(QStringLiteral("Колпино"));
    card()->ButExit->click();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(stored(kod, "FIO").toString(), QStringLiteral("Старое Имя"));
    EXPECT_EQ(stored(kod, "NasPunktR").toString(), QStringLiteral("Колпино"));
}

TEST_F(KontragCard, ShortTaxpayerNumberIsSavedByOkButKeepsTheCardOpen)
{
    openNew();
    card()->DBLookupTipKontragenta->setKeyValue(kLegalEntity);
    card()->TipKontr();
    EXPECT_EQ(card()->DBLookupComboBox1->keyValue().toInt(), kDocLegalEntity);
    EXPECT_TRUE(card()->DBEditINN->isEnabled());
    EXPECT_FALSE(card()->DBDateTimeDateR->isEnabled());
    const QString name = QStringLiteral("ООО «Короткий номер»");
    card()->DBEditFIO->setText(name);
    card()->DBEditINN->setText(QStringLiteral("780123456"));
    card()->DBEditTelMob->setText(QStringLiteral("+79110000004"));
    vlttest::dialogs().expectMessage(kShortInn);
    card()->ButOK->click();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(card()->isVisible());
    const qlonglong kod = keep(t()->asInt(QStringLiteral("Kod")));
    EXPECT_EQ(stored(kod, "INN").toString(), QStringLiteral("780123456"));

    // Typing the last digit puts the posted row into editing again.
    QTest::keyClick(card()->DBEditINN, Qt::Key_End);
    QTest::keyClicks(card()->DBEditINN, QStringLiteral("7"));
    EXPECT_EQ(t()->state(), vlt::data::Dataset::State::Edit);
    card()->ButOK->click();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(stored(kod, "INN").toString(), QStringLiteral("7801234567"));
}

TEST_F(KontragCard, AddressBoxCopiesOnAClickButNotWhenARowIsShown)
{
    const qlonglong kod = storedPerson(QStringLiteral("Адресный Контрагент"));
    // A stored actual address that differs from the registration one.
    ASSERT_TRUE(t()->locate(QStringLiteral("Kod"), kod));
    t()->edit();
    t()->setValue(QStringLiteral("NasPunktF"), QStringLiteral("Гатчина"));
    t()->setValue(QStringLiteral("CheckAdr"), false);
    t()->post();

    card()->CheckB_AdrReg->setChecked(true); // the last card left the box ticked
    openExisting(kod);
    EXPECT_FALSE(card()->CheckB_AdrReg->isChecked());
    EXPECT_EQ(card()->DBEditNasPunktF->text(), QStringLiteral("Гатчина"));
    EXPECT_TRUE(card()->DBEditNasPunktF->isEnabled());

    card()->CheckB_AdrReg->click();
    EXPECT_EQ(card()->DBEditNasPunktF->text(), QStringLiteral("Пушкин"));
    EXPECT_FALSE(card()->DBEditNasPunktF->isEnabled());
    card()->ButOK->click();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_EQ(stored(kod, "NasPunktF").toString(), QStringLiteral("Пушкин"));
    EXPECT_EQ(stored(kod, "CheckAdr").toInt(), 1);
}

// Typed key by key, Cyrillic included (QTest's key clicks know ASCII only).
void typeInto(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

TEST_F(KontragCard, KeyFiltersOfTheFields)
{
    openNew();
    const struct {
        const char* name;
        int type;
        vlt::widgets::DBEdit* edit;
        QString typed;
        QString shown;
    } cases[] = {
        {"name of a person", kNaturalPerson, card()->DBEditFIO, QStringLiteral("Ким (Ли). Ан"), QStringLiteral("Ким Ли Ан")},
        {"document number", kNaturalPerson, card()->DBEditNomer, QStringLiteral("12 34x56"), QStringLiteral("123456")},
        {"document series", kNaturalPerson, card()->DBEditSeriya, QStringLiteral("40 05"), QStringLiteral("4005")},
        {"licence number", kNaturalPerson, card()->DBEditVUN, QStringLiteral("12345678901"), QStringLiteral("1234567890")},
        {"name of a legal entity", kLegalEntity, card()->DBEditFIOKvit, QStringLiteral("ООО (Ли)."), QStringLiteral("ООО (Ли).")},
        {"taxpayer number", kLegalEntity, card()->DBEditINN, QStringLiteral("78 01-23a4567890123"), QStringLiteral("780123456789")},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        card()->DBLookupTipKontragenta->setKeyValue(tc.type);
        card()->TipKontr();
        typeInto(tc.edit, tc.typed);
        EXPECT_EQ(tc.edit->text(), tc.shown);
    }
    card()->DBEditFIO->clear();
    card()->close();
}

TEST_F(KontragCard, ClassWindowOpensBesideTheCardAndClosesWithIt)
{
    openNew();
    card()->PanelKbm->click();
    ASSERT_TRUE(FOpisKbm->isVisible());
    EXPECT_TRUE(card()->isVisible());
    EXPECT_EQ(FOpisKbm->windowTitle(), QStringLiteral("Класс выплат ОСАГО (Коэффициент наличия/отсутствия выплат)"));
    card()->ButExit->click();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_FALSE(FOpisKbm->isVisible());
}

} // namespace

// The sample's document kinds are the ones the type choice means: the legal entity's
// registration certificate and the citizen's passport, under which a Latin name is asked about.
TEST_F(KontragCard, TypeChoiceShowsTheSampleDocumentOfThatType)
{
    openNew();
    auto pick = [](QComboBox* combo, const QString& text) {
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    };
    pick(card()->DBLookupTipKontragenta, QStringLiteral("Юридическое лицо"));
    EXPECT_EQ(card()->DBLookupComboBox1->currentText(),
              QStringLiteral("Свидетельство о государственной регистрации юридического лица"));
    pick(card()->DBLookupTipKontragenta, QStringLiteral("Физическое лицо"));
    EXPECT_EQ(card()->DBLookupComboBox1->currentText(), QStringLiteral("Паспорт гражданина РФ"));

    card()->DBEditFIO->setText(QStringLiteral("Ivanov Ivan"));
    card()->DBDateTimeDateR->setValue(QDate(1985, 3, 4));
    card()->DBEditNasPunktR->setText(QStringLiteral("Санкт-Петербург"));
    card()->DBEditTelMob->setText(QStringLiteral("+79110000001"));
    vlttest::dialogs().answer(vlt::dlg::Kind::OkCancel, false, kLatinQuestion);
    card()->ButOK->click();
    EXPECT_TRUE(card()->isVisible());
    t()->cancel();
    card()->hide();
}
