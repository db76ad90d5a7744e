// The frame above the tabs (tool bar, policyholder rows, print panel), the receipts tab and
// the cargo tab: their controls as the rest of the program finds them by name.
#include "calc/cargo/cargo_tab.h"
#include "calc/frame/frame_panels.h"
#include "calc/receipts/vzn_tab.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_once.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class FrameVznControls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    static QWidget* find(const char* name) { return Form1->findChild<QWidget*>(QLatin1String(name)); }

    static QString caption(QWidget* w)
    {
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->text();
        return {};
    }
};

TEST_F(FrameVznControls, EveryControlSitsInItsPanelOrTabWithItsCaptionAndHint)
{
    const struct {
        const char* name;
        const char* cls;
        const char* container;
        const char* caption; // nullptr: not checked
        const char* hint;    // nullptr: not checked
    } cases[] = {
        {"Image4", "vlt::widgets::ImageButton", "Panel_But", nullptr, "Новый расчет страховой премии"},
        {"Label18", "QLabel", "Panel_But", "НОВЫЙ РАСЧЕТ", nullptr},
        {"Image3", "vlt::widgets::ImageButton", "Panel_But", nullptr, "Расчет страховой премии"},
        {"Image7", "vlt::widgets::ImageButton", "Panel_But", nullptr, "Расчет страховой премии"},
        {"Label17", "QLabel", "Panel_But", "РАССЧИТАТЬ", nullptr},
        {"Image8", "vlt::widgets::ImageButton", "Panel_But", nullptr, "Печать"},
        {"Label21", "QLabel", "Panel_But", "ПЕЧАТЬ", nullptr},
        {"Image9", "vlt::widgets::ImageButton", "Panel_But", nullptr, "Справочник контрагентов"},
        {"Label48", "QLabel", "Panel_But", "КОНТРАГЕНТ", nullptr},
        {"Image2", "vlt::widgets::ImageButton", "Panel_But", nullptr, "Сохранить договор страхования"},
        {"Image14", "vlt::widgets::ImageButton", "Panel_But", nullptr, "Изменить договор страхования"},
        {"Label49", "QLabel", "Panel_But", "СОХРАНИТЬ", nullptr},
        {"Label125", "QLabel", "Panel_Strah", " Страхователь", nullptr},
        {"DBLookupStrahovatel", "vlt::widgets::DBLookupCombo", "Panel_Strah", nullptr, "Выберите страхователя"},
        {"Button3", "QPushButton", "Panel_Strah", "...", nullptr},
        {"Label126", "QLabel", "Panel_Strah", " Объект страхования", nullptr},
        {"DBLookupObject", "vlt::widgets::DBLookupCombo", "Panel_Strah", nullptr, "Выберите объект страхования"},
        {"Button5", "QPushButton", "Panel_Strah", "...", nullptr},
        {"Shape10", "QFrame", "Panel_Print", nullptr, nullptr},
        {"CB_VidStrah", "QComboBox", "TabVZN", nullptr, "Выберите вид страхования"},
        {"Edit43", "QLineEdit", "TabVZN", nullptr, "Введите серию полиса страхования"},
        {"Edit44", "QLineEdit", "TabVZN", nullptr, "Введите номер полиса страхования"},
        {"DBDateTimeDSDate", "vlt::widgets::DBDateEdit", "TabVZN", nullptr, "Введите дату выдачи полиса страхования"},
        {"CB_NumVzn", "QComboBox", "TabVZN", nullptr, "Выберите номер взноса"},
        {"Edit42", "QLineEdit", "TabVZN", nullptr, "Введите сумму взноса в рублях"},
        {"EditSerVzn", "QLineEdit", "TabVZN", nullptr, "Введите серию квитанции"},
        {"EditNumVzn", "QLineEdit", "TabVZN", nullptr, "Введите номер квитанции (допустимы только числа)"},
        {"DBDateTimeVznDate", "vlt::widgets::DBDateEdit", "TabVZN", nullptr, "Введите дату выдачи квитанции"},
        {"MaskEditKvit", "vlt::widgets::TimeEdit", "TabVZN", nullptr, nullptr},
        {"CB_KvitDubl", "QCheckBox", "TabVZN", "выдача взамен (дубликат) квитанции", nullptr},
        {"Label76", "QLabel", "TabVZN", " Номер квитанции", nullptr},
        {"Edit17", "QLineEdit", "TabVZN", nullptr, "Введите номер квитанции (допустимы только числа)"},
        {"Label81", "QLabel", "TabVZN", " Дата квитанции", nullptr},
        {"DBDateTimeVznPred", "vlt::widgets::DBDateEdit", "TabVZN", nullptr, "Введите дату выдачи квитанции"},
        {"LabelVzn", "QLabel", "TabVZN", "", nullptr},
        {"EditSerGruz", "QLineEdit", "TabOSAGO", nullptr, nullptr},
        {"EditNumGruz", "QLineEdit", "TabOSAGO", nullptr, nullptr},
        {"DBDateTimeGruzDate", "vlt::widgets::DBDateEdit", "TabOSAGO", nullptr, nullptr},
        {"MaskEditGruz", "vlt::widgets::TimeEdit", "TabOSAGO", nullptr, nullptr},
        {"DBDateTimeEditEh2", "vlt::widgets::DBDateEdit", "TabOSAGO", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QWidget*> all = Form1->findChildren<QWidget*>(QLatin1String(c.name));
        ASSERT_EQ(all.size(), 1) << "one control of that name in the main window";
        QWidget* w = all.first();
        EXPECT_TRUE(w->inherits(c.cls)) << w->metaObject()->className();
        QWidget* container = find(c.container);
        ASSERT_NE(container, nullptr);
        EXPECT_TRUE(container->isAncestorOf(w));
        if (c.caption)
            EXPECT_EQ(caption(w), QString::fromUtf8(c.caption));
        if (c.hint)
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.hint));
        if (auto* pic = qobject_cast<vlt::widgets::ImageButton*>(w))
            EXPECT_FALSE(pic->pixmap().isNull());
    }
}

