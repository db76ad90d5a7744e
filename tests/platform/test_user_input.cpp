// The input the tests and the scenario runner deliver as a user: typed text of any script
// reaches the edit key by key, a date is typed section by section, and a pick from a
// drop-down list runs what a pick with the mouse runs.
#include "data_fixture.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "support/user_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using vlt::data::Dataset;
using vlt::widgets::DBDateEdit;
using vlt::widgets::DBLookupCombo;

namespace {

class KeyLog : public QObject {
public:
    QStringList texts;
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->text().isEmpty()) {
                texts << k->text();
                keys << k->key();
            }
        }
        return false;
    }
};

TEST(UserInput, TypesAnyTextKeyByKey)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("старое"));
    KeyLog log;
    edit.installEventFilter(&log);
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    edit.selectAll();
    const QString text = QStringLiteral("Ёлкин Иван-2 ü");
    vlttest::user::type(&edit, text);
    EXPECT_EQ(edit.text(), text);
    EXPECT_EQ(changes.count(), text.size()) << "one change a character, as from a keyboard";
    EXPECT_EQ(log.texts.join(QString()), text);
    EXPECT_EQ(log.keys.at(0), int(QChar(u'Ё').unicode())) << "the key code of the capital";
    EXPECT_EQ(log.keys.at(1), int(QChar(u'Л').unicode()));
}

TEST(UserInput, TypingGoesThroughTheEditsOwnFilters)
{
    QLineEdit edit;
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &edit));
    vlttest::user::type(&edit, QStringLiteral("12аб3"));
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
}

TEST(UserInput, TypesDatesIntoEmptyAndFilledDateEdits)
{
    DBDateEdit date;
    date.show();
    const struct {
        const char* typed;
        QDate expected;
    } cases[] = {
        {"29.12.2026", QDate(2026, 12, 29)}, // into the empty edit
        {"01.02.2027", QDate(2027, 2, 1)},   // over a date
        {"31.01.2027", QDate(2027, 1, 31)},  // a day the month before had not
        {"", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        vlttest::user::typeDate(&date, QString::fromLatin1(c.typed));
        EXPECT_EQ(date.value(), c.expected);
    }
}

class PickFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        conn = vlttest::makeDatabase(dir, {
            QStringLiteral("CREATE TABLE Tip (Kod INTEGER PRIMARY KEY, Name TEXT)"),
            QStringLiteral("CREATE TABLE Kontragent (Kod INTEGER PRIMARY KEY, Tip INTEGER)"),
            QStringLiteral("INSERT INTO Tip VALUES (1, 'ЮЛ'), (2, 'ФЛ'), (3, 'ИП')"),
            QStringLiteral("INSERT INTO Kontragent VALUES (1, 1)"),
        });
        ASSERT_TRUE(conn);
        tip = std::make_unique<Dataset>(conn.get());
        tip->setTableName(QStringLiteral("Tip"));
        tip->open();
        kontr = std::make_unique<Dataset>(conn.get());
        kontr->setTableName(QStringLiteral("Kontragent"));
        kontr->open();
    }

    // What the combo and its row went through, in order.
    struct Trace {
        QStringList events;
        QVariant field;
        Dataset::State state;
    };

    Trace run(const std::function<void(DBLookupCombo&)>& pickRow2)
    {
        kontr->cancel();
        DBLookupCombo combo;
        combo.setListSource(tip.get(), QStringLiteral("Kod"), QStringLiteral("Name"));
        combo.setDataSource(kontr.get(), QStringLiteral("Tip"));
        combo.show();
        Trace t;
        QObject::connect(&combo, &QComboBox::currentIndexChanged, [&t](int i) { t.events << QStringLiteral("index %1").arg(i); });
        QObject::connect(&combo, &QComboBox::activated, [&t](int i) { t.events << QStringLiteral("activated %1").arg(i); });
        QObject::connect(&combo, &DBLookupCombo::keyChanged,
                         [&t](const QVariant& k) { t.events << QStringLiteral("key %1").arg(k.toInt()); });
        pickRow2(combo);
        t.field = kontr->value(QStringLiteral("Tip"));
        t.state = kontr->state();
        EXPECT_FALSE(combo.view()->isVisible()) << "the list closed up";
        return t;
    }

    QTemporaryDir dir;
    std::unique_ptr<vlt::data::Connection> conn;
    std::unique_ptr<Dataset> tip;
    std::unique_ptr<Dataset> kontr;
};

TEST_F(PickFixture, PickRunsWhatAPickWithTheMouseRuns)
{
    const Trace mouse = run([](DBLookupCombo& c) {
        c.showPopup();
        QAbstractItemView* view = c.view();
        // A person takes longer than a double click between opening the list and choosing.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint at(view->viewport()->width() / 2, view->visualRect(view->model()->index(1, 0)).center().y());
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    });
    ASSERT_EQ(mouse.field.toInt(), 2) << "the mouse pick itself did not happen";
    const Trace keyboard = run([](DBLookupCombo& c) { EXPECT_EQ(vlttest::user::pick(&c, 1), QString()); });
    EXPECT_EQ(keyboard.events, mouse.events);
    // The look-up's own handler of activated comes first and changes the key.
    EXPECT_EQ(keyboard.events, (QStringList{QStringLiteral("index 1"), QStringLiteral("key 2"), QStringLiteral("activated 1")}))
        << "activated runs the close-up handlers";
    EXPECT_EQ(keyboard.field, mouse.field);
    EXPECT_EQ(keyboard.state, Dataset::State::Edit) << "the browsing row is put into editing";
    EXPECT_EQ(keyboard.state, mouse.state);
}

TEST_F(PickFixture, PickRefusesWhatAUserCannotDo)
{
    DBLookupCombo combo;
    combo.setObjectName(QStringLiteral("Tip"));
    combo.setListSource(tip.get(), QStringLiteral("Kod"), QStringLiteral("Name"));
    QSignalSpy activated(&combo, &QComboBox::activated);
    EXPECT_EQ(vlttest::user::pick(&combo, 0), QStringLiteral("Tip is hidden"));
    combo.show();
    EXPECT_EQ(vlttest::user::pick(&combo, 3), QStringLiteral("Tip has no row 3"));
    combo.setReadOnly(true);
    EXPECT_EQ(vlttest::user::pick(&combo, 0), QStringLiteral("Tip is read-only"));
    combo.setReadOnly(false);
    combo.setEnabled(false);
    EXPECT_EQ(vlttest::user::pick(&combo, 0), QStringLiteral("Tip is disabled"));
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(combo.rowOf(3), 2);
    EXPECT_EQ(combo.rowOf(7), -1);
}

} // namespace
