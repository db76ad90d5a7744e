#include "calc/kasko/kasko_controls.h"

#include "platform/data/dataset.h"
#include "platform/widgets/db_lookup_combo.h"
#include "app/data_module.h"
#include "app/windows.h"

#include <QCheckBox>

namespace vlt::calc::kasko::ui {

using vlt::data::Dataset;

QString currentBranchCode()
{
    Dataset* q = DataModule20 ? DataModule20->ADOQueryNastroyki : nullptr;
    if (!q)
        return {};
    q->open();
    return q->isEmpty() ? QString() : q->asString(QStringLiteral("MFil"));
}

Branch currentBranch() { return branchFromCode(currentBranchCode()); }

int currentFilial()
{
    Dataset* q = DataModule20 ? DataModule20->ADOQueryNastroyki : nullptr;
    if (!q)
        return 0;
    q->open();
    return q->isEmpty() ? 0 : int(q->asInt(QStringLiteral("Filial")));
}

bool hasRow(Dataset* ds) { return ds && ds->isActive() && !ds->isEmpty(); }
QString text(Dataset* ds, const char* field) { return hasRow(ds) ? ds->text(QLatin1String(field)) : QString(); }
double real(Dataset* ds, const char* field) { return hasRow(ds) ? ds->asDouble(QLatin1String(field)) : 0.0; }
int integer(Dataset* ds, const char* field) { return hasRow(ds) ? int(ds->asInt(QLatin1String(field))) : 0; }
bool flag(Dataset* ds, const char* field) { return hasRow(ds) && ds->asBool(QLatin1String(field)); }

std::optional<int> keyOf(const vlt::widgets::DBLookupCombo* c)
{
    const QVariant k = c->keyValue();
    if (!k.isValid() || k.isNull())
        return std::nullopt;
    bool ok = false;
    const int v = k.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<DeductibleBand> driverDeductibleBand(bool byAge, int years)
{
    Dataset* q = DataModule20->ADOQueryFran;
    q->setSql(byAge ? QStringLiteral("SELECT Fran, PerF FROM Age WHERE MinA<=:p_p and MFil=:p_Fil order by PerF;")
                    : QStringLiteral("SELECT Fran, PerF FROM Staz WHERE MinS<=:p_p and MFil=:p_Fil order by PerF;"));
    q->setParam(QStringLiteral("p_p"), years);
    q->setParam(QStringLiteral("p_Fil"), currentBranchCode());
    q->open();
    if (q->isEmpty())
        return std::nullopt;
    q->first();
    return DeductibleBand{q->asDouble(QStringLiteral("Fran")), q->asDouble(QStringLiteral("PerF"))};
}

void apply(QCheckBox* box, const BoxChange& change)
{
    if (change.checked)
        box->setChecked(*change.checked);
    if (change.enabled)
        box->setEnabled(*change.enabled);
}

} // namespace vlt::calc::kasko::ui
