// The НС, АВИА and РЖД tabs as the program builds them: controls by object name with their
// captions, hints, item lists and design states, the insured persons grid, the bindings of
// the data-aware controls, the key filters of the edits, and the fit at 1280 x 800.
#include "calc/travel/avia_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/rjd_tab.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "rules/shell/main_window_rules.h"
#include "app/windows.h"
#include "support/program_once.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString captionOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    return {};
}

QStringList itemsOf(QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

QStringList strings(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

struct Sample {
    const char* name;
    const char* cls;
    const char* caption; // nullptr: not compared
    const char* hint;    // nullptr: not compared
};

// Every sample exists once on the whole main window, on its own sheet, with its class,
// caption and hint.
void expectSamples(int sheet, const std::vector<Sample>& cases)
{
    for (const Sample& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QWidget*> all = Form1->findChildren<QWidget*>(QLatin1String(c.name));
        ASSERT_EQ(all.size(), 1);
        QWidget* w = all.first();
        EXPECT_TRUE(Form1->tabSheets[sheet]->isAncestorOf(w));
        EXPECT_STREQ(w->metaObject()->className(), c.cls);
        if (c.caption)
            EXPECT_EQ(captionOf(w), QString::fromUtf8(c.caption));
        if (c.hint)
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.hint));
    }
}

// Types the text into the edit (enabled and emptied for the purpose) and gives back what it
// shows; the edit is left as it was.
QString typeInto(QLineEdit* e, const char* typed)
{
    const QString before = e->text();
    const bool wasEnabled = e->isEnabled();
    const bool wasReadOnly = e->isReadOnly();
    e->setEnabled(true);
    e->setReadOnly(false);
    e->clear();
    QTest::keyClicks(e, QString::fromUtf8(typed));
    const QString shown = e->text();
    e->setText(before);
    e->setReadOnly(wasReadOnly);
    e->setEnabled(wasEnabled);
    return shown;
}

class NsAviaRjdControls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
    static TNsTab* ns() { return Form1->ns; }
};

// ---- НС -----------------------------------------------------------------------------------

