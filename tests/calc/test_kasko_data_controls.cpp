// The KASKO data page and the pre-insurance check page as the program builds them: controls
// by object name with their captions, hints and design states, the drivers grid, the
// bindings of the data-aware controls, the number edits and the scrolling lower half.
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_once.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class KaskoDataControls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
    static TKaskoDataPage* page() { return Form1->kasko->data; }
    static QWidget* dataPage() { return Form1->kasko->TabKaskoData; }
    static QWidget* checkPage() { return Form1->kasko->TabSheet1; }
    static QWidget* find(const char* name)
    {
        QWidget* w = dataPage()->findChild<QWidget*>(QLatin1String(name));
        return w ? w : checkPage()->findChild<QWidget*>(QLatin1String(name));
    }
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

TEST_F(KaskoDataControls, EveryNamedControlHasItsClassCaptionAndHint)
{
    const struct {
        const char* name;
        const char* cls;
        const char* caption; // nullptr: not compared
        const char* hint;    // nullptr: not compared
    } cases[] = {
        {"EditSerKASKO", "QLineEdit", nullptr, nullptr},
        {"EditNumKASKO", "QLineEdit", "", nullptr},
        {"DBDateTimeKASKODate", "vlt::widgets::DBDateEdit", nullptr, nullptr},
        {"MaskEdit3", "vlt::widgets::TimeEdit", "00:01", nullptr},
        {"GroupBox6", "QGroupBox", "Срок страхования", nullptr},
        {"DBDateTimeKASKOs", "vlt::widgets::DBDateEdit", nullptr, "Введите дату начала действия договора"},
        {"DBDateTimeKASKOpo", "vlt::widgets::DBDateEdit", nullptr, "Введите дату окончания действия договора"},
        {"Label77", "QLabel", " Основание - Договор КАСКО Серия", nullptr},
        {"EditOsnSerKASKO", "QLineEdit", "", "Серия предыдущего полиса КАСКО"},
        {"Label305", "QLabel", " Номер", nullptr},
        {"EditOsnKASKO", "QLineEdit", "", "Номер предыдущего полиса КАСКО (допустимы только числа)"},
        {"Label306", "QLabel", " Дата", nullptr},
        {"DBDTOsnKASKO", "vlt::widgets::DBDateEdit", nullptr, "Дата предыдущего полиса"},
        {"CB_KassaKASKO", "QCheckBox", "безналичная оплата / оплата в кассу партнера", nullptr},
        {"EditKvitKASKO", "QLineEdit", "", nullptr},
        {"DBLookupPriobretatel", "vlt::widgets::DBLookupCombo", nullptr, "Выберите выгодоприобретателя"},
        {"Button4", "QPushButton", "...", "Выберите выгодоприобретателя"},
        {"CheckBox4", "QCheckBox", "Выгодоприобретателем является Страхователь", nullptr},
        {"DBL_Banks", "vlt::widgets::DBLookupCombo", nullptr, "Выберите банк-кредитор"},
        {"Edit152", "QLineEdit", "", nullptr},
        {"ScrollBox1", "QScrollArea", nullptr, nullptr},
        {"StringGridKASKO", "vlt::widgets::StringGrid", nullptr, nullptr},
        {"ButCrLKASKO", "QPushButton", "ДОБАВИТЬ", "Добавить водителя"},
        {"ButChLKASKO", "QPushButton", "ИЗМЕНИТЬ", "Изменить водителя"},
        {"ButDelLKASKO", "QPushButton", "УДАЛИТЬ", "Удалить выделенного водителя"},
        {"GroupBox9", "QGroupBox", nullptr, nullptr},
        {"Edit73", "QLineEdit", "штатная", nullptr},
        {"Label110", "QLabel", nullptr, nullptr},
        {"Edit74", "QLineEdit", "", nullptr},
        {"CheckBoxAZ", "QCheckBox", "Используется автозапуск", nullptr},
        {"Edit68", "QLineEdit", "", "Введите количество ключей от ЗТС"},
        {"Label119", "QLabel", " 1.", nullptr},
        {"Edit81", "QLineEdit", "", nullptr},
        {"Label118", "QLabel", " 2.", nullptr},
        {"Edit82", "QLineEdit", "", "Сумма второго взноса"},
        {"Label120", "QLabel", " оплатить до", nullptr},
        {"DBDateTimeKASKOv2", "vlt::widgets::DBDateEdit", nullptr, "Дата оплаты второго взноса"},
        {"Label121", "QLabel", " 3.", nullptr},
        {"Edit33", "QLineEdit", "", "Сумма третьего взноса"},
        {"Label86", "QLabel", " оплатить до", nullptr},
        {"DBDateTimeKASKOv3", "vlt::widgets::DBDateEdit", nullptr, "Дата оплаты третьего взноса"},
        {"Label122", "QLabel", " 4.", nullptr},
        {"Edit34", "QLineEdit", "", "Сумма четвертого взноса"},
        {"Label123", "QLabel", " оплатить до", nullptr},
        {"DBDateTimeKASKOv4", "vlt::widgets::DBDateEdit", nullptr, "Дата оплаты четвертого взноса"},
        {"GroupBox8", "QGroupBox", "Дополнительное оборудование ТС", nullptr},
        {"Label107", "QLabel", " 1.", nullptr},
        {"Edit60", "QLineEdit", "", "Введите наименование дополнительного оборудования"},
        {"Label98", "QLabel", " 2.", nullptr},
        {"Edit61", "QLineEdit", "", "Введите наименование дополнительного оборудования"},
        {"Label109", "QLabel", " 3.", nullptr},
        {"Edit72", "QLineEdit", "", "Введите наименование дополнительного оборудования"},
        {"RadioGroup9", "vlt::widgets::RadioGroup", "Результаты предстраховой экспертизы", nullptr},
        {"PanPSO", "QToolButton", "?", nullptr},
        {"GroupBox12", "QGroupBox", "Особые условия", nullptr},
        {"Memo12", "QPlainTextEdit", nullptr, nullptr},
        {"Label38", "QLabel", "При необходимости, введите дополнительный текст в раздел \"Особые условия\":", nullptr},
        {"Memo2", "QPlainTextEdit", nullptr, nullptr},
        {"Image11", "QLabel", nullptr, nullptr},
        {"Label82", "QLabel", nullptr, nullptr},
        {"MemoPredstrah", "QPlainTextEdit", nullptr, nullptr},
        {"Button6", "QPushButton", "Загрузить фотоматериалы", nullptr},
        {"DriveComboBox1", "QComboBox", nullptr, nullptr},
        {"DirectoryListBox1", "QListWidget", nullptr, nullptr},
        {"ListView1", "QListWidget", nullptr, nullptr},
        {"EditMail", "QLineEdit", nullptr, nullptr},
        {"GroupBox4", "QGroupBox", "Комментарий для андеррайтера (при необходимости)", nullptr},
        {"Memo3", "QPlainTextEdit", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is unique on the whole main window: tests and scenarios find it by name.
        const QList<QWidget*> all = Form1->findChildren<QWidget*>(QLatin1String(c.name));
        ASSERT_EQ(all.size(), 1);
        QWidget* w = find(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), c.cls);
        if (c.caption)
            EXPECT_EQ(captionOf(w), QString::fromUtf8(c.caption));
        if (c.hint)
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.hint));
    }
    EXPECT_EQ(page()->RadioGroup9->items(),
              (QStringList{"согласно Акту осмотра", "новое ЗТС (в автосалоне)", "непрерывная пролонгация",
                           "не требуется - безубыточный переход из другой СК"}));
}

