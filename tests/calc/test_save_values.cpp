// The conversions of the save: a control's value into a column's value, the persons rows of
// the grids, and which tabs write a receipt of which kind. No window is involved.
#include "calc/frame/save_values.h"
#include "calc/frame/tab_state.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using vlt::data::ColumnInfo;
using vlt::data::FieldKind;
using vlt::data::TableInfo;
using vlt::save::From;
using vlt::save::Source;
using namespace vlt::calc;

TableInfo table()
{
    TableInfo t;
    t.name = QStringLiteral("T");
    auto col = [&](const char* name, FieldKind kind, int max = 0) {
        ColumnInfo c;
        c.name = QString::fromLatin1(name);
        c.kind = kind;
        c.maxLength = max;
        t.columns.append(c);
    };
    col("Txt", FieldKind::Text, 5);
    col("Int", FieldKind::Integer);
    col("Real", FieldKind::Real);
    col("Day", FieldKind::Date);
    col("Clock", FieldKind::Time);
    return t;
}

QVariant null() { return QVariant(); }

} // namespace

TEST(SaveValues, ConvertsEachKindOfSourceForItsColumn)
{
    const TableInfo t = table();
    const struct {
        const char* column;
        From from;
        QVariant input;
        QVariant expected;
    } cases[] = {
        // a control's text follows the column: text as it is, numbers with a decimal comma
        {"Txt", From::Text, QStringLiteral("Ёжик!"), QStringLiteral("Ёжик!")}, // five characters fit
        {"Txt", From::Text, QString(), null()},
        {"Real", From::Text, QStringLiteral("1234,5"), 1234.5},
        {"Real", From::Text, QStringLiteral("-0,25"), -0.25},
        {"Real", From::Text, QString(), null()}, // an empty label or edit leaves NULL
        {"Int", From::Text, QStringLiteral("7"), qlonglong(7)},
        {"Int", From::Text, QString(), null()},
        {"Day", From::Text, QStringLiteral("05.03.2024"), QDate(2024, 3, 5)},
        // numbers that must be there
        {"Real", From::Number, QStringLiteral("0,95"), 0.95},
        {"Real", From::Number, QStringLiteral("600000"), 600000.0},
        {"Int", From::Integer, QStringLiteral("12"), qlonglong(12)},
        // choices, marks and keys
        {"Int", From::Index, -1, -1},
        {"Int", From::Index, 2, 2},
        {"Int", From::Check, true, true},
        {"Int", From::Check, false, false},
        {"Int", From::Key, null(), null()},
        {"Int", From::Key, qlonglong(17), qlonglong(17)},
        {"Day", From::Date, QDate(2024, 2, 29), QDate(2024, 2, 29)},
        {"Day", From::Date, null(), null()},
        {"Clock", From::Time, QStringLiteral("09:30"), QTime(9, 30)},
        {"Clock", From::Time, QStringLiteral("00:00"), QTime(0, 0)},
        {"Real", From::Value, 0.0, 0.0},
        {"Real", From::Value, null(), null()},
    };
    for (const auto& c : cases) {
        const Source s{QString::fromLatin1(c.column), From(c.from), c.input, QStringLiteral("Edit1")};
        SCOPED_TRACE(std::string(c.column) + " " + c.input.toString().toStdString());
        const QVariant v = vlt::save::convert(s, t);
        EXPECT_EQ(v.isValid(), c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_EQ(v, c.expected);
            EXPECT_EQ(v.typeId(), c.expected.typeId());
        }
    }
}

