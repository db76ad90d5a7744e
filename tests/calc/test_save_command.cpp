// The save command through the main window: a KASKO contract refused check by check with
// nothing written, the clock check against a loopback time server, and the re-save guard
// after a real save. Every test puts back the flags, settings, rows and edits it changed.
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/save_command.h"
#include "calc/frame/tab_state.h"
#include "calc/receipts/vzn_tab.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/sntp_server.h"
#include "support/test_env.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <ostream>
#include <sys/socket.h>
#include <unistd.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using vlt::data::Dataset;
using namespace vlt::calc;

const QString kNoVehicleValue = QStringLiteral("Введите стоимость транспортного средства!");
const QString kFraud = QStringLiteral(
    "Внимание, подозрение на мошенничество! Некорректно установлены системные дата или время на Вашем ПК! "
    "Установите правильное время и повторите сохранение.");
const QDateTime kNow(QDate(2026, 3, 10), QTime(10, 15, 30));

int rows(const char* table)
{
    return vlttest::programFolder().scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt();
}

// A UDP port on loopback that nobody listens on.
quint16 closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class SaveCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        ras_ = PrRas, ins_ = PrIns, save_ = PrSave, open_ = PrOpen, edit_ = PrEdit;
        // The frame and the handlers write into many inputs; whatever changed comes back.
        for (auto* e : Form1->findChildren<QLineEdit*>())
            texts_.append({e, e->text()});
        for (auto* l : Form1->findChildren<QLabel*>())
            labels_.append({l, l->text()});
        for (auto* c : Form1->findChildren<QComboBox*>())
            if (!qobject_cast<vlt::widgets::DBLookupCombo*>(c))
                indexes_.append({c, c->currentIndex()});
        for (auto* r : Form1->findChildren<vlt::widgets::RadioGroup*>())
            items_.append({r, r->itemIndex()});
        for (auto* d : Form1->findChildren<vlt::widgets::DBDateEdit*>())
            dates_.append({d, d->value()});
        for (auto* g : Form1->findChildren<vlt::widgets::StringGrid*>())
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    cells_.append({g, r, c, g->cell(c, r)});
        for (Dataset* t : contractTables())
            editing_.append(t->isEditing());
        TFramePanels* fp = Form1->frame;
        QList<QWidget*> shown = {fp->Panel_But, fp->Panel_Strah, Form1->kasko->TabKaskoRaschet, Form1->kasko->TabKaskoData};
        shown += fp->Panel_But->findChildren<QWidget*>();
        shown += fp->Panel_Strah->findChildren<QWidget*>();
        shown += Form1->tabSheets;
        for (QWidget* w : shown)
            widgets_.append({w, w->isHidden(), !w->testAttribute(Qt::WA_ForceDisabled)});
        for (QAction* a : Form1->menu.items)
            actions_.append({a, a->isVisible(), a->isEnabled()});
        for (auto* combo : {fp->DBLookupStrahovatel, fp->DBLookupObject})
            bindings_.append({combo, {combo->dataSource(), combo->dataField()}});
        page1_ = Form1->PageControl1->currentIndex();
        page2_ = Form1->kasko->PageControl2->currentIndex();
        for (auto* flags : {&PrRas, &PrIns, &PrSave, &PrOpen, &PrEdit})
            flags->clearAll();
        Dataset* s = DataModule20->ADOTableNastroyki;
        s->open();
        pr3_ = s->asBool(QStringLiteral("PR3"));
        ASSERT_EQ(s->asInt(QStringLiteral("Filial")), 1);
        vlt::clk::fix(kNow);
    }

    void TearDown() override
    {
        vlttest::verifyDialogsDone();
        const QList<Dataset*> tables = contractTables();
        for (int i = 0; i < tables.size(); ++i)
            if (!editing_[i] && tables[i]->isEditing())
                tables[i]->cancel();
        for (const auto& [table, kod] : added_) {
            if (table->locate(QStringLiteral("Kod"), kod))
                table->remove();
        }
        for (const auto& [e, text] : texts_)
            if (e->text() != text)
                e->setText(text);
        for (const auto& [l, text] : labels_)
            if (l->text() != text)
                l->setText(text);
        for (const auto& [c, index] : indexes_)
            if (c->currentIndex() != index)
                c->setCurrentIndex(index);
        for (const auto& [r, index] : items_)
            if (r->itemIndex() != index)
                r->setItemIndex(index);
        for (const auto& [d, date] : dates_)
            if (d->value() != date && !d->dataSource())
                d->setValue(date);
        for (const Cell& c : cells_)
            if (c.grid->cell(c.column, c.row) != c.text)
                c.grid->setCell(c.column, c.row, c.text);
        setPr3(pr3_);
        QFile::remove(vlttest::programFolder().file(QStringLiteral("settings.ini")));
        Form1->SNTPKnown = false;
        PrRas = ras_, PrIns = ins_, PrSave = save_, PrOpen = open_, PrEdit = edit_;
        Form1->PageControl1->setCurrentIndex(page1_);
        Form1->kasko->PageControl2->setCurrentIndex(page2_);
        for (const auto& [combo, binding] : bindings_)
            if (combo->dataSource() != binding.first || combo->dataField() != binding.second)
                combo->setDataSource(binding.first, binding.second);
        for (const auto& w : widgets_) {
            w.widget->setHidden(w.hidden);
            w.widget->setEnabled(w.enabled);
        }
        for (const auto& a : actions_) {
            a.action->setVisible(a.visible);
            a.action->setEnabled(a.enabled);
        }
        vlt::clk::release();
        vlttest::dialogs().clear();
    }

    static void setPr3(bool on)
    {
        Dataset* s = DataModule20->ADOTableNastroyki;
        if (s->asBool(QStringLiteral("PR3")) == on)
            return;
        s->edit();
        s->setValue(QStringLiteral("PR3"), on);
        s->post();
    }

    static void pointTimeServer(quint16 port)
    {
        vlttest::programFolder().write(QStringLiteral("settings.ini"),
                                       QStringLiteral("[Time]\nTimeServerHost=127.0.0.1:%1\nSntpTimeout=500\n")
                                           .arg(port)
                                           .toUtf8());
    }

    // A row of a registry table, removed again after the test.
    qlonglong add(Dataset* table, const QList<QPair<QString, QVariant>>& values)
    {
        table->open();
        table->insert();
        for (const auto& [field, value] : values)
            table->setValue(field, value);
        table->post();
        const qlonglong kod = table->asInt(QStringLiteral("Kod"));
        added_.append({table, kod});
        return kod;
    }

    static QList<Dataset*> contractTables()
    {
        TDataModule20* dm = DataModule20;
        return {dm->ADOTableDogovorKASKO, dm->ADOTableDogovorDAGO, dm->ADOTableDogovorVZR, dm->ADOTableDogovorNS,
                dm->ADOTableDogovorAVIA, dm->ADOTableDogovorRJD, dm->ADOTableVznos};
    }

    static void show(int tab)
    {
        Form1->PageControl1->setCurrentIndex(tab);
        Form1->TabControl();
    }

    static void saveByMenu()
    {
        QAction* save = Form1->menu[QStringLiteral("M_Save")];
        ASSERT_TRUE(save->isEnabled());
        save->trigger();
    }

    QList<QPair<Dataset*, qlonglong>> added_;
    QList<QPair<QLineEdit*, QString>> texts_;
    QList<QPair<QLabel*, QString>> labels_;
    QList<QPair<QComboBox*, int>> indexes_;
    QList<QPair<vlt::widgets::RadioGroup*, int>> items_;
    QList<QPair<vlt::widgets::DBDateEdit*, QDate>> dates_;
    QList<bool> editing_;
    struct Cell { vlt::widgets::StringGrid* grid; int row, column; QString text; };
    QList<Cell> cells_;
    struct Shown { QPointer<QWidget> widget; bool hidden, enabled; };
    struct Offered { QPointer<QAction> action; bool visible, enabled; };
    QList<Shown> widgets_;
    QList<Offered> actions_;
    QList<QPair<vlt::widgets::DBLookupCombo*, QPair<Dataset*, QString>>> bindings_;
    int page1_ = 0, page2_ = 0;
    ProductFlags ras_, ins_, save_, open_, edit_;
    bool pr3_ = false;
};

