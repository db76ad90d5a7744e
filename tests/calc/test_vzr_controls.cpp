// The ВЗР tab as the program builds it: controls by object name with their captions, hints,
// item lists and design states, the persons grid, the bindings of the data-aware controls,
// the key filters of the edits, the territory look-up that never drops down, and the fit of
// the tab into a 1280 x 800 main window.
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_once.h"

#include <QFontMetrics>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class VzrControls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
    static TVzrTab* tab() { return Form1->vzr; }
    static QWidget* find(const char* name) { return Form1->tabSheets[3]->findChild<QWidget*>(QLatin1String(name)); }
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
    return {};
}

QStringList itemsOf(QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

TEST_F(VzrControls, EveryNamedControlHasItsClassCaptionAndHint)
{
    const struct {
        const char* name;
        const char* cls;
        const char* caption; // nullptr: not compared
        const char* hint;    // nullptr: not compared
    } cases[] = {
        {"EditSerVZR", "QLineEdit", "", nullptr},
        {"EditNumVZR", "QLineEdit", "000", nullptr},
        {"DBDateTimeVZRDate", "vlt::widgets::DBDateEdit", nullptr, nullptr},
        {"MaskEditVZR", "vlt::widgets::TimeEdit", "00:01", nullptr},
        {"EditKvitVZR", "QLineEdit", "", nullptr},
        {"CB_KassaVZR", "QCheckBox", "безналичная оплата / оплата в кассу партнера", nullptr},
        {"DBL_VZR", "TVzrTerritoryLookup", nullptr, "Выберите территорию действия полиса"},
        {"Button1", "QPushButton", "...", "Выберите территорию действия"},
        {"DBEdit2", "vlt::widgets::DBEdit", nullptr, "Территория пребывания"},
        {"DBL_Val", "vlt::widgets::DBLookupCombo", nullptr, "Выберите валюту"},
        {"Edit132", "QLineEdit", "1", "Курс валюты (допустимы только числа и запятая)"},
        {"Button7", "QPushButton", "ПОЛУЧИТЬ КУРС", nullptr},
        {"DBDateTimeVZRs", "vlt::widgets::DBDateEdit", nullptr, "Введите дату начала страхования"},
        {"DBDateTimeVZRpo", "vlt::widgets::DBDateEdit", nullptr, "Введите дату окончания страхования"},
        {"Edit131", "QLineEdit", "1", "Количество дней (допустимы только числа)"},
        {"RadioGroup13", "vlt::widgets::RadioGroup", "Вариант страхования", "Выберите вариант страхования"},
        {"StringGridVZR", "vlt::widgets::StringGrid", nullptr, nullptr},
        {"ButCrVZR", "QPushButton", "ДОБАВИТЬ", "Добавить застрахованное лицо"},
        {"ButChVZR", "QPushButton", "ИЗМЕНИТЬ", "Изменить застрахованное лицо"},
        {"ButDelVZR", "QPushButton", "УДАЛИТЬ", "Удалить застрахованное лицо"},
        {"Edit136", "QLineEdit", "0", "Количество застрахованных (допустимы только числа)"},
        {"CheckBox24", "QCheckBox", "А - \"Медицинские и иные расходы граждан\"", nullptr},
        {"ComboBox18", "QComboBox", nullptr, "Выберите программу страхования"},
        {"DBL_VZRSS", "vlt::widgets::DBLookupCombo", nullptr, "Выберите размер страховой суммы"},
        {"ComboBox19", "QComboBox", nullptr, "Выберите особые условия"},
        {"PanelVZR_OU", "QToolButton", "?", nullptr},
        {"ComboBox10", "QComboBox", nullptr, "Выберите тип круиза"},
        {"CheckBox23", "QCheckBox", "Санаторно-курортное лечение", nullptr},
        {"GroupBoxKVZR", "QGroupBox", "Используемые коэффициенты", nullptr},
        {"Edit35", "QLineEdit", "", "Базовый тариф по программе \"А\" (у.е./рублей в день)"},
        {"Edit52", "QLineEdit", "1", "Максимальный коэффициент по возрасту застрахованных лиц"},
        {"Edit122", "QLineEdit", "1", "Коэффициент занятия спортом"},
        {"Edit123", "QLineEdit", "1", "Коэффициент рисковых профессий"},
        {"Edit62", "QLineEdit", "1", "Круизный коэффициент"},
        {"Edit26", "QLineEdit", "1", "Максимальный коэффициент категории страхователя"},
        {"Edit83", "QLineEdit", "1", "Групповой коэффициент"},
        {"Edit84", "QLineEdit", "1", "Коэффициент санаторно-курортного лечения"},
        {"Edit18", "QLineEdit", "1", "Коэффициент многократных поездок"},
        {"CheckBox21", "QCheckBox", "Ккс", nullptr},
        {"Edit36", "QLineEdit", "1", "Коммерческий коэффициент (Ккс)"},
        {"Edit134", "QLineEdit", "", "Страховая премия по программе \"А\" в рублях"},
        {"CheckBox14", "QCheckBox", "В - \"Несостоявшаяся поездка\"", nullptr},
        {"LabelSSB", "QLabel", "Страховая сумма по программе \"В\" (стоимость тура) в рублях", nullptr},
        {"Edit135", "QLineEdit", "", "Введите страховую сумму по риску \"В\" в рублях"},
        {"RB1", "QRadioButton", "\"МЕД\"", nullptr},
        {"RB2", "QRadioButton", "\"ВИЗА\"", nullptr},
        {"RB3", "QRadioButton", "\"VIP МЕД\"", nullptr},
        {"RB4", "QRadioButton", "\"VIP ВИЗА\"", nullptr},
        {"Edit141", "QLineEdit", "", "Тариф по программе \"В\""},
        {"Edit140", "QLineEdit", "", "Страховая премия по программе \"В\" в рублях"},
        {"CheckBox17", "QCheckBox", "С - \"Утрата багажа\"", nullptr},
        {"Label215", "QLabel",
         "Страховая сумма по прогр. \"С\" (от 500 до 2500 у.е. или до 100000 руб.) Внимание! При страховании по "
         "программе А1 необходимо вводить страховую сумму в рублях, при страховании по программе А2 - в у.е. ",
         nullptr},
        {"Edit121", "QLineEdit", "", "Введите страховую сумму по риску \"С\""},
        {"Edit124", "QLineEdit", "", "Тариф по программе \"С\" (у.е./рублей)"},
        {"Edit143", "QLineEdit", "", "Страховая премия по программе \"С\" в условных единицах"},
        {"Edit144", "QLineEdit", "", "Страховая премия по программе \"С\" в рублях"},
        {"CheckBox18", "QCheckBox", "Д - \"Задержка отправления\"", nullptr},
        {"Edit129", "QLineEdit", "", "Базовый тариф по программе \"Д\""},
        {"Edit145", "QLineEdit", "", "Страховая премия по программе \"Д\" в рублях"},
        {"CheckBox19", "QCheckBox", "Е - \"Страхование от несчастного случая\"", nullptr},
        {"LabelSSE", "QLabel", " Страховая сумма по программе \"Е\"", nullptr},
        {"ComboBox1", "QComboBox", nullptr, "Выберите страховую сумму по программе \"Е\""},
        {"Edit12", "QLineEdit", "", "Базовый тариф по программе \"Е\""},
        {"Edit80", "QLineEdit", "", "Страховая премия по программе \"Е\" в рублях"},
        {"Edit27", "QLineEdit", "", "Введите особые условия"},
        {"Label196", "QLabel", "", nullptr},
        {"LabelSpV", "QLabel", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is unique on the whole main window: tests and scenarios find it by name.
        ASSERT_EQ(Form1->findChildren<QWidget*>(QLatin1String(c.name)).size(), 1);
        QWidget* w = find(c.name);
        ASSERT_NE(w, nullptr) << "not on the ВЗР sheet";
        EXPECT_STREQ(w->metaObject()->className(), c.cls);
        if (c.caption)
            EXPECT_EQ(captionOf(w), QString::fromUtf8(c.caption));
        if (c.hint)
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.hint));
    }
    // The captions the Part gives beside the inputs.
    QStringList captions;
    for (QLabel* l : Form1->tabSheets[3]->findChildren<QLabel*>())
        captions << l->text();
    for (const char* text : {" Территория действия", "К1", " Валюта", " Курс", " С", " По", " Дней", " Количество",
                             " Особые условия", "Круиз", "ИТОГО СТРАХ. ПРЕМИЯ:"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(text))) << text;
}

