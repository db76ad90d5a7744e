// Data-aware controls: what reaches the field for the user's change and for code in each
// state of the row, the change events for both, the look-up's list row, and the grid model.
#include "data_fixture.h"
#include "platform/data/dataset.h"
#include "platform/widgets/dataset_model.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "support/test_env.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using vlt::data::Dataset;
using vlt::data::Filter;
using namespace vlt::widgets;
using State = Dataset::State;

namespace {

class ControlsFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        conn = vlttest::makeDatabase(dir, {
            QStringLiteral("CREATE TABLE OSAGOKbm (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Klass TEXT)"),
            QStringLiteral("CREATE TABLE Kontragent (Kod INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " FIO TEXT CHECK(length(FIO) <= 20), Kbm INTEGER, DataR DATE, Summa REAL,"
                           " Del INTEGER NOT NULL DEFAULT 0)"),
            QStringLiteral("INSERT INTO OSAGOKbm (Klass) VALUES ('М'), ('0'), ('1'), ('2')"),
            QStringLiteral("INSERT INTO Kontragent (FIO, Kbm, DataR, Summa, Del) VALUES"
                           " ('Иванов', 1, '1980-05-01', 10, 0), ('Петров', 3, NULL, NULL, 1)"),
        });
        ASSERT_TRUE(conn);
        kontr = std::make_unique<Dataset>(conn.get());
        kontr->setObjectName(QStringLiteral("ADOTableKontragent"));
        kontr->setTableName(QStringLiteral("Kontragent"));
        kontr->open();
        kbm = std::make_unique<Dataset>(conn.get());
        kbm->setObjectName(QStringLiteral("ADOTableOSAGOKbm"));
        kbm->setTableName(QStringLiteral("OSAGOKbm"));
        kbm->open();
    }

    QTemporaryDir dir;
    std::unique_ptr<vlt::data::Connection> conn;
    std::unique_ptr<Dataset> kontr;
    std::unique_ptr<Dataset> kbm;
};

// ---- one matrix for every control ------------------------------------------------------------

struct Control {
    const char* name;
    const char* field;
    const char* changeSignal;
    std::function<QWidget*(ControlsFixture&)> make;
    std::function<void(QWidget*, bool byUser)> change; // changes the shown value
    std::function<QVariant(QWidget*)> shown;             // the shown value, as the field holds it
};

const Control kControls[] = {
    {"DBEdit", "FIO", SIGNAL(textChanged(QString)),
     [](ControlsFixture& f) {
         auto* w = new DBEdit;
         w->setDataSource(f.kontr.get(), QStringLiteral("FIO"));
         return w;
     },
     [](QWidget* w, bool byUser) {
         auto* e = static_cast<DBEdit*>(w);
         byUser ? QTest::keyClicks(e, QStringLiteral("z")) : e->setText(QStringLiteral("Задано кодом"));
     },
     [](QWidget* w) { return QVariant(static_cast<DBEdit*>(w)->text()); }},
    {"DBCheckBox", "Del", SIGNAL(toggled(bool)),
     [](ControlsFixture& f) {
         auto* w = new DBCheckBox(QStringLiteral("Удален"));
         w->setDataSource(f.kontr.get(), QStringLiteral("Del"));
         return w;
     },
     [](QWidget* w, bool byUser) {
         auto* c = static_cast<DBCheckBox*>(w);
         byUser ? QTest::keyClick(c, Qt::Key_Space) : c->setChecked(!c->isChecked());
     },
     [](QWidget* w) { return QVariant(static_cast<DBCheckBox*>(w)->isChecked() ? 1 : 0); }},
    {"DBDateEdit", "DataR", SIGNAL(valueChanged(QDate)),
     [](ControlsFixture& f) {
         auto* w = new DBDateEdit;
         w->setDataSource(f.kontr.get(), QStringLiteral("DataR"));
         return w;
     },
     [](QWidget* w, bool byUser) {
         auto* d = static_cast<DBDateEdit*>(w);
         byUser ? QTest::keyClick(d, Qt::Key_Up) : d->setValue(QDate(2001, 2, 3));
     },
     [](QWidget* w) { return QVariant(static_cast<DBDateEdit*>(w)->value()); }},
    {"DBLookupCombo", "Kbm", SIGNAL(keyChanged(QVariant)),
     [](ControlsFixture& f) {
         auto* w = new DBLookupCombo;
         w->setListSource(f.kbm.get(), QStringLiteral("Kod"), QStringLiteral("Klass"));
         w->setDataSource(f.kontr.get(), QStringLiteral("Kbm"));
         return w;
     },
     [](QWidget* w, bool byUser) {
         auto* c = static_cast<DBLookupCombo*>(w);
         byUser ? QTest::keyClick(c, Qt::Key_Down) : c->setKeyValue(4);
     },
     [](QWidget* w) { return static_cast<DBLookupCombo*>(w)->keyValue(); }},
};

