#include "registries/merge.h"

#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "platform/errors.h"
#include "rules/registries/merge_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlField>
#include <QSqlRecord>

#include <cmath>
#include <map>
#include <optional>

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

QVariantMap mapOf(const QSqlRecord& rec)
{
    QVariantMap m;
    for (int i = 0; i < rec.count(); ++i) {
        const QVariant v = rec.value(i);
        m.insert(rec.fieldName(i), v.isNull() ? QVariant() : v);
    }
    return m;
}

QVariant version(Connection& c)
{
    return c.scalar(QStringLiteral("SELECT Version FROM Nastroyki ORDER BY Kod LIMIT 1"));
}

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
    static Statement& cached(Connection& c, std::map<QString, std::unique_ptr<Statement>>& m, const QString& sql)
    {
        auto& p = m[sql];
        if (!p)
            p = std::make_unique<Statement>(c, sql);
        return *p;
    }
    QVariant first(const rules::Search& s);
    std::optional<QVariantMap> sourceRow(const QString& sql, const QVariant& kod);
    QVariant counterparty(rules::Role role, const QVariant& sourceKey, const QString& what);
    QVariant vehicle(const QVariant& sourceKey);
    QVariant addCounterparty(const QVariantMap& src);
    void drivers(const QVariantMap& contract, const QVariant& newKod);
    QVariant receiptContract(const QVariantMap& receipt);
    bool mergeKind(rules::Kind kind, Result& result);

    Connection& t_;
    Connection& s_;
    Options o_;
    Callbacks cb_;
    std::map<QString, std::unique_ptr<Statement>> targetStatements_, sourceStatements_;
    QStringList rowLog_; // lines of the row being written, logged once it is written
    QString rowPrefix_, rowSeries_, rowNumber_;
};

