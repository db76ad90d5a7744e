#include "registries/merge.h"

#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "platform/errors.h"
#include "rules/registries/merge_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vlt::registries::merge {

namespace rules = vlt::rules::merge;
using vlt::data::Connection;
using vlt::data::Statement;
using vlt::data::Transaction;

std::unique_ptr<Connection> openSource(const QString& file)
{
    auto c = std::make_unique<Connection>();
    c->setPath(file);
    c->setReadOnly(true);
    const QString shown = QDir::toNativeSeparators(file);
    try {
        c->open();
        for (const QString& t : rules::requiredTables())
            if (!c->hasTable(t))
                throw vlt::Error(t);
        if (c->tableInfo(QStringLiteral("Nastroyki")).indexOf(QStringLiteral("Version")) < 0)
            throw vlt::Error(QStringLiteral("Version"));
    } catch (const vlt::Error&) {
        throw vlt::Error(rules::notCalculatorDatabase(shown));
    }
    return c;
}

namespace {

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

QVariant version(Connection& c)
{
    return c.scalar(QStringLiteral("SELECT Version FROM Nastroyki ORDER BY Kod LIMIT 1"));
}

// Where each of `names` is among the columns of a statement's rows (-1: not there, copied as NULL).
std::vector<int> positions(const Statement& st, const QStringList& names)
{
    std::vector<int> p;
    p.reserve(size_t(names.size()));
    for (const QString& n : names)
        p.push_back(st.columnIndex(n));
    return p;
}

// "SELECT *" without the generated columns: a sorting key computed for every row read cost
// more than reading the row.
QString selectStored(Connection& c, const QString& table)
{
    QStringList cols;
    for (const vlt::data::ColumnInfo& col : c.tableInfo(table).columns)
        cols << vlt::data::quoteName(col.name);
    return QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QLatin1Char(',')), table);
}