struct Scenario {
    const char* name;
    State before;
    bool byUser;
    bool written;
    State after;
};

// The user's change puts a browsing row into editing (as the original data sources did);
// code writes only into a row already being inserted or edited.
const Scenario kScenarios[] = {
    {"CodeOnBrowsingRow", State::Browse, false, false, State::Browse},
    {"UserOnBrowsingRow", State::Browse, true, true, State::Edit},
    {"CodeOnEditedRow", State::Edit, false, true, State::Edit},
    {"UserOnEditedRow", State::Edit, true, true, State::Edit},
    {"CodeOnInsertedRow", State::Insert, false, true, State::Insert},
};

class ControlMatrix : public ControlsFixture,
                      public ::testing::WithParamInterface<std::tuple<Control, Scenario>> {};

TEST_P(ControlMatrix, WritesTheFieldAndFiresItsChangeEvent)
{
    const auto& [control, scenario] = GetParam();
    const QString field = QString::fromLatin1(control.field);
    std::unique_ptr<QWidget> w(control.make(*this));
    if (scenario.before == State::Edit)
        kontr->edit();
    if (scenario.before == State::Insert)
        kontr->insert();
    const QVariant before = kontr->value(field);
    const QVariant shownBefore = control.shown(w.get());
    QSignalSpy fired(w.get(), control.changeSignal);

    control.change(w.get(), scenario.byUser);

    ASSERT_NE(Filter::compare(control.shown(w.get()), shownBefore), 0) << "the shown value did not change";
    EXPECT_GE(fired.count(), 1) << "the change event must fire for code and user alike";
    EXPECT_EQ(kontr->state(), scenario.after);
    if (scenario.written)
        EXPECT_EQ(Filter::compare(kontr->value(field), control.shown(w.get())), 0)
            << "field " << kontr->value(field).toString().toStdString() << " vs shown "
            << control.shown(w.get()).toString().toStdString();
    else
        EXPECT_EQ(Filter::compare(kontr->value(field), before), 0) << "a browsing row was written";
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) FROM Kontragent")).toInt(), 2) << "nothing is posted";
}

