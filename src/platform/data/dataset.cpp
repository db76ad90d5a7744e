#include "platform/data/dataset.h"

#include "platform/errors.h"
#include "platform/text.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace vlt::data {

namespace {

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

QString placeholders(int n)
{
    QString s;
    s.reserve(n * 2);
    for (int i = 0; i < n; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
}

QSqlQuery runBound(Connection* c, const QString& sql, const QVariantList& binds)
{
    if (!c || !c->isOpen())
        throw Error(QStringLiteral("Нет соединения с базой данных"));
    QSqlQuery q(c->database());
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant& b : binds)
            q.addBindValue(b);
        ok = q.exec();
    }
    if (!ok)
        throw databaseError(q.lastError(), c->path());
    return q;
}

QDate parseIsoDate(const QString& s)
{
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid())
        d = text::parseDate(s.left(10));
    return d;
}

QString formatValue(const QVariant& v, FieldKind kind)
{
    if (isNullValue(v))
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return text::general(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return text::date(v.toDate());
    default:
        break;
    }
    const QString s = v.toString();
    switch (kind) {
    case FieldKind::Date: {
        const QDate d = parseIsoDate(s);
        return d.isValid() ? text::date(d) : s;
    }
    case FieldKind::DateTime: {
        QDateTime dt = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(s.left(19), Qt::ISODate);
        if (!dt.isValid()) {
            const QDate d = parseIsoDate(s);
            return d.isValid() ? text::date(d) : s;
        }
        if (dt.time() == QTime(0, 0))
            return text::date(dt.date());
        return text::date(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    default:
        return s;
    }
}

} // namespace

Dataset::Dataset(Connection* connection, QObject* parent)
    : QObject(parent), conn_(connection), pages_(conn_, [this] { return pageSource(); }), pagedRows_(conn_)
{
    if (conn_)
        connect(conn_, &Connection::aboutToClose, this, [this] {
            pages_.clearStatements(); // a look-up may have prepared some while the dataset was closed
            close();
        });
}

Dataset::~Dataset() = default;

// ---- what the dataset reads ---------------------------------------------------------------

void Dataset::setTableName(const QString& table)
{
    if (isActive())
        throw Error(QStringLiteral("Набор данных %1 открыт: таблицу менять нельзя").arg(label()));
    table_ = table;
    sql_.clear();
    columns_.clear();
    quoted_.clear();
}

void Dataset::setSql(const QString& sql)
{
    if (!table_.isEmpty())
        throw Error(QStringLiteral("Набор данных %1 связан с таблицей %2").arg(label(), table_));
    // A new statement closes the query and forgets the parameter values of the old one.
    close();
    sql_ = sql;
    params_.clear();
    paged_ = false;
    pagedKey_.clear();
    pagedCount_.clear();
}

void Dataset::setPaging(const QString& keyField, const QString& countSql)
{
    if (!isQuery())
        throw Error(QStringLiteral("Набор данных %1 связан с таблицей %2").arg(label(), table_));
    close();
    paged_ = !keyField.isEmpty();
    pagedKey_ = keyField;
    pagedCount_ = countSql;
}

void Dataset::clearSql() { setSql(QString()); }

void Dataset::addSql(const QString& line) { setSql(sql_.isEmpty() ? line : sql_ + QLatin1Char('\n') + line); }

void Dataset::setParam(const QString& name, const QVariant& value)
{
    for (auto it = params_.begin(); it != params_.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            it.value() = value;
            return;
        }
    }
    params_.insert(name, value);
}

