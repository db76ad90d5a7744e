// The counterparty list: search as you type, marking and restoring, the openers, and the
// picks that write the chosen counterparty into the live contract row of a tab.
#include "support/user_input.h"
#include "calc/travel/avia_tab.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/registry_picks.h"
#include "calc/travel/rjd_tab.h"
#include "platform/data/dataset.h"
#include "platform/widgets/dataset_model.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/string_grid.h"
#include "registries/kontr_list.h"
#include "registries/kontrag.h"
#include "registries/pick_roles.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::registries;
using vlt::data::Dataset;

Dataset* kontragent() { return DataModule20->ADOTableKontragent; }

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

int rowsOf(const QString& table) { return sqlValue(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }

const QVariantMap kLegalEntity = {
    {QStringLiteral("INN"), QStringLiteral("7801000001")}, {QStringLiteral("DomR"), QStringLiteral("5")},
    {QStringLiteral("NomerP"), QStringLiteral("1027800000001")}, {QStringLiteral("VidanP"), QStringLiteral("ИФНС № 1")},
    {QStringLiteral("DataVP"), QDate(2010, 2, 1)}};
const QVariantMap kNaturalPerson = {
    {QStringLiteral("DataR"), QDate(2000, 1, 15)}, {QStringLiteral("DomR"), QStringLiteral("12")},
    {QStringLiteral("NomerP"), QStringLiteral("401234")}, {QStringLiteral("VidanP"), QStringLiteral("ТП № 5")},
    {QStringLiteral("DataVP"), QDate(2014, 2, 1)}};

class KontrList : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        vlttest::startProgramOnce();
        vlt::calc::picks::wireCounterpartyPickers(Form1);
        kontragent()->open();
    }

    void SetUp() override { tab_ = Form1->PageControl1->currentIndex(); }

    void TearDown() override
    {
        if (FKontrList->isVisible())
            FKontrList->reject();
        Dataset* k = kontragent();
        if (k->isEditing())
            k->cancel();
        k->clearFilter();
        k->setSort({});
        for (qlonglong kod : added_)
            if (k->locate(QStringLiteral("Kod"), kod))
                k->remove();
        for (Dataset* ds : inserted_)
            ds->cancel();
        for (auto it = rebound_.begin(); it != rebound_.end(); ++it)
            it.key()->setDataSource(it.value().first, it.value().second);
        Form1->PageControl1->setCurrentIndex(tab_);
        vlttest::verifyDialogsDone();
    }

    qlonglong add(const QString& fio, int type, const QVariantMap& fields = {})
    {
        Dataset* k = kontragent();
        k->append();
        k->setValue(QStringLiteral("FIO"), fio);
        k->setValue(QStringLiteral("TipKontragenta"), type);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            k->setValue(it.key(), it.value());
        k->post();
        added_ << sqlValue(QStringLiteral("SELECT max(Kod) FROM Kontragent")).toLongLong();
        return added_.last();
    }

    // The tab's live row: the one the tab holds, or one put into insert here for the test.
    Dataset* liveRow(Dataset* ds)
    {
        ds->open();
        if (!ds->isEditing()) {
            ds->insert();
            inserted_ << ds;
        }
        return ds;
    }

    // The frame routine binds the policyholder look-up to the current tab's row.
    void bind(vlt::widgets::DBLookupCombo* lookup, Dataset* ds, const QString& field)
    {
        if (lookup->dataSource() == ds && lookup->dataField() == field)
            return;
        if (!rebound_.contains(lookup))
            rebound_.insert(lookup, {lookup->dataSource(), lookup->dataField()});
        lookup->setDataSource(ds, field);
    }

    // Shows the list in a role on a counterparty, as a picker leaves it.
    void openOn(int role, qlonglong kod)
    {
        KontrSelMode = role;
        FKontrList->SelectKey->show();
        FKontrList->show();
        ASSERT_TRUE(kontragent()->locate(QStringLiteral("Kod"), kod));
    }

    static QList<qlonglong> shownKeys()
    {
        QList<qlonglong> keys;
        auto* m = FKontrList->model();
        for (int r = 0; r < m->rowCount(); ++r)
            keys << kontragent()->valueAt(r, QStringLiteral("Kod")).toLongLong();
        return keys;
    }

    QList<qlonglong> added_;
    QList<Dataset*> inserted_;
    QHash<vlt::widgets::DBLookupCombo*, QPair<Dataset*, QString>> rebound_;
    int tab_ = 0;
};