TEST_F(SaveCommand, KaskoRefusalsShowTheirTextAndPageAndWriteNothing)
{
    TForm1* f = Form1;
    TKaskoCalcPage* k = f->kasko->calc;
    TKaskoDataPage* d = f->kasko->data;
    TDataModule20* dm = DataModule20;

    // A premium on the page; with no vehicle value typed, the recomputation of every save
    // and page change refuses and leaves it.
    show(KASKO);
    k->Label9->setText(QStringLiteral("136 860,00 руб."));
    k->ComboBox11->setCurrentIndex(0);
    k->RadioGroupPUS->setItemIndex(0);
    f->kasko->PageControl2->setCurrentIndex(1);
    vlttest::dialogs().expectMessage(kNoVehicleValue);
    f->PageKASKO();
    ASSERT_EQ(dm->ADOTableDogovorKASKO->state(), Dataset::State::Insert);

    const qlonglong holder = add(dm->ADOTableKontragent, {{QStringLiteral("FIO"), QStringLiteral("Ёлкин Пётр Ильич")},
                                                          {QStringLiteral("TipKontragenta"), 2}});
    const qlonglong bank = add(dm->ADOTableKontragent, {{QStringLiteral("FIO"), QStringLiteral("ООО «Лизинг-Вектор»")},
                                                        {QStringLiteral("TipKontragenta"), 1}});
    const qlonglong car = add(dm->ADOTableZTS, {{QStringLiteral("TS"), QStringLiteral("Ладога 2110")},
                                                {QStringLiteral("RegZnak"), QStringLiteral("А123ВС78")}});
    f->frame->DBLookupStrahovatel->setKeyValue(holder);
    d->DBLookupPriobretatel->setKeyValue(bank);
    f->frame->DBLookupObject->setKeyValue(car);
    dm->ADOTableBanks->open(); // "Нет", as the activation leaves the list
    d->DBL_Banks->setKeyValue(0);
    d->EditNumKASKO->setText(QStringLiteral("12345678"));
    d->StringGridKASKO->setCell(TKaskoDataPage::ColFio, 1, QStringLiteral("Ёлкин Пётр Ильич"));
    d->StringGridKASKO->setCell(TKaskoDataPage::ColLicence, 1, QStringLiteral("78АА123456"));
    d->EditKvitKASKO->setText(QStringLiteral("210500"));
    d->Edit73->setText(QStringLiteral("штатная"));
    d->DBDateTimeKASKODate->setValue(kNow.date());
    d->DBDateTimeKASKOs->setValue(kNow.date().addDays(1));
    d->MaskEdit3->setText(QStringLiteral("23:59"));

    const int contracts = rows("DogovorKASKO"), persons = rows("Lica"), receipts = rows("Vznos");
    auto nothingWritten = [&] {
        EXPECT_EQ(rows("DogovorKASKO"), contracts);
        EXPECT_EQ(rows("Lica"), persons);
        EXPECT_EQ(rows("Vznos"), receipts);
        EXPECT_EQ(dm->ADOTableDogovorKASKO->state(), Dataset::State::Insert);
    };

    // No keys in St Petersburg: saved from the calculation page, refused on the data page.
    f->kasko->PageControl2->setCurrentIndex(0);
    f->PageKASKO();
    vlttest::dialogs().expectMessage(kNoVehicleValue);
    vlttest::dialogs().expectMessage(QStringLiteral("Сохранение отменено! Не внесено количество ключей от ЗТС!"));
    vlttest::dialogs().expectMessage(kNoVehicleValue); // the data page recomputes
    saveByMenu();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(f->kasko->PageControl2->currentIndex(), 1);
    nothingWritten();

    // The clock check: the PC three hours behind the time server is refused, also when
    // every check before it passes.
    d->Edit68->setText(QStringLiteral("2"));
    vlttest::SntpServer server;
    server.answerWith(vlttest::SntpServer::Answer::Good, kNow.addSecs(3 * 3600 + 30));
    pointTimeServer(server.port());
    setPr3(true);
    vlttest::dialogs().expectMessage(kNoVehicleValue);
    vlttest::dialogs().expectMessage(kFraud);
    QTest::mouseClick(f->frame->Image2, Qt::LeftButton);
    vlttest::verifyDialogsDone();
    EXPECT_EQ(server.requests(), 1);
    nothingWritten();

    // Under three whole hours the clock passes and the next check speaks.
    server.answerWith(vlttest::SntpServer::Answer::Good, kNow.addSecs(2 * 3600 + 59 * 60 + 30));
    d->DBDateTimeKASKODate->setValue(kNow.date().addDays(-1));
    vlttest::dialogs().expectMessage(kNoVehicleValue);
    vlttest::dialogs().expectMessage(QStringLiteral("Сохранение отменено! Дата оформления не может быть ранее текущей даты."));
    saveByMenu();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(server.requests(), 2);
    nothingWritten();
}