TEST_F(NsAviaRjdControls, NsControlsHaveTheirClassCaptionAndHint)
{
    expectSamples(4, {
        {"EditSerNS", "QLineEdit", "", nullptr},
        {"EditNumNS", "QLineEdit", "", nullptr},
        {"DBDateTimeNSDate", "vlt::widgets::DBDateEdit", nullptr, nullptr},
        {"MaskEditNS", "vlt::widgets::TimeEdit", "00:01", nullptr},
        {"EditKvitNS", "QLineEdit", "", nullptr},
        {"CB_KassaNS", "QCheckBox", "безналичная оплата / оплата в кассу партнера", nullptr},
        {"DBDateTimeNSs", "vlt::widgets::DBDateEdit", nullptr, nullptr},
        {"DBDateTimeNSpo", "vlt::widgets::DBDateEdit", nullptr, nullptr},
        {"Label173", "QLabel", " Дней", nullptr},
        {"EditNSDni", "QLineEdit", "1", "Количество дней (допустимы только числа)"},
        {"ComboBoxNSProg", "QComboBox", nullptr, nullptr},
        {"CB_NSVidDog", "QComboBox", nullptr, nullptr},
        {"DBL_NSSS", "vlt::widgets::DBLookupCombo", nullptr, "Выберите размер страховой суммы "},
        {"EditSSNS", "QLineEdit", "", "Введите страховую сумму в рублях (допустимы только числа и запятая)"},
        {"Memo23", "QPlainTextEdit", "", nullptr},
        {"DBLookupVigNS", "vlt::widgets::DBLookupCombo", nullptr, nullptr},
        {"Button10", "QPushButton", "...", "Выберите застрахованное лицо"},
        {"GroupBoxNS_Risk", "QGroupBox", "Страховые риски, прочие условия", nullptr},
        {"CheckBoxNSR1", "QCheckBox", "Травма в результате несчастного случая", nullptr},
        {"CheckBoxNSR2", "QCheckBox", "Инвалидность в результате несчастного случая", nullptr},
        {"CheckBoxNSR3", "QCheckBox", "Смерть в результате несчастного случая", nullptr},
        {"Label285", "QLabel", " Наличие/отсутствие страховых выплат", nullptr},
        {"Label258", "QLabel", " Занятие спортом", nullptr},
        {"DBL_NSSport", "vlt::widgets::DBLookupCombo", nullptr, "Выберите вариант / вид спорта "},
        {"CheckBoxNS91", "QCheckBox", "К91 - отсутствие опасных объектов", nullptr},
        {"CheckBoxNS96", "QCheckBox", "К96 - наличие сотрудника и мер по ОТ", nullptr},
        {"CheckBoxNS910", "QCheckBox", "К910 - служебный транспорт", nullptr},
        {"CheckBoxNS911", "QCheckBox", "К911 - имеется личная служба охраны", nullptr},
        {"CheckBox42", "QCheckBox", "К10 - прочие факторы / коммерческий коэф.", nullptr},
        {"EditNS_KK", "QLineEdit", "1,00", "Коммерческий коэффициент"},
        {"EditTarNS", "QLineEdit", "", nullptr},
        {"EditNS_K1", "QLineEdit", "1", nullptr},
        {"EditNS_K9", "QLineEdit", "1", nullptr},
        {"EditNS_Itog", "QLineEdit", "", nullptr},
        {"StringGridNS", "vlt::widgets::StringGrid", nullptr, nullptr},
        {"ButCrNS", "QPushButton", "ДОБАВИТЬ", "Добавить застрахованное лицо"},
        {"ButChNS", "QPushButton", "ИЗМЕНИТЬ", "Изменить застрахованное лицо"},
        {"ButDelNS", "QPushButton", "УДАЛИТЬ", "Удалить застрахованное лицо"},
        {"Edit64", "QLineEdit", "0", nullptr},
        {"GroupBoxNS_Opl", "QGroupBox", "Порядок оплаты страховой премии", nullptr},
        {"ComboBoxNS_Opl", "QComboBox", nullptr, "Выберите вариант оплаты страховой премии"},
        {"Label293", "QLabel", " 1 взнос", nullptr},
        {"Edit63", "QLineEdit", "", nullptr},
        {"Label292", "QLabel", " 2 взнос", nullptr},
        {"Edit66", "QLineEdit", "", "Сумма второго взноса"},
        {"Label294", "QLabel", " оплатить до", nullptr},
        {"DBDateTimeNSSP2", "vlt::widgets::DBDateEdit", nullptr, "Дата оплаты второго взноса"},
        {"LabelNS", "QLabel", "", nullptr},
        {"LabelSpN", "QLabel", "", nullptr},
    });

    // The eleven К9 boxes and the nine factor edits in their order.
    TNsTab* t = ns();
    const QStringList boxes = strings({"CheckBoxNS91", "CheckBoxNS92", "CheckBoxNS93", "CheckBoxNS94", "CheckBoxNS95",
                                       "CheckBoxNS96", "CheckBoxNS97", "CheckBoxNS98", "CheckBoxNS99",
                                       "CheckBoxNS910", "CheckBoxNS911"});
    ASSERT_EQ(t->factorBoxes().size(), boxes.size());
    for (int i = 0; i < boxes.size(); ++i) {
        ASSERT_NE(t->factorBoxes()[i], nullptr);
        EXPECT_EQ(t->factorBoxes()[i]->objectName(), boxes[i]);
        EXPECT_TRUE(t->GroupBoxNS_Factor->isAncestorOf(t->factorBoxes()[i]));
    }
    for (int k = 1; k <= 9; ++k) {
        QLineEdit* e = t->factorEdits()[k - 1];
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->objectName(), QStringLiteral("EditNS_K%1").arg(k));
        EXPECT_TRUE(t->GroupBoxNS_Koef->isAncestorOf(e));
    }
}