TEST_F(KontrList, SearchMatchesPlainTextWhateverTheCase)
{
    const qlonglong obrien = add(QStringLiteral("О'Брайен Иван Петрович"), NaturalPerson);
    const qlonglong discount = add(QStringLiteral("ООО \"Скидка 100%\""), LegalEntity);
    const qlonglong elkin = add(QStringLiteral("Ёлкин Пётр Ильич"), NaturalPerson);
    const qlonglong service = add(QStringLiteral("Сервис_Авто*"), LegalEntity);
    FKontrList->show();
    const int all = rowsOf(QStringLiteral("Kontragent"));
    ASSERT_EQ(FKontrList->model()->rowCount(), all);

    // A click on the title sorts by that column; the search keeps the order.
    QHeaderView* header = FKontrList->DBGrid1->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(kontragent()->sort(), QStringList{QStringLiteral("FIO")});

    const struct {
        const char* typed;
        QList<qlonglong> found;
    } cases[] = {
        {"о'брайен", {obrien}},
        {"  О'БРАЙЕН ", {obrien}},
        {"'", {obrien}},
        {"100%", {discount}},
        {"%", {discount}},
        {"_", {service}},
        {"*", {service}},
        {"ёЛКИН пЁТР", {elkin}},
        {"иВаН", {obrien}},
        {"о", {obrien, discount, service}}, // in FIO order
        {"ничего такого", {}},
    };
    for (const auto& c : cases) {
        FKontrList->Edit1->setText(QString::fromUtf8(c.typed));
        vlttest::user::settle();
        EXPECT_EQ(shownKeys(), c.found) << c.typed;
        if (!c.found.isEmpty())
            EXPECT_EQ(kontragent()->asInt(QStringLiteral("Kod")), c.found.first()) << c.typed;
    }

    // The empty text shows every row again, still on the chosen counterparty.
    FKontrList->Edit1->setText(QStringLiteral("ёлкин"));
    vlttest::user::settle();
    FKontrList->Edit1->setText(QString());
    vlttest::user::settle();
    EXPECT_TRUE(kontragent()->filter().isEmpty());
    EXPECT_EQ(FKontrList->model()->rowCount(), all);
    EXPECT_EQ(kontragent()->asInt(QStringLiteral("Kod")), elkin);

    FKontrList->Edit1->setText(QStringLiteral("скидка"));

    vlttest::user::settle();
    QTest::mouseClick(FKontrList->ResetKey, Qt::LeftButton);
    EXPECT_EQ(FKontrList->Edit1->text(), QString());
    EXPECT_EQ(FKontrList->model()->rowCount(), all);
    EXPECT_EQ(kontragent()->asInt(QStringLiteral("Kod")), discount);

    // A burst of keystrokes searches once, after the last, with the result of the last.
    {
        QSignalSpy reads(kontragent(), &Dataset::rowsChanged);
        vlttest::user::type(FKontrList->Edit1, QStringLiteral("ёлкин"));
        EXPECT_EQ(reads.count(), 0) << "nothing is searched while typing goes on";
        vlttest::user::settle();
        EXPECT_EQ(reads.count(), 1);
        EXPECT_EQ(shownKeys(), QList<qlonglong>{elkin});
        FKontrList->Edit1->clear();
        vlttest::user::settle();
    }

    // Every showing starts without a search, and closing leaves the table unfiltered.
    FKontrList->Edit1->setText(QStringLiteral("сервис"));
    vlttest::user::settle();
    FKontrList->reject();
    EXPECT_TRUE(kontragent()->filter().isEmpty());
    EXPECT_EQ(kontragent()->asInt(QStringLiteral("Kod")), service);
    FKontrList->Edit1->setText(QStringLiteral("сервис"));
    vlttest::user::settle();
    FKontrList->show();
    EXPECT_EQ(FKontrList->Edit1->text(), QString());
    EXPECT_EQ(FKontrList->model()->rowCount(), all);
}

