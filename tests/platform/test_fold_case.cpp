// The database's ulower folds straight in UTF-8 for ASCII and basic Cyrillic text: it must
// give exactly what QString::toLower gives, for every character and for mixed texts; and
// ucontains, the search filters' test, must answer as instr(ulower(..), ulower(..)) > 0.
#include "data_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class FoldCase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        conn = vlttest::makeDatabase(dir, {});
        ASSERT_TRUE(conn);
    }
    QString lower(const QString& s)
    {
        return conn->scalar(QStringLiteral("SELECT ulower(:s)"), {{QStringLiteral("s"), s}}).toString();
    }
    QTemporaryDir dir;
    std::unique_ptr<vlt::data::Connection> conn;
};

TEST_F(FoldCase, EveryCharacterAsQtLowersIt)
{
    // Each character alone and between letters, so that a fold that runs on from one
    // character into the next shows.
    for (char32_t c = 1; c < 0x530; ++c) {
        const QString one = QString::fromUcs4(&c, 1);
        const QString s = QStringLiteral("Я") + one + QStringLiteral("Z") + one;
        ASSERT_EQ(lower(s), s.toLower()) << "U+" << std::hex << unsigned(c);
    }
}

TEST_F(FoldCase, MixedTextsAsQtLowersThem)
{
    for (const QString& s : {QStringLiteral("ЁЛКИН Пётр Ильич"), QStringLiteral("О'Брайен, ООО «Вектор-17»"),
                             QStringLiteral("Ünd ЪЫЬ Ѣѣ Ґ ß Ǆ"), QStringLiteral("ǅ ΣΑΣ 漢字 😀 Ж"), QString()})
        EXPECT_EQ(lower(s), s.toLower()) << s.toStdString();
}

TEST_F(FoldCase, ContainsAnswersAsInstrOfFoldedTexts)
{
    conn->execute(QStringLiteral("CREATE TABLE t (a TEXT, b TEXT)"));
    const QVariant null;
    const QList<QPair<QVariant, QVariant>> pairs = {
        {QStringLiteral("О'Брайен Иван"), QStringLiteral("о'БР")}, {QStringLiteral("ООО «Скидка 100%»"), QStringLiteral("100%")},
        {QStringLiteral("Ёлкин"), QStringLiteral("ЁЛК")}, {QStringLiteral("Ёлкин"), QStringLiteral("елк")},
        {QStringLiteral("Ünd ΣΑΣ"), QStringLiteral("σας")}, {QStringLiteral("abc"), QString()},
        {QString(), QStringLiteral("a")}, {null, QStringLiteral("a")}, {QStringLiteral("a"), null},
        {1234, QStringLiteral("23")}, {QStringLiteral("Сервис_Авто*"), QStringLiteral("_а")},
    };
    for (const auto& [a, b] : pairs)
        conn->execute(QStringLiteral("INSERT INTO t VALUES (:a, :b)"), {{QStringLiteral("a"), a}, {QStringLiteral("b"), b}});
    // A part that differs per row, and one that is the same for the whole statement.
    const auto mismatches = [&](const QString& part) {
        return conn->scalar(QStringLiteral("SELECT count(*) FROM t WHERE ucontains(a, %1) IS NOT "
                                           "(instr(ulower(a), ulower(%1)) > 0)").arg(part)).toInt();
    };
    EXPECT_EQ(mismatches(QStringLiteral("b")), 0);
    for (const auto& [a, b] : pairs)
        EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) FROM t WHERE ucontains(a, :p) IS NOT "
                                              "(instr(ulower(a), ulower(:p)) > 0)"), {{QStringLiteral("p"), b}}).toInt(), 0)
            << b.toString().toStdString();
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) FROM t WHERE ucontains(a, 'ёлк')")).toInt(), 2);
}

} // namespace