TEST_F(VzrControls, ListsHoldTheirItemsByPosition)
{
    TVzrTab* t = tab();
    const QStringList full = TVzrTab::programmeAItems();
    ASSERT_EQ(full.size(), 8);
    EXPECT_EQ(full[0], QStringLiteral("А1.1 - медицинские и медико-транспортные расходы граждан по России"));
    EXPECT_EQ(full[2], QStringLiteral("Мультиполис (А2) - многократные поездки за рубеж (СНГ)"));
    EXPECT_EQ(full[5], QStringLiteral("А3 - медицинские расходы, репатриация и сопровождение"));
    EXPECT_EQ(full[7], QStringLiteral("А1.2 - медицинские и иные расходы иностранных студентов по России"));
    // St Petersburg shows all eight; the other branches lose position 5 to the branch layout.
    QStringList withoutA3 = full;
    withoutA3.removeAt(5);
    const QStringList shown = itemsOf(t->ComboBox18);
    EXPECT_TRUE(shown == full || shown == withoutA3) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t->ComboBox18->currentIndex(), -1);

    const QStringList cond = itemsOf(t->ComboBox19);
    ASSERT_EQ(cond.size(), 21);
    EXPECT_EQ(cond, TVzrTab::specialConditionItems());
    const struct {
        int position;
        const char* item;
    } samples[] = {{0, "НЕТ"},
                   {2, "Экстремальный спорт (2,8)"},
                   {7, "Охота, рыбалка-любители (кроме СПб)(2,5)"},
                   {8, "*** Другое ***"},
                   {9, "Работники авиации (1,3)"},
                   {17, "Моряки (покрытие в доке, порту) (2)"},
                   {20, "Другие виды деятельности (1,8)"}};
    for (const auto& s : samples)
        EXPECT_EQ(cond[s.position], QString::fromUtf8(s.item)) << s.position;
    EXPECT_EQ(t->ComboBox19->currentIndex(), 0);

    EXPECT_EQ(itemsOf(t->ComboBox10), (QStringList{"НЕТ", "ДА"}));
    EXPECT_EQ(t->ComboBox10->currentIndex(), 0);
    EXPECT_EQ(t->ComboBox1->count(), 0) << "filled by territory when programme Е is ticked";
    EXPECT_EQ(t->RadioGroup13->items(), (QStringList{"ЛИЧНЫЙ", "СЕМЕЙНЫЙ", "ГРУППОВОЙ"}));
    EXPECT_EQ(t->RadioGroup13->itemIndex(), 0);
    // Three columns: the three variants side by side.
    EXPECT_EQ(t->RadioGroup13->button(0)->y(), t->RadioGroup13->button(2)->y());
}

