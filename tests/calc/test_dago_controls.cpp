// The ДАГО tab as the program builds it: controls by object name with their captions, hints
// and item lists, their design states, the dates of a new contract, the key filters of the
// number and amount edits, the wrapping check boxes and the fit of the tab in the window.
#include "calc/dago/dago_tab.h"
#include "calc/dago/dago_wrap_check_box.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/time_edit.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_once.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A tab of its own on a scratch sheet, in its design state whatever the program's tab went
// through; it leaves the program's controls alone.
struct FreshTab {
    QWidget sheet;
    std::unique_ptr<TDagoTab> tab{new TDagoTab(Form1, &sheet)};
    // Its premium handlers would write the program's flags and print controls: off here.
    FreshTab()
    {
        for (QObject* w : sheet.findChildren<QObject*>())
            QObject::disconnect(w, nullptr, tab.get(), nullptr);
    }
    QWidget* find(const char* name) { return sheet.findChild<QWidget*>(QLatin1String(name)); }
};

class DagoControls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
    static QWidget* sheet() { return Form1->tabSheets[2]; }
};

// Puts the clock back as the other tests had it.
struct ClockKeeper {
    bool wasFixed = vlt::clk::isFixed();
    QDateTime at = vlt::clk::now();
    ~ClockKeeper() { wasFixed ? vlt::clk::fix(at) : vlt::clk::release(); }
};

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

// Types text key by key, Cyrillic letters included, as a keyboard would.
void typeInto(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

QStringList itemsOf(QWidget* w)
{
    if (auto* r = qobject_cast<vlt::widgets::RadioGroup*>(w))
        return r->items();
    QStringList items;
    if (auto* c = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
    return items;
}

TEST_F(DagoControls, EveryNamedControlSitsOnTheTabWithItsClassCaptionHintAndItems)
{
    const struct {
        const char* name;
        const char* cls;
        const char* caption; // nullptr: not compared
        const char* hint;    // nullptr: not compared
        const char* items;   // '|'-separated; nullptr: not compared
    } cases[] = {
        {"EditSerDAGO", "QLineEdit", nullptr, nullptr, nullptr},
        {"EditNumDAGO", "QLineEdit", "", nullptr, nullptr},
        {"DBDateTimeDAGODate", "vlt::widgets::DBDateEdit", nullptr, nullptr, nullptr},
        {"MaskEditDAGO", "vlt::widgets::TimeEdit", "00:01", nullptr, nullptr},
        {"EditKvitDAGO", "QLineEdit", "", nullptr, nullptr},
        {"CB_KassaDAGO", "QCheckBox", "безналичная оплата / оплата в кассу партнера", nullptr, nullptr},
        {"DBDateTimeDAGOs", "vlt::widgets::DBDateEdit", nullptr, nullptr, nullptr},
        {"MaskEdit2", "vlt::widgets::TimeEdit", "00:01", nullptr, nullptr},
        {"DBDateTimeDAGOpo", "vlt::widgets::DBDateEdit", nullptr, nullptr, nullptr},
        {"Edit154", "QLineEdit", "", nullptr, nullptr},
        {"Edit148", "QLineEdit", "", nullptr, nullptr},
        {"DBDateTimeDAGOOSAGO", "vlt::widgets::DBDateEdit", nullptr, nullptr, nullptr},
        {"DBDateTimeDAGOOSs", "vlt::widgets::DBDateEdit", nullptr, nullptr, nullptr},
        {"DBDateTimeDAGOOSpo", "vlt::widgets::DBDateEdit", nullptr, nullptr, nullptr},
        {"Edit149", "QLineEdit", "", nullptr, nullptr},
        {"ComboBox8", "QComboBox", nullptr, "Выберите страховую сумму ДАГО", nullptr},
        {"RadioGroup15", "vlt::widgets::RadioGroup", "Страховщик по договору КАСКО", nullptr,
         "АО \"ВЛТ\" - срок страхования полиса КАСКО совпадает с текущим полисом|"
         "АО \"ВЛТ\" - срок страхования полиса КАСКО начинается ранее текущего полиса|не имеется"},
        {"Memo17", "QPlainTextEdit", "ОБЯЗАТЕЛЕН ПРЕДСТРАХОВОЙ ОСМОТР\nАВАРИЙНОГО КОМИССАРА!", nullptr, nullptr},
        {"RadioGroup17", "vlt::widgets::RadioGroup", "Признак договора", nullptr,
         "первичный|пролонгация|изменение условий"},
        {"Label83", "QLabel", " Основание - Договор ДАГО №", nullptr, nullptr},
        {"EditOsnDAGO", "QLineEdit", "", nullptr, nullptr},
        {"CheckBox12", "TDagoWrapCheckBox",
         "отсутствие выплат за предыдущий период страхолвания по договорам ДАГО и КАСКО", nullptr, nullptr},
        {"Label312", "QLabel", " Категория ТС", nullptr, nullptr},
        {"ComboBox26", "QComboBox", nullptr, "Выберите категорию ТС",
         "автомобиль категории B|автомобиль категории C или D|Газели и аналоги коммерч.транспорта"},
        {"ComboBox27", "QComboBox", nullptr, "Выберите собственника ТС", "физическое лицо|юридическое лицо"},
        {"GroupBox14", "QGroupBox", "Допущенные к управлению", nullptr, nullptr},
        {"CheckBox13", "QCheckBox", "Без ограничений допуска к транспортному средству", nullptr, nullptr},
        {"RadioGroup12", "vlt::widgets::RadioGroup", "Минимальный стаж водителя", nullptr, nullptr},
        {"Label313", "QLabel", "Максимальный Кбм из числа допущенных к управлению", nullptr, nullptr},
        {"Edit78", "QLineEdit", nullptr, nullptr, nullptr},
        {"CheckBox39", "QCheckBox", "используется в качестве такси", nullptr, nullptr},
        {"CheckBox40", "TDagoWrapCheckBox",
         "Страхователь и Собственник зарегистрирован НЕ в домашнем регионе (домашним регионом считается "
         "Санкт-Петербург, Ленинградская область, Москва, Москвоская область)", nullptr, nullptr},
        {"CheckBox41", "QCheckBox", "ручной ввод страховой премии ДАГО:", nullptr, nullptr},
        {"EditSPDAGO", "QLineEdit", nullptr, nullptr, nullptr},
        {"Label29", "QLabel", nullptr, nullptr, nullptr},
        {"LabelSpD", "QLabel", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Unique on the whole main window: tests and scenarios find it by name.
        ASSERT_EQ(Form1->findChildren<QWidget*>(QLatin1String(c.name)).size(), 1);
        QWidget* w = sheet()->findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), c.cls);
        if (c.caption)
            EXPECT_EQ(captionOf(w), QString::fromUtf8(c.caption));
        if (c.hint)
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.hint));
        if (c.items)
            EXPECT_EQ(itemsOf(w), QString::fromUtf8(c.items).split(QLatin1Char('|')));
    }
    // The members are the named controls.
    EXPECT_EQ(Form1->dago->ComboBox8->objectName(), QStringLiteral("ComboBox8"));
    EXPECT_EQ(Form1->dago->LabelSpD->objectName(), QStringLiteral("LabelSpD"));
    EXPECT_EQ(Form1->dago->sheet(), sheet());
}