TEST_F(NsAviaRjdControls, NsListsOfferTheirItemsAndStartWhereTheFormPutsThem)
{
    TNsTab* t = ns();
    const struct {
        QComboBox* list;
        QStringList items;
        int index;
    } cases[] = {
        {t->ComboBoxNSProg,
         strings({"ДЕТСКИЙ ГОДОВОЙ", "ДЕТСКИЙ УЧЕБНЫЙ", "ДЕТСКИЙ ШКОЛЬНЫЙ", "ДЕТСКИЙ КАНИКУЛЫ", "ЗАЩИТА",
                  "ПЕНСИОННЫЙ", "СЕМЕЙНЫЙ", "СПОРТИВНЫЙ"}),
         -1},
        {t->CB_NSVidDog, strings({"ЭКСПРЕСС", "СТАНДАРТ", "СТАНДАРТ ГРУППОВОЙ"}), -1},
        {t->CB_NSZdor,
         strings({"не учитывается", "инвалид 2 группы", "инвалид 1 группы", "употребление наркотиков / алкоголизм"}), 0},
        {t->CB_NS24, strings({"24 часа в сутки", "на время работы (учебы)"}), 0},
        {t->CB_NSDrDog, strings({"не имеется", "более 1 договора", "более 3-х договоров"}), 0},
        {t->ComboBoxNSVypl,
         strings({"не учитываются (новый договор)", "отсутствие более 1 года (пролонгация)",
                  "отсутствие более 2 лет (пролонгация)", "отсутствие более 3 лет (пролонгация)",
                  "одна или несколько выплат (пролонгация)"}),
         0},
        {t->ComboBoxNS_Opl, strings({"единовременно", "50%+50% через 3 месяца"}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        EXPECT_EQ(itemsOf(c.list), c.items);
        EXPECT_EQ(c.list->currentIndex(), c.index);
    }
}

TEST_F(NsAviaRjdControls, NsDesignStateOfANewContract)
{
    TNsTab* t = ns();
    const QDate today = vlt::clk::today();
    EXPECT_EQ(t->DBDateTimeNSDate->value(), today);
    EXPECT_EQ(t->DBDateTimeNSs->value(), today);
    EXPECT_EQ(t->DBDateTimeNSpo->value(), vlt::mainwin::dagoEndDate(today));
    EXPECT_GT(t->DBDateTimeNSpo->value(), today);

    // Hidden: the days (shown by the dated products), the express sums (shown for an
    // "ЭКСПРЕСС" contract), the kept premium and the instalments of a single payment.
    for (QWidget* w : std::initializer_list<QWidget*>{t->Label173, t->EditNSDni, t->DBL_NSSS, t->LabelSpN, t->Label293,
                                                      t->Edit63, t->Label292, t->Edit66, t->Label294,
                                                      t->DBDateTimeNSSP2}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isHidden());
    }
    // Disabled until chosen: the sport, the К9 factors (ЗАЩИТА only) and the К10 edit.
    EXPECT_FALSE(t->DBL_NSSport->isEnabled());
    EXPECT_FALSE(t->GroupBoxNS_Factor->isEnabled());
    for (QCheckBox* b : t->factorBoxes()) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(b->isChecked());
    }
    EXPECT_FALSE(t->EditNS_KK->isEnabled());
    EXPECT_FALSE(t->CheckBox42->isChecked());
    EXPECT_TRUE(t->GroupBoxNS_Risk->isEnabled());
    EXPECT_TRUE(t->GroupBoxNS_Opl->isEnabled());
    EXPECT_TRUE(t->Label258->isEnabled());
    EXPECT_TRUE(t->Label285->isEnabled());
    EXPECT_TRUE(t->ComboBoxNSVypl->isEnabled());
    for (QCheckBox* b : {t->CheckBoxNSR1, t->CheckBoxNSR2, t->CheckBoxNSR3, t->CB_KassaNS})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();

    // The figures are computed, never typed.
    QList<QLineEdit*> readOnly = t->factorEdits();
    readOnly << t->EditTarNS << t->EditNS_Itog << t->Edit63 << t->Edit66 << t->Edit64 << t->EditNSDni;
    for (QLineEdit* e : readOnly)
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    for (QLineEdit* e : {t->EditSerNS, t->EditNumNS, t->EditKvitNS, t->EditSSNS, t->EditNS_KK})
        EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_FALSE(t->Memo23->isReadOnly());
}

