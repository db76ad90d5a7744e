#include "registries/journal_delete.h"

#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "rules/registries/journal_rules.h"
#include "app/data_module.h"
#include "app/windows.h"

namespace vlt::registries::actions {

namespace journal = vlt::rules::journal;
using vlt::data::Dataset;

int markDeleted(int kind, const QVariant& kod)
{
    const QString table = journal::tableOf(kind);
    if (table.isEmpty() || !kod.isValid() || kod.isNull())
        return 0;
    vlt::data::Connection& c = *DataModule20->ADOConnection1;
    int marked = 0;
    {
        vlt::data::Transaction t(c);
        if (kind == journal::KASKO || kind == journal::VZR)
            c.execute(QStringLiteral("UPDATE Lica SET Del=1 WHERE VidDog=(SELECT Vid FROM %1 WHERE Kod=:DS) "
                                     "AND DogStrah=:DS")
                          .arg(table),
                      {{QStringLiteral("DS"), kod}});
        marked = c.execute(QStringLiteral("UPDATE %1 SET Del=1 WHERE Kod=:pKod").arg(table), {{QStringLiteral("pKod"), kod}});
        t.commit();
    }
    // The datasets of those tables read the rows again when next asked; a buffer stays.
    for (Dataset* d : DataModule20->tables())
        if ((d == DataModule20->ADOTableLica || d->tableName() == table) && d->isActive())
            d->invalidate();
    return marked;
}

} // namespace vlt::registries::actions