TEST_F(KaskoDataControls, DesignStateOfANewContract)
{
    TKaskoDataPage* p = page();
    EXPECT_EQ(p->DBDateTimeKASKODate->value(), vlt::clk::today());
    EXPECT_EQ(p->DBDateTimeKASKOs->value(), vlt::clk::today());
    EXPECT_EQ(p->DBDTOsnKASKO->value(), QDate(2013, 1, 1));
    EXPECT_EQ(p->RadioGroup9->itemIndex(), 0);
    EXPECT_TRUE(p->Edit81->isReadOnly());
    EXPECT_TRUE(p->Memo12->isReadOnly());
    EXPECT_FALSE(p->Memo2->isReadOnly());
    EXPECT_FALSE(p->CB_KassaKASKO->isChecked());
    EXPECT_TRUE(p->EditKvitKASKO->isEnabled());
    EXPECT_TRUE(p->CheckBox4->isEnabled());
    EXPECT_TRUE(p->Button4->isEnabled());

    // Hidden until the contract sign or the payment variant shows them; the check page's
    // controls are never shown.
    for (const char* name : {"Label77", "EditOsnSerKASKO", "Label305", "EditOsnKASKO", "Label306", "DBDTOsnKASKO",
                             "Label118", "Edit82", "Label120", "DBDateTimeKASKOv2", "Label121", "Edit33",
                             "Label86", "DBDateTimeKASKOv3", "Label122", "Edit34", "Label123", "DBDateTimeKASKOv4",
                             "Image11", "Label82", "MemoPredstrah", "Button6", "DriveComboBox1",
                             "DirectoryListBox1", "ListView1", "EditMail", "GroupBox4"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(find(name), nullptr);
        EXPECT_TRUE(find(name)->isHidden());
    }
    // Disabled until the equipment cover is ticked or instalments are chosen.
    for (const char* name : {"Label107", "Edit60", "Label98", "Edit61", "Label109", "Edit72", "Label118",
                             "Label120", "Label121", "Label86", "Label122", "Label123"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(find(name), nullptr);
        EXPECT_FALSE(find(name)->isEnabled());
    }
    for (const char* name : {"EditSerKASKO", "EditNumKASKO", "EditKvitKASKO", "CB_KassaKASKO", "CheckBox4",
                             "Button4", "DBL_Banks", "Edit152", "Edit73", "Edit74", "Edit68", "Edit81",
                             "RadioGroup9", "PanPSO", "ButCrLKASKO", "StringGridKASKO"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(find(name)->isEnabled());
        EXPECT_FALSE(find(name)->isHidden());
    }
}

TEST_F(KaskoDataControls, DriversGridHasTheHeaderRowFiveDriverRowsAndHiddenWorkingColumns)
{
    vlt::widgets::StringGrid* g = page()->StringGridKASKO;
    ASSERT_EQ(g->colCount(), 10);
    ASSERT_EQ(g->rowCountTotal(), 6);
    const struct {
        const char* header;
        int width;
    } shown[] = {{"Фамилия, Имя, Отчество", 250}, {"Возраст", 60}, {"Стаж", 60}, {"Франшиза", 80}};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g->cell(c, 0), QString::fromUtf8(shown[c].header));
        EXPECT_EQ(g->horizontalHeaderItem(c)->text(), QString::fromUtf8(shown[c].header));
        EXPECT_EQ(g->columnWidth(c), shown[c].width);
        EXPECT_FALSE(g->isColumnHidden(c));
    }
    for (int c = 4; c < 10; ++c)
        EXPECT_TRUE(g->isColumnHidden(c)) << c;
    for (int r = 1; r <= 5; ++r)
        EXPECT_TRUE(g->rowEmpty(r)) << r;
    EXPECT_EQ(g->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(KaskoDataControls, DataAwareControlsAreBoundToTheirFieldsAndLists)
{
    TKaskoDataPage* p = page();
    EXPECT_EQ(p->DBLookupPriobretatel->dataSource(), DataModule20->ADOTableDogovorKASKO);
    EXPECT_EQ(p->DBLookupPriobretatel->dataField(), QStringLiteral("Vigodopriobretatel"));
    EXPECT_EQ(p->DBLookupPriobretatel->listSource(), DataModule20->ADOTableKontragent);
    // The bank is a plain look-up: the save writes its key.
    EXPECT_EQ(p->DBL_Banks->dataSource(), nullptr);
    EXPECT_EQ(p->DBL_Banks->listSource(), DataModule20->ADOTableBanks);
    EXPECT_EQ(p->DBL_Banks->keyValue(), QVariant(0));
    // Dates are written by the save, not through a binding.
    for (vlt::widgets::DBDateEdit* d : {p->DBDateTimeKASKODate, p->DBDateTimeKASKOs, p->DBDateTimeKASKOpo,
                                        p->DBDateTimeKASKOv2, p->DBDateTimeKASKOv3, p->DBDateTimeKASKOv4,
                                        p->DBDTOsnKASKO})
        EXPECT_EQ(d->dataSource(), nullptr) << d->objectName().toStdString();
}

TEST_F(KaskoDataControls, NumberEditsTakeDigitsOnlyAndEveryEditItsLength)
{
    TKaskoDataPage* p = page();
    const struct {
        QLineEdit* e;
        const char* typed;
        const char* shown;
        int maxLength;
    } cases[] = {
        {p->EditNumKASKO, "12a-3,4", "1234", 10},
        {p->EditOsnKASKO, "7 7x7", "777", 10},
        {p->EditKvitKASKO, "21O0012345678", "2100123456", 10},
        {p->EditSerKASKO, "AB/7", "AB/7", 10},
        {p->EditOsnSerKASKO, "XK-1", "XK-1", 10},
        {p->Edit68, "123", "12", 2},
        {p->Edit152, "Z-15/2", "Z-15/2", 50},
        {p->Edit60, "GPS 1", "GPS 1", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e->objectName().toStdString());
        const QString before = c.e->text();
        const bool wasEnabled = c.e->isEnabled();
        c.e->setEnabled(true);
        c.e->clear();
        QTest::keyClicks(c.e, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.e->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(c.e->maxLength(), c.maxLength);
        c.e->setText(before);
        c.e->setEnabled(wasEnabled);
    }
}

TEST_F(KaskoDataControls, LowerHalfScrollsTenPixelsPerWheelStepAndFitsTheWindowWidth)
{
    // A page of its own, as large as the KASKO data page is inside the main window at
    // 1280 x 800, so that showing it does not activate the main window.
    QWidget host;
    host.resize(1256, 560);
    auto* dataHost = new QWidget(&host);
    auto* checkHost = new QWidget;
    TKaskoDataPage p(Form1, dataHost, checkHost);
    auto* lay = new QVBoxLayout(&host);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(dataHost);
    host.show();
    QCoreApplication::processEvents();

    QScrollBar* bar = p.ScrollBox1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 30) << "the lower half needs scrolling at this size";
    EXPECT_LE(host.minimumSizeHint().width(), 1256) << "wider than the window";
    EXPECT_EQ(host.width(), 1256);
    EXPECT_FALSE(p.ScrollBox1->horizontalScrollBar()->isVisible());
    QWidget* vp = p.ScrollBox1->viewport();
    auto wheel = [&](int delta) {
        const QPointF at(vp->width() - 4, vp->height() - 4); // a margin, outside any control
        QWheelEvent e(at, vp->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vp, &e);
    };
    bar->setValue(0);
    wheel(-120);
    EXPECT_EQ(bar->value(), 10);
    wheel(-240);
    EXPECT_EQ(bar->value(), 30);
    wheel(120);
    EXPECT_EQ(bar->value(), 20);

    if (const QByteArray dir = qgetenv("VLT_PNG_DIR"); !dir.isEmpty()) {
        const QDir out(QString::fromLocal8Bit(dir));
        QDir().mkpath(out.path());
        bar->setValue(0);
        host.grab().save(out.filePath(QStringLiteral("kasko-data.png")));
        bar->setValue(bar->maximum());
        host.grab().save(out.filePath(QStringLiteral("kasko-data-bottom.png")));
        // Everything a prolongation in four instalments shows.
        for (QWidget* w : dataHost->findChildren<QWidget*>())
            if (w->isHidden() && w->parentWidget() && w->parentWidget()->isVisible())
                w->show();
        QCoreApplication::processEvents();
        bar->setValue(0);
        host.grab().save(out.filePath(QStringLiteral("kasko-data-shown.png")));
    }
    delete checkHost;
}

TEST_F(KaskoDataControls, FolderClickListsThePdfFilesOfTheFolderAndItsMatchingSubfolders)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir d(root.path());
    auto touch = [&](const QString& rel) {
        QFile f(d.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    ASSERT_TRUE(d.mkpath(QStringLiteral("акты.pdf/старые")));
    ASSERT_TRUE(d.mkpath(QStringLiteral("photos")));
    touch(QStringLiteral("a.pdf"));
    touch(QStringLiteral("b.PDF.txt"));
    touch(QStringLiteral("z.pdf"));
    touch(QStringLiteral("акты.pdf/акт 1.pdf"));
    touch(QStringLiteral("акты.pdf/старые/акт 0.pdf")); // a folder that does not match
    touch(QStringLiteral("photos/c.pdf"));
    // A link back to the root that matches the mask would search without end.
    ASSERT_TRUE(QFile::link(root.path(), d.filePath(QStringLiteral("loop.pdf"))));

    page()->DirectoryListBox1Click(root.path());
    QStringList names;
    for (int i = 0; i < page()->ListView1->count(); ++i)
        names << page()->ListView1->item(i)->text();
    // Depth first in name order: the folder "акты.pdf" sorts after "z.pdf".
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.pdf"), QStringLiteral("z.pdf"), QStringLiteral("акт 1.pdf")}));
    // The folder list shows the folder with its subfolders, the link left out.
    QStringList folders;
    for (int i = 0; i < page()->DirectoryListBox1->count(); ++i)
        folders << page()->DirectoryListBox1->item(i)->text();
    EXPECT_TRUE(folders.contains(QStringLiteral("photos")));
    EXPECT_FALSE(folders.contains(QStringLiteral("loop.pdf")));

    // A second click lists the files afresh instead of adding them again.
    page()->DirectoryListBox1Click(root.path());
    EXPECT_EQ(page()->ListView1->count(), 3);
}

} // namespace