TEST_F(NsAviaRjdControls, NsPersonsGridHasTheTitleRowSixPersonRowsAndHiddenWorkingColumns)
{
    vlt::widgets::StringGrid* g = ns()->StringGridNS;
    ASSERT_EQ(g->colCount(), 6);
    ASSERT_EQ(g->rowCountTotal(), 7);
    const struct {
        const char* title;
        int width;
    } shown[] = {{"Фамилия, Имя, Отчество", 248}, {"Дата рождения", 100}};
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(g->cell(c, 0), QString::fromUtf8(shown[c].title));
        EXPECT_EQ(g->horizontalHeaderItem(c)->text(), QString::fromUtf8(shown[c].title));
        EXPECT_EQ(g->columnWidth(c), shown[c].width);
        EXPECT_FALSE(g->isColumnHidden(c));
    }
    for (int c = 2; c < 6; ++c)
        EXPECT_TRUE(g->isColumnHidden(c)) << c;
    for (int r = 1; r <= 6; ++r)
        EXPECT_TRUE(g->rowEmpty(r)) << r;
    EXPECT_EQ(g->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// ---- АВИА and РЖД: one table over both tabs -----------------------------------------------

struct TravelTab {
    int sheet;
    const char* ser;
    const char* num;
    const char* date;
    const char* kvit;
    const char* kassa;
    const char* start;
    const char* startTime;
    const char* end;
    const char* zastr;
    const char* pick;
    const char* reis;
    const char* otpr;
    const char* timeReis;
    const char* tick;
    const char* prog;
    const char* ssd;
    const char* ssi;
    const char* ssp;
    const char* memo;
    const char* premium;
    const char* kept;
    const char* reisCaption;
    QStringList programmes;
    const char* conditionsFirstLines; // the first two lines
    const char* conditionsLastLine;
};

std::vector<TravelTab> travelTabs()
{
    return {
        {5, "EditSerAVIA", "EditNumAVIA", "DBDateTimeAVIADate", "EditKvitAVIA", "CB_KassaAVIA", "DBDateTimeAVIAs",
         "MaskEditAVIATime", "DBDateTimeAVIApo", "DBLookupZastrAVIA", "Button2", "EditAVIANumReis",
         "DBDateTimeAVIAOtpr", "MaskEditAVIATimeReis", "EditAVIANumTick", "ComboBoxAVIAProg", "EditAVIASSD",
         "EditAVIASSI", "EditAVIASSP", "Memo4", "LabelAVIA", "LabelSpA", " Номер рейса",
         strings({"АВИ500", "АВИ200"}),
         "Срок индивидуального страхования начинается за час до времени отправления \n"
         "авиарейса, указанного в билете, и заканчивается через час после фактического",
         "трансфера на самолете."},
        {6, "EditSerRJD", "EditNumRJD", "DBDateTimeRJDDate", "EditKvitRJD", "CB_KassaRJD", "DBDateTimeRJDs",
         "MaskEditRJDTime", "DBDateTimeRJDpo", "DBLookupZastrRJD", "Button9", "EditRJDNumReis", "DBDateTimeRJDOtpr",
         "MaskEditRJDTimeReis", "EditRJDNumTick", "ComboBoxRJDProg", "EditRJDSSD", "EditRJDSSI", "EditRJDSSP",
         "Memo20", "LabelRJD", "LabelSpR", " Номер поезда",
         strings({"РЖД500", "РЖД200"}),
         "Срок индивидуального страхования начинается за час до времени отправления \n"
         "поезда, указанного в билете, и заканчивается через час после фактического",
         "трансфера на поезде."},
    };
}

template <class W>
W* on(const TravelTab& t, const char* name)
{
    auto* w = Form1->tabSheets[t.sheet]->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

TEST_F(NsAviaRjdControls, AviaAndRjdControlsHaveTheirClassCaptionAndHint)
{
    for (const TravelTab& t : travelTabs()) {
        SCOPED_TRACE(t.sheet);
        expectSamples(t.sheet, {
            {t.ser, "QLineEdit", "", nullptr},
            {t.num, "QLineEdit", "", nullptr},
            {t.date, "vlt::widgets::DBDateEdit", nullptr, nullptr},
            {t.kvit, "QLineEdit", "", nullptr},
            {t.kassa, "QCheckBox", "безналичная оплата / оплата в кассу партнера", nullptr},
            {t.start, "vlt::widgets::DBDateEdit", nullptr, nullptr},
            {t.startTime, "vlt::widgets::TimeEdit", "00:00", nullptr},
            {t.end, "vlt::widgets::DBDateEdit", nullptr, nullptr},
            {t.zastr, "vlt::widgets::DBLookupCombo", nullptr, "Выберите застрахованное лицо"},
            {t.pick, "QPushButton", "...", nullptr},
            {t.reis, "QLineEdit", "", "Введите номер рейса"},
            {t.otpr, "vlt::widgets::DBDateEdit", nullptr, nullptr},
            {t.timeReis, "vlt::widgets::TimeEdit", "00:00", nullptr},
            {t.tick, "QLineEdit", "", nullptr},
            {t.prog, "QComboBox", nullptr, "Выберите программу страхования"},
            {t.ssd, "QLineEdit", "", nullptr},
            {t.ssi, "QLineEdit", "", nullptr},
            {t.ssp, "QLineEdit", "", nullptr},
            {t.memo, "QPlainTextEdit", nullptr, nullptr},
            {t.premium, "QLabel", "", nullptr},
            {t.kept, "QLabel", "", nullptr},
        });

        QComboBox* prog = on<QComboBox>(t, t.prog);
        ASSERT_NE(prog, nullptr);
        EXPECT_EQ(itemsOf(prog), t.programmes);
        EXPECT_EQ(prog->currentIndex(), -1);

        // The captions beside the journey number and the sums.
        QLineEdit* reis = on<QLineEdit>(t, t.reis);
        ASSERT_NE(reis, nullptr);
        QStringList captions;
        for (QLabel* l : Form1->tabSheets[t.sheet]->findChildren<QLabel*>())
            captions << l->text();
        for (const QString& c : {QString::fromUtf8(t.reisCaption), QStringLiteral(" Номер билета"),
                                 QStringLiteral(" Дата отправления"), QStringLiteral(" Время отправления"),
                                 QStringLiteral(" Застрахованное лицо"), QStringLiteral(" Программа страхования"),
                                 QStringLiteral("Смерть в результате несчастного случая (рублей)"),
                                 QStringLiteral("Инвалидность в результате несчастного случая (рублей)"),
                                 QStringLiteral("Телесные повреждения в результате несчастного случая (рублей)"),
                                 QStringLiteral("Условия страхования"), QStringLiteral("СТРАХОВАЯ ПРЕМИЯ:")})
            EXPECT_TRUE(captions.contains(c)) << c.toStdString();
        QStringList titles;
        for (QGroupBox* g : Form1->tabSheets[t.sheet]->findChildren<QGroupBox*>())
            titles << g->title();
        EXPECT_TRUE(titles.contains(QStringLiteral("СТРАХОВЫЕ РИСКИ")));
    }
}

TEST_F(NsAviaRjdControls, AviaAndRjdDesignStateOfANewContract)
{
    const QDate today = vlt::clk::today();
    for (const TravelTab& t : travelTabs()) {
        SCOPED_TRACE(t.sheet);
        for (const char* d : {t.date, t.start, t.end, t.otpr}) {
            auto* e = on<vlt::widgets::DBDateEdit>(t, d);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->value(), today) << d;
        }
        for (const char* s : {t.ssd, t.ssi, t.ssp}) {
            auto* e = on<QLineEdit>(t, s);
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(e->isReadOnly()) << s;
        }
        auto* memo = on<QPlainTextEdit>(t, t.memo);
        ASSERT_NE(memo, nullptr);
        EXPECT_TRUE(memo->isReadOnly());
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines.mid(0, 2).join(QLatin1Char('\n')), QString::fromUtf8(t.conditionsFirstLines));
        EXPECT_EQ(lines.last(), QString::fromUtf8(t.conditionsLastLine));
        EXPECT_TRUE(on<QLabel>(t, t.kept)->isHidden());
        EXPECT_FALSE(on<QLabel>(t, t.premium)->isHidden());
        EXPECT_FALSE(on<QCheckBox>(t, t.kassa)->isChecked());
        EXPECT_TRUE(on<QLineEdit>(t, t.kvit)->isEnabled());
    }
}

