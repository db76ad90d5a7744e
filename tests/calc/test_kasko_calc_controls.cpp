// The KASKO calculation page as the form holds it: its controls with their captions, lists
// and start states, the data they show, and the two panels that float over the page.
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_once.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QValidator>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using vlt::widgets::DBEdit;
using vlt::widgets::DBLookupCombo;
using vlt::widgets::RadioGroup;

QStringList itemsOf(QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

// A page of its own, so that what the running program did to the window's page cannot hide
// the design state.
class KaskoCalcControls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1240, 640);
        page.reset(new TKaskoCalcPage(nullptr, host.get()));
    }
    void TearDown() override
    {
        page.reset();
        host.reset();
    }

    template <class W = QWidget>
    W* control(const char* name) const
    {
        return host->findChild<W*>(QLatin1String(name));
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<TKaskoCalcPage> page;
};

TEST_F(KaskoCalcControls, TheWindowsKaskoTabCarriesThePageWithItsNamedControls)
{
    ASSERT_NE(Form1, nullptr);
    ASSERT_NE(Form1->kasko, nullptr);
    TKaskoCalcPage* calc = Form1->kasko->calc;
    ASSERT_NE(calc, nullptr);
    QWidget* sheet = Form1->kasko->TabKaskoRaschet;
    for (QWidget* w : {static_cast<QWidget*>(calc->ComboBox14), static_cast<QWidget*>(calc->GroupBox3),
                       static_cast<QWidget*>(calc->Label9), static_cast<QWidget*>(calc->PanSkid),
                       static_cast<QWidget*>(calc->Pan_Prol), static_cast<QWidget*>(calc->DBL_VarStrah)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(sheet->isAncestorOf(w));
        EXPECT_EQ(sheet->findChild<QWidget*>(w->objectName()), w);
    }
    // The scenario runner finds controls by name: no name of this page may occur twice on
    // the product tabs.
    for (QWidget* w : sheet->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        EXPECT_EQ(Form1->PageControl1->findChildren<QWidget*>(name).size(), 1) << name.toStdString();
    }
}

TEST_F(KaskoCalcControls, ListsHoldTheirItemsAndStartChoice)
{
    const struct {
        const char* name;
        QStringList items;
        int index;
        const char* hint;
    } cases[] = {
        {"ComboBox14", {"КАСКО", "УЩЕРБ"}, -1, "Выберите вид риска"},
        {"ComboBox16", {"Отечественный", "Иностранный"}, -1, "Выберите производителя"},
        {"ComboBox11",
         {"ограниченный список", "неограниченное количество (для физических лиц)",
          "согласно путевого листа (для юридических лиц)"},
         0, ""},
        {"ComboBox17", {"повышающий коэффициент", "обязательная франшиза"}, 0, ""},
        {"ComboBoxRSU", {"повышающий коэффициент", "обязательная франшиза"}, 0, ""},
        {"ComboBox2", {"Финляндия", "Страны Шенгенского соглашения", "Весь мир", "Другие страны"}, -1, ""},
        {"CB_Priznak", {"первичный", "пролонгация", "изменение условий"}, 0, "Выберите признак договора"},
        {"CB_CatProl", {"не используется", "A", "B", "C", "D", "E"}, 0, "Выберите категорию пролонгации"},
        {"CB_VarProl", {"текущий расчет", "тариф прошлого года"}, 0, "Выберите вариант расчета"},
        {"CB_VarDS", {"ЭКОНОМ", "СТАНДАРТ", "ЭЛИТА"}, -1, "Выберите вариант страхования прошлого периода"},
        {"CB_VarOpl", {"единовременно", "рассрочка"}, 0, "Выберите вариант оплаты прошлого периода"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* combo = control<QComboBox>(c.name);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(itemsOf(combo), c.items);
        EXPECT_EQ(combo->currentIndex(), c.index);
        EXPECT_EQ(combo->toolTip(), QString::fromUtf8(c.hint));
    }
    // Until the branch layout runs, the year list is St Petersburg's: 2019 down to 2002.
    QComboBox* years = page->ComboBox3;
    ASSERT_EQ(years->count(), 18);
    EXPECT_EQ(years->itemText(0), QStringLiteral("2019"));
    EXPECT_EQ(years->itemText(17), QStringLiteral("2002"));
    EXPECT_EQ(page->Label4->text(), QStringLiteral(" Год выпуска ТС"));

    const struct {
        const char* name;
        const char* caption;
        QStringList items;
        int index;
    } groups[] = {
        {"RadioGroup2", "Износ ТС", {"- с учетом износа", "- без учета износа"}, 1},
        {"RadioGroup6", "Страховая сумма", {"- неагрегатная", "- агрегатная"}, 0},
        {"RG_UTS", "Возмещение по ущербу", {"с учетом УТС", "без учета УТС"}, 1},
        {"RadioGroup7", "Выбор формы возмещения", {"Страховщиком", "Страхователем"}, 0},
        {"RadioGroupPUS", "Соответствие требованиям Страховщика", {"Соответствуют", "НЕ соответствуют"}, -1},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.name);
        auto* r = control<RadioGroup>(g.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->title(), QString::fromUtf8(g.caption));
        EXPECT_EQ(r->items(), g.items);
        EXPECT_EQ(r->itemIndex(), g.index);
    }
}

TEST_F(KaskoCalcControls, CheckBoxesCarryTheirCaptionsAndStartEnabledOrNot)
{
    const struct {
        const char* name;
        const char* caption;
        bool enabled;
    } cases[] = {
        {"CheckBox38", "Спутниковая сигнализация", true},
        {"CheckBox10", "Ремонт НЕ на СТО дилера (для гарантийных а/м)", false},
        {"CheckBox2", "Ремонт на СТО дилера (для негарантийных а/м)", false},
        {"CheckBox28", "Новое ТС в автосалоне", true},
        {"CheckBox11", "Переход из другой страховой компании", false},
        {"CheckBox3", "Исключить франшизу для \"ЭКОНОМ\"", false},
        {"CheckBox6", "Прогр. \"Тотальное КАСКО\"", false},
        {"CheckBox7", "Прогр. \"Зима КАСКО 2017\"", false},
        {"CheckBox8", "Прогр. \"До первого случая\"", false},
        {"CheckBox29", "Программа \"КАСКО за полцены\"", false},
        {"CheckBox46", "Программа \"КАСКО для родителей\"", true},
        {"CheckBox44", "Без франшизы за тотал/угон", true},
        {"CheckBox9", "Изменяемая страх.сумма", true},
        {"CheckBox1", "Расширение зоны покрытия за пределы РФ", true},
        {"CheckBox5", "Страхование дополнительного обрудования", true},
        {"CheckBoxNSK", "Страхование от несчастного случая по паушальной системе (НС)", true},
        {"CheckBox45", "Кпр", true},
        {"CheckBox20", "Ккс", true},
        {"CheckBox47", "Ккв", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = control<QCheckBox>(c.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(b->isEnabled(), c.enabled);
        EXPECT_FALSE(b->isChecked());
    }
}

TEST_F(KaskoCalcControls, FactorEditsAreReadOnlyWithTheirCaptionsAndHints)
{
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } cases[] = {
        {"Edit155", "Кт", "Территория филиала"},
        {"Edit1", "Kсс", "Вид страховой суммы (неагрегатная/агрегатная)"}, // Latin K
        {"Edit4", "Кв", "Водительский стаж"},
        {"Edit8", "Ко", " Кбм по ОСАГО"},
        {"Edit45", "Ксп", "Спутниковая сигнализация/Несоответствие ПУС требованиям Страховщика"},
        {"Edit88", "Каз", "Автозапуск"},
        {"Edit157", "Кц", "Цель использования ТС"},
        {"Edit69", "Та",
         "Выплата по рискам Угон или при полной конструктивной гибели без учета амортизации / Вариант "
         "страхования \"ЭКОНОМ\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* e = control<QLineEdit>(c.name);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_EQ(e->toolTip(), QString::fromUtf8(c.hint));
        QLabel* cap = page->captionOf(e);
        ASSERT_NE(cap, nullptr);
        EXPECT_EQ(cap->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(cap->buddy(), e);
    }
    EXPECT_EQ(page->captionOf(page->Edit1)->text().at(0), QLatin1Char('K'));
    EXPECT_EQ(page->Label316, page->captionOf(page->Edit88));
    EXPECT_EQ(page->GroupBox3->findChildren<QLineEdit*>().size(), 26); // 25 factors and Кпр
}

TEST_F(KaskoCalcControls, HiddenAndLockedAtStart)
{
    for (const char* name : {"DBEdit33", "DBEdit34", "Memo1", "Panel8", "Pan_ShPrrol", "Label35", "EditTK",
                             "LabelSpKO", "LabelSpK", "PanSkid", "Pan_Prol"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(control(name), nullptr);
        EXPECT_TRUE(control(name)->isHidden());
    }
    // The manual factors hold "1" and the last-year inputs "0" until their box or variant
    // opens them.
    const struct {
        const char* name;
        const char* text;
    } locked[] = {{"Edit70", "1"}, {"Edit156", "1"}, {"Edit76", "1"},
                  {"Edit85", "0"}, {"Edit86", "0"}, {"Edit87", "0"}};
    for (const auto& l : locked) {
        SCOPED_TRACE(l.name);
        auto* e = control<QLineEdit>(l.name);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->isEnabled());
        EXPECT_EQ(e->text(), QString::fromUtf8(l.text));
    }
    for (QWidget* w : {static_cast<QWidget*>(page->Edit71), static_cast<QWidget*>(page->Edit37),
                       static_cast<QWidget*>(page->DBL_KNS), static_cast<QWidget*>(page->LabelNSK),
                       static_cast<QWidget*>(page->ComboBoxRSU), static_cast<QWidget*>(page->LabelRSU),
                       static_cast<QWidget*>(page->ComboBox2), static_cast<QWidget*>(page->CB_VarProl),
                       static_cast<QWidget*>(page->CB_VarDS), static_cast<QWidget*>(page->Label236)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(w->isEnabled());
    }
    EXPECT_EQ(page->LabelDO->text(), QStringLiteral("0,00"));
    EXPECT_EQ(page->LabelNSK->text(), QStringLiteral("0,00"));
    // The term and the OSAGO class start on key 0; the variant waits for the branch layout.
    EXPECT_EQ(page->DBL_SrokStrah->keyValue(), QVariant(0));
    EXPECT_EQ(page->DBL_KbmKASKO->keyValue(), QVariant(0));
    EXPECT_FALSE(page->DBL_VarStrah->keyValue().isValid());
}

TEST_F(KaskoCalcControls, AmountEditsTakeDigitsAndTheCommaOnly)
{
    for (const char* name : {"Edit5", "Edit70", "Edit156", "Edit76", "Edit37", "Edit71", "Edit85", "Edit86",
                             "Edit87"}) {
        SCOPED_TRACE(name);
        auto* e = control<QLineEdit>(name);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->validator(), nullptr);
        for (const char* good : {"1500000", "0,95", ""}) {
            QString s = QString::fromUtf8(good);
            int pos = 0;
            EXPECT_EQ(e->validator()->validate(s, pos), QValidator::Acceptable) << good;
        }
        for (const char* bad : {"1.5", "-1", "1 000", "12a"}) {
            QString s = QString::fromUtf8(bad);
            int pos = 0;
            EXPECT_EQ(e->validator()->validate(s, pos), QValidator::Invalid) << bad;
        }
    }
    host->show();
    page->Edit5->setFocus();
    QTest::keyClicks(page->Edit5, QStringLiteral("1a2 5.0,5"));
    EXPECT_EQ(page->Edit5->text(), QStringLiteral("1250,5"));
}

TEST_F(KaskoCalcControls, DataControlsShowTheirTablesFields)
{
    TDataModule20* dm = DataModule20;
    ASSERT_NE(dm, nullptr);
    const struct {
        const char* name;
        vlt::data::Dataset* dataset;
        const char* field;
    } edits[] = {
        {"DBEdit33", dm->ADOTableTS, "Gruppa"}, {"DBEdit34", dm->ADOTableTS, "Opis"},
        {"DBEdit1", dm->ADOTableGP, "GPT"},     {"DBEdit3", dm->ADOTablePUS, "GPP"},
        {"DBEditKNS", dm->ADOTableKNS, "Tarif"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        auto* d = control<DBEdit>(e.name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->dataSource(), e.dataset);
        EXPECT_EQ(d->dataField(), QString::fromLatin1(e.field));
        EXPECT_TRUE(d->isReadOnly()); // none of them may write a reference table
    }
    // The page's look-ups choose rows of their lists; saving reads their keys, so none of them
    // writes the contract row by itself.
    const struct {
        const char* name;
        vlt::data::Dataset* list;
    } lookups[] = {
        {"DBL_Marka", dm->ADOTableMarka},       {"DBL_Model", dm->ADOTableTS},
        {"DBL_SrokStrah", dm->ADOTableSrokStrah}, {"DBL_VarStrah", dm->ADOTableVarStrah},
        {"DBL_CelIsp", dm->ADOTableCelIsp},     {"DBL_RegS", dm->ADOTableRegSobst},
        {"DBL_KbmKASKO", dm->ADOTableKbmKASKO}, {"DBL_Rass", dm->ADOTableRass},
        {"DBL_Staz", dm->ADOTableStaz},         {"DBL_Age", dm->ADOTableAge},
        {"DBL_KNS", dm->ADOTableKNS},
    };
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.name);
        auto* c = control<DBLookupCombo>(l.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->listSource(), l.list);
        EXPECT_EQ(c->dataSource(), nullptr);
    }

    // Choosing a model makes it the current TS row, whose groups the two hidden edits show.
    dm->ADOTableTS->open();
    dm->ADOTableTS->clearFilter();
    page->DBL_Model->setKeyValue(2);
    EXPECT_EQ(page->DBL_Model->shownText(), QStringLiteral("Ладога Гранта"));
    EXPECT_EQ(page->DBEdit33->text(), QStringLiteral("193"));
    EXPECT_EQ(page->DBEdit34->text(), QStringLiteral("2"));
    page->DBL_Model->setKeyValue(9);
    EXPECT_EQ(page->DBEdit33->text(), QStringLiteral("103"));
    EXPECT_EQ(page->DBEdit34->text(), QStringLiteral("4"));
}

TEST_F(KaskoCalcControls, BuildingThePageOpensNoDataset)
{
    // The window is built before the database is connected.
    TDataModule20* dm = DataModule20;
    const QList<vlt::data::Dataset*> used = {
        dm->ADOTableMarka,    dm->ADOTableTS,       dm->ADOTableGP,    dm->ADOTablePUS,
        dm->ADOTableSrokStrah, dm->ADOTableVarStrah, dm->ADOTableCelIsp, dm->ADOTableRegSobst,
        dm->ADOTableKbmKASKO, dm->ADOTableRass,     dm->ADOTableStaz,  dm->ADOTableAge,
        dm->ADOTableKNS,
    };
    for (vlt::data::Dataset* ds : used)
        ds->close();
    QWidget other;
    TKaskoCalcPage fresh(nullptr, &other);
    for (vlt::data::Dataset* ds : used)
        EXPECT_FALSE(ds->isActive()) << ds->objectName().toStdString();
}

TEST_F(KaskoCalcControls, DiscountsPanelOpensOverThePageAndCloses)
{
    host->show();
    QTest::mouseClick(page->LabelSN, Qt::LeftButton);
    ASSERT_TRUE(page->PanSkid->isVisible());
    // It lies on top: what the user sees at the vehicle block is the panel.
    const QPoint atVehicle = page->GroupBoxTS->mapTo(host.get(), QPoint(20, 20));
    QWidget* seen = host->childAt(atVehicle);
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen == page->PanSkid || page->PanSkid->isAncestorOf(seen));
    EXPECT_EQ(page->PanSkid->width(), host->width() - 8);
    QTest::mouseClick(page->Button11, Qt::LeftButton);
    EXPECT_FALSE(page->PanSkid->isVisible());
    QTest::mouseClick(page->Image6, Qt::LeftButton);
    EXPECT_TRUE(page->PanSkid->isVisible());
    // The panel follows the page when the window is resized.
    host->resize(1100, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->PanSkid->width(), 1100 - 8);
}

TEST_F(KaskoCalcControls, PageFitsAWindowOf1280Pixels)
{
    // Room is left for the window frame and the tab borders.
    const QSize need = page->ScrollCalc->widget()->minimumSizeHint();
    EXPECT_LE(need.width(), 1240);
    EXPECT_LE(page->PanSkid->minimumSizeHint().width(), 1240);
}

} // namespace