TEST_F(FrameVznControls, PrintPanelFloatsHiddenWithItsNineLinksAndOnlyCancelEnabled)
{
    TFramePanels* f = Form1->frame;
    EXPECT_TRUE(f->Panel_Print->isHidden());
    EXPECT_EQ(f->Panel_Print->parentWidget(), Form1) << "over the tabs, not in the frame's row";
    EXPECT_EQ(f->Panel_Print->height(), 227);
    EXPECT_GE(f->Panel_Print->width(), 161);
    const struct {
        const char* name;
        int top;
        const char* caption;
    } links[] = {
        {"Label189", 6, " Коммерческ. предложение"},
        {"Label69", 30, " Заявление"},
        {"Label67", 54, " Полис"},
        {"Label244", 78, " Выписка из правил НС"},
        {"Label190", 102, " Договор КАСКО"},
        {"Label154", 126, " Заявка на заключение ДС"},
        {"Label112", 150, " Квитанция"},
        {"Label105", 174, " Счет на оплату"},
        {"Label191", 198, " Отмена"},
    };
    const QList<TLinkLabel*> shown = f->printLinks();
    ASSERT_EQ(shown.size(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(links[i].name);
        TLinkLabel* l = shown[i];
        EXPECT_EQ(l->objectName(), QLatin1String(links[i].name));
        EXPECT_EQ(l->parentWidget(), f->Panel_Print);
        EXPECT_EQ(l->text(), QString::fromUtf8(links[i].caption));
        EXPECT_EQ(l->geometry().topLeft(), QPoint(6, links[i].top));
        EXPECT_EQ(l->height(), 21);
        EXPECT_EQ(l->width(), f->Panel_Print->width() - 13) << "all as wide, inside the frame";
        EXPECT_GE(l->width(), 148);
        EXPECT_GT(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << "caption not cut";
        EXPECT_EQ(l->isEnabled(), i == 8);
        EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_TRUE(f->Label191->alignment() & Qt::AlignHCenter);
}

TEST_F(FrameVznControls, ToolBarStartsInEntryModeWithNothingToCalculateOrPrint)
{
    TFramePanels* f = Form1->frame;
    EXPECT_TRUE(f->Image7->isHidden());
    EXPECT_FALSE(f->Image3->isHidden());
    EXPECT_FALSE(f->Label17->isEnabled());
    EXPECT_TRUE(f->Image8->isHidden());
    EXPECT_FALSE(f->Label21->isEnabled());
    EXPECT_FALSE(f->Image2->isHidden());
    EXPECT_TRUE(f->Image14->isHidden());

    // The active calculate picture covers the inactive one, change takes the place of save.
    f->Image7->show();
    f->Image14->show();
    f->Panel_But->layout()->activate();
    EXPECT_EQ(f->Image7->geometry(), f->Image3->geometry());
    EXPECT_EQ(f->Image14->geometry(), f->Image2->geometry());
    f->Image7->hide();
    f->Image14->hide();
}

TEST_F(FrameVznControls, LookupsListCounterpartiesAndVehiclesIntoTheContractRow)
{
    TFramePanels* f = Form1->frame;
    const struct {
        vlt::widgets::DBLookupCombo* combo;
        vlt::data::Dataset* list;
        const char* field;
    } cases[] = {
        {f->DBLookupStrahovatel, DataModule20->ADOTableKontragent, "Kontragent"},
        {f->DBLookupObject, DataModule20->ADOTableZTS, "Object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.combo->listSource(), c.list);
        EXPECT_EQ(c.combo->dataSource(), DataModule20->DataSourceDogovorKASKO);
        EXPECT_EQ(c.combo->dataField(), QLatin1String(c.field));
    }
}

// A saved contract shown on a tab is browsed, not edited: the user's pick must not put it
// into editing behind the frame's back; the live row in insert or edit state takes it.
TEST_F(FrameVznControls, PolicyholderPickWritesOnlyIntoARowBeingEntered)
{
    auto* kontr = DataModule20->ADOTableKontragent;
    auto* kasko = DataModule20->ADOTableDogovorKASKO;
    const bool kontrWasOpen = kontr->isActive();
    const bool kaskoWasOpen = kasko->isActive();
    kontr->open();
    kasko->open();
    kontr->insert();
    kontr->setValue(QStringLiteral("FIO"), QStringLiteral("Пробный Плательщик"));
    kontr->post();
    const QVariant payer = kontr->value(QStringLiteral("Kod"));
    kasko->insert();
    kasko->setValue(QStringLiteral("Num"), QStringLiteral("99000001"));
    kasko->post();

    auto* combo = Form1->frame->DBLookupStrahovatel;
    const int index = combo->findText(QStringLiteral("Пробный Плательщик"));
    ASSERT_GE(index, 0);
    emit combo->activated(index);
    EXPECT_EQ(kasko->state(), vlt::data::Dataset::State::Browse);
    EXPECT_TRUE(kasko->isNull(QStringLiteral("Kontragent")));

    kasko->edit();
    emit combo->activated(combo->findText(QStringLiteral("Пробный Плательщик")));
    EXPECT_EQ(kasko->value(QStringLiteral("Kontragent")), payer);
    kasko->cancel();

    kasko->remove();
    ASSERT_TRUE(kontr->locate(QStringLiteral("Kod"), payer));
    kontr->remove();
    if (!kaskoWasOpen)
        kasko->close();
    if (!kontrWasOpen)
        kontr->close();
}

TEST_F(FrameVznControls, ReceiptTabStartsWithNoKindTheFirstInstalmentAndTodaysReadOnlyDate)
{
    TVznTab* t = Form1->vzn;
    EXPECT_EQ(t->CB_VidStrah->currentIndex(), -1);
    EXPECT_EQ(t->PolisNumLen, 0);
    EXPECT_EQ(t->CB_NumVzn->count(), 5);
    EXPECT_EQ(t->CB_NumVzn->currentText(), QStringLiteral("1"));
    EXPECT_EQ(t->CB_NumVzn->itemText(4), QStringLiteral("доплата"));
    EXPECT_EQ(t->DBDateTimeVznDate->value(), vlt::clk::today());
    EXPECT_TRUE(t->DBDateTimeVznDate->isReadOnly());
    EXPECT_EQ(t->MaskEditKvit->text(), QStringLiteral("00:01"));
    EXPECT_TRUE(t->MaskEditKvit->isReadOnly());
    EXPECT_FALSE(t->CB_KvitDubl->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(t->Label76), static_cast<QWidget*>(t->Edit17),
                       static_cast<QWidget*>(t->Label81), static_cast<QWidget*>(t->DBDateTimeVznPred)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(Form1->cargo->MaskEditGruz->text(), QStringLiteral("00:01"));
}

TEST_F(FrameVznControls, KindsOfInsuranceKeepTheirPositionsAndExactTexts)
{
    QComboBox* kinds = Form1->vzn->CB_VidStrah;
    ASSERT_EQ(kinds->count(), 26);
    const struct {
        int position;
        const char* text;
    } cases[] = {
        {0, "КАСКО"},
        {2, "ДАГО (Добровольное страхование АГО)"},
        {4, "Страхование от несчастного случая"},
        {6, "Страхование от несчастного случая АВТО\"+\""},
        {8, "Добровольное медицинское страхование"},
        {13, "\"ВЛТ-Уклад\""},
        {19, "\"ВЛТ-Интерьер\""},
        {23, "Страхование грузов"},
        {25, "Страхование спецтехники и передвижного оборудования"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kinds->itemText(c.position), QString::fromUtf8(c.text)) << c.position;
}

TEST_F(FrameVznControls, EditsTakeOnlyTheirCharactersUpToTheirLength)
{
    TVznTab* t = Form1->vzn;
    const struct {
        QLineEdit* edit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {t->Edit42, "1 5a00,5.0", "1500,50"},
        {t->EditNumVzn, "21-00,01x", "210001"},
        {t->EditNumVzn, "123456789012", "1234567890"},
        // The replaced receipt's number fits its 10-character column.
        {t->Edit17, "123456789012345", "1234567890"},
        {t->Edit44, "AB12345678901", "AB12345678"},
        {t->EditSerVzn, "ABC/DEF-12345", "ABC/DEF-12"},
        {Form1->cargo->EditNumGruz, "12/34", "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool wasEnabled = c.edit->isEnabled();
        c.edit->setEnabled(true);
        c.edit->clear();
        QTest::keyClicks(c.edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.kept));
        c.edit->clear();
        c.edit->setEnabled(wasEnabled);
    }
}

} // namespace
