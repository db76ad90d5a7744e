#include "registries/deletion.h"

#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "rules/registries/deletion_rules.h"
#include "rules/registries/journal_rules.h"

#include <QVector>

#include <cmath>

namespace vlt::registries::deletion {

namespace rules = vlt::rules::deletion;
namespace journal = vlt::rules::journal;
using vlt::data::Connection;
using vlt::data::Params;

namespace {

struct Named {
    QVariant kod, vid;
    QString series, number;
    bool marked = false;
};

QVector<Named> rowsNaming(Connection& c, const rules::Reference& ref, const QVariant& candidate)
{
    QStringList where;
    for (const QString& col : ref.columns)
        where << QStringLiteral("%1.%2=:pDS").arg(ref.table, col);
    const bool contract = ref.holder == rules::Holder::Contract;
    QSqlQuery q = c.run(QStringLiteral("SELECT Kod, %1, Seriya, Num, Del FROM %2 WHERE %3 ORDER BY Kod")
                            .arg(contract ? QStringLiteral("Vid") : QStringLiteral("VidDog"), ref.table,
                                 where.join(QStringLiteral(" OR "))),
                        {{QStringLiteral("pDS"), candidate}});
    QVector<Named> rows;
    while (q.next())
        rows.append({q.value(0), q.value(1), q.value(2).toString(), q.value(3).toString(), q.value(4).toInt() != 0});
    return rows;
}

// A marked contract goes with its person rows and its marked receipts; its live receipts stay.
void eraseContract(Connection& c, int kind, const Named& row, Report& r)
{
    const QVariant vid = row.vid.isNull() || !row.vid.isValid() ? QVariant(kind) : row.vid;
    c.execute(QStringLiteral("DELETE FROM Lica WHERE Lica.VidDog=:VD AND Lica.DogStrah=:DS;"),
              {{QStringLiteral("VD"), vid}, {QStringLiteral("DS"), row.kod}});
    c.execute(QStringLiteral("DELETE FROM Vznos WHERE Vznos.VidDog=:VP AND Vznos.DogStrah=:DS AND Vznos.Del=1;"),
              {{QStringLiteral("VP"), kind - 1}, {QStringLiteral("DS"), row.kod}});
    c.execute(QStringLiteral("DELETE FROM %1 WHERE %1.Kod=:pKod;").arg(journal::tableOf(kind)),
              {{QStringLiteral("pKod"), row.kod}});
    r.erased << rules::erasedContract(rules::contractLabel(kind), row.series, row.number);
}

// The references of one candidate; true when one of them is live.
bool clearReferences(Connection& c, const QList<rules::Reference>& refs, const QVariant& candidate,
                     const QString& what, Report& r)
{
    bool refused = false;
    for (const rules::Reference& ref : refs) {
        for (const Named& row : rowsNaming(c, ref, candidate)) {
            if (!row.marked) {
                r.refused << rules::refusal(what, ref.label, row.series, row.number);
                refused = true;
            } else if (ref.holder == rules::Holder::Contract) {
                eraseContract(c, ref.kind, row, r);
            } else {
                c.execute(QStringLiteral("DELETE FROM Vznos WHERE Vznos.Kod=:pKod;"), {{QStringLiteral("pKod"), row.kod}});
                r.erased << rules::erasedReceipt(row.series, row.number);
            }
        }
    }
    return refused;
}

// Person rows naming a counterparty: one of a live contract keeps it; one of a marked contract
// takes that contract with it; one left from an earlier version of a contract, or whose
// contract is gone, is dropped.
bool clearPersons(Connection& c, const QVariant& candidate, const QString& what, Report& r)
{
    struct Person { QVariant kod, vid, contract; bool marked; };
    QVector<Person> persons;
    {
        QSqlQuery q = c.run(QStringLiteral("SELECT Kod, VidDog, DogStrah, Del FROM Lica WHERE Lica.Kontr=:pDS ORDER BY Kod"),
                            {{QStringLiteral("pDS"), candidate}});
        while (q.next())
            persons.append({q.value(0), q.value(1), q.value(2), q.value(3).toInt() != 0});
    }
    bool refused = false;
    for (const Person& p : persons) {
        const int kind = p.vid.toInt();
        const QString table = journal::tableOf(kind);
        std::optional<Named> contract;
        if (!table.isEmpty() && p.contract.isValid() && !p.contract.isNull()) {
            QSqlQuery q = c.run(QStringLiteral("SELECT Kod, Vid, Seriya, Num, Del FROM %1 WHERE Kod=:pKod").arg(table),
                                {{QStringLiteral("pKod"), p.contract}});
            if (q.next())
                contract = Named{q.value(0), q.value(1), q.value(2).toString(), q.value(3).toString(), q.value(4).toInt() != 0};
        }
        if (contract && !contract->marked && !p.marked) {
            r.refused << rules::refusal(what, QStringLiteral("списке лиц ") + rules::contractLabel(kind), contract->series,
                                        contract->number);
            refused = true;
        } else if (contract && contract->marked) {
            eraseContract(c, kind, *contract, r);
        } else {
            c.execute(QStringLiteral("DELETE FROM Lica WHERE Lica.Kod=:pKod;"), {{QStringLiteral("pKod"), p.kod}});
        }
    }
    return refused;
}

struct Candidates {
    QString status, select, erase;
    QList<rules::Reference> refs;
    bool persons = false;
    std::function<QString(const QString&)> what, erased;
};

void processAll(Connection& c, const Candidates& k, const Progress& progress, Report& r)
{
    if (progress.status)
        progress.status(k.status);
    if (progress.percent)
        progress.percent(0);
    QVector<QPair<QVariant, QString>> candidates;
    {
        QSqlQuery q = c.run(k.select);
        while (q.next())
            candidates.append({q.value(0), q.value(1).toString()});
    }
    int done = 0;
    for (const auto& [kod, name] : candidates) {
        const qsizetype erasedBefore = r.erased.size(), refusedBefore = r.refused.size();
        try {
            vlt::data::Transaction t(c);
            const QString what = k.what(name);
            bool refused = clearReferences(c, k.refs, kod, what, r);
            if (k.persons)
                refused = clearPersons(c, kod, what, r) || refused;
            if (!refused) {
                c.execute(k.erase, {{QStringLiteral("pKod"), kod}});
                r.erased << k.erased(name);
            }
            t.commit();
        } catch (...) {
            // Nothing of this candidate was written: its lines go too.
            r.erased.resize(erasedBefore);
            r.refused.resize(refusedBefore);
            throw;
        }
        ++done;
        if (progress.percent)
            progress.percent(int(std::lround(done * 100.0 / candidates.size())));
    }
    if (progress.status)
        progress.status(QString());
}

} // namespace

void run(Connection& c, bool counterparties, bool vehicles, Report& r, const Progress& progress)
{
    if (counterparties)
        processAll(c,
                   {rules::kCounterpartiesStatus, QStringLiteral("SELECT Kod, FIO FROM Kontragent WHERE Kontragent.Del=1 ORDER BY Kod;"),
                    QStringLiteral("DELETE FROM Kontragent WHERE Kontragent.Kod=:pKod;"), rules::counterpartyReferences(), true,
                    [](const QString& n) { return QStringLiteral("Контрагент ") + n; }, rules::erasedCounterparty},
                   progress, r);
    if (vehicles)
        processAll(c,
                   {rules::kVehiclesStatus, QStringLiteral("SELECT Kod, TS FROM ZTS WHERE ZTS.Del=1 ORDER BY Kod;"),
                    QStringLiteral("DELETE FROM ZTS WHERE ZTS.Kod=:pKod;"), rules::vehicleReferences(), false,
                    [](const QString& n) { return QStringLiteral("Транспортное средство ") + n; }, rules::erasedVehicle},
                   progress, r);
}

} // namespace vlt::registries::deletion