TEST_F(SaveCommand, ClockCheckWithoutServerTimeNamesTheHostAndTheSaveGoesOn)
{
    const QString noTotal = QStringLiteral("Не произведен расчет стоимости полиса ВЗР!");
    vlttest::SntpServer server;
    server.answerWith(vlttest::SntpServer::Answer::Good, kNow.addSecs(600));
    pointTimeServer(server.port());
    show(VZR);

    // The clock check off: no query at all.
    vlttest::dialogs().expectMessage(noTotal);
    saveByMenu();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(server.requests(), 0);

    setPr3(true);
    vlttest::dialogs().expectMessage(noTotal);
    saveByMenu();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(Form1->SNTPKnown);
    EXPECT_EQ(Form1->SNTPOffsetMs, 600'000);

    // Nobody answers: the message names the host, the earlier server time is forgotten, and
    // the VZR checks run on.
    pointTimeServer(closedPort());
    vlttest::dialogs().expectMessage(
        QStringLiteral("Проверка корректности установки системного времени ПК невозможна. Нет соединения с "
                       "Интернет, сервером времени АО \"ВЛТ\" или соединение заблокировано прокси-сервером "
                       "Вашей организации!\nИнформация для системного администратора: При использовании "
                       "прокси-сервера, необходимо открыть порт 123 (ntp) к серверу 127.0.0.1"));
    vlttest::dialogs().expectMessage(noTotal);
    saveByMenu();
    vlttest::verifyDialogsDone();
    EXPECT_FALSE(Form1->SNTPKnown);
}

TEST_F(SaveCommand, ResaveGuardOffersNewCalculationInsteadOfASecondRow)
{
    TForm1* f = Form1;
    TVznTab* t = f->vzn;
    TDataModule20* dm = DataModule20;
    show(Vzn);
    ASSERT_EQ(dm->ADOTableVznos->state(), Dataset::State::Insert);
    const qlonglong payer = add(dm->ADOTableKontragent, {{QStringLiteral("FIO"), QStringLiteral("Ёлкин Пётр Ильич")},
                                                         {QStringLiteral("TipKontragenta"), 2}});
    f->frame->DBLookupStrahovatel->setKeyValue(payer);
    t->CB_VidStrah->setCurrentIndex(0);
    t->PolisNumLen = 8;
    t->Edit43->setText(QStringLiteral("01/Т"));
    t->Edit44->setText(QStringLiteral("12345678"));
    t->Edit42->setText(QStringLiteral("1000"));
    t->EditNumVzn->setText(QStringLiteral("210500"));
    t->DBDateTimeVznDate->setValue(kNow.date());

    const int before = rows("Vznos");
    vlttest::dialogs().expectMessage(QStringLiteral("Квитанция успешно сохранена в БД!"));
    saveByMenu();
    vlttest::verifyDialogsDone();
    ASSERT_EQ(rows("Vznos"), before + 1);
    added_.append({dm->ADOTableVznos, dm->ADOTableVznos->asInt(QStringLiteral("Kod"))});
    EXPECT_TRUE(PrSave.Vzn);

    // The same receipt offered for saving again, under another series so that no duplicate
    // speaks first: the guard offers the new calculation instead of a second row.
    PrOpen.Vzn = false;
    f->TabControl();
    t->EditSerVzn->setText(QStringLiteral("99"));
    QSignalSpy newCalculation(f->menu[QStringLiteral("M_NewStrah")], &QAction::triggered);
    vlttest::dialogs().expectMessage(QStringLiteral("Для создания нового взноса необходимо нажать на кнопку \"Новый расчет\"!"));
    vlttest::dialogs().answerNo(QStringLiteral("Произвести подготовку к новому расчету?"));
    saveByMenu();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(newCalculation.count(), 1);
    EXPECT_EQ(rows("Vznos"), before + 1);
    t->PolisNumLen = 0;
}

// The duplicate query: series and number as the user may type them, deleted rows aside, and
// in change mode the contract's own row aside.
TEST_F(SaveCommand, DuplicateNumbersIgnoreCaseAndDeletedAndOwnRows)
{
    vlttest::ProgramFolder& p = vlttest::programFolder();
    p.exec(QStringLiteral("INSERT INTO DogovorDAGO (Kod, Seriya, Num) VALUES (9001, '01/О', '700001')"));
    p.exec(QStringLiteral("INSERT INTO DogovorDAGO (Kod, Seriya, Num, Del) VALUES (9002, '01/О', '700002', 1)"));
    p.exec(QStringLiteral("INSERT INTO DogovorDAGO (Kod, Seriya, Num) VALUES (9003, NULL, '700003')"));
    p.exec(QStringLiteral("INSERT INTO DogovorDAGO (Kod, Seriya, Num) VALUES (9004, '01/О', '7000Ж4')"));
    p.exec(QStringLiteral("INSERT INTO DogovorDAGO (Kod, Seriya, Num) VALUES (9005, '01/О', 'Ж70005')"));
    const struct {
        const char* series;
        const char* number;
        qlonglong own;
        bool found;
    } cases[] = {
        {"01/О", "700001", 0, true},
        {"01/о", "700001", 0, true},   // Cyrillic letter in another case
        {"01/O", "700001", 0, false},  // a Latin O is another series
        {"01/О", "700011", 0, false},
        {"01/О", "700002", 0, false},  // deleted
        {"", "700003", 0, true},       // no series, stored as NULL
        {"01/О", "700001", 9001, false}, // the changed contract itself
        {"01/О", "700001", 9003, true},  // another contract being changed
        {"01/О", "7000ж4", 0, true},     // a letter in the number, in another case
        {"01/О", "7000Ж", 0, false},     // a number that only begins another
        {"01/О", "ж70005", 0, true},     // a number that begins with a letter
        {"01/О", "70000", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vlt::save::duplicateFound(DAGO, QString::fromUtf8(c.series), QString::fromUtf8(c.number), c.own), c.found)
            << c.series << " " << c.number << " own " << c.own;
    EXPECT_FALSE(vlt::save::duplicateFound(OSAGO, QString(), QStringLiteral("700001"), 0));
    p.exec(QStringLiteral("DELETE FROM DogovorDAGO WHERE Kod IN (9001, 9002, 9003, 9004, 9005)"));
}

} // namespace