QString insertText(const QString& table, const QStringList& cols)
{
    const QStringList marks(cols.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// The lowest Kod of a target table for each combination of text values of some columns: read
// once and kept up to date as the merge adds rows, in place of a search statement per source
// row. The columns are text, so their values compare as text; a search with a value of
// another type goes to the database, which stays the reference.
class KeyIndex {
public:
    KeyIndex(Connection& c, const QString& table, const QStringList& columns) : table_(table), columns_(columns)
    {
        QStringList cols, text;
        for (const QString& col : columns) {
            cols << vlt::data::quoteName(col);
            text << QStringLiteral("typeof(%1)='text'").arg(cols.last());
        }
        Statement q(c, QStringLiteral("SELECT Kod, %1 FROM %2 WHERE %3 ORDER BY Kod")
                           .arg(cols.join(QLatin1Char(',')), vlt::data::quoteName(table), text.join(QStringLiteral(" AND "))));
        q.exec();
        QStringList key;
        while (q.next()) {
            key.clear();
            for (int i = 0; i < int(columns.size()); ++i)
                key << q.value(i + 1).toString();
            add(key, q.value(0).toLongLong());
        }
    }
    const QString& table() const { return table_; }
    const QStringList& columns() const { return columns_; }
    std::optional<qint64> find(const QStringList& key) const
    {
        const auto it = kods_.constFind(key);
        return it == kods_.cend() ? std::nullopt : std::optional<qint64>(*it);
    }
    // Rows come in ascending Kod, so the first one of a key stays.
    void add(const QStringList& key, qint64 kod)
    {
        if (!kods_.contains(key))
            kods_.insert(key, kod);
    }

private:
    QString table_;
    QStringList columns_;
    QHash<QStringList, qint64> kods_;
};

// The target's rows of a contract or receipt table by series and number, for the duplicate
// tests and the contract of a receipt: for each series (NULL apart) and number the first row
// in the order Del, Kod. Text only, like KeyIndex.
class NumberIndex {
public:
    struct Row { qint64 del, kod; };
    NumberIndex(Connection& c, const QString& table)
    {
        Statement q(c, QStringLiteral("SELECT Del, Kod, Seriya, Num FROM %1 WHERE typeof(Num)='text' AND typeof(Seriya) IN ('text','null') "
                                      "AND typeof(Del)='integer' ORDER BY Del, Kod")
                           .arg(vlt::data::quoteName(table)));
        q.exec();
        while (q.next())
            add(q.value(2), q.value(3), q.value(0).toLongLong(), q.value(1).toLongLong());
        // A row whose Del is not a whole number would sort where this index cannot follow.
        whole_ = c.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE typeof(Del)<>'integer'").arg(vlt::data::quoteName(table))).toLongLong() == 0;
    }
    // Nothing when the values are not of the kinds held (a NULL number, a number or series
    // that is not text).
    static std::optional<QStringList> key(const QVariant& series, const QVariant& num)
    {
        if (num.typeId() != QMetaType::QString)
            return std::nullopt;
        if (isNull(series))
            return QStringList{QStringLiteral("0"), QString(), num.toString()};
        if (series.typeId() != QMetaType::QString)
            return std::nullopt;
        return QStringList{QStringLiteral("1"), series.toString(), num.toString()};
    }
    bool usable() const { return whole_; }
    std::optional<Row> find(const QStringList& key) const
    {
        const auto it = rows_.constFind(key);
        return it == rows_.cend() ? std::nullopt : std::optional<Row>(*it);
    }
    // A new row has the highest Kod: it comes first only with a lower Del.
    void add(const QVariant& series, const QVariant& num, qint64 del, qint64 kod)
    {
        const auto k = key(series, num);
        if (!k)
            return;
        const auto it = rows_.find(*k);
        if (it == rows_.end())
            rows_.insert(*k, {del, kod});
        else if (del < it->del)
            *it = {del, kod};
    }

private:
    QHash<QStringList, Row> rows_;
    bool whole_ = true;
};

// A source row copied to the target is written behind when its table keeps text indexes by
// triggers (counterparties, vehicles): SQLite brings those indexes up to date at the end of
// every statement and savepoint, once per copied row, which cost more than the rest of the
// merge. The rows wait in a temporary table of the connection, inside the same transaction
// (so a savepoint undone or a kill drops them with everything else), and move to their table
// in one statement before the group commits or the table is read. Each row gets now the key
// SQLite would have given it: the transaction holds the write lock, so no one else adds rows.
class WriteBehind {
public:
    struct Failed { QString why; }; // the move failed: the group is run again row by row

    WriteBehind(Connection& c, const QString& table) : c_(c), table_(table) {}
    ~WriteBehind()
    {
        for (Set& s : sets_) {
            s.add.reset();
            s.move.reset();
            s.clear.reset();
            try {
                Statement(c_, QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(s.name)).exec();
            } catch (const vlt::Error&) {
                // Left to the end of the connection; the next run empties it first.
            }
        }
    }
    const QString& table() const { return table_; }
    bool empty() const { return waiting_ == 0; }

    // Must be called outside a transaction, so that no rollback takes the table away.
    int prepare(const QStringList& columns)
    {
        for (int i = 0; i < int(sets_.size()); ++i)
            if (sets_[size_t(i)].columns == columns)
                return i;
        Set s;
        s.columns = columns;
        s.name = QStringLiteral("vlt_merge_%1_%2").arg(table_).arg(sets_.size());
        QStringList quoted;
        for (const QString& col : columns)
            quoted << vlt::data::quoteName(col);
        const QString list = quoted.join(QLatin1Char(','));
        // No declared types: the values wait as bound and take the table's affinity once, on the move.
        Statement(c_, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (Kod, %2)").arg(s.name, list)).exec();
        Statement(c_, QStringLiteral("DELETE FROM temp.%1").arg(s.name)).exec();
        const QStringList marks(columns.size() + 1, QStringLiteral("?"));
        s.add = std::make_unique<Statement>(c_, QStringLiteral("INSERT INTO temp.%1 VALUES (%2)").arg(s.name, marks.join(QLatin1Char(','))));
        s.move = std::make_unique<Statement>(c_, QStringLiteral("INSERT INTO main.%1 (Kod, %2) SELECT Kod, %2 FROM temp.%3 ORDER BY Kod")
                                                     .arg(vlt::data::quoteName(table_), list, s.name));
        s.clear = std::make_unique<Statement>(c_, QStringLiteral("DELETE FROM temp.%1").arg(s.name));
        sets_.push_back(std::move(s));
        return int(sets_.size()) - 1;
    }

    // The columns of set `set` from `row` at `at`; the key the row will have.
    qint64 add(int set, const Statement& row, const std::vector<int>& at)
    {
        if (!next_) {
            const QString t = vlt::data::quoteName(table_);
            next_ = c_.scalar(QStringLiteral("SELECT max(ifnull((SELECT max(Kod) FROM main.%1), 0), "
                                             "ifnull((SELECT seq FROM main.sqlite_sequence WHERE name='%2'), 0)) + 1")
                                  .arg(t, table_))
                        .toLongLong();
        }
        Statement& ins = *sets_[size_t(set)].add;
        ins.bindAt(0, *next_);
        for (int i = 0; i < int(sets_[size_t(set)].columns.size()); ++i)
            ins.copyAt(i + 1, row, at[size_t(i)]);
        ins.exec();
        ++waiting_;
        return (*next_)++;
    }

    void flush()
    {
        if (waiting_ == 0)
            return;
        try {
            for (Set& s : sets_) {
                s.move->exec();
                s.clear->exec();
            }
        } catch (const vlt::Error& e) {
            throw Failed{e.message()};
        }
        waiting_ = 0;
        next_.reset(); // read again: the keys SQLite keeps are the reference
    }
    // After a rollback that took the waiting rows away.
    void forget()
    {
        waiting_ = 0;
        next_.reset();
    }

private:
    struct Set {
        QStringList columns;
        QString name;
        std::unique_ptr<Statement> add, move, clear;
    };
    Connection& c_;
    QString table_;
    std::vector<Set> sets_;
    std::optional<qint64> next_;
    int waiting_ = 0;
};

// A driver of a source contract: the Lica row with its counterparty's name.
struct SourceDriver {
    QVariant kontr, fio, ka2, sp, ka6;
};

class Merger {
public:
    Merger(Connection& target, Connection& source, const Options& o, const Callbacks& cb)
        : t_(target), s_(source), o_(o), cb_(cb)
    {
    }

    Result run();

private:
    void log(const QString& line) { if (cb_.log) cb_.log(line); }
    Statement& target(const QString& sql) { return cached(t_, targetStatements_, sql); }
    Statement& source(const QString& sql) { return cached(s_, sourceStatements_, sql); }
    static Statement& cached(Connection& c, QHash<QString, std::shared_ptr<Statement>>& m, const QString& sql)
    {
        auto& p = m[sql];
        if (!p)
            p = std::make_shared<Statement>(c, sql);
        return *p;
    }
    QVariant first(const rules::Search& s);
    QVariant find(const rules::Search& s);
    void prepareWriteBehind();
    KeyIndex& index(const QString& table, const QStringList& columns);
    void added(const QString& table, qint64 kod, const std::function<QVariant(const QString&)>& valueOf);
    bool stable(const rules::Search& s, const QVariant& kod);
    QVariantMap counterpartyKeys(const Statement& row, const std::vector<int>& at) const;
    QVariant addCounterparty(const Statement& row, const std::vector<int>& at, const QVariantMap& keys);
    QVariant counterparty(rules::Role role, const QVariant& sourceKey, const QString& what);
    QVariant vehicle(const QVariant& sourceKey);
    NumberIndex* numbers(const QString& table);
    bool present(const rules::Search& dup);
    QList<SourceDriver> sourceDrivers(const QVariant& sourceKod, const QVariant& vid);
    void drivers(const QVariant& sourceKod, const QVariant& vid, const QVariant& newKod);
    QVariant receiptContract(const QVariantMap& receipt);
    bool mergeKind(rules::Kind kind, Result& result);

    Connection& t_;
    Connection& s_;
    Options o_;
    Callbacks cb_;
    QHash<QString, std::shared_ptr<Statement>> targetStatements_, sourceStatements_;
    QStringList rowLog_; // lines of the row being written, logged once it is written
    QString rowPrefix_, rowSeries_, rowNumber_;
    const QStringList allCounterpartyColumns_ = rules::counterpartyColumns() + rules::personColumns();
    // The values a counterparty is matched on, and where they are among those columns.
    const QStringList keyNames_ = {QStringLiteral("FIO"), QStringLiteral("INN"), QStringLiteral("TipKontragenta"),
                                   QStringLiteral("SeriyaP"), QStringLiteral("NomerP")};
    const std::vector<int> keyAt_ = [this] {
        std::vector<int> at;
        for (const QString& k : keyNames_)
            at.push_back(int(allCounterpartyColumns_.indexOf(k)));
        return at;
    }();
    std::map<const Statement*, std::vector<int>> shapes_; // source statement -> counterparty columns
    Statement* addKontragent_[2] = {}; // a legal entity, a natural person
    Statement* addZts_ = nullptr;
    Statement* addLica_ = nullptr;
    std::vector<std::unique_ptr<KeyIndex>> indexes_; // a handful: found by a look along
    bool indexed_ = true; // false once a row was added with a key value that is not text
    std::optional<QHash<qint64, QVariantMap>> sourceKeys_; // source counterparty -> its matching values
    // What a source counterparty (by role) or vehicle led to, where every later search is
    // sure to give the same: the source does not change, and the target only gains rows,
    // with higher keys, so the lowest key found stays the lowest.
    QHash<QPair<int, qint64>, qint64> settled_;
    QHash<qint64, qint64> vehicles_;
    std::map<QString, std::unique_ptr<NumberIndex>> numbers_;
    // The drivers of every source contract by its Kod and Vid, read at once.
    std::optional<QHash<QPair<qint64, qint64>, QList<SourceDriver>>> drivers_;
    // Rows written behind (none once a move failed: the rest of the run writes row by row).
    std::unique_ptr<WriteBehind> newKontragent_, newZts_;
    int kontragentSet_[2] = {-1, -1}, ztsSet_ = -1;
    void flush(const QString& table);
    void flushAll();
    QHash<QString, QString> selects_;
    const QString& sourceSelect(const QString& table)
    {
        auto it = selects_.find(table);
        if (it == selects_.end())
            it = selects_.insert(table, selectStored(s_, table));
        return *it;
    }
    void commitGroup(std::optional<Transaction>& group);
    void forgetDerived();
};

NumberIndex* Merger::numbers(const QString& table)
{
    auto& p = numbers_[table];
    if (!p)
        p = std::make_unique<NumberIndex>(t_, table);
    return p->usable() ? p.get() : nullptr;
}

bool Merger::present(const rules::Search& dup)
{
    if (dup.seriesNumber) {
        if (const auto key = NumberIndex::key(dup.seriesNumber->first, dup.seriesNumber->second)) {
            if (NumberIndex* ix = numbers(dup.table))
                return ix->find(*key).has_value();
        }
    }
    return !isNull(first(dup));
}

QVariant Merger::find(const rules::Search& s)
{
    if (s.anyOf.isEmpty() || !indexed_)
        return first(s);
    std::optional<qint64> best;
    QStringList key;
    for (const QVariantMap& group : s.anyOf) {
        key.clear();
        bool null = false;
        for (const QVariant& v : group) {
            if (isNull(v)) {
                null = true;
                break;
            }
            if (v.typeId() != QMetaType::QString)
                return first(s);
            key << v.toString();
        }
        if (null)
            continue;
        if (const auto kod = index(s.table, group.keys()).find(key); kod && (!best || *kod < *best))
            best = kod;
    }
    return best ? QVariant(*best) : QVariant();
}

KeyIndex& Merger::index(const QString& table, const QStringList& columns)
{
    for (const auto& ix : indexes_)
        if (ix->table() == table && ix->columns() == columns)
            return *ix;
    flush(table);
    indexes_.push_back(std::make_unique<KeyIndex>(t_, table, columns));
    return *indexes_.back();
}

void Merger::added(const QString& table, qint64 kod, const std::function<QVariant(const QString&)>& valueOf)
{
    QStringList key;
    for (const auto& ix : indexes_) {
        if (ix->table() != table)
            continue;
        key.clear();
        for (const QString& c : ix->columns()) {
            const QVariant v = valueOf(c);
            if (isNull(v))
                break;
            if (v.typeId() != QMetaType::QString) {
                // Stored as the column's affinity makes it: let the database answer from now on.
                indexed_ = false;
                return;
            }
            key << v.toString();
        }
        if (key.size() == ix->columns().size())
            ix->add(key, kod);
    }
}

// Whether the search now finds `kod`, and so always will.
bool Merger::stable(const rules::Search& s, const QVariant& kod)
{
    return indexed_ && !s.anyOf.isEmpty() && !isNull(kod) && find(s) == kod;
}

QVariant Merger::first(const rules::Search& s)
{
    // A search without a table named may read any.
    if (s.table.isEmpty())
        flushAll();
    else
        flush(s.table);
    Statement& q = target(s.sql);
    for (auto it = s.params.begin(); it != s.params.end(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

QVariantMap Merger::counterpartyKeys(const Statement& row, const std::vector<int>& at) const
{
    QVariantMap keys;
    for (int i = 0; i < int(keyNames_.size()); ++i)
        keys.insert(keyNames_[i], row.value(at[size_t(keyAt_[size_t(i)])]));
    return keys;
}

// A copy of the source counterparty on which `row` stands.
QVariant Merger::addCounterparty(const Statement& row, const std::vector<int>& at, const QVariantMap& keys)
{
    const QStringList& all = allCounterpartyColumns_;
    const bool person = keys.value(QStringLiteral("TipKontragenta")).toInt() == 2;
    const int n = int(rules::counterpartyColumns().size() + (person ? rules::personColumns().size() : 0));
    QVariant kod;
    if (newKontragent_) {
        kod = newKontragent_->add(kontragentSet_[person ? 1 : 0], row, at);
    } else {
        Statement*& cached = addKontragent_[person ? 1 : 0];
        if (!cached)
            cached = &target(insertText(QStringLiteral("Kontragent"), all.mid(0, n)));
        Statement& ins = *cached;
        for (int i = 0; i < n; ++i)
            ins.copyAt(i, row, at[size_t(i)]);
        ins.exec();
        kod = ins.lastInsertId();
    }
    added(QStringLiteral("Kontragent"), kod.toLongLong(), [&](const QString& c) {
        const int i = int(all.indexOf(c));
        return i >= 0 && i < n ? row.value(at[size_t(i)]) : QVariant();
    });
    rowLog_ << rules::counterpartyAdded(keys.value(QStringLiteral("FIO")).toString());
    return kod;
}

// The target's row that the search of `role` finds, or a copy of the source row added now.
QVariant Merger::counterparty(rules::Role role, const QVariant& key, const QString& what)
{
    if (isNull(key))
        return {};
    const QString one = sourceSelect(QStringLiteral("Kontragent")) + QStringLiteral(" WHERE Kontragent.Kod=:pKod;");
    const QVariantMap* keys = nullptr;
    std::optional<rules::Search> search;
    if (key.typeId() == QMetaType::LongLong) {
        // The matching values of every source counterparty, read at once: most of them are
        // found in the target without reading their whole row.
        if (!sourceKeys_) {
            sourceKeys_.emplace();
            Statement all(s_, sourceSelect(QStringLiteral("Kontragent")));
            const std::vector<int> at = positions(all, allCounterpartyColumns_);
            const int kod = all.columnIndex(QStringLiteral("Kod"));
            all.exec();
            while (all.next())
                sourceKeys_->insert(all.value(kod).toLongLong(), counterpartyKeys(all, at));
        }
        const auto it = sourceKeys_->constFind(key.toLongLong());
        if (it == sourceKeys_->cend()) {
            rowLog_ << rules::unknownKey(what, key, rowPrefix_, rowSeries_, rowNumber_);
            return {};
        }
        keys = &*it;
        const QPair<int, qint64> settled(int(role), key.toLongLong());
        if (const auto known = settled_.constFind(settled); known != settled_.cend())
            return *known;
        search = rules::counterpartySearch(role, *keys);
        if (search) {
            const QVariant found = find(*search);
            if (!isNull(found)) {
                settled_.insert(settled, found.toLongLong());
                return found;
            }
        }
    }
    Statement& q = source(one);
    q.bind(QStringLiteral("pKod"), key).exec();
    if (!q.next()) {
        rowLog_ << rules::unknownKey(what, key, rowPrefix_, rowSeries_, rowNumber_);
        return {};
    }
    auto& at = shapes_[&q];
    if (at.empty())
        at = positions(q, allCounterpartyColumns_);
    QVariant kod;
    if (!keys) {
        const QVariantMap read = counterpartyKeys(q, at);
        if (const auto search = rules::counterpartySearch(role, read))
            kod = find(*search);
        if (isNull(kod))
            kod = addCounterparty(q, at, read);
    } else {
        kod = addCounterparty(q, at, *keys);
        // The row added is what this search finds from now on, unless it lacks a value the
        // search compares (a legal driver has no passport in the copy).
        if (search && find(*search) == kod)
            settled_.insert({int(role), key.toLongLong()}, kod.toLongLong());
    }
    q.finish();
    return kod;
}

QVariant Merger::vehicle(const QVariant& key)
{
    if (isNull(key))
        return {};
    const bool integer = key.typeId() == QMetaType::LongLong;
    if (integer) {
        if (const auto it = vehicles_.constFind(key.toLongLong()); it != vehicles_.cend())
            return *it;
    }
    Statement& q = source(sourceSelect(QStringLiteral("ZTS")) + QStringLiteral(" WHERE ZTS.Kod=:pKod;"));
    q.bind(QStringLiteral("pKod"), key).exec();
    if (!q.next()) {
        rowLog_ << rules::unknownKey(QStringLiteral("Объект страхования"), key, rowPrefix_, rowSeries_, rowNumber_);
        return {};
    }
    const QStringList& cols = rules::vehicleColumns();
    auto& at = shapes_[&q];
    if (at.empty())
        at = positions(q, cols);
    const auto col = [&](const QString& name) {
        const int i = int(cols.indexOf(name));
        return i >= 0 ? q.value(at[size_t(i)]) : QVariant();
    };
    const QVariantMap keys = {{QStringLiteral("VIN"), col(QStringLiteral("VIN"))}, {QStringLiteral("Kuzov"), col(QStringLiteral("Kuzov"))},
                              {QStringLiteral("RegZnak"), col(QStringLiteral("RegZnak"))}};
    const auto search = rules::vehicleSearch(keys);
    QVariant kod;
    if (search)
        kod = find(*search);
    if (isNull(kod)) {
        if (newZts_) {
            kod = newZts_->add(ztsSet_, q, at);
        } else {
            if (!addZts_)
                addZts_ = &target(insertText(QStringLiteral("ZTS"), cols));
            Statement& ins = *addZts_;
            for (int i = 0; i < int(cols.size()); ++i)
                ins.copyAt(i, q, at[size_t(i)]);
            ins.exec();
            kod = ins.lastInsertId();
        }
        added(QStringLiteral("ZTS"), kod.toLongLong(), col);
        rowLog_ << rules::vehicleAdded(col(QStringLiteral("TS")).toString(), col(QStringLiteral("VIN")).toString());
    }
    q.finish();
    if (integer && search && stable(*search, kod))
        vehicles_.insert(key.toLongLong(), kod.toLongLong());
    return kod;
}

QList<SourceDriver> Merger::sourceDrivers(const QVariant& kod, const QVariant& vid)
{
    const QString columns = QStringLiteral(
        "SELECT Lica.Kontr, Kontragent.FIO, Lica.KA2, Lica.SP, Lica.KA6, Lica.DogStrah, Lica.VidDog FROM Lica "
        "JOIN Kontragent ON Lica.Kontr=Kontragent.Kod WHERE Lica.Del=0 ");
    const auto driver = [](const Statement& q) {
        return SourceDriver{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
    };
    if (isNull(vid))
        return {};
    if (kod.typeId() == QMetaType::LongLong && vid.typeId() == QMetaType::LongLong) {
        // Whole numbers in the key columns are all that an integer Kod and Vid can equal.
        if (!drivers_) {
            drivers_.emplace();
            Statement q(s_, columns + QStringLiteral("AND typeof(Lica.DogStrah)='integer' AND typeof(Lica.VidDog)='integer' ORDER BY Lica.Kod"));
            q.exec();
            while (q.next())
                (*drivers_)[{q.value(5).toLongLong(), q.value(6).toLongLong()}].append(driver(q));
        }
        return drivers_->value({kod.toLongLong(), vid.toLongLong()});
    }
    Statement& q = source(columns + QStringLiteral("AND Lica.DogStrah=:pDS AND Lica.VidDog=:pVD ORDER BY Lica.Kod"));
    q.bind(QStringLiteral("pDS"), kod).bind(QStringLiteral("pVD"), vid).exec();
    QList<SourceDriver> list;
    while (q.next())
        list.append(driver(q));
    return list;
}

void Merger::drivers(const QVariant& sourceKod, const QVariant& vid, const QVariant& newKod)
{
    for (const SourceDriver& d : sourceDrivers(sourceKod, vid)) {
        // Whatever the person's type, a driver is matched on name and passport.
        const QVariant kontr = counterparty(rules::Role::Driver, d.kontr, QString());
        if (!addLica_)
            addLica_ = &target(QStringLiteral("INSERT INTO Lica (DogStrah, VidDog, Kontr, KA2, SP, KA6) "
                                              "VALUES (:DS, :VD, :K, :KA2, :SP, :KA6)"));
        Statement& ins = *addLica_;
        ins.bindAt(0, newKod).bindAt(1, vid).bindAt(2, kontr).bindAt(3, d.ka2).bindAt(4, d.sp).bindAt(5, d.ka6);
        ins.exec();
        rowLog_ << rules::driverLine(d.fio.toString(), rowSeries_, rowNumber_);
    }
}

QVariant Merger::receiptContract(const QVariantMap& r)
{
    const QVariant ser = r.value(QStringLiteral("SerDS")), num = r.value(QStringLiteral("NumDS"));
    const bool named = !isNull(r.value(QStringLiteral("DogStrah"))) || !ser.toString().isEmpty() || !num.toString().isEmpty();
    if (!named)
        return {};
    const QString table = rules::receiptContractTable(r.value(QStringLiteral("VidDog")));
    QVariant kod;
    const auto key = NumberIndex::key(ser, num);
    NumberIndex* ix = key && !table.isEmpty() ? numbers(table) : nullptr;
    if (ix) {
        if (const auto row = ix->find(*key))
            kod = row->kod;
    } else if (!table.isEmpty())
        kod = first({QStringLiteral("SELECT Kod FROM %1 WHERE %1.Seriya IS :pSer AND %1.Num IS :pNum ORDER BY Del, Kod LIMIT 1").arg(table),
                     {{QStringLiteral("pSer"), ser}, {QStringLiteral("pNum"), num}},
                     table,
                     {},
                     {}});
    if (isNull(kod))
        rowLog_ << rules::receiptUnlinked(rowSeries_, rowNumber_, ser.toString(), num.toString());
    return kod;
}

bool Merger::mergeKind(rules::Kind kind, Result& result)
{
    const rules::KindPlan p = rules::plan(kind);
    if (cb_.status)
        cb_.status(p.status);
    if (cb_.percent)
        cb_.percent(0);
    const int total = s_.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %1.Del=0").arg(p.table)).toInt();
    if (total == 0) {
        log(p.noneFound);
        return true;
    }
    Statement rows(s_, sourceSelect(p.table) + QStringLiteral(" WHERE %1.Del=0 ORDER BY Kod;").arg(p.table));

    // The target row: the set columns, then every other source column the target has, by name.
    const vlt::data::TableInfo& info = t_.tableInfo(p.table);
    QStringList set = {QStringLiteral("Vid"), QStringLiteral("Seriya"), QStringLiteral("Num"), QStringLiteral("Date")};
    set += p.keys;
    QStringList cols = set;
    QList<int> copied;
    for (int i = 0; i < rows.columnCount(); ++i) {
        const QString name = rows.columnName(i);
        if (name.compare(QLatin1String("Kod"), Qt::CaseInsensitive) == 0 || set.contains(name, Qt::CaseInsensitive)
            || info.indexOf(name) < 0)
            continue;
        cols << name;
        copied << i;
    }
    const std::vector<int> setAt = positions(rows, set);
    // The few source columns the merge itself reads, by position.
    QStringList wanted = set;
    wanted << QStringLiteral("Kod");
    if (kind == rules::Kind::Receipts)
        wanted << QStringLiteral("VidDog") << QStringLiteral("SerDS") << QStringLiteral("NumDS") << QStringLiteral("NumVzn")
               << QStringLiteral("StrahPrem") << QStringLiteral("CDate") << QStringLiteral("DSTime");
    QList<QPair<QString, int>> read;
    for (const QString& w : wanted)
        if (const int i = rows.columnIndex(w); i >= 0)
            read.append({w, i});
    Statement insert(t_, insertText(p.table, cols));
    const int delAt = rows.columnIndex(QStringLiteral("Del"));

    // The rows from `start` on; the log of a group goes out once the group is in the target.
    int groupStart = 0;
    const auto attempt = [&](int start) {
    rows.exec();
    for (int skipped = 0; skipped < start && rows.next(); ++skipped) {
    }
    std::optional<Transaction> group;
    QStringList groupLog;
    const auto emitLog = [&] {
        for (const QString& l : std::as_const(groupLog))
            log(l);
        groupLog.clear();
    };
    int inGroup = 0, counter = start, shown = -1;
    while (rows.next()) {
        ++counter;
        QVariantMap src;
        for (const auto& [name, i] : read)
            src.insert(name, rows.value(i));
        rowPrefix_ = p.rowPrefix;
        rowSeries_ = src.value(QStringLiteral("Seriya")).toString();
        rowNumber_ = src.value(QStringLiteral("Num")).toString();
        rowLog_.clear();
        if (!group) {
            group.emplace(t_);
            groupStart = counter - 1;
        }
        try {
            const rules::Search dup = kind == rules::Kind::Receipts ? rules::receiptDuplicate(src)
                                                                    : rules::contractDuplicate(p.table, src);
            if (present(dup)) {
                groupLog << rules::present(p, rowSeries_, rowNumber_);
            } else {
                Transaction row(t_);
                QVariantMap keys;
                keys[QStringLiteral("Kontragent")] =
                    counterparty(rules::Role::Holder, src.value(QStringLiteral("Kontragent")), QStringLiteral("Страхователь"));
                if (kind == rules::Kind::KASKO)
                    keys[QStringLiteral("Vigodopriobretatel")] = counterparty(
                        rules::Role::Beneficiary, src.value(QStringLiteral("Vigodopriobretatel")), QStringLiteral("Выгодоприобретатель"));
                if (kind != rules::Kind::Receipts)
                    keys[QStringLiteral("Object")] = vehicle(src.value(QStringLiteral("Object")));
                else
                    keys[QStringLiteral("DogStrah")] = receiptContract(src);
                int c = 0;
                for (const QString& name : set) {
                    if (keys.contains(name))
                        insert.bindAt(c, keys.value(name));
                    else
                        insert.copyAt(c, rows, setAt[size_t(c)]);
                    ++c;
                }
                for (int i : copied)
                    insert.copyAt(c++, rows, i);
                insert.exec();
                const QVariant newKod = insert.lastInsertId();
                if (const auto it = numbers_.find(p.table); it != numbers_.end()) {
                    const QVariant del = rows.value(delAt);
                    if (del.typeId() == QMetaType::LongLong)
                        it->second->add(src.value(QStringLiteral("Seriya")), src.value(QStringLiteral("Num")), del.toLongLong(), newKod.toLongLong());
                    else
                        numbers_.erase(it); // read again when next needed
                }
                QStringList lines = rowLog_;
                rowLog_.clear();
                lines << rules::added(p, rowSeries_, rowNumber_);
                if (kind == rules::Kind::KASKO)
                    drivers(src.value(QStringLiteral("Kod")), src.value(QStringLiteral("Vid")), newKod);
                lines += rowLog_;
                row.commit();
                groupLog += lines;
            }
        } catch (const WriteBehind::Failed&) {
            throw;
        } catch (const vlt::Error& e) {
            // The row's own writes are undone; what came before it stays.
            commitGroup(group);
            emitLog();
            log(rules::stopped(p.rowPrefix, rowSeries_, rowNumber_, e.message()));
            result = {Outcome::Stopped, e.message()};
            return false;
        }
        if (cb_.rowDone)
            cb_.rowDone(counter);
        if (++inGroup >= o_.rowsPerCommit) {
            commitGroup(group);
            emitLog();
            inGroup = 0;
        }
        const int percent = int(std::lround(counter * 100.0 / total));
        if (percent != shown && cb_.percent)
            cb_.percent(shown = percent);
    }
    if (group) {
        commitGroup(group);
        emitLog();
    }
    log(rules::summary(p, counter));
    return true;
    };
    int start = 0;
    for (;;) {
        try {
            return attempt(start);
        } catch (const WriteBehind::Failed&) {
            // The group is undone whole; row by row it stops at the row that fails, as it
            // would have without writing behind.
            newKontragent_.reset();
            newZts_.reset();
            forgetDerived();
            start = groupStart;
        }
    }
}

void Merger::flush(const QString& table)
{
    for (WriteBehind* w : {newKontragent_.get(), newZts_.get()})
        if (w && !w->empty() && w->table().compare(table, Qt::CaseInsensitive) == 0)
            w->flush();
}

void Merger::flushAll()
{
    for (WriteBehind* w : {newKontragent_.get(), newZts_.get()})
        if (w)
            w->flush();
}

void Merger::commitGroup(std::optional<Transaction>& group)
{
    flushAll();
    group->commit();
    group.reset();
}

// What was learnt from rows that a rollback took away.
void Merger::forgetDerived()
{
    indexes_.clear();
    settled_.clear();
    vehicles_.clear();
    numbers_.clear();
}

void Merger::prepareWriteBehind()
{
    if (!o_.writeBehind)
        return;
    const QStringList& all = allCounterpartyColumns_;
    newKontragent_ = std::make_unique<WriteBehind>(t_, QStringLiteral("Kontragent"));
    kontragentSet_[0] = newKontragent_->prepare(all.mid(0, rules::counterpartyColumns().size()));
    kontragentSet_[1] = newKontragent_->prepare(all);
    newZts_ = std::make_unique<WriteBehind>(t_, QStringLiteral("ZTS"));
    ztsSet_ = newZts_->prepare(rules::vehicleColumns());
}

Result Merger::run()
{
    const QVariant vs = version(s_), vt = version(t_);
    log(rules::sourceVersionLine(vs));
    log(rules::targetVersionLine(vt));
    if (vs.toLongLong() != vt.toLongLong())
        return {Outcome::VersionsDiffer, rules::kVersionsDiffer};

    // The copy is taken while no other workstation can write, so it is a whole database.
    const QString bak = t_.path() + QStringLiteral(".bak");
    {
        Transaction lock(t_);
        QFile::remove(bak);
        QFile from(t_.path());
        if (!from.copy(bak))
            return {Outcome::BackupFailed, rules::backupFailed(QDir::toNativeSeparators(bak), from.errorString())};
    }
    log(rules::backupLine(QDir::toNativeSeparators(bak)));

    vlt::data::BulkWork targetWork(t_), sourceWork(s_);
    prepareWriteBehind();
    Result result;
    for (const auto& [on, kind] : {std::pair{o_.kasko, rules::Kind::KASKO}, std::pair{o_.dago, rules::Kind::DAGO},
                                   std::pair{o_.receipts, rules::Kind::Receipts}}) {
        if (on && !mergeKind(kind, result))
            return result;
    }
    return result;
}

} // namespace

Result run(Connection& target, Connection& source, const Options& options, const Callbacks& callbacks)
{
    return Merger(target, source, options, callbacks).run();
}

} // namespace vlt::registries::merge