INSTANTIATE_TEST_SUITE_P(All, ControlMatrix, ::testing::Combine(::testing::ValuesIn(kControls), ::testing::ValuesIn(kScenarios)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Every control shows the current row and follows it; a cancelled edit shows the old value.
TEST_F(ControlsFixture, ControlsFollowTheCurrentRowAndACancel)
{
    DBEdit fio;
    fio.setDataSource(kontr.get(), QStringLiteral("FIO"));
    DBCheckBox del;
    del.setDataSource(kontr.get(), QStringLiteral("Del"));
    DBDateEdit born;
    born.setDataSource(kontr.get(), QStringLiteral("DataR"));
    EXPECT_EQ(fio.text(), QStringLiteral("Иванов"));
    EXPECT_FALSE(del.isChecked());
    EXPECT_EQ(born.value(), QDate(1980, 5, 1));
    EXPECT_EQ(fio.maxLength(), 20) << "the column's size limits typing";

    kontr->next();
    EXPECT_EQ(fio.text(), QStringLiteral("Петров"));
    EXPECT_TRUE(del.isChecked());
    EXPECT_TRUE(born.isNull()) << "a NULL date shows empty";

    QTest::keyClicks(&fio, QStringLiteral("-2"));
    EXPECT_EQ(kontr->asString(QStringLiteral("FIO")), QStringLiteral("Петров-2"));
    kontr->cancel();
    EXPECT_EQ(fio.text(), QStringLiteral("Петров"));

    kontr->first();
    QTest::keyClick(&born, Qt::Key_Delete);
    EXPECT_TRUE(born.isNull());
    EXPECT_TRUE(kontr->isNull(QStringLiteral("DataR"))) << "Delete empties the date";
    kontr->cancel();
    EXPECT_EQ(born.value(), QDate(1980, 5, 1));
}

TEST_F(ControlsFixture, NumberTypedWronglyIsNotWrittenAndReportedOnLeaving)
{
    DBEdit sum;
    sum.setDataSource(kontr.get(), QStringLiteral("Summa"));
    sum.clear();
    QTest::keyClicks(&sum, QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(kontr->asDouble(QStringLiteral("Summa")), 12.5);
    EXPECT_EQ(sum.text(), QStringLiteral("12,5")) << "the typed text is not rewritten while typing";
    QTest::keyClicks(&sum, QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(kontr->asDouble(QStringLiteral("Summa")), 12.5);
    vlttest::dialogs().expectError();
    QTest::keyClick(&sum, Qt::Key_Return);
    vlttest::verifyDialogsDone();
    EXPECT_EQ(sum.text(), QStringLiteral("12,5")) << "leaving shows the field's value again";
}

// ---- the look-up combo -------------------------------------------------------------------

TEST_F(ControlsFixture, LookupKeyMovesTheListRowForEveryWayOfSettingIt)
{
    DBLookupCombo combo;
    combo.setListSource(kbm.get(), QStringLiteral("Kod"), QStringLiteral("Klass"));
    combo.setDataSource(kontr.get(), QStringLiteral("Kbm"));
    QSignalSpy keys(&combo, &DBLookupCombo::keyChanged);
    EXPECT_EQ(combo.keyValue().toInt(), 1);
    EXPECT_EQ(combo.shownText(), QStringLiteral("М"));

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"code", [&] { combo.setKeyValue(3); }},
        {"user", [&] { QTest::keyClick(&combo, Qt::Key_Down); }},             // 3 -> 4
        {"picker", [&] { kontr->setValue(QStringLiteral("Kbm"), 2); }},       // writes the field
        {"cancel", [&] { kontr->cancel(); }},                                  // back to the stored 1
        {"another row", [&] { kontr->next(); }},                               // Петров has 3
    };
    const int expected[] = {3, 4, 2, 1, 3};
    const char* texts[] = {"1", "2", "0", "М", "1"};
    kontr->edit();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(ways[i].first);
        keys.clear();
        ways[i].second();
        EXPECT_EQ(combo.keyValue().toInt(), expected[i]);
        EXPECT_EQ(kbm->asInt(QStringLiteral("Kod")), expected[i]) << "the list row follows the key";
        EXPECT_EQ(combo.shownText(), QString::fromUtf8(texts[i]));
        ASSERT_EQ(keys.count(), 1);
        EXPECT_EQ(keys.at(0).at(0).toInt(), expected[i]);
    }
    keys.clear();
    kbm->first(); // a list refiltered stands on its first row
    combo.setKeyValue(3);
    EXPECT_EQ(keys.count(), 0) << "the same key again changes nothing";
    EXPECT_EQ(kbm->asInt(QStringLiteral("Kod")), 3) << "but puts the list back on it";
}

TEST_F(ControlsFixture, ClosedLookupLetsGoOfASharedListWhoseRowsAreNoLongerAtHand)
{
    // A list window searches the table the look-ups share: a search without matches puts
    // every row at hand, the next one with many matches does not, and a closed combo must
    // not hold them (its model's reset would count them all).
    conn->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                                 "INSERT INTO Kontragent (FIO) SELECT 'Сидоров ' || i FROM n"));
    kontr->refresh();
    DBLookupCombo combo;
    combo.setListSource(kontr.get(), QStringLiteral("Kod"), QStringLiteral("FIO"));
    combo.setKeyValue(3);
    kontr->setFilter(Filter::contains(QStringLiteral("FIO"), QStringLiteral("нет такого")));
    EXPECT_EQ(combo.count(), 0) << "no rows: the whole (empty) list is at hand";
    std::vector<std::string> counts;
    sqlite3_trace_v2(
        conn->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* ctx, void* stmt, void*) -> int {
            const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
            if (sql && std::strstr(sql, "count("))
                static_cast<std::vector<std::string>*>(ctx)->push_back(sql);
            return 0;
        },
        &counts);
    kontr->setFilter(Filter::contains(QStringLiteral("FIO"), QStringLiteral("Сидоров")));
    sqlite3_trace_v2(conn->handle(), 0, nullptr, nullptr);
    EXPECT_EQ(counts, std::vector<std::string>{}) << "the search counted its matches";
    EXPECT_LE(combo.count(), 1) << "only the key's text, not the hundred rows";
    EXPECT_EQ(combo.shownText(), QStringLiteral("Сидоров 1"));
    kontr->clearFilter();
    combo.showPopup();
    EXPECT_EQ(combo.count(), 102) << "opened, it lists every row";
    combo.hidePopup();
}

TEST_F(ControlsFixture, UnboundLookupStillMovesItsList)
{
    DBLookupCombo combo;
    combo.setKeyValue(2); // before the list is there, as the main window's creation does
    combo.setListSource(kbm.get(), QStringLiteral("Kod"), QStringLiteral("Klass"));
    EXPECT_EQ(kbm->asInt(QStringLiteral("Kod")), 2) << "an opened list goes to the key";
    EXPECT_EQ(combo.shownText(), QStringLiteral("0"));
    kbm->refresh();
    EXPECT_EQ(combo.shownText(), QStringLiteral("0"));
}