// ---- bindings and key filters of all three tabs -------------------------------------------

TEST_F(NsAviaRjdControls, OnlyThePersonLookupsAreBoundAndEveryListHasItsSource)
{
    const struct {
        vlt::widgets::DBLookupCombo* lookup;
        vlt::data::Dataset* bound; // nullptr: the save writes the key, no binding
        const char* field;
        vlt::data::Dataset* list;
    } cases[] = {
        {ns()->DBLookupVigNS, DataModule20->ADOTableDogovorNS, "Vigodopriobretatel", DataModule20->ADOTableKontragent},
        {Form1->avia->DBLookupZastr, DataModule20->ADOTableDogovorAVIA, "Zastr", DataModule20->ADOTableKontragent},
        {Form1->rjd->DBLookupZastr, DataModule20->ADOTableDogovorRJD, "Zastr", DataModule20->ADOTableKontragent},
        {ns()->DBL_NSSS, nullptr, "", DataModule20->ADOTableNSStrSum},
        {ns()->DBL_NSSport, nullptr, "", DataModule20->ADOTableNSSport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lookup->objectName().toStdString());
        EXPECT_EQ(c.lookup->dataSource(), c.bound);
        EXPECT_EQ(c.lookup->dataField(), QString::fromUtf8(c.field));
        EXPECT_EQ(c.lookup->listSource(), c.list);
    }
    // Dates are written by the save, not through a binding.
    for (vlt::widgets::DBDateEdit* d :
         {ns()->DBDateTimeNSDate, ns()->DBDateTimeNSs, ns()->DBDateTimeNSpo, ns()->DBDateTimeNSSP2,
          Form1->avia->DBDateTimeDate, Form1->avia->DBDateTimeS, Form1->avia->DBDateTimePo,
          Form1->avia->DBDateTimeOtpr, Form1->rjd->DBDateTimeDate, Form1->rjd->DBDateTimeS,
          Form1->rjd->DBDateTimePo, Form1->rjd->DBDateTimeOtpr})
        EXPECT_EQ(d->dataSource(), nullptr) << d->objectName().toStdString();
}