QVariant Merger::first(const rules::Search& s)
{
    Statement& q = target(s.sql);
    for (auto it = s.params.begin(); it != s.params.end(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

std::optional<QVariantMap> Merger::sourceRow(const QString& sql, const QVariant& kod)
{
    Statement& q = source(sql);
    q.bind(QStringLiteral("pKod"), kod).exec();
    std::optional<QVariantMap> row;
    if (q.next())
        row = mapOf(q.record());
    q.finish();
    return row;
}

QVariant Merger::addCounterparty(const QVariantMap& src)
{
    const bool person = src.value(QStringLiteral("TipKontragenta")).toInt() == 2;
    QStringList cols = rules::counterpartyColumns();
    if (person)
        cols += rules::personColumns();
    QStringList marks;
    for (const QString& c : cols)
        marks << QLatin1Char(':') + c;
    Statement& ins = target(QStringLiteral("INSERT INTO Kontragent (%1) VALUES (%2)").arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QString& c : cols)
        ins.bind(c, src.value(c));
    ins.exec();
    rowLog_ << rules::counterpartyAdded(src.value(QStringLiteral("FIO")).toString());
    return ins.lastInsertId();
}

QVariant Merger::counterparty(rules::Role role, const QVariant& key, const QString& what)
{
    if (isNull(key))
        return {};
    const auto src = sourceRow(QStringLiteral("SELECT * FROM Kontragent WHERE Kontragent.Kod=:pKod;"), key);
    if (!src) {
        rowLog_ << rules::unknownKey(what, key, rowPrefix_, rowSeries_, rowNumber_);
        return {};
    }
    if (const auto search = rules::counterpartySearch(role, *src)) {
        const QVariant found = first(*search);
        if (!isNull(found))
            return found;
    }
    return addCounterparty(*src);
}

QVariant Merger::vehicle(const QVariant& key)
{
    if (isNull(key))
        return {};
    const auto src = sourceRow(QStringLiteral("SELECT * FROM ZTS WHERE ZTS.Kod=:pKod;"), key);
    if (!src) {
        rowLog_ << rules::unknownKey(QStringLiteral("Объект страхования"), key, rowPrefix_, rowSeries_, rowNumber_);
        return {};
    }
    if (const auto search = rules::vehicleSearch(*src)) {
        const QVariant found = first(*search);
        if (!isNull(found))
            return found;
    }
    const QStringList& cols = rules::vehicleColumns();
    QStringList marks;
    for (const QString& c : cols)
        marks << QLatin1Char(':') + c;
    Statement& ins = target(QStringLiteral("INSERT INTO ZTS (%1) VALUES (%2)").arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QString& c : cols)
        ins.bind(c, src->value(c));
    ins.exec();
    rowLog_ << rules::vehicleAdded(src->value(QStringLiteral("TS")).toString(), src->value(QStringLiteral("VIN")).toString());
    return ins.lastInsertId();
}

void Merger::drivers(const QVariantMap& contract, const QVariant& newKod)
{
    struct Driver { QVariantMap person; QVariant ka2, sp, ka6; };
    QList<Driver> list;
    {
        Statement& q = source(QStringLiteral(
            "SELECT Kontragent.*, Lica.KA2 AS Lica_KA2, Lica.SP AS Lica_SP, Lica.KA6 AS Lica_KA6 FROM Lica "
            "JOIN Kontragent ON Lica.Kontr=Kontragent.Kod "
            "WHERE Lica.DogStrah=:pDS AND Lica.VidDog=:pVD AND Lica.Del=0 ORDER BY Lica.Kod"));
        q.bind(QStringLiteral("pDS"), contract.value(QStringLiteral("Kod")))
            .bind(QStringLiteral("pVD"), contract.value(QStringLiteral("Vid")))
            .exec();
        while (q.next()) {
            QVariantMap m = mapOf(q.record());
            list.append({m, m.take(QStringLiteral("Lica_KA2")), m.take(QStringLiteral("Lica_SP")), m.take(QStringLiteral("Lica_KA6"))});
            list.last().person = m;
        }
    }
    for (const Driver& d : list) {
        QVariant kontr;
        if (const auto search = rules::counterpartySearch(rules::Role::Driver, d.person))
            kontr = first(*search);
        if (isNull(kontr))
            kontr = addCounterparty(d.person);
        Statement& ins = target(QStringLiteral("INSERT INTO Lica (DogStrah, VidDog, Kontr, KA2, SP, KA6) "
                                               "VALUES (:DS, :VD, :K, :KA2, :SP, :KA6)"));
        ins.bind(QStringLiteral("DS"), newKod)
            .bind(QStringLiteral("VD"), contract.value(QStringLiteral("Vid")))
            .bind(QStringLiteral("K"), kontr)
            .bind(QStringLiteral("KA2"), d.ka2)
            .bind(QStringLiteral("SP"), d.sp)
            .bind(QStringLiteral("KA6"), d.ka6)
            .exec();
        rowLog_ << rules::driverLine(d.person.value(QStringLiteral("FIO")).toString(), rowSeries_, rowNumber_);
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
    if (!table.isEmpty())
        kod = first({QStringLiteral("SELECT Kod FROM %1 WHERE %1.Seriya IS :pSer AND %1.Num IS :pNum ORDER BY Del, Kod LIMIT 1").arg(table),
                     {{QStringLiteral("pSer"), ser}, {QStringLiteral("pNum"), num}}});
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
    Statement rows(s_, QStringLiteral("SELECT * FROM %1 WHERE %1.Del=0 ORDER BY Kod;").arg(p.table));
    rows.exec();

    // The target row: the set columns, then every other source column the target has, by name.
    const QSqlRecord shape = rows.record();
    const vlt::data::TableInfo& info = t_.tableInfo(p.table);
    QStringList set = {QStringLiteral("Vid"), QStringLiteral("Seriya"), QStringLiteral("Num"), QStringLiteral("Date")};
    set += p.keys;
    QStringList cols = set;
    QList<int> copied;
    for (int i = 0; i < shape.count(); ++i) {
        const QString name = shape.fieldName(i);
        if (name.compare(QLatin1String("Kod"), Qt::CaseInsensitive) == 0 || set.contains(name, Qt::CaseInsensitive)
            || info.indexOf(name) < 0)
            continue;
        cols << name;
        copied << i;
    }
    const QStringList marks(cols.size(), QStringLiteral("?"));
    // The few source columns the merge itself reads, by position.
    QStringList wanted = set;
    wanted << QStringLiteral("Kod");
    if (kind == rules::Kind::Receipts)
        wanted << QStringLiteral("VidDog") << QStringLiteral("SerDS") << QStringLiteral("NumDS") << QStringLiteral("NumVzn")
               << QStringLiteral("StrahPrem") << QStringLiteral("CDate") << QStringLiteral("DSTime");
    QList<QPair<QString, int>> read;
    for (const QString& w : wanted)
        if (const int i = shape.indexOf(w); i >= 0)
            read.append({w, i});
    Statement insert(t_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(p.table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));

    std::optional<Transaction> group;
    int inGroup = 0, counter = 0, shown = -1;
    while (rows.next()) {
        ++counter;
        QVariantMap src;
        for (const auto& [name, i] : read)
            src.insert(name, rows.value(i));
        rowPrefix_ = p.rowPrefix;
        rowSeries_ = src.value(QStringLiteral("Seriya")).toString();
        rowNumber_ = src.value(QStringLiteral("Num")).toString();
        rowLog_.clear();
        if (!group)
            group.emplace(t_);
        try {
            const rules::Search dup = kind == rules::Kind::Receipts ? rules::receiptDuplicate(src)
                                                                    : rules::contractDuplicate(p.table, src);
            if (!isNull(first(dup))) {
                log(rules::present(p, rowSeries_, rowNumber_));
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
                for (const QString& name : set)
                    insert.bindAt(c++, keys.contains(name) ? keys.value(name) : src.value(name));
                for (int i : copied)
                    insert.bindAt(c++, rows.value(i));
                insert.exec();
                const QVariant newKod = insert.lastInsertId();
                QStringList lines = rowLog_;
                rowLog_.clear();
                lines << rules::added(p, rowSeries_, rowNumber_);
                if (kind == rules::Kind::KASKO)
                    drivers(src, newKod);
                lines += rowLog_;
                row.commit();
                for (const QString& l : lines)
                    log(l);
            }
        } catch (const vlt::Error& e) {
            // The row's own writes are undone; what came before it stays.
            group->commit();
            log(rules::stopped(p.rowPrefix, rowSeries_, rowNumber_, e.message()));
            result = {Outcome::Stopped, e.message()};
            return false;
        }
        if (cb_.rowDone)
            cb_.rowDone(counter);
        if (++inGroup >= o_.rowsPerCommit) {
            group->commit();
            group.reset();
            inGroup = 0;
        }
        const int percent = int(std::lround(counter * 100.0 / total));
        if (percent != shown && cb_.percent)
            cb_.percent(shown = percent);
    }
    if (group)
        group->commit();
    log(rules::summary(p, counter));
    return true;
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