TEST_F(ControlsFixture, ReadOnlyLookupRefusesTheUserButNotCode)
{
    DBLookupCombo combo;
    combo.setListSource(kbm.get(), QStringLiteral("Kod"), QStringLiteral("Klass"));
    combo.setKeyValue(2);
    combo.setProperty("readOnly", true);
    ASSERT_TRUE(combo.isReadOnly());
    QTest::keyClick(&combo, Qt::Key_Down);
    QWheelEvent wheel(QPointF(5, 5), combo.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&combo, &wheel);
    combo.showPopup();
    EXPECT_FALSE(combo.view()->isVisible());
    EXPECT_EQ(combo.keyValue().toInt(), 2);
    combo.setKeyValue(4);
    EXPECT_EQ(combo.shownText(), QStringLiteral("2"));
    combo.setReadOnly(false);
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(combo.keyValue().toInt(), 3);
}

// ---- the grid model ----------------------------------------------------------------------

TEST_F(ControlsFixture, GridShowsRowsAndFollowsTheCursorBothWays)
{
    DatasetModel model(kontr.get());
    model.setColumns({{QStringLiteral("FIO"), QStringLiteral("ФИО"), {}},
                      {QStringLiteral("Del"), QStringLiteral("Уд"), [](const QVariant& v) { return v.toInt() ? QStringLiteral("*") : QString(); }},
                      {QStringLiteral("Summa"), {}, {}}});
    QTableView view;
    model.attachView(&view);
    view.show();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ФИО"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Summa"));
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("*"));
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("10"));

    view.setCurrentIndex(model.index(1, 0));
    EXPECT_EQ(kontr->asString(QStringLiteral("FIO")), QStringLiteral("Петров"));
    kontr->first();
    EXPECT_EQ(view.currentIndex().row(), 0);
    // A hidden grid does not follow (finding a row's place may read every key of a big
    // table); it catches up when shown.
    view.hide();
    kontr->last();
    EXPECT_EQ(view.currentIndex().row(), 0);
    kontr->insert();
    kontr->setValue(QStringLiteral("FIO"), QStringLiteral("Алексеев"));
    kontr->post();
    view.show();
    ASSERT_EQ(model.rowCount(), 3) << "the rows posted meanwhile";
    EXPECT_EQ(model.index(view.currentIndex().row(), 0).data().toString(), QStringLiteral("Алексеев"));
    kontr->remove();
    kontr->first();

    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(kontr->sort(), QStringList{QStringLiteral("FIO DESC")});
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Петров"));

    kontr->insert();
    kontr->setValue(QStringLiteral("FIO"), QStringLiteral("Сидоров"));
    kontr->post();
    EXPECT_EQ(model.rowCount(), 3);
}

} // namespace

// Empty is a state of the date edit, not a date: the earliest dates, typed, set or stored,
// stay dates, and only Delete (or a NULL field) empties it.
TEST_F(ControlsFixture, DateEditKeepsEveryDateApartFromEmpty)
{
    DBDateEdit edit;
    EXPECT_TRUE(edit.isNull());
    EXPECT_EQ(edit.text().trimmed(), QString()) << "empty shows blank";

    QSignalSpy changes(&edit, &DBDateEdit::valueChanged);
    for (const QDate d : {QDate(1899, 12, 31), QDate(1899, 5, 12), DBDateEdit::earliestDate()}) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        edit.setValue(d);
        EXPECT_FALSE(edit.isNull());
        EXPECT_EQ(edit.value(), d);
        EXPECT_EQ(edit.text(), d.toString(QStringLiteral("dd.MM.yyyy")));
    }
    EXPECT_EQ(changes.count(), 3);

    // From the earliest date to empty: the shown date does not move, the value does.
    edit.setNull();
    EXPECT_TRUE(edit.isNull());
    EXPECT_EQ(edit.text().trimmed(), QString());
    ASSERT_EQ(changes.count(), 4);
    EXPECT_FALSE(changes.last().at(0).toDate().isValid());

    // Typed into the empty edit, section by section, as a user does.
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("12051899"));
    EXPECT_EQ(edit.value(), QDate(1899, 5, 12)) << edit.text().toStdString();
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_TRUE(edit.isNull());

    // Bound: a stored 31.12.1899 is read and written back as that date, NULL as empty.
    kontr->first();
    kontr->edit();
    kontr->setValue(QStringLiteral("DataR"), QDate(1899, 12, 31));
    kontr->post();
    DBDateEdit born;
    born.setDataSource(kontr.get(), QStringLiteral("DataR"));
    EXPECT_FALSE(born.isNull());
    EXPECT_EQ(born.value(), QDate(1899, 12, 31));
    kontr->next();
    EXPECT_TRUE(born.isNull());
    kontr->first();
    kontr->edit();
    born.setValue(QDate(1899, 12, 30));
    EXPECT_EQ(kontr->asDate(QStringLiteral("DataR")), QDate(1899, 12, 30));
    born.setNull();
    EXPECT_TRUE(kontr->isNull(QStringLiteral("DataR")));
    kontr->cancel();
    EXPECT_EQ(born.value(), QDate(1899, 12, 31));
}