TEST_F(NsAviaRjdControls, NumberEditsTakeDigitsAmountEditsAlsoTheCommaAndEveryEditItsLength)
{
    TNsTab* n = ns();
    TTravelAccidentTab* a = Form1->avia;
    TTravelAccidentTab* r = Form1->rjd;
    const struct {
        QLineEdit* e;
        const char* typed;
        const char* shown;
        int maxLength; // 32767: Qt's own limit, nothing set
    } cases[] = {
        {n->EditNumNS, "12a-3,4", "1234", 10},
        {n->EditKvitNS, "21O0012345678", "2100123456", 10},
        {n->EditNSDni, "3 1d", "31", 32767},
        {n->Edit64, "6x", "6", 32767},
        {n->EditSSNS, "100 000,5r.", "100000,5", 15},
        {n->EditNS_KK, "1.15,a", "115,", 10},
        {n->EditSerNS, "NS/7", "NS/7", 10},
        {a->EditNum, "00-77a", "0077", 10},
        {a->EditKvit, "2100x01", "210001", 10},
        {a->EditNumReis, "SU-1234 / 567", "SU-1234 / ", 10},
        {a->EditNumTick, "555-1234567890123456789", "555-1234567890123456", 20},
        {r->EditNum, "4 4 4", "444", 10},
        {r->EditKvit, "x99", "99", 10},
        {r->EditNumReis, "020U", "020U", 10},
        {r->EditNumTick, "EB 2010", "EB 2010", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e->objectName().toStdString());
        // Only the key filters are under test here, not the handlers the typing would run.
        const QSignalBlocker quiet(c.e);
        EXPECT_EQ(typeInto(c.e, c.typed), QString::fromUtf8(c.shown));
        EXPECT_EQ(c.e->maxLength(), c.maxLength);
    }
}