TEST_F(VzrControls, DesignStateOfANewContract)
{
    TVzrTab* t = tab();
    const QDate today = vlt::clk::today();
    EXPECT_EQ(t->DBDateTimeVZRDate->value(), today);
    EXPECT_EQ(t->DBDateTimeVZRs->value(), today);
    EXPECT_EQ(t->DBDateTimeVZRpo->value(), today);
    EXPECT_EQ(t->DBL_VZRSS->keyValue(), QVariant(-1));
    EXPECT_FALSE(t->DBDateTimeVZRpo->isReadOnly());
    EXPECT_TRUE(t->MaskEditVZR->isReadOnly());
    EXPECT_TRUE(t->LabelSpV->isHidden());
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(t->CheckBox24), static_cast<QAbstractButton*>(t->CheckBox23),
                               static_cast<QAbstractButton*>(t->CheckBox14), static_cast<QAbstractButton*>(t->CheckBox17),
                               static_cast<QAbstractButton*>(t->CheckBox18), static_cast<QAbstractButton*>(t->CheckBox19),
                               static_cast<QAbstractButton*>(t->CheckBox21), static_cast<QAbstractButton*>(t->CB_KassaVZR),
                               static_cast<QAbstractButton*>(t->RB1), static_cast<QAbstractButton*>(t->RB2),
                               static_cast<QAbstractButton*>(t->RB3), static_cast<QAbstractButton*>(t->RB4)})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();

    // Waiting for their programme box (or, for Edit36, the Kks box).
    for (const char* name : {"ComboBox18", "DBL_VZRSS", "ComboBox10", "CheckBox23", "LabelSSB", "Edit135", "RB1",
                             "RB2", "RB3", "RB4", "Label215", "Edit121", "LabelSSE", "ComboBox1", "Edit36"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(find(name), nullptr);
        EXPECT_FALSE(find(name)->isEnabled());
    }
    for (const char* name : {"EditSerVZR", "EditNumVZR", "EditKvitVZR", "CB_KassaVZR", "DBL_VZR", "Button1",
                             "DBL_Val", "Edit132", "Button7", "DBDateTimeVZRs", "DBDateTimeVZRpo", "Edit131",
                             "RadioGroup13", "StringGridVZR", "ButCrVZR", "ButChVZR", "ButDelVZR", "CheckBox24",
                             "ComboBox19", "PanelVZR_OU", "CheckBox21", "CheckBox14", "CheckBox17", "CheckBox18",
                             "CheckBox19", "Edit27"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(find(name)->isEnabled());
        EXPECT_FALSE(find(name)->isHidden());
    }
    // Figures the program computes; the user types only in the edits below.
    for (QLineEdit* e : {t->Edit35, static_cast<QLineEdit*>(t->DBEdit2), t->Edit52, t->Edit122, t->Edit123, t->Edit62,
                         t->Edit26, t->Edit83, t->Edit84, t->Edit18, t->Edit134, t->Edit141, t->Edit140, t->Edit124,
                         t->Edit143, t->Edit144, t->Edit129, t->Edit145, t->Edit12, t->Edit80, t->Edit136})
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    for (QLineEdit* e : {t->EditSerVZR, t->EditNumVZR, t->EditKvitVZR, t->Edit132, t->Edit131, t->Edit36, t->Edit135,
                         t->Edit121, t->Edit27})
        EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
}

TEST_F(VzrControls, PersonsGridHasTheTitleRowFourPersonRowsAndHiddenWorkingColumns)
{
    vlt::widgets::StringGrid* g = tab()->StringGridVZR;
    ASSERT_EQ(g->colCount(), 8);
    ASSERT_EQ(g->rowCountTotal(), 5);
    const struct {
        const char* header;
        int width;
    } shown[] = {{"Фамилия, Имя, Отчество", 188}, {"ДР", 60}, {"K2", 20}, {"K6", 20}, {"СП А", 60}};
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(g->cell(c, 0), QString::fromUtf8(shown[c].header));
        EXPECT_EQ(g->horizontalHeaderItem(c)->text(), QString::fromUtf8(shown[c].header));
        // At least the documented width; wider where this font needs it to show its content.
        EXPECT_GE(g->columnWidth(c), shown[c].width);
        EXPECT_FALSE(g->isColumnHidden(c));
    }
    const QFontMetrics fm(g->font());
    EXPECT_GT(g->columnWidth(1), fm.horizontalAdvance(QStringLiteral("01.06.1995"))) << "a birth date reads whole";
    EXPECT_GT(g->columnWidth(3), fm.horizontalAdvance(QStringLiteral("0,85"))) << "a factor reads whole";
    EXPECT_GT(g->columnWidth(4), fm.horizontalAdvance(QStringLiteral("1200,00"))) << "a premium reads whole";
    EXPECT_LE(g->width(), tab()->GroupBoxLicaVZR->width()) << "the grid stays inside its group";
    for (int c = 5; c < 8; ++c)
        EXPECT_TRUE(g->isColumnHidden(c)) << c;
    for (int r = 1; r <= 4; ++r)
        EXPECT_TRUE(g->rowEmpty(r)) << r;
    EXPECT_EQ(g->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The four person rows and the titles show whole without scrolling.
    const int rowH = g->rowHeight(1);
    EXPECT_GE(g->viewport()->height(), 4 * rowH);
}

TEST_F(VzrControls, DataAwareControlsAreBoundWithoutOpeningTheirDatasets)
{
    TVzrTab* t = tab();
    EXPECT_EQ(t->DBL_VZR->dataSource(), DataModule20->ADOTableDogovorVZR);
    EXPECT_EQ(t->DBL_VZR->dataField(), QStringLiteral("Territoriya"));
    EXPECT_EQ(t->DBL_VZR->listSource(), DataModule20->ADOTableVZRTer);
    // K1 is the contract's territory's, written by the pick: browsing the list leaves it.
    EXPECT_EQ(t->DBEdit2->dataSource(), nullptr);
    EXPECT_TRUE(t->DBEdit2->isReadOnly());
    // Currency and sum are plain look-ups: the save writes their keys.
    EXPECT_EQ(t->DBL_Val->dataSource(), nullptr);
    EXPECT_EQ(t->DBL_Val->listSource(), DataModule20->ADOTableVal);
    EXPECT_EQ(t->DBL_VZRSS->dataSource(), nullptr);
    EXPECT_EQ(t->DBL_VZRSS->listSource(), DataModule20->ADOTableVZRSS);
    for (vlt::widgets::DBDateEdit* d : {t->DBDateTimeVZRDate, t->DBDateTimeVZRs, t->DBDateTimeVZRpo})
        EXPECT_EQ(d->dataSource(), nullptr) << d->objectName().toStdString();
}

TEST_F(VzrControls, EditsTakeOnlyTheirKeysAndLength)
{
    TVzrTab* t = tab();
    const struct {
        QLineEdit* e;
        const char* typed;
        const char* shown;
        int maxLength;
    } cases[] = {
        {t->EditNumVZR, "12a-345,67890", "1234567890", 10},
        {t->EditKvitVZR, "21O001", "21001", 10},
        {t->EditSerVZR, "VZ/T-1", "VZ/T-1", 10},
        {t->Edit131, "3x65 1234", "365123", 6},
        {t->Edit136, "2 5a", "25", 6},
        {t->Edit132, "92.5,17ab3", "925,173", 7},
        {t->Edit135, "150 000,50", "150000,5", 8},
        {t->Edit36, "1.2,5", "12,5", 32767},
        {t->Edit121, "25000000", "250000", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e->objectName().toStdString());
        const QString before = c.e->text();
        const bool wasEnabled = c.e->isEnabled();
        const bool wasReadOnly = c.e->isReadOnly();
        c.e->setEnabled(true);
        c.e->setReadOnly(false);
        // The keys alone: the tab's handlers of these edits are not under test here.
        const QSignalBlocker quiet(c.e);
        c.e->clear();
        QTest::keyClicks(c.e, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.e->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(c.e->maxLength(), c.maxLength);
        c.e->setText(before);
        c.e->setReadOnly(wasReadOnly);
        c.e->setEnabled(wasEnabled);
    }
    EXPECT_EQ(t->Edit27->maxLength(), 255);
}

TEST_F(VzrControls, TerritoryIsNotChosenInItsOwnLookUp)
{
    TVzrTab* t = tab();
    DataModule20->ADOTableVZRTer->open();
    ASSERT_GT(t->DBL_VZR->count(), 1) << "the sample territories are listed";
    const QVariant before = t->DBL_VZR->keyValue();
    const int index = t->DBL_VZR->currentIndex();
    t->DBL_VZR->setEnabled(true);
    QTest::keyClick(t->DBL_VZR, Qt::Key_Down);
    QTest::keyClick(t->DBL_VZR, Qt::Key_End);
    QTest::keyClick(t->DBL_VZR, Qt::Key_F4);
    QTest::keyClicks(t->DBL_VZR, QStringLiteral("RU"));
    t->DBL_VZR->showPopup();
    EXPECT_FALSE(t->DBL_VZR->view()->isVisible());
    EXPECT_EQ(t->DBL_VZR->currentIndex(), index);
    EXPECT_EQ(t->DBL_VZR->keyValue(), before);
    // Code (the territories window) still sets it.
    const QVariant first = DataModule20->ADOTableVZRTer->valueAt(0, QStringLiteral("Kod"));
    t->DBL_VZR->setKeyValue(first);
    EXPECT_EQ(t->DBL_VZR->currentIndex(), 0);
    t->DBL_VZR->setKeyValue(before);
}

TEST_F(VzrControls, TabFitsTheMainWindowAt1280x800WithoutScrolling)
{
    // A sheet of its own, as large as the ВЗР sheet inside the main window at 1280 x 800,
    // so that showing it does not activate the main window.
    QWidget host;
    host.resize(1262, 622);
    auto* sheet = new QWidget(&host);
    auto* lay = new QVBoxLayout(&host);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(sheet);
    auto* t = new TVzrTab(Form1, sheet);
    host.show();
    QCoreApplication::processEvents();

    EXPECT_FALSE(t->ScrollVZR->verticalScrollBar()->isVisible()) << "taller than the window";
    EXPECT_FALSE(t->ScrollVZR->horizontalScrollBar()->isVisible()) << "wider than the window";
    // Long captions wrap inside their column instead of widening it.
    EXPECT_GT(t->Label215->height(), t->Label215->fontMetrics().height() * 2);
    EXPECT_LE(t->Label215->geometry().right(), t->GroupBoxBEVZR->width());

    if (const QByteArray dir = qgetenv("VLT_PNG_DIR"); !dir.isEmpty()) {
        const QDir out(QString::fromLocal8Bit(dir));
        QDir().mkpath(out.path());
        host.grab().save(out.filePath(QStringLiteral("vzr-tab.png")));
    }
    delete t;
}

} // namespace