TEST_F(DagoControls, DesignStatesOfANewTab)
{
    FreshTab t;
    const struct {
        const char* name;
        bool enabled;
        bool shown;
        const char* text; // nullptr: not compared
    } cases[] = {
        {"EditOsnDAGO", false, true, ""},
        {"Label83", false, true, nullptr},
        {"CheckBox39", false, true, nullptr},
        {"CheckBox40", false, true, nullptr},
        {"CheckBox41", false, true, nullptr},
        {"EditSPDAGO", false, true, "0"},
        {"Edit78", true, true, "0,9"},
        {"Label313", true, true, nullptr},
        {"ComboBox26", true, true, nullptr},
        {"GroupBox14", true, true, nullptr},
        {"ComboBox8", true, true, nullptr},
        {"Memo17", true, false, nullptr},
        {"Label29", true, true, ""},
        {"LabelSpD", true, false, ""},
        {"MaskEdit2", true, true, "00:01"},
        {"MaskEditDAGO", true, true, "00:01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = t.find(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->isEnabledTo(&t.sheet), c.enabled);
        EXPECT_EQ(!w->isHidden(), c.shown);
        if (c.text)
            EXPECT_EQ(captionOf(w), QString::fromUtf8(c.text));
    }

    TDagoTab& tab = *t.tab;
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{
             tab.CB_KassaDAGO, tab.CheckBox12, tab.CheckBox13, tab.CheckBox39, tab.CheckBox40, tab.CheckBox41})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(tab.RadioGroup15->itemIndex(), 0);
    EXPECT_EQ(tab.RadioGroup17->itemIndex(), 0);
    EXPECT_EQ(tab.RadioGroup12->itemIndex(), 0);
    EXPECT_EQ(tab.RadioGroup12->items(), TDagoTab::experienceItems(false));
    EXPECT_EQ(tab.ComboBox8->currentIndex(), -1); // no sum chosen
    EXPECT_EQ(tab.ComboBox26->currentIndex(), 0);
    EXPECT_EQ(tab.ComboBox27->currentIndex(), 0);

    // The issue date and time are set by the program, never typed.
    EXPECT_TRUE(tab.DBDateTimeDAGODate->isReadOnly());
    EXPECT_TRUE(tab.MaskEditDAGO->isReadOnly());
    EXPECT_FALSE(tab.DBDateTimeDAGOs->isReadOnly());
    EXPECT_FALSE(tab.MaskEdit2->isReadOnly());
    EXPECT_TRUE(tab.Memo17->isReadOnly());
    // The OSAGO policy's dates are the agent's to enter.
    EXPECT_TRUE(tab.DBDateTimeDAGOOSAGO->isNull());
    EXPECT_TRUE(tab.DBDateTimeDAGOOSs->isNull());
    EXPECT_TRUE(tab.DBDateTimeDAGOOSpo->isNull());
}