// ---- look at 1280 x 800 --------------------------------------------------------------------

struct Built {
    QObject* tab;
    QScrollArea* scroll;
    QList<QWidget*> shownLater; // hidden at design, shown by the tab's choices
};

TEST_F(NsAviaRjdControls, EachTabFitsItsSheetAt1280x800WithoutScrolling)
{
    // Sheets of their own, as large as a product sheet inside the main window at 1280 x 800,
    // so that showing them does not activate the main window.
    const QByteArray pngDir = qgetenv("VLT_PNG_DIR");
    auto check = [&](const char* file, auto make) {
        SCOPED_TRACE(file);
        QWidget host;
        host.resize(1262, 622);
        auto* sheet = new QWidget(&host);
        auto* lay = new QVBoxLayout(&host);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(sheet);
        const Built b = make(sheet);
        host.show();
        QCoreApplication::processEvents();
        const QDir out(QString::fromLocal8Bit(pngDir));
        auto grab = [&](const QString& name) {
            if (pngDir.isEmpty())
                return;
            QDir().mkpath(out.path());
            host.grab().save(out.filePath(name));
        };
        EXPECT_FALSE(b.scroll->verticalScrollBar()->isVisible()) << "taller than the window";
        EXPECT_FALSE(b.scroll->horizontalScrollBar()->isVisible()) << "wider than the window";
        grab(QString::fromLatin1(file));
        // Everything the tab can show at once: the days, the express sums, the instalments.
        for (QWidget* w : b.shownLater)
            w->show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(b.scroll->verticalScrollBar()->isVisible()) << "taller with everything shown";
        EXPECT_FALSE(b.scroll->horizontalScrollBar()->isVisible()) << "wider with everything shown";
        grab(QStringLiteral("shown-") + QString::fromLatin1(file));
        delete b.tab;
    };
    check("ns-tab.png", [](QWidget* s) {
        auto* t = new TNsTab(Form1, s);
        return Built{t, t->ScrollNS,
                     {t->Label173, t->EditNSDni, t->DBL_NSSS, t->Label293, t->Edit63, t->Label292, t->Edit66,
                      t->Label294, t->DBDateTimeNSSP2}};
    });
    check("avia-tab.png", [](QWidget* s) {
        TTravelAccidentTab* t = makeAviaTab(Form1, s);
        return Built{t, t->scroll, {}};
    });
    check("rjd-tab.png", [](QWidget* s) {
        TTravelAccidentTab* t = makeRjdTab(Form1, s);
        return Built{t, t->scroll, {}};
    });
}

} // namespace
