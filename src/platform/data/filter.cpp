#include "platform/data/filter.h"

#include "platform/data/connection.h"

namespace vlt::data {

struct Filter::Node {
    Op op = Op::Eq;
    QString field;
    QVariant value;
    QList<Filter> children;
};

namespace {

bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isIntegral(const QVariant& v) { return isNumeric(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float; }

bool isFalse(const QVariant& v) { return v.typeId() == QMetaType::Bool && !v.toBool(); }

bool truthy(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return false;
    if (isNumeric(v))
        return v.toDouble() != 0;
    const QString s = v.toString().trimmed();
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (ok)
        return d != 0;
    return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

} // namespace

Filter Filter::leaf(Op op, const QString& field, const QVariant& value)
{
    auto n = std::make_shared<Node>();
    n->op = op;
    n->field = field;
    n->value = value;
    return Filter(n);
}

Filter Filter::eq(const QString& f, const QVariant& v) { return leaf(Op::Eq, f, v); }
Filter Filter::ne(const QString& f, const QVariant& v) { return leaf(Op::Ne, f, v); }
Filter Filter::lt(const QString& f, const QVariant& v) { return leaf(Op::Lt, f, v); }
Filter Filter::le(const QString& f, const QVariant& v) { return leaf(Op::Le, f, v); }
Filter Filter::gt(const QString& f, const QVariant& v) { return leaf(Op::Gt, f, v); }
Filter Filter::ge(const QString& f, const QVariant& v) { return leaf(Op::Ge, f, v); }
Filter Filter::isNull(const QString& f) { return leaf(Op::IsNull, f, {}); }
Filter Filter::notNull(const QString& f) { return leaf(Op::NotNull, f, {}); }
Filter Filter::contains(const QString& f, const QString& text) { return leaf(Op::Contains, f, text); }
Filter Filter::startsWith(const QString& f, const QString& prefix) { return leaf(Op::StartsWith, f, prefix); }

static Filter combine(Filter::Op op, const QList<Filter>& parts, auto make)
{
    QList<Filter> kept;
    for (const Filter& p : parts)
        if (!p.isEmpty())
            kept << p;
    if (kept.isEmpty())
        return {};
    if (kept.size() == 1)
        return kept.front();
    return make(op, kept);
}

Filter Filter::all(const QList<Filter>& parts)
{
    return combine(Op::And, parts, [](Op op, const QList<Filter>& kept) {
        auto n = std::make_shared<Node>();
        n->op = op;
        n->children = kept;
        return Filter(n);
    });
}

Filter Filter::any(const QList<Filter>& parts)
{
    return combine(Op::Or, parts, [](Op op, const QList<Filter>& kept) {
        auto n = std::make_shared<Node>();
        n->op = op;
        n->children = kept;
        return Filter(n);
    });
}

Filter Filter::operator!() const
{
    if (isEmpty())
        return {};
    auto n = std::make_shared<Node>();
    n->op = Op::Not;
    n->children = {*this};
    return Filter(n);
}

QStringList Filter::fields() const
{
    QStringList out;
    if (!node_)
        return out;
    if (!node_->field.isEmpty())
        out << node_->field;
    for (const Filter& c : node_->children)
        for (const QString& f : c.fields())
            if (!out.contains(f, Qt::CaseInsensitive))
                out << f;
    return out;
}

bool Filter::isSoleContains(QString* field, QString* text) const
{
    if (!node_ || node_->op != Op::Contains)
        return false;
    *field = node_->field;
    *text = node_->value.toString();
    return true;
}

static QString sqlOf(const Filter& f, bool negated, const std::function<QString(const QString&)>& fieldSql,
                     QVariantList& binds, auto& self, Filter::Op op, const QString& field, const QVariant& value,
                     const QList<Filter>& children, const Filter::ContainsSql& containsSql)
{
    using Op = Filter::Op;
    (void)f;
    auto cmp = [&](const char* sqlOp) {
        binds << toDb(value);
        const QString e = fieldSql(field) + QLatin1Char(' ') + QLatin1String(sqlOp) + QStringLiteral(" ?");
        // Under NOT a comparison with NULL must read as false, as in memory.
        return negated ? QStringLiteral("ifnull(%1, 0)").arg(e) : e;
    };
    switch (op) {
    case Op::Eq:
        if (isNullValue(value))
            return fieldSql(field) + QStringLiteral(" IS NULL");
        if (isFalse(value))
            return QStringLiteral("coalesce(%1, 0) = 0").arg(fieldSql(field));
        return cmp("=");
    case Op::Ne:
        if (isNullValue(value))
            return fieldSql(field) + QStringLiteral(" IS NOT NULL");
        if (isFalse(value))
            return QStringLiteral("coalesce(%1, 0) <> 0").arg(fieldSql(field));
        return cmp("<>");
    case Op::Lt: return cmp("<");
    case Op::Le: return cmp("<=");
    case Op::Gt: return cmp(">");
    case Op::Ge: return cmp(">=");
    case Op::IsNull: return fieldSql(field) + QStringLiteral(" IS NULL");
    case Op::NotNull: return fieldSql(field) + QStringLiteral(" IS NOT NULL");
    case Op::Contains: {
        if (containsSql)
            if (const QString e = containsSql(field, value.toString(), binds); !e.isEmpty())
                return e;
        binds << value.toString();
        // ucontains (connection.cpp): instr(ulower(x), ulower(?)) > 0 without a folded copy per row.
        const QString e = QStringLiteral("ucontains(%1, ?)").arg(fieldSql(field));
        return negated ? QStringLiteral("ifnull(%1, 0)").arg(e) : e;
    }
    case Op::StartsWith: {
        binds << value.toString();
        const QString e = QStringLiteral("instr(ulower(%1), ulower(?)) = 1").arg(fieldSql(field));
        return negated ? QStringLiteral("ifnull(%1, 0)").arg(e) : e;
    }
    case Op::And:
    case Op::Or: {
        QStringList parts;
        for (const Filter& c : children)
            parts << self(c, negated);
        return QLatin1Char('(') + parts.join(op == Op::And ? QStringLiteral(" AND ") : QStringLiteral(" OR "))
            + QLatin1Char(')');
    }
    case Op::Not:
        return QStringLiteral("NOT (%1)").arg(self(children.front(), !negated));
    }
    return QStringLiteral("1");
}

QString Filter::toSql(const std::function<QString(const QString&)>& fieldSql, QVariantList& binds,
                      const ContainsSql& containsSql) const
{
    if (!node_)
        return QStringLiteral("1");
    std::function<QString(const Filter&, bool)> self = [&](const Filter& f, bool negated) -> QString {
        const Node& n = *f.node_;
        return sqlOf(f, negated, fieldSql, binds, self, n.op, n.field, n.value, n.children, containsSql);
    };
    return self(*this, false);
}

bool Filter::matches(const std::function<QVariant(const QString&)>& value) const
{
    if (!node_)
        return true;
    const Node& n = *node_;
    switch (n.op) {
    case Op::Eq:
    case Op::Ne: {
        const QVariant v = value(n.field);
        bool equal;
        if (isNullValue(n.value))
            equal = isNullValue(v);
        else if (isFalse(n.value))
            equal = !truthy(v);
        else if (isNullValue(v))
            return false;
        else
            equal = compare(v, n.value) == 0;
        return n.op == Op::Eq ? equal : !equal;
    }
    case Op::Lt:
    case Op::Le:
    case Op::Gt:
    case Op::Ge: {
        const QVariant v = value(n.field);
        if (isNullValue(v) || isNullValue(n.value))
            return false;
        const int c = compare(v, n.value);
        switch (n.op) {
        case Op::Lt: return c < 0;
        case Op::Le: return c <= 0;
        case Op::Gt: return c > 0;
        default: return c >= 0;
        }
    }
    case Op::IsNull: return isNullValue(value(n.field));
    case Op::NotNull: return !isNullValue(value(n.field));
    case Op::Contains: {
        const QVariant v = value(n.field);
        if (isNullValue(v))
            return false;
        return v.toString().toLower().contains(n.value.toString().toLower());
    }
    case Op::StartsWith: {
        const QVariant v = value(n.field);
        if (isNullValue(v))
            return false;
        return v.toString().toLower().startsWith(n.value.toString().toLower());
    }
    case Op::And:
        for (const Filter& c : n.children)
            if (!c.matches(value))
                return false;
        return true;
    case Op::Or:
        for (const Filter& c : n.children)
            if (c.matches(value))
                return true;
        return false;
    case Op::Not:
        return !n.children.front().matches(value);
    }
    return true;
}

int Filter::compare(const QVariant& a0, const QVariant& b0, bool caseInsensitive)
{
    const QVariant a = toDb(a0);
    const QVariant b = toDb(b0);
    const bool an = isNullValue(a), bn = isNullValue(b);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    auto asNumber = [](const QVariant& v, bool* ok) -> double {
        if (isNumeric(v)) {
            *ok = true;
            return v.toDouble();
        }
        return v.toString().trimmed().toDouble(ok);
    };
    if (isNumeric(a) || isNumeric(b)) {
        if (isIntegral(a) && isIntegral(b)) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        bool okA = false, okB = false;
        const double x = asNumber(a, &okA), y = asNumber(b, &okB);
        if (okA && okB)
            return x < y ? -1 : (x > y ? 1 : 0);
        // A number sorts before a text, as in SQLite.
        return isNumeric(a) ? -1 : 1;
    }
    QString x = a.toString(), y = b.toString();
    if (caseInsensitive) {
        const int c = x.toLower().compare(y.toLower());
        if (c != 0)
            return c < 0 ? -1 : 1;
        return 0;
    }
    const int c = x.compare(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace vlt::data