QVariant Dataset::param(const QString& name) const
{
    for (auto it = params_.constBegin(); it != params_.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

QStringList Dataset::paramNames() const { return parameterNames(sql_); }

void Dataset::addLookupField(const QString& name, const QString& keyField, Dataset* list,
                             const QString& listKeyField, const QString& listResultField)
{
    Lookup l;
    l.name = name;
    l.keyField = keyField;
    l.list = list;
    l.listKey = listKeyField;
    l.listResult = listResultField;
    lookups_ << l;
    if (list)
        // A changed list row may change what the field shows.
        connect(list, &Dataset::rowsChanged, this, [this] {
            if (isActive())
                emit fieldChanged(QString());
        });
}

// ---- helpers ------------------------------------------------------------------------------

QString Dataset::label() const
{
    if (!objectName().isEmpty())
        return objectName();
    return table_.isEmpty() ? QStringLiteral("запроса") : table_;
}

void Dataset::requireActive() const
{
    if (state_ == State::Inactive)
        throw Error(QStringLiteral("Набор данных %1 закрыт").arg(label()));
}

void Dataset::requireBrowse() const
{
    requireActive();
    if (isEditing())
        throw Error(QStringLiteral("Набор данных %1: запись не сохранена, сначала сохраните или отмените изменения")
                        .arg(label()));
}

void Dataset::requireTable() const
{
    if (isQuery())
        throw Error(QStringLiteral("Набор данных %1 только для чтения").arg(label()));
}

Dataset::FieldRef Dataset::field(const QString& name) const
{
    if (columns_.isEmpty() && !isQuery() && conn_ && conn_->isOpen())
        readStructure();
    const auto it = columnIndex_.constFind(name.toLower());
    if (it != columnIndex_.constEnd()) {
        if (*it == -2)
            throw Error(QStringLiteral("Поле %1 встречается в наборе данных %2 несколько раз").arg(name, label()));
        return {*it, -1};
    }
    for (int i = 0; i < lookups_.size(); ++i)
        if (lookups_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return {-1, i};
    throw Error(QStringLiteral("Поле %1 не найдено в наборе данных %2").arg(name, label()));
}

QString Dataset::fieldSql(const QString& name) const
{
    const FieldRef f = field(name);
    const QString from = quoteName(table_);
    if (f.column >= 0)
        return from + QLatin1Char('.') + quoteName(columns_[f.column]);
    const Lookup& l = lookups_[f.lookup];
    if (!l.list || l.list->isQuery())
        throw Error(QStringLiteral("Поле %1 набора данных %2 нельзя использовать в отборе").arg(name, label()));
    const FieldRef key = field(l.keyField);
    if (key.column < 0)
        throw Error(QStringLiteral("Поле %1 набора данных %2 нельзя использовать в отборе").arg(name, label()));
    return QStringLiteral("(SELECT lk.%1 FROM %2 AS lk WHERE lk.%3 = %4.%5 LIMIT 1)")
        .arg(quoteName(l.listResult), quoteName(l.list->tableName()), quoteName(l.listKey), from,
             quoteName(columns_[key.column]));
}

QString Dataset::whereSql(QVariantList& binds) const
{
    if (filter_.isEmpty())
        return {};
    return QStringLiteral(" WHERE ")
        + filter_.toSql([this](const QString& n) { return fieldSql(n); }, binds,
                        [this](const QString& f, const QString& text, QVariantList& b) { return textIndexSql(f, text, b); });
}

QString Dataset::textIndexOf(const QString& name, const QString& text) const
{
    // A trigram index finds a part of three characters or more (as ucontains does: any case,
    // anywhere in the text); a shorter part is looked for by reading the rows.
    const FieldRef f = field(name);
    if (f.column < 0 || text.size() < 3 || !conn_)
        return {};
    return conn_->tableInfo(table_).textIndexes.value(columns_[f.column].toLower());
}

namespace {

// The text as one phrase of the index: quotes doubled, so nothing typed is a query operator.
QString phrase(const QString& text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The text index folds case as the text does here, character for character, for Latin and
// Cyrillic letters and the signs among them; a part of other letters, or whose lower case is
// longer, is looked for by reading the rows.
bool foldsAsTheIndex(const QString& text)
{
    if (text.isEmpty() || text.toLower().size() != text.size())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x20 && (u < 0x180 || (u >= 0x400 && u < 0x460));
    });
}

} // namespace

QString Dataset::textIndexSql(const QString& name, const QString& text, QVariantList& binds) const
{
    const QString index = textIndexOf(name, text);
    if (index.isEmpty())
        return {};
    binds << phrase(text);
    return QStringLiteral("%1.rowid IN (SELECT rowid FROM %2 WHERE %2 MATCH ?)").arg(quoteName(table_), quoteName(index));
}

QString Dataset::orderSql(bool* indexed, QStringList* keys, QList<bool>* descending) const
{
    QStringList parts;
    bool allKeys = true;
    for (const QString& item : sort_) {
        const QStringList words = item.simplified().split(QLatin1Char(' '));
        const bool desc = words.size() > 1 && words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        // A field with a generated <Field>Order column sorts by it, filtered or not (an index
        // serves it, so a search walks the rows in the listed order and stops at its page);
        // other fields by ulower, which passes numbers through, so numeric columns still sort
        // as numbers.
        const FieldRef f = field(words[0]);
        const QString key = f.column >= 0 ? orderKeys_.value(columns_[f.column].toLower()) : QString();
        allKeys = allKeys && !key.isEmpty();
        const QString expr = key.isEmpty() ? QStringLiteral("ulower(%1)").arg(fieldSql(words[0]))
                                           : quoteName(table_) + QLatin1Char('.') + quoteName(key);
        parts << expr + (desc ? QStringLiteral(" DESC") : QString());
        if (keys)
            *keys << expr;
        if (descending)
            *descending << desc;
    }
    if (indexed)
        *indexed = allKeys;
    parts << QStringLiteral("rowid");
    return QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
}

TablePages::Source Dataset::pageSource() const
{
    TablePages::Source s;
    s.where = whereSql(s.binds);
    s.order = orderSql(&s.orderIndexed, &s.sortKeys, &s.sortDesc);
    s.rowidOrder = sort_.isEmpty();
    if (filter_.isEmpty())
        return s;
    s.plainWhere = QStringLiteral(" WHERE ") + filter_.toSql([this](const QString& n) { return fieldSql(n); }, s.plainBinds);
    QString name, text;
    if (filter_.isSoleContains(&name, &text)) {
        s.textIndex = textIndexOf(name, text);
        if (!s.textIndex.isEmpty())
            s.match = phrase(text);
        const FieldRef f = field(name);
        if (s.textIndex.isEmpty() && f.column >= 0 && conn_ && foldsAsTheIndex(text)) {
            s.termsTable = conn_->tableInfo(table_).textTerms.value(columns_[f.column].toLower());
            if (!s.termsTable.isEmpty())
                s.termsPart = text.toLower();
        }
        const QString key = f.column >= 0 ? orderKeys_.value(columns_[f.column].toLower()) : QString();
        if (!key.isEmpty() && conn_) {
            const TableInfo& info = conn_->tableInfo(table_);
            s.keyIndex = info.leadingIndexes.value(key.toLower());
            s.keyWhere = QStringLiteral(" WHERE ucontains(%1.%2, ?)").arg(quoteName(table_), quoteName(key));
            s.keyBinds << text;
            s.keyOrdered = sort_.size() == 1
                && sort_[0].simplified().section(QLatin1Char(' '), 0, 0).compare(name, Qt::CaseInsensitive) == 0;
            const QString zones = info.zoneTables.value(columns_[f.column].toLower());
            if (s.keyOrdered && s.textIndex.isEmpty() && !zones.isEmpty()) {
                // The part as ucontains folds it: a row holding it holds each of its letters.
                const QString folded = text.toLower();
                for (const auto& [letter, bit] : info.zoneLetters)
                    if (folded.contains(letter))
                        s.zonesLetters |= bit;
                if (s.zonesLetters)
                    s.zonesTable = zones;
            }
        }
    }
    for (const QString& name : filter_.fields()) {
        const FieldRef f = field(name);
        if (f.column < 0) {
            s.filterColumns.clear();
            break;
        }
        s.filterColumns << columns_[f.column];
    }
    return s;
}

void Dataset::readStructure() const
{
    const TableInfo& info = conn_->tableInfo(table_);
    columns_.clear();
    quoted_.clear();
    columnInfo_ = info.columns;
    columnIndex_.clear();
    for (int i = 0; i < info.columns.size(); ++i) {
        columns_ << info.columns[i].name;
        quoted_ << quoteName(info.columns[i].name);
        columnIndex_.insert(info.columns[i].name.toLower(), i);
    }
    orderKeys_.clear();
    for (const QString& g : info.generated)
        if (g.endsWith(QLatin1String("Order"), Qt::CaseInsensitive))
            orderKeys_.insert(g.chopped(5).toLower(), g);
}

int Dataset::count() const { return isQuery() ? (paged_ ? pagedRows_.count() : query_.size()) : pages_.count(); }

bool Dataset::exists(int pos) const
{
    if (pos < 0)
        return false;
    if (isQuery())
        return paged_ ? pagedRows_.exists(pos) : pos < query_.size();
    return pages_.exists(pos);
}

Row Dataset::rowAt(int pos) const
{
    if (isQuery())
        return paged_ ? pagedRows_.rowAt(pos) : query_.at(pos);
    return pages_.rowAt(pos);
}

Row Dataset::currentValues() const
{
    if (isEditing())
        return buf_;
    if (!hasRow_)
        return Row(columns_.size());
    if (isQuery())
        return rowAt(pos_);
    return pages_.row(curKey_);
}

void Dataset::resolvePosition() const
{
    if (posKnown_)
        return;
    posKnown_ = true;
    if (!hasRow_) {
        pos_ = -1;
        return;
    }
    if (const auto p = pages_.placeOf(curKey_, true)) {
        pos_ = *p;
        return;
    }
    if (!pages_.exists(0)) {
        hasRow_ = false;
        pos_ = -1;
    } else {
        pos_ = 0;
        curKey_ = pages_.keyAt(0);
    }
}

void Dataset::setCurrent(int pos, bool emitSignal)
{
    pos_ = pos;
    posKnown_ = true;
    hasRow_ = pos >= 0;
    curKey_ = (hasRow_ && !isQuery()) ? pages_.keyAt(pos) : 0;
    if (emitSignal)
        emit currentChanged();
}

void Dataset::setState(State s)
{
    if (state_ == s)
        return;
    state_ = s;
    emit stateChanged(s);
}

void Dataset::dropBuffer()
{
    buf_.clear();
    assigned_.clear();
}

void Dataset::checkLength(int column, const QVariant& v)
{
    if (column < 0 || column >= columnInfo_.size())
        return;
    const int max = columnInfo_[column].maxLength;
    if (max > 0 && v.typeId() == QMetaType::QString && v.toString().size() > max)
        throw Error(QStringLiteral("Поле %1: текст длиннее %2 символов").arg(columns_[column]).arg(max));
}

QVariant Dataset::lookupValue(const Lookup& l, const QVariant& key) const
{
    if (!l.list || isNullValue(key))
        return {};
    return l.list->lookup(l.listKey, key, l.listResult);
}

// ---- life ---------------------------------------------------------------------------------

void Dataset::open()
{
    if (isActive())
        return;
    if (!conn_)
        throw Error(QStringLiteral("Набор данных %1 не связан с базой данных").arg(label()));
    if (table_.isEmpty() && sql_.trimmed().isEmpty())
        throw Error(QStringLiteral("Набор данных %1: не задан текст запроса").arg(label()));
    conn_->open();
    if (isQuery()) {
        openQuery();
    } else {
        readStructure();
        pages_.setTable(table_, columns_);
    }
    dropBuffer();
    state_ = State::Browse;
    setCurrent(exists(0) ? 0 : -1, false);
    bof_ = true;
    eof_ = !hasRow_;
    emit stateChanged(state_);
    emit rowsChanged();
    emit currentChanged();
}

QueryPages::Source Dataset::pagedSource() const
{
    if (!filter_.isEmpty())
        throw Error(QStringLiteral("Набор данных %1 читается страницами: отбор задаётся в тексте запроса").arg(label()));
    if (sort_.size() > 1)
        throw Error(QStringLiteral("Набор данных %1 читается страницами: упорядочить можно по одному полю").arg(label()));
    QueryPages::Source s{sql_, params_, pagedKey_, pagedCount_, {}, false};
    if (!sort_.isEmpty()) {
        const QStringList words = sort_[0].simplified().split(QLatin1Char(' '));
        s.order = words[0];
        s.desc = words.size() > 1 && words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
    }
    return s;
}

void Dataset::openQuery()
{
    if (paged_) {
        pagedRows_.open(pagedSource());
        setQueryColumns(pagedRows_.columns());
        return;
    }
    QSqlQuery q = conn_->run(sql_, params_);
    if (!q.isSelect())
        throw Error(QStringLiteral("Запрос %1 не возвращает строк").arg(label()));
    const QSqlRecord rec = q.record();
    QStringList names;
    for (int i = 0; i < rec.count(); ++i)
        names << rec.fieldName(i);
    setQueryColumns(names);
    query_.read(q, int(columns_.size()));
    applyQueryView();
}

void Dataset::setQueryColumns(const QStringList& names)
{
    columns_.clear();
    quoted_.clear();
    columnInfo_.clear();
    columnIndex_.clear();
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        columns_ << name;
        quoted_ << quoteName(name);
        ColumnInfo ci;
        ci.name = name;
        columnInfo_ << ci;
        const QString key = name.toLower();
        columnIndex_.insert(key, columnIndex_.contains(key) ? -2 : i);
    }
}

void Dataset::applyQueryView()
{
    // Resolve names once, so that an unknown field fails before any row is looked at.
    for (const QString& f : filter_.fields())
        field(f);
    struct Key { int column; bool desc; };
    QList<Key> keys;
    for (const QString& item : sort_) {
        const QStringList words = item.simplified().split(QLatin1Char(' '));
        const FieldRef f = field(words[0]);
        if (f.column < 0)
            throw Error(QStringLiteral("По полю %1 набора данных %2 нельзя упорядочить").arg(words[0], label()));
        keys << Key{f.column, words.size() > 1 && words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0};
    }
    auto keep = [this](const Row& r) {
        return filter_.matches([&](const QString& name) -> QVariant {
            const FieldRef f = field(name);
            if (f.column >= 0)
                return r[f.column];
            const Lookup& l = lookups_[f.lookup];
            const FieldRef key = field(l.keyField);
            return key.column >= 0 ? lookupValue(l, r[key.column]) : QVariant();
        });
    };
    auto less = [&keys](const Row& a, const Row& b) {
        for (const Key& k : keys) {
            const int c = Filter::compare(a[k.column], b[k.column], true);
            if (c != 0)
                return k.desc ? c > 0 : c < 0;
        }
        return false;
    };
    query_.setView(filter_.isEmpty() ? std::function<bool(const Row&)>() : keep,
                   keys.isEmpty() ? std::function<bool(const Row&, const Row&)>() : less);
}

void Dataset::close()
{
    if (!isActive())
        return;
    dropBuffer();
    state_ = State::Inactive;
    pages_.clearStatements();
    pages_.reset();
    query_.clear();
    pagedRows_.clear();
    hasRow_ = false;
    pos_ = -1;
    posKnown_ = true;
    curKey_ = 0;
    bof_ = eof_ = true;
    emit stateChanged(state_);
    emit rowsChanged();
    emit currentChanged();
}

void Dataset::refresh()
{
    requireActive();
    // The settings, subdivisions and greeting windows leave their edits pending and rely
    // on the next re-read to save them.
    if (isEditing())
        post();
    if (isQuery()) {
        const int keep = pos_;
        openQuery();
        const int n = count();
        setCurrent(n == 0 ? -1 : std::min(std::max(keep, 0), n - 1), false);
    } else {
        const bool had = hasRow_;
        const qint64 key = curKey_;
        pages_.reset();
        if (had && pages_.rowExists(key, true)) {
            curKey_ = key;
            hasRow_ = true;
            posKnown_ = false;
        } else {
            setCurrent(exists(0) ? 0 : -1, false);
        }
    }
    bof_ = eof_ = !hasRow_;
    emit rowsChanged();
    emit currentChanged();
}

int Dataset::execSql()
{
    if (!isQuery())
        throw Error(QStringLiteral("Набор данных %1 связан с таблицей").arg(label()));
    if (!conn_)
        throw Error(QStringLiteral("Набор данных %1 не связан с базой данных").arg(label()));
    conn_->open();
    return conn_->execute(sql_, params_);
}

void Dataset::invalidate()
{
    if (!isActive() || isQuery())
        return;
    pages_.reset();
    if (hasRow_ && !pages_.rowExists(curKey_, false))
        setCurrent(exists(0) ? 0 : -1, false);
    else if (hasRow_)
        posKnown_ = false;
    emit rowsChanged();
    emit currentChanged();
}

// ---- cursor -------------------------------------------------------------------------------

bool Dataset::isEmpty() const
{
    requireActive();
    return !hasRow_;
}

int Dataset::recordCount() const
{
    requireActive();
    return count();
}

int Dataset::rowsRead() const
{
    requireActive();
    // A query knows its count (a paged one through its count statement).
    return isQuery() ? count() : pages_.rowsKnown();
}

bool Dataset::canReadMore() const { return isActive() && !isQuery() && pages_.moreToRead(); }

void Dataset::readMore()
{
    if (canReadMore())
        pages_.readMore();
}

int Dataset::position() const
{
    if (!isActive())
        return -1;
    resolvePosition();
    return hasRow_ ? pos_ : -1;
}

void Dataset::first()
{
    requireBrowse();
    setCurrent(exists(0) ? 0 : -1);
    bof_ = true;
    eof_ = !hasRow_;
}

void Dataset::last()
{
    requireBrowse();
    const int n = count();
    setCurrent(n - 1);
    eof_ = true;
    bof_ = !hasRow_;
}

void Dataset::next()
{
    requireBrowse();
    if (!hasRow_) {
        eof_ = true;
        return;
    }
    const int p = position();
    if (exists(p + 1)) {
        setCurrent(p + 1);
        bof_ = eof_ = false;
    } else {
        eof_ = true;
    }
}

void Dataset::prior()
{
    requireBrowse();
    if (!hasRow_) {
        bof_ = true;
        return;
    }
    const int p = position();
    if (p > 0) {
        setCurrent(p - 1);
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
}

bool Dataset::moveTo(int pos)
{
    requireBrowse();
    if (!exists(pos))
        return false;
    if (!(hasRow_ && posKnown_ && pos_ == pos))
        setCurrent(pos);
    bof_ = eof_ = false;
    return true;
}

// ---- fields -------------------------------------------------------------------------------

QStringList Dataset::fieldNames() const
{
    if (columns_.isEmpty() && !isQuery() && conn_ && conn_->isOpen())
        readStructure();
    QStringList names = columns_;
    for (const Lookup& l : lookups_)
        names << l.name;
    return names;
}

bool Dataset::hasField(const QString& name) const
{
    try {
        field(name);
        return true;
    } catch (const Error&) {
        return false;
    }
}

FieldKind Dataset::fieldKind(const QString& name) const
{
    const FieldRef f = field(name);
    if (f.column >= 0)
        return columnInfo_[f.column].kind;
    const Lookup& l = lookups_[f.lookup];
    return (l.list && l.list->hasField(l.listResult)) ? l.list->fieldKind(l.listResult) : FieldKind::Any;
}

int Dataset::maxLength(const QString& name) const
{
    const FieldRef f = field(name);
    return f.column >= 0 ? columnInfo_[f.column].maxLength : 0;
}

QVariant Dataset::rawValue(const FieldRef& f, const Row& row) const
{
    if (f.column >= 0)
        return f.column < row.size() ? row[f.column] : QVariant();
    const Lookup& l = lookups_[f.lookup];
    const FieldRef key = field(l.keyField);
    return lookupValue(l, rawValue(key, row));
}

QVariant Dataset::value(const QString& name) const
{
    requireActive();
    const FieldRef f = field(name);
    return rawValue(f, currentValues());
}

QVariant Dataset::valueAt(int pos, const QString& name) const
{
    requireActive();
    const FieldRef f = field(name);
    if (isEditing() && state_ == State::Edit && hasRow_ && posKnown_ && pos == pos_)
        return rawValue(f, buf_);
    if (!exists(pos))
        return {};
    return rawValue(f, rowAt(pos));
}

void Dataset::setValue(const QString& name, const QVariant& v)
{
    requireActive();
    const FieldRef f = field(name);
    if (f.column < 0)
        throw Error(QStringLiteral("Поле %1 набора данных %2 вычисляется и не изменяется").arg(name, label()));
    if (!isEditing())
        throw Error(QStringLiteral("Набор данных %1 не в режиме вставки или изменения").arg(label()));
    checkLength(f.column, v);
    const QVariant dbv = toDb(v);
    const QVariant old = buf_[f.column];
    const bool same = isNullValue(old) ? isNullValue(dbv) : (!isNullValue(dbv) && old == dbv);
    if (same && assigned_[f.column])
        return;
    buf_[f.column] = dbv;
    assigned_[f.column] = true;
    if (!same)
        emit fieldChanged(columns_[f.column]);
}

bool Dataset::isNull(const QString& name) const { return isNullValue(value(name)); }

QString Dataset::asString(const QString& name) const { return text(name); }

qlonglong Dataset::asInt(const QString& name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        return 0;
    if (v.typeId() == QMetaType::QString) {
        const auto p = text::parseNumber(v.toString().trimmed().replace(QLatin1Char('.'), QLatin1Char(',')));
        return p.ok() ? qRound64(p.value) : 0;
    }
    return v.toLongLong();
}

double Dataset::asDouble(const QString& name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        return 0;
    if (v.typeId() == QMetaType::QString) {
        const auto p = text::parseNumber(v.toString().trimmed().replace(QLatin1Char('.'), QLatin1Char(',')));
        return p.valueOr(0);
    }
    return v.toDouble();
}

bool Dataset::asBool(const QString& name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok && d != 0;
    }
    return v.toDouble() != 0;
}

QDate Dataset::asDate(const QString& name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return parseIsoDate(v.toString());
}

QDateTime Dataset::asDateTime(const QString& name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    const QString s = v.toString();
    QDateTime dt = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(s.left(19), Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = parseIsoDate(s);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

QString Dataset::text(const QString& name) const { return formatValue(value(name), fieldKind(name)); }

QString Dataset::textAt(int pos, const QString& name) const { return formatValue(valueAt(pos, name), fieldKind(name)); }

void Dataset::setText(const QString& name, const QString& t)
{
    const FieldRef f = field(name);
    if (f.column < 0)
        throw Error(QStringLiteral("Поле %1 набора данных %2 вычисляется и не изменяется").arg(name, label()));
    const ColumnInfo& ci = columnInfo_[f.column];
    const QString s = t.trimmed();
    auto bad = [&](const char* what) {
        return Error(QStringLiteral("Поле %1: \"%2\" %3").arg(ci.name, t, QString::fromUtf8(what)));
    };
    switch (ci.kind) {
    case FieldKind::Integer: {
        if (s.isEmpty())
            return setValue(name, QVariant());
        const auto p = text::parseInteger(s);
        if (!p.ok())
            throw bad("не является целым числом");
        return setValue(name, qlonglong(p.value));
    }
    case FieldKind::Real: {
        if (s.isEmpty())
            return setValue(name, QVariant());
        const auto p = text::parseNumber(s);
        if (!p.ok())
            throw bad("не является числом");
        return setValue(name, p.value);
    }
    case FieldKind::Date: {
        if (s.isEmpty())
            return setValue(name, QVariant());
        const QDate d = text::parseDate(s);
        if (!d.isValid())
            throw bad("не является датой");
        return setValue(name, d);
    }
    case FieldKind::DateTime: {
        if (s.isEmpty())
            return setValue(name, QVariant());
        QDateTime dt = QDateTime::fromString(s, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(s, QStringLiteral("dd.MM.yyyy HH:mm"));
        if (!dt.isValid() && text::parseDate(s).isValid())
            dt = QDateTime(text::parseDate(s), QTime(0, 0));
        if (!dt.isValid())
            throw bad("не является датой");
        return setValue(name, dt);
    }
    case FieldKind::Time: {
        if (s.isEmpty())
            return setValue(name, QVariant());
        QTime tm = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
        if (!tm.isValid())
            tm = QTime::fromString(s, QStringLiteral("HH:mm"));
        if (!tm.isValid())
            throw bad("не является временем");
        return setValue(name, tm);
    }
    default:
        // An empty text is NULL, as the original controls stored it, unless the column
        // refuses NULL.
        if (t.isEmpty() && !ci.notNull)
            return setValue(name, QVariant());
        return setValue(name, t);
    }
}

// ---- editing ------------------------------------------------------------------------------

void Dataset::insert()
{
    requireBrowse();
    requireTable();
    prevPos_ = pos_;
    prevKnown_ = posKnown_;
    prevKey_ = curKey_;
    prevHasRow_ = hasRow_;
    buf_ = Row(columns_.size());
    assigned_ = QVector<bool>(columns_.size(), false);
    setState(State::Insert);
    emit currentChanged();
}

void Dataset::append() { insert(); }

void Dataset::edit()
{
    requireActive();
    requireTable();
    if (isEditing())
        return;
    if (!hasRow_)
        throw Error(QStringLiteral("Набор данных %1 пуст: изменять нечего").arg(label()));
    const Row before = pages_.cached(curKey_).value_or(Row());
    // Start from the row as the database has it now: another workstation may have changed it.
    if (!pages_.rowExists(curKey_, false))
        throw Error(QStringLiteral("Набор данных %1: запись удалена другим пользователем").arg(label()));
    const Row fresh = pages_.readRow(curKey_);
    buf_ = fresh;
    assigned_ = QVector<bool>(columns_.size(), false);
    setState(State::Edit);
    if (before != fresh)
        emit currentChanged();
}

void Dataset::post()
{
    requireActive();
    if (!isEditing())
        return;
    conn_->open();
    const QString from = quoteName(table_);
    QStringList cols;
    QVariantList binds;
    for (int i = 0; i < columns_.size(); ++i) {
        if (assigned_[i]) {
            cols << quoted_[i];
            binds << buf_[i];
        }
    }
    const bool inserting = state_ == State::Insert;
    qint64 key = curKey_;
    if (inserting) {
        const QString sql = cols.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(from)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(from, cols.join(QStringLiteral(", ")),
                                                                  placeholders(int(cols.size())));
        QSqlQuery& q = conn_->runWrite(sql, binds);
        key = q.lastInsertId().toLongLong();
        q.finish();
        conn_->noteWrite(this);
    } else if (!cols.isEmpty()) {
        QStringList sets;
        for (const QString& c : cols)
            sets << c + QStringLiteral(" = ?");
        binds << key;
        QSqlQuery& q = conn_->runWrite(
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(from, sets.join(QStringLiteral(", "))), binds);
        const int affected = q.numRowsAffected();
        q.finish();
        conn_->noteWrite(this);
        if (affected == 0)
            throw Error(QStringLiteral("Набор данных %1: запись удалена другим пользователем").arg(label()));
    }
    dropBuffer();
    if (inserting) {
        // The posted row becomes current; its place among the others is found when needed.
        // Without a filter every row counts, so the count needs no new pass over the table.
        const std::optional<int> known = pages_.knownCount();
        pages_.reset();
        if (filter_.isEmpty() && known)
            pages_.setKnownCount(*known + 1);
        pages_.readRow(key);
        curKey_ = key;
        hasRow_ = true;
        posKnown_ = false;
    } else {
        pages_.readRow(key);
    }
    bof_ = eof_ = false;
    setState(State::Browse);
    if (inserting)
        emit rowsChanged();
    emit currentChanged();
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    const bool inserting = state_ == State::Insert;
    dropBuffer();
    if (inserting) {
        pos_ = prevPos_;
        posKnown_ = prevKnown_;
        curKey_ = prevKey_;
        hasRow_ = prevHasRow_;
    }
    setState(State::Browse);
    emit currentChanged();
}

void Dataset::remove()
{
    requireActive();
    requireTable();
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit) {
        dropBuffer();
        setState(State::Browse);
    }
    if (!hasRow_)
        throw Error(QStringLiteral("Набор данных %1 пуст: удалять нечего").arg(label()));
    const int p = position();
    const qint64 key = curKey_;
    runBound(conn_, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteName(table_)), {key});
    conn_->noteWrite(this);
    pages_.removed(p, key);
    if (exists(p)) {
        setCurrent(p, false);
        eof_ = false;
    } else if (p > 0 && exists(p - 1)) {
        setCurrent(p - 1, false);
        eof_ = true;
    } else {
        setCurrent(-1, false);
        bof_ = eof_ = true;
    }
    emit rowsChanged();
    emit currentChanged();
}

// ---- finding ------------------------------------------------------------------------------

void Dataset::setFilter(const Filter& f)
{
    if (isEditing())
        requireBrowse();
    if (isActive())
        for (const QString& name : f.fields())
            field(name);
    if (paged_ && !f.isEmpty())
        throw Error(QStringLiteral("Набор данных %1 читается страницами: отбор задаётся в тексте запроса").arg(label()));
    filter_ = f;
    if (!isActive())
        return;
    if (isQuery() && paged_)
        pagedRows_.reset();
    else if (isQuery())
        applyQueryView();
    else
        pages_.reset();
    setCurrent(exists(0) ? 0 : -1, false);
    bof_ = true;
    eof_ = !hasRow_;
    emit rowsChanged();
    emit currentChanged();
}

void Dataset::setSort(const QStringList& fields)
{
    if (isEditing())
        requireBrowse();
    if (isActive())
        for (const QString& item : fields)
            field(item.simplified().section(QLatin1Char(' '), 0, 0));
    const QStringList old = sort_;
    sort_ = fields;
    if (!isActive())
        return;
    try {
        if (isQuery() && paged_) {
            const QVariant key = hasRow_ ? rowAt(pos_).value(pagedRows_.keyColumn()) : QVariant();
            const QueryPages::Source s = pagedSource();
            pagedRows_.setOrder(s.order, s.desc);
            const int at = key.isValid() ? pagedRows_.find(pagedKey_, key) : -1;
            setCurrent(at >= 0 ? at : (exists(0) ? 0 : -1), false);
        } else if (isQuery()) {
            const int keep = hasRow_ ? query_.readIndexAt(pos_) : -1;
            applyQueryView();
            const int at = keep < 0 ? -1 : query_.placeOfReadIndex(keep);
            setCurrent(at >= 0 ? at : (query_.size() == 0 ? -1 : 0), false);
        } else {
            pages_.reset();
            pages_.exists(0); // a sort the database refuses fails here, and the old one stays
            posKnown_ = !hasRow_;
        }
    } catch (...) {
        sort_ = old;
        throw;
    }
    emit rowsChanged();
    emit currentChanged();
}

QString Dataset::locateSql(const QStringList& fields, const QVariantList& values, int options,
                           QVariantList& binds) const
{
    QStringList conds;
    if (!filter_.isEmpty())
        conds << QLatin1Char('(') + filter_.toSql([this](const QString& n) { return fieldSql(n); }, binds)
                + QLatin1Char(')');
    for (int i = 0; i < fields.size(); ++i) {
        const QString e = fieldSql(fields[i]);
        const QVariant v = toDb(values.value(i));
        if (isNullValue(v)) {
            conds << e + QStringLiteral(" IS NULL");
            continue;
        }
        const bool ci = options & CaseInsensitive;
        const QString lhs = ci ? QStringLiteral("ulower(%1)").arg(e) : e;
        const QString rhs = ci ? QStringLiteral("ulower(?)") : QStringLiteral("?");
        if (options & PartialKey)
            conds << QStringLiteral("substr(%1, 1, length(?)) = %2").arg(lhs, rhs), binds << v.toString();
        else
            conds << lhs + QStringLiteral(" = ") + rhs;
        binds << v;
    }
    return QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(quoteName(table_), conds.join(QStringLiteral(" AND ")))
        + orderSql() + QStringLiteral(" LIMIT 1");
}

std::function<bool(const Row&)> Dataset::matcher(const QStringList& fields, const QVariantList& values,
                                                 int options) const
{
    QList<FieldRef> refs;
    for (const QString& f : fields)
        refs << field(f);
    return [this, refs, values, options](const Row& r) {
        for (int j = 0; j < refs.size(); ++j) {
            const QVariant have = rawValue(refs[j], r);
            const QVariant want = toDb(values.value(j));
            bool ok;
            if (isNullValue(want))
                ok = isNullValue(have);
            else if (isNullValue(have))
                ok = false;
            else if (options & PartialKey) {
                const QString a = have.toString(), b = want.toString();
                ok = (options & CaseInsensitive) ? a.toLower().startsWith(b.toLower()) : a.startsWith(b);
            } else
                ok = Filter::compare(have, want, options & CaseInsensitive) == 0;
            if (!ok)
                return false;
        }
        return true;
    };
}

bool Dataset::locate(const QString& field, const QVariant& value, int options)
{
    return locate(QStringList{field}, QVariantList{value}, options);
}

bool Dataset::locate(const QStringList& fields, const QVariantList& values, int options)
{
    requireBrowse();
    if (isQuery() && paged_) {
        if (fields.size() != 1 || options != Exact)
            throw Error(QStringLiteral("Набор данных %1 читается страницами: поиск только по одному полю точно").arg(label()));
        field(fields[0]);
        const int i = pagedRows_.find(fields[0], toDb(values.value(0)));
        if (i < 0)
            return false;
        if (i != pos_)
            setCurrent(i);
        bof_ = eof_ = false;
        return true;
    }
    if (isQuery()) {
        const int i = query_.find(matcher(fields, values, options));
        if (i < 0)
            return false;
        if (i != pos_)
            setCurrent(i);
        bof_ = eof_ = false;
        return true;
    }
    QVariantList binds;
    const auto found = pages_.firstKey(locateSql(fields, values, options, binds), binds);
    if (!found)
        return false;
    const qint64 key = *found;
    bof_ = eof_ = false;
    if (hasRow_ && key == curKey_)
        return true;
    curKey_ = key;
    hasRow_ = true;
    posKnown_ = false;
    // Cheap when the row is among the first: no keys need reading.
    if (const auto p = pages_.placeInHead(key)) {
        pos_ = *p;
        posKnown_ = true;
    }
    emit currentChanged();
    return true;
}

int Dataset::find(const QString& fieldName, const QVariant& value) const
{
    requireActive();
    if (isQuery() && paged_)
        return pagedRows_.find(fieldName, toDb(value));
    if (isQuery())
        return query_.find(matcher({fieldName}, {value}, Exact));
    QVariantList binds;
    const auto found = pages_.firstKey(locateSql({fieldName}, {value}, Exact, binds), binds);
    if (!found)
        return -1;
    return pages_.placeOf(*found).value_or(-1);
}

std::optional<QString> Dataset::shownText(const QString& keyField, const QVariant& key,
                                          const QString& resultField) const
{
    if (!isActive() || isNullValue(key))
        return std::nullopt;
    if (isQuery() && paged_) {
        const QVariant v = pagedRows_.lookup(keyField, toDb(key), resultField);
        if (isNullValue(v) && find(keyField, key) < 0)
            return std::nullopt;
        return formatValue(v, fieldKind(resultField));
    }
    if (isQuery()) {
        const int i = query_.find(matcher({keyField}, {key}, Exact));
        if (i < 0)
            return std::nullopt;
        return textAt(i, resultField);
    }
    QVariantList binds;
    QString where = filter_.isEmpty()
        ? QString()
        : QLatin1Char('(') + filter_.toSql([this](const QString& n) { return fieldSql(n); }, binds)
            + QStringLiteral(") AND ");
    where += fieldSql(keyField) + QStringLiteral(" = ?");
    binds << toDb(key);
    QSqlQuery& q = pages_.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1")
                              .arg(fieldSql(resultField), quoteName(table_), where),
                          binds);
    Finished done{q};
    if (!q.next())
        return std::nullopt;
    return formatValue(readValue(q, 0), fieldKind(resultField));
}

QVariant Dataset::lookup(const QString& keyField, const QVariant& key, const QString& resultField) const
{
    if (isNullValue(key))
        return {};
    if (isQuery()) {
        if (!isActive())
            return {};
        if (paged_)
            return pagedRows_.lookup(keyField, toDb(key), resultField);
        const FieldRef k = field(keyField), r = field(resultField);
        for (const Row& row : query_.all())
            if (Filter::compare(rawValue(k, row), key) == 0)
                return rawValue(r, row);
        return {};
    }
    if (!conn_ || !conn_->isOpen())
        return {};
    QSqlQuery& q = pages_.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                              .arg(quoteName(resultField), quoteName(table_), quoteName(keyField)),
                          {toDb(key)});
    Finished done{q};
    return q.next() ? readValue(q, 0) : QVariant();
}

} // namespace vlt::data
