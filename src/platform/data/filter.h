#pragma once
// Structured filters for datasets: predicates on named fields with bound values, never SQL
// text glued from strings, so text typed by a user is always matched as plain text.
//
//   Filter::eq("Del", false) && Filter::contains("FIO", searchText)
//   Filter::eq("VidDog", 4) || Filter::isNull("VidDog")
//
// eq/ne with a null value test IS NULL / IS NOT NULL; eq/ne with false also count a NULL
// as false (a yes/no column that was never written). contains() is a substring match that
// ignores case (Cyrillic included) and takes quotes, %, _ and * as plain characters;
// startsWith() is the same for a prefix (a make's models: "Ладога" finds "Ладога 2110").
// Comparisons of text are exact (case-sensitive) otherwise.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

namespace vlt::data {

class Filter {
public:
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge, IsNull, NotNull, Contains, StartsWith, And, Or, Not };

    Filter() = default; // empty: every row passes

    static Filter eq(const QString& field, const QVariant& value);
    static Filter ne(const QString& field, const QVariant& value);
    static Filter lt(const QString& field, const QVariant& value);
    static Filter le(const QString& field, const QVariant& value);
    static Filter gt(const QString& field, const QVariant& value);
    static Filter ge(const QString& field, const QVariant& value);
    static Filter isNull(const QString& field);
    static Filter notNull(const QString& field);
    static Filter contains(const QString& field, const QString& text);
    static Filter startsWith(const QString& field, const QString& prefix);
    // An empty operand is ignored: Filter() && f is f.
    static Filter all(const QList<Filter>& parts);
    static Filter any(const QList<Filter>& parts);

    Filter operator&&(const Filter& other) const { return all({*this, other}); }
    Filter operator||(const Filter& other) const { return any({*this, other}); }
    Filter operator!() const;

    bool isEmpty() const { return !node_; }
    QStringList fields() const;
    // The filter is one contains() and nothing else: its field and text.
    bool isSoleContains(QString* field, QString* text) const;

    // For the dataset layer. fieldSql maps a field name to its SQL expression (and throws
    // for an unknown one); values are appended to binds as positional parameters.
    // containsSql, when given, may answer a Contains with SQL of its own (a text index); an
    // empty answer keeps the scan.
    using ContainsSql = std::function<QString(const QString& field, const QString& text, QVariantList& binds)>;
    QString toSql(const std::function<QString(const QString&)>& fieldSql, QVariantList& binds,
                  const ContainsSql& containsSql = {}) const;
    // The same predicate on a row held in memory.
    bool matches(const std::function<QVariant(const QString&)>& value) const;

    // Shared by locate and in-memory sorting: -1, 0, 1 with numbers compared as numbers;
    // caseInsensitive folds text first.
    static int compare(const QVariant& a, const QVariant& b, bool caseInsensitive = false);

private:
    struct Node;
    explicit Filter(std::shared_ptr<const Node> n) : node_(std::move(n)) {}
    static Filter leaf(Op op, const QString& field, const QVariant& value);
    std::shared_ptr<const Node> node_;
};

} // namespace vlt::data
