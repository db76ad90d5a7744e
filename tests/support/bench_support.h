#pragma once
// What the benchmarks share: the database they measure and dialogs nobody answers.
#include "platform/dialogs.h"

#include <QString>

class QTemporaryDir;

namespace vlttest {

// The database a benchmark measures: VLT_BENCH_DB when it names an existing file, otherwise a
// copy of the seed database in dir filled by tools/gen_db.py with VLT_BENCH_CONTRACTS
// contracts (defaultContracts when unset; 0 leaves the sample rows alone). Empty on failure.
QString benchDatabase(QTemporaryDir& dir, int defaultContracts);

// Boxes nobody answers would block a benchmark: every question is No, every box is logged.
class SilentDialogs : public vlt::dlg::Backend {
public:
    void show(vlt::dlg::Kind, const QString& text) override;
    bool ask(vlt::dlg::Kind, const QString& text) override;
    QString choose(vlt::dlg::Kind, const QString&, const QString&, const QString&) override { return {}; }
};

} // namespace vlttest