TEST_F(DagoControls, ExperienceChoicesReadSixYearsInStPetersburgOnly)
{
    EXPECT_EQ(TDagoTab::experienceItems(true), (QStringList{"менее 6 лет", "более 6 лет"}));
    EXPECT_EQ(TDagoTab::experienceItems(false), (QStringList{"менее 3 лет", "более 3 лет"}));
}

TEST_F(DagoControls, ANewContractIsIssuedTodayAndRunsAYearLessADay)
{
    const struct {
        QDate today;
        QDate end;
    } cases[] = {
        {QDate(2019, 3, 5), QDate(2020, 3, 4)},
        {QDate(2023, 3, 1), QDate(2024, 2, 29)}, // into a leap February
        {QDate(2024, 1, 1), QDate(2024, 12, 31)},
        {QDate(2024, 5, 1), QDate(2025, 4, 30)},
    };
    ClockKeeper keeper;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        vlt::clk::fix(QDateTime(c.today, QTime(10, 0)));
        FreshTab t;
        EXPECT_EQ(t.tab->DBDateTimeDAGODate->value(), c.today);
        EXPECT_EQ(t.tab->DBDateTimeDAGOs->value(), c.today);
        EXPECT_EQ(t.tab->DBDateTimeDAGOpo->value(), c.end);
    }
}

TEST_F(DagoControls, NumberEditsTakeDigitsAndAmountEditsDigitsAndTheComma)
{
    FreshTab t;
    const struct {
        const char* name;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"EditNumDAGO", "12a,3.4 5", "12345"},
        {"EditNumDAGO", "123456789012", "1234567890"}, // ten characters at most
        {"EditOsnDAGO", "0x7", "07"},
        {"EditKvitDAGO", "21-0001", "210001"},
        {"Edit148", "XXX0123456789", "0123456789"},
        {"Edit78", "0,9a5", "0,95"},
        {"Edit78", "1.25", "125"},
        {"Edit78", "0,12345678", "0,1234"}, // six characters at most
        {"EditSPDAGO", "2 750,5р", "2750,5"},
        {"EditSerDAGO", "ВЛТ/Д-1", "ВЛТ/Д-1"}, // the series is free text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " <- " + c.typed);
        auto* e = qobject_cast<QLineEdit*>(t.find(c.name));
        ASSERT_NE(e, nullptr);
        e->setEnabled(true);
        e->clear();
        typeInto(e, QString::fromUtf8(c.typed));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(DagoControls, LongConditionsWrapAndTheirWholeCaptionTicksTheBox)
{
    FreshTab t;
    TDagoWrapCheckBox* box = t.tab->CheckBox40;
    box->setEnabled(true);
    const int oneLine = box->heightForWidth(4000);
    EXPECT_GT(box->heightForWidth(400), oneLine * 2); // three lines or more in a narrow column
    EXPECT_LE(box->sizeHint().width(), TDagoWrapCheckBox::PreferredWidth);

    box->resize(400, box->heightForWidth(400));
    // A click on the last line of the caption, far from the box itself.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(200, box->height() - 6));
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(200, box->height() - 6));
    EXPECT_FALSE(box->isChecked());
}

TEST_F(DagoControls, TheTabFitsTheSheetOfA1280By800Window)
{
    // Menus, the frame panels above the tabs, the tab bar and the status line leave a tab
    // sheet of 1268 x 634 in a 1280 x 800 window. The tab must neither ask for more (the
    // window's least size grows with it) nor need more at that width.
    constexpr int SheetWidth = 1268;
    constexpr int SheetHeight = 634;
    QLayout* layout = sheet()->layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_LE(layout->totalMinimumSize().width(), SheetWidth);
    EXPECT_LE(layout->totalMinimumSize().height(), SheetHeight);
    ASSERT_TRUE(layout->hasHeightForWidth()); // the long captions wrap
    EXPECT_LE(layout->totalHeightForWidth(SheetWidth), SheetHeight);
}

} // namespace