TEST_F(KontrList, PickWritesTheKeyIntoTheLiveRowWithoutPosting)
{
    TDataModule20* dm = DataModule20;
    TFramePanels* frame = Form1->frame;
    const struct {
        const char* name;
        int role;
        int tab;
        Dataset* table;
        QString field;
        vlt::widgets::DBLookupCombo* lookup;
        int type;
    } cases[] = {
        {"policyholder on DAGO", Policyholder, 2, dm->ADOTableDogovorDAGO, QStringLiteral("Kontragent"),
         frame->DBLookupStrahovatel, NaturalPerson},
        {"policyholder on KASKO", Policyholder, 0, dm->ADOTableDogovorKASKO, QStringLiteral("Kontragent"),
         frame->DBLookupStrahovatel, LegalEntity},
        {"KASKO beneficiary", Beneficiary, 0, dm->ADOTableDogovorKASKO, QStringLiteral("Vigodopriobretatel"),
         Form1->kasko->data->DBLookupPriobretatel, NaturalPerson},
        {"NS beneficiary", NsBeneficiary, 4, dm->ADOTableDogovorNS, QStringLiteral("Vigodopriobretatel"),
         Form1->ns->DBLookupVigNS, NaturalPerson},
        {"AVIA insured person", AviaInsured, 5, dm->ADOTableDogovorAVIA, QStringLiteral("Zastr"),
         Form1->avia->DBLookupZastr, NaturalPerson},
        {"RJD insured person", RjdInsured, 6, dm->ADOTableDogovorRJD, QStringLiteral("Zastr"),
         Form1->rjd->DBLookupZastr, NaturalPerson},
    };
    Form1->kasko->calc->ComboBox11->setCurrentIndex(0);
    Form1->kasko->data->DBDateTimeKASKOs->setValue(QDate(2024, 6, 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qlonglong kod = add(QStringLiteral("Выбираемый %1").arg(QString::fromUtf8(c.name)), c.type,
                                  c.type == LegalEntity ? kLegalEntity : kNaturalPerson);
        Form1->PageControl1->setCurrentIndex(c.tab);
        Dataset* live = liveRow(c.table);
        if (c.role == Policyholder)
            bind(c.lookup, live, c.field);
        const int saved = rowsOf(live->tableName());
        QPalette white = c.lookup->palette();
        white.setColor(QPalette::Base, Qt::white);
        c.lookup->setPalette(white);

        openOn(c.role, kod);
        QTest::mouseClick(FKontrList->SelectKey, Qt::LeftButton);

        EXPECT_EQ(live->value(c.field).toLongLong(), kod);
        EXPECT_EQ(c.lookup->keyValue().toLongLong(), kod);
        EXPECT_TRUE(live->isEditing());
        EXPECT_EQ(rowsOf(live->tableName()), saved);
        EXPECT_EQ(c.lookup->palette().color(QPalette::Base), QColor(234, 255, 235)); // coloured as filled
        EXPECT_EQ(KontrSelMode, 0);
        EXPECT_FALSE(FKontrList->isVisible());
        EXPECT_TRUE(FKontrList->SelectKey->isHidden());
    }
}

TEST_F(KontrList, CreditorBankRefusesANaturalPersonAsBeneficiary)
{
    TKaskoDataPage* page = Form1->kasko->data;
    DataModule20->ADOTableBanks->open();
    const struct {
        int type;
        bool written;
        QStringList messages;
    } cases[] = {
        {NaturalPerson, false, {kBankBeneficiaryRefused}},
        {LegalEntity, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const qlonglong kod = add(QStringLiteral("Выгодоприобретатель %1").arg(c.type), c.type);
        Form1->PageControl1->setCurrentIndex(0);
        Dataset* live = liveRow(DataModule20->ADOTableDogovorKASKO);
        live->setValue(QStringLiteral("Vigodopriobretatel"), QVariant());
        page->DBL_Banks->setKeyValue(12);
        for (const QString& m : c.messages)
            vlttest::dialogs().expectMessage(m);

        openOn(Beneficiary, kod);
        FKontrList->SelectKeyClick();

        vlttest::verifyDialogsDone();
        EXPECT_EQ(live->value(QStringLiteral("Vigodopriobretatel")).toLongLong(), c.written ? kod : 0);
        EXPECT_EQ(page->DBL_Banks->keyValue().toLongLong(), c.written ? 12 : 0);
        EXPECT_FALSE(FKontrList->isVisible());
        EXPECT_EQ(KontrSelMode, 0);
    }
    page->DBL_Banks->setKeyValue(0);
}

TEST_F(KontrList, MarkedCounterpartyIsRefusedInEveryRole)
{
    const qlonglong kod = add(QStringLiteral("Помеченный Павел"), NaturalPerson, kNaturalPerson);
    Dataset* k = kontragent();
    k->locate(QStringLiteral("Kod"), kod);
    k->edit();
    k->setValue(QStringLiteral("Del"), true);
    k->post();
    Dataset* avia = liveRow(DataModule20->ADOTableDogovorAVIA);
    avia->setValue(QStringLiteral("Zastr"), QVariant());

    Form1->PageControl1->setCurrentIndex(2);
    for (int role : {0, 1, 2, 4, 5, 6}) {
        SCOPED_TRACE(role);
        openOn(role, kod);
        vlttest::dialogs().expectMessage(kMarkedRefusal);
        FKontrList->SelectKeyClick();
        vlttest::verifyDialogsDone();
        EXPECT_TRUE(FKontrList->isVisible());
        EXPECT_EQ(KontrSelMode, role);
        FKontrList->reject();
        EXPECT_EQ(KontrSelMode, 0); // the close box too returns the role to browse
    }
    EXPECT_TRUE(avia->isNull(QStringLiteral("Zastr")));

    // Restored, it is pickable again.
    openOn(AviaInsured, kod);
    vlttest::dialogs().expectMessage(kRestored);
    FKontrList->RestoreKeyClick();
    FKontrList->SelectKeyClick();
    EXPECT_EQ(avia->value(QStringLiteral("Zastr")).toLongLong(), kod);
    EXPECT_FALSE(FKontrList->isVisible());
}

TEST_F(KontrList, MarkAndRestoreAskAndTell)
{
    const qlonglong kod = add(QStringLiteral("Удаляемый Денис"), NaturalPerson);
    FKontrList->show();
    Dataset* k = kontragent();
    ASSERT_TRUE(k->locate(QStringLiteral("Kod"), kod));
    const auto stored = [kod] {
        return sqlValue(QStringLiteral("SELECT Del FROM Kontragent WHERE Kod = ?"), kod).toInt();
    };
    const auto markCell = [&] {
        const QModelIndex i = FKontrList->model()->index(k->position(), 0);
        return FKontrList->model()->data(i).toString();
    };
    auto& dialogs = vlttest::dialogs();

    dialogs.expectMessage(kNotMarked);
    FKontrList->RestoreKeyClick();
    EXPECT_EQ(stored(), 0);

    dialogs.answerNo(kDeleteQuestion);
    FKontrList->DeleteKeyClick();
    EXPECT_EQ(stored(), 0);

    for (int again = 0; again < 2; ++again) { // marking a marked one runs the same flow
        dialogs.answerYes(kDeleteQuestion);
        dialogs.expectMessage(kMarked);
        FKontrList->PopupDelete->trigger();
        vlttest::verifyDialogsDone();
        EXPECT_EQ(stored(), 1);
        EXPECT_EQ(k->state(), Dataset::State::Browse);
    }
    EXPECT_EQ(markCell(), QStringLiteral("*"));
    const QModelIndex star = FKontrList->model()->index(k->position(), 0);
    EXPECT_EQ(FKontrList->model()->data(star, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(FKontrList->model()->data(star, Qt::FontRole).value<QFont>().bold());

    dialogs.expectMessage(kRestored);
    QTest::mouseClick(FKontrList->RestoreKey, Qt::LeftButton);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(markCell(), QString());
}

TEST_F(KontrList, AddAndChangeOpenTheCardOnTheirRow)
{
    const qlonglong held = add(QStringLiteral("Страхователь Договора"), NaturalPerson);
    const qlonglong other = add(QStringLiteral("Изменяемый Олег"), NaturalPerson, kNaturalPerson);
    // The card's own rules are its tests' business: here it is closed as a plain dialog.
    const auto closeCard = [](int result) { FKontrag->QDialog::done(result); };
    // A look-up of a tab holds another counterparty of the same table.
    Dataset* live = liveRow(DataModule20->ADOTableDogovorAVIA);
    Form1->avia->DBLookupZastr->setKeyValue(held);
    FKontrList->show();
    Dataset* k = kontragent();

    // Добавить: a new natural person, posted by the card's OK, is the current row afterwards.
    bool newNatural = false;
    QTimer::singleShot(0, FKontrag, [&] {
        newNatural = k->state() == Dataset::State::Insert && KontrIsNew
            && k->asInt(QStringLiteral("TipKontragenta")) == NaturalPerson;
        k->setValue(QStringLiteral("FIO"), QStringLiteral("Новый Никита"));
        k->post();
        closeCard(QDialog::Accepted);
    });
    QTest::mouseClick(FKontrList->InsertKey, Qt::LeftButton);
    const qlonglong added = sqlValue(QStringLiteral("SELECT max(Kod) FROM Kontragent")).toLongLong();
    added_ << added;
    EXPECT_TRUE(newNatural);
    EXPECT_EQ(k->asInt(QStringLiteral("Kod")), added);
    EXPECT_EQ(k->asString(QStringLiteral("FIO")), QStringLiteral("Новый Никита"));

    // Изменить: the row in editing with its old name kept; a card closed without posting
    // leaves nothing pending.
    ASSERT_TRUE(k->locate(QStringLiteral("Kod"), other));
    bool editing = false;
    QTimer::singleShot(0, FKontrag, [&] {
        editing = k->state() == Dataset::State::Edit && !KontrIsNew
            && KontrOldFIO == QStringLiteral("Изменяемый Олег");
        k->setValue(QStringLiteral("FIO"), QStringLiteral("Не сохранится"));
        closeCard(QDialog::Rejected);
    });
    QTest::mouseClick(FKontrList->EditKey, Qt::LeftButton);
    EXPECT_TRUE(editing);
    EXPECT_EQ(k->state(), Dataset::State::Browse);
    EXPECT_EQ(k->asInt(QStringLiteral("Kod")), other);
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT FIO FROM Kontragent WHERE Kod = ?"), other).toString(),
              QStringLiteral("Изменяемый Олег"));
    live->setValue(QStringLiteral("Zastr"), QVariant());
}

TEST_F(KontrList, KaskoPolicyholderBecomesDriverOneWithTheLowestBandDeductible)
{
    TKaskoCalcPage* calc = Form1->kasko->calc;
    TKaskoDataPage* data = Form1->kasko->data;
    TDataModule20* dm = DataModule20;
    for (Dataset* t : {dm->ADOTableAge, dm->ADOTableStaz, dm->ADOTableSrokStrah, dm->ADOTableKbmKASKO,
                       dm->ADOTableOSAGOKbm, dm->ADOQueryNastroyki})
        t->open();
    ASSERT_EQ(dm->ADOQueryNastroyki->asString(QStringLiteral("MFil")), QStringLiteral("Spb"));

    QVariantMap person = kNaturalPerson; // 24 years old, 2 years of driving on 1 June 2024
    person.insert(QStringLiteral("DataStaz"), QDate(2022, 3, 1));
    person.insert(QStringLiteral("SerVU"), QStringLiteral("77АА"));
    person.insert(QStringLiteral("VodUdostov"), QStringLiteral("123456"));
    person.insert(QStringLiteral("Kbm"), 5); // class 3
    const qlonglong kod = add(QStringLiteral("Водитель Первый"), NaturalPerson, person);

    Form1->PageControl1->setCurrentIndex(0);
    Dataset* live = liveRow(dm->ADOTableDogovorKASKO);
    bind(Form1->frame->DBLookupStrahovatel, live, QStringLiteral("Kontragent"));
    data->DBDateTimeKASKOs->setValue(QDate(2024, 6, 1));
    calc->ComboBox11->setCurrentIndex(0); // limited list
    calc->DBL_Age->setKeyValue(1);        // 23-25
    calc->DBL_Staz->setKeyValue(1);       // 1 to 3 years
    calc->DBL_KbmKASKO->setKeyValue(0);
    calc->DBL_SrokStrah->setKeyValue(0);  // twelve months, no credit
    calc->ComboBox23->setCurrentIndex(1); // compulsory deductible by age
    calc->ComboBox17->setCurrentIndex(1); // and by experience
    calc->Edit5->setText(QStringLiteral("1000000"));
    StrahInVod = false;

    vlttest::dialogs().expectMessage(kDriverOneAdded);
    openOn(Policyholder, kod);
    FKontrList->SelectKeyClick();
    vlttest::verifyDialogsDone();

    // Lowest PerF rows reached: age 1,5 % of 1 000 000 = 15 000 (Fran 15 000), experience
    // 1,5 % = 15 000 raised to its Fran 20 000.
    QStringList row;
    for (int c = 0; c < TKaskoDataPage::DriverColumns; ++c)
        row << data->StringGridKASKO->cell(c, 1);
    EXPECT_EQ(row, (QStringList{QStringLiteral("Водитель Первый"), QStringLiteral("24"), QStringLiteral("2"),
                                QStringLiteral("35000"), QString::number(kod), QStringLiteral("01.03.2022"),
                                QStringLiteral("77АА № 123456"), QStringLiteral("15.01.2000"), QStringLiteral("5"),
                                QStringLiteral("3")}));
    EXPECT_TRUE(StrahInVod);
    EXPECT_EQ(live->value(QStringLiteral("Kontragent")).toLongLong(), kod);
    EXPECT_FALSE(FKontrList->isVisible());

    // A band choice above the person refuses the pick and leaves everything as it was.
    for (int c = 0; c < TKaskoDataPage::DriverColumns; ++c)
        data->StringGridKASKO->setCell(c, 1, QString());
    live->setValue(QStringLiteral("Kontragent"), QVariant());
    calc->DBL_Age->setKeyValue(2); // from 26
    vlttest::dialogs().expectMessage(QStringLiteral(
        "Невозможно добавить страхователя - неверно установлен минимальный возраст на закладке \"Расчет\"!"));
    openOn(Policyholder, kod);
    FKontrList->SelectKeyClick();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(FKontrList->isVisible());
    EXPECT_TRUE(live->isNull(QStringLiteral("Kontragent")));
    EXPECT_EQ(data->StringGridKASKO->cell(0, 1), QString());

    calc->ComboBox23->setCurrentIndex(0);
    calc->ComboBox17->setCurrentIndex(0);
    calc->DBL_Age->setKeyValue(0);
    calc->DBL_Staz->setKeyValue(0);
    calc->Edit5->clear();
    StrahInVod = false;
}

TEST_F(KontrList, SpbForcesTheLimitedDriversListForANaturalPerson)
{
    QComboBox* drivers = Form1->kasko->calc->ComboBox11;
    const qlonglong kod = add(QStringLiteral("Страхователь Неограниченный"), NaturalPerson);
    Form1->PageControl1->setCurrentIndex(2);
    Dataset* live = liveRow(DataModule20->ADOTableDogovorDAGO);
    bind(Form1->frame->DBLookupStrahovatel, live, QStringLiteral("Kontragent"));
    drivers->setCurrentIndex(1);

    // Unlimited: no check of the person's fields, then the branch rule.
    vlttest::dialogs().expectMessage(kSpbUnlimitedRefused);
    openOn(Policyholder, kod);
    FKontrList->SelectKeyClick();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(drivers->currentIndex(), 0);
    EXPECT_FALSE(drivers->isEnabled());
    EXPECT_EQ(live->value(QStringLiteral("Kontragent")).toLongLong(), kod);
    drivers->setEnabled(true);
}

TEST_F(KontrList, OpenersSetTheirRolesAndHelpOpensItsTopic)
{
    TFramePanels* frame = Form1->frame;
    const struct {
        const char* name;
        std::function<void()> open;
        int role;
    } cases[] = {
        {"menu Контрагенты", [] { Form1->menu[QStringLiteral("M_Kontr")]->trigger(); }, 0},
        {"tool bar picture", [frame] { QTest::mouseClick(frame->Image9, Qt::LeftButton); }, 0},
        {"tool bar caption", [frame] { QTest::mouseClick(frame->Label48, Qt::LeftButton); }, 0},
        {"policyholder", [frame] { frame->Button3->click(); }, Policyholder},
        {"KASKO beneficiary", [] { Form1->kasko->data->Button4->click(); }, Beneficiary},
        {"NS beneficiary", [] { Form1->ns->Button10->click(); }, NsBeneficiary},
        {"AVIA insured person", [] { Form1->avia->pickButton->click(); }, AviaInsured},
        {"RJD insured person", [] { Form1->rjd->pickButton->click(); }, RjdInsured},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int role = -1;
        bool modal = false, selectShown = false;
        QTimer::singleShot(0, FKontrList, [&] {
            role = KontrSelMode;
            modal = FKontrList->isModal() && FKontrList->isVisible();
            selectShown = FKontrList->SelectKey->isVisible();
            FKontrList->reject();
        });
        c.open();
        EXPECT_EQ(role, c.role);
        EXPECT_TRUE(modal);
        EXPECT_EQ(selectShown, c.role != 0);
        EXPECT_EQ(KontrSelMode, 0);
    }

    vlttest::programFolder().write(QStringLiteral("help/interface.html"), "<h2 id=\"w_strah\">Контрагент</h2>");
    QTest::mouseClick(FKontrList->HelpKey, Qt::LeftButton);
    const QStringList opened = vlttest::shellCalls().opened();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("/help/interface.html#w_strah"))) << opened[0].toStdString();
}

// ---- the rules by themselves

TEST(PolicyholderChecks, RefuseByTypeTabAndDriversChoice)
{
    const PolicyholderFacts legal{LegalEntity, false, false, false, false, false, true, 0};
    PolicyholderFacts legalNoAddress = legal;
    legalNoAddress.domREmpty = true;
    PolicyholderFacts legalOnlyInn = legalNoAddress;
    legalOnlyInn.nomerPEmpty = legalOnlyInn.vidanPEmpty = legalOnlyInn.dataVPEmpty = true;
    PolicyholderFacts legalNoDate = legal;
    legalNoDate.dataVPEmpty = true;
    const PolicyholderFacts person{NaturalPerson, true, false, false, false, false, false, 30};
    PolicyholderFacts young = person;
    young.age = 17;
    PolicyholderFacts travelling = person; // only DataR, 18 and NomerP on the VZR tab
    travelling.domREmpty = travelling.vidanPEmpty = travelling.dataVPEmpty = true;
    travelling.age = 18;
    PolicyholderFacts noDocument = travelling;
    noDocument.nomerPEmpty = true;
    const PolicyholderFacts bare{NaturalPerson, true, true, true, true, true, true, 0};

    const struct {
        const char* name;
        PolicyholderFacts p;
        bool limited;
        bool vzr;
        QString refusal;
    } cases[] = {
        {"complete legal entity", legal, true, false, {}},
        {"legal entity without INN", PolicyholderFacts{LegalEntity, true}, false, true,
         QStringLiteral("Не введен ИНН страхователя!")},
        {"VZR legal entity, limited, INN alone", legalOnlyInn, true, true, {}},
        {"VZR legal entity, open list, no address", legalNoAddress, false, true,
         QStringLiteral("Не введен адрес регистрации страхователя!")},
        {"legal entity, limited, no address", legalNoAddress, true, false,
         QStringLiteral("Не введен адрес регистрации страхователя!")},
        {"legal entity without its date", legalNoDate, false, false,
         QStringLiteral("Не введена дата выдачи свидетельства о регистрации страхователя!")},
        {"person on an open list, nothing entered", bare, false, false, {}},
        {"person without birth date", bare, true, true, QStringLiteral("Не введена дата рождения страхователя!")},
        {"person of 17", young, true, true, QStringLiteral("Страхователь не может быть младше 18 лет!")},
        {"VZR person of 18 with a document", travelling, true, true, {}},
        {"VZR person without a document", noDocument, true, true,
         QStringLiteral("Не введен документ, удостоверяющий личность страхователя!")},
        {"person without address elsewhere", travelling, true, false,
         QStringLiteral("Не введен адрес регистрации страхователя!")},
        {"other type", PolicyholderFacts{3}, true, false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(policyholderRefusal(c.p, c.limited, c.vzr), c.refusal) << c.name;
}

TEST(DriverOneRules, ChecksInOrderAndTheDeductible)
{
    const QString age = QStringLiteral(
        "Невозможно добавить страхователя - неверно установлен минимальный возраст на закладке \"Расчет\"!");
    const QString staz = QStringLiteral(
        "Невозможно добавить страхователя - неверно установлен минимальный стаж вождения на закладке \"Расчет\"!");
    const QString noKbm = QStringLiteral("Невозможно добавить страхователя - не введен класс выплат в данные контрагента!");
    const QString kbm = QStringLiteral(
        "Невозможно добавить страхователя - неверно установлен минимальный класс Кбм по ОСАГО на закладке \"Расчет\"!");
    const struct {
        DriverOneFacts d;
        QString refusal;
    } checks[] = {
        {{20, std::nullopt, 99, 99, std::nullopt, 9}, {}}, // no experience date: nothing checked
        {{20, 1, 23, 5, std::nullopt, 9}, age},
        {{23, 1, 23, 3, std::nullopt, 9}, staz},
        {{23, 3, 23, 3, std::nullopt, 0}, noKbm},
        {{23, 3, 23, 3, 4, 5}, kbm},
        {{23, 3, 23, 3, 5, 5}, {}},
    };
    for (const auto& c : checks)
        EXPECT_EQ(driverOneRefusal(c.d), c.refusal) << c.d.age << " " << c.d.chosenKbm;

    // Bands by years: the first row of the query, as the fake gives it.
    QList<QPair<bool, int>> asked;
    const BandQuery bands = [&](bool byAge, int years) -> std::optional<DeductibleBand> {
        asked.append({byAge, years});
        if (byAge)
            return DeductibleBand{15000, 1.5};
        return years < 1 ? std::nullopt : std::optional<DeductibleBand>(DeductibleBand{20000, 1.5});
    };
    const struct {
        const char* name;
        DeductibleFacts f;
        QString sum;
    } sums[] = {
        {"no experience", {1000000, false, 1, 1, 24, std::nullopt}, QStringLiteral("0")},
        {"both parts, Fran raises one", {1000000, false, 1, 1, 24, 2}, QStringLiteral("35000")},
        {"both parts by per cent", {2000000, false, 1, 1, 24, 2}, QStringLiteral("60000")},
        {"credit term", {2000000, true, 1, 1, 24, 2}, QStringLiteral("0")},
        {"age condition only", {2000000, false, 1, 0, 24, 2}, QStringLiteral("30000")},
        {"no experience band reached", {1234567, false, 1, 1, 24, 0}, QStringLiteral("18518,505")},
    };
    for (const auto& c : sums)
        EXPECT_EQ(driverDeductible(c.f, bands), c.sum) << c.name;
    EXPECT_TRUE(asked.contains(qMakePair(true, 24)));
    EXPECT_TRUE(asked.contains(qMakePair(false, 2)));
}

} // namespace