TEST(SaveValues, RefusesAValueThatDoesNotConvertNamingItsColumnAndControl)
{
    const TableInfo t = table();
    const struct {
        const char* column;
        From from;
        const char* input;
        const char* message;
    } cases[] = {
        {"Txt", From::Text, "абвгде", "Сохранение отменено! Поле Txt (Edit9): текст длиннее 5 символов."},
        {"Real", From::Text, "12.5", "Сохранение отменено! Значение \"12.5\" поля Real (Edit9) не является числом."},
        {"Real", From::Text, "1 234,5", "Сохранение отменено! Значение \"1 234,5\" поля Real (Edit9) не является числом."},
        {"Int", From::Text, "7,5", "Сохранение отменено! Значение \"7,5\" поля Int (Edit9) не является целым числом."},
        {"Real", From::Number, "", "Сохранение отменено! Не заполнено поле Real (Edit9)."},
        {"Real", From::Number, "abc", "Сохранение отменено! Значение \"abc\" поля Real (Edit9) не является числом."},
        {"Int", From::Integer, "", "Сохранение отменено! Не заполнено поле Int (Edit9)."},
        {"Int", From::Integer, "1,5", "Сохранение отменено! Значение \"1,5\" поля Int (Edit9) не является целым числом."},
        {"Clock", From::Time, "25:10", "Сохранение отменено! Значение \"25:10\" поля Clock (Edit9) не является временем (чч:мм)."},
        {"Clock", From::Time, "  :  ", "Сохранение отменено! Значение \"  :  \" поля Clock (Edit9) не является временем (чч:мм)."},
        {"Day", From::Text, "31.02.2024", "Сохранение отменено! Значение \"31.02.2024\" поля Day (Edit9) не является датой."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Source s{QString::fromLatin1(c.column), c.from, QString::fromUtf8(c.input), QStringLiteral("Edit9")};
        try {
            vlt::save::convert(s, t);
            ADD_FAILURE() << "converted";
        } catch (const vlt::save::ValueError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
            EXPECT_EQ(e.column(), QString::fromLatin1(c.column));
            EXPECT_EQ(e.control(), QStringLiteral("Edit9"));
        }
    }
    // A column the table lacks is the program's fault, not the user's.
    try {
        vlt::save::convert({QStringLiteral("Nope"), From::Value, 1, {}}, t);
        ADD_FAILURE() << "converted";
    } catch (const vlt::save::ValueError&) {
        ADD_FAILURE() << "blamed on a control";
    } catch (const vlt::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Nope")));
    }
}

TEST(SaveValues, ARowStopsAtItsFirstBadValue)
{
    const TableInfo t = table();
    const QList<Source> sources = {{QStringLiteral("Txt"), From::Text, QStringLiteral("ok"), QStringLiteral("A")},
                                   {QStringLiteral("Real"), From::Number, QString(), QStringLiteral("B")},
                                   {QStringLiteral("Int"), From::Integer, QStringLiteral("x"), QStringLiteral("C")}};
    try {
        vlt::save::convertRow(sources, t);
        ADD_FAILURE() << "converted";
    } catch (const vlt::save::ValueError& e) {
        EXPECT_EQ(e.control(), QStringLiteral("B"));
    }
    const vlt::save::Row row = vlt::save::convertRow(sources.mid(0, 1), t);
    ASSERT_EQ(row.values.size(), 1);
    EXPECT_EQ(row.value(QStringLiteral("txt")), QVariant(QStringLiteral("ok"))) << "columns match without case";
    EXPECT_FALSE(row.has(QStringLiteral("Real")));
}

TEST(SaveValues, PersonsAreTheFilledRowsOfTheGridInRowOrder)
{
    // cells[row][column]; row 0 is the header.
    auto grid = [](int columns, const QList<QStringList>& data) {
        QList<QStringList> rows = {QStringList(columns, QStringLiteral("header"))};
        for (QStringList r : data) {
            while (r.size() < columns)
                r << QString();
            rows << r;
        }
        return rows;
    };
    struct Person {
        QString kontr, sp, ka2, ka6;
    };
    const struct {
        int tab;
        QList<QStringList> rows;
        QList<Person> expected; // "-" : the column is not written
    } cases[] = {
        // KASKO rows 1, 2 and 4 filled: row 3 is skipped, row 4 still counts; row 6 is past the grid.
        {KASKO,
         grid(10, {{"Иванов", "30", "10", "0", "11"}, {"Петров", "40", "20", "15000", "12"}, {}, {"Сидоров", "50", "5", "1000,5", "14"},
                   {}, {"Лишний", "", "", "0", "99"}}),
         {{"11", "0", "-", "-"}, {"12", "15000", "-", "-"}, {"14", "1000,5", "-", "-"}}},
        // VZR: the programme А premium only when its cell is filled.
        {VZR, grid(8, {{"Smith", "01.01.1980", "1", "1,5", "120,5", "21"}, {"Smith Jr", "01.01.2010", "0,8", "1", "", "22"}}),
         {{"21", "120,5", "1", "1,5"}, {"22", "-", "0,8", "1"}}},
        // NS: six persons, the key only.
        {NS, grid(6, {{"А", "", "31"}, {"Б", "", "32"}, {"В", "", "33"}, {"Г", "", "34"}, {"Д", "", "35"}, {"Е", "", "36"}}),
         {{"31", "-", "-", "-"}, {"32", "-", "-", "-"}, {"33", "-", "-", "-"}, {"34", "-", "-", "-"}, {"35", "-", "-", "-"}, {"36", "-", "-", "-"}}},
        {DAGO, grid(6, {{"А", "", "31"}}), {}}, // no persons grid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        const auto persons = vlt::save::personSources(c.tab, c.rows);
        ASSERT_EQ(persons.size(), c.expected.size());
        for (int i = 0; i < persons.size(); ++i) {
            auto find = [&](const char* column) -> std::optional<QString> {
                for (const Source& s : persons[i])
                    if (s.column == QLatin1String(column))
                        return s.input.toString();
                return std::nullopt;
            };
            const Person& e = c.expected[i];
            auto expect = [&](const char* column, const QString& value) {
                const auto got = find(column);
                if (value == QLatin1String("-"))
                    EXPECT_FALSE(got.has_value()) << column;
                else
                    EXPECT_EQ(got.value_or(QStringLiteral("<none>")), value) << column;
            };
            expect("Kontr", e.kontr);
            expect("SP", e.sp);
            expect("KA2", e.ka2);
            expect("KA6", e.ka6);
        }
    }
    // A bad cell is named by the grid and its place.
    const auto bad = vlt::save::personSources(KASKO, grid(10, {{"Иванов", "", "", "", ""}}));
    ASSERT_EQ(bad.size(), 1);
    EXPECT_EQ(bad[0][0].control, QStringLiteral("StringGridKASKO[4,1]"));
}

TEST(SaveValues, OnlyKaskoDagoVzrAndNsWriteAReceiptOfTheirOwnKind)
{
    const struct {
        int tab;
        int kind;
    } cases[] = {{KASKO, 0}, {OSAGO, -1}, {DAGO, 2}, {VZR, 3}, {NS, 4}, {AVIA, -1}, {RJD, -1}, {Vzn, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(vlt::save::receiptKind(c.tab), c.kind);
        EXPECT_EQ(vlt::save::writesReceipt(c.tab, false), c.kind >= 0);
        EXPECT_FALSE(vlt::save::writesReceipt(c.tab, true)) << "paid by transfer or at a partner's desk";
    }
}
