#include "support/bench_support.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace vlttest {

QString benchDatabase(QTemporaryDir& dir, int defaultContracts)
{
    const QString given = qEnvironmentVariable("VLT_BENCH_DB");
    if (!given.isEmpty() && QFile::exists(given))
        return given;
    const QString db = dir.filePath(QStringLiteral("base.db"));
    if (!QFile::copy(QStringLiteral(VLT_SEED_DB), db))
        return {};
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    const QString contracts = qEnvironmentVariable("VLT_BENCH_CONTRACTS", QString::number(defaultContracts));
    if (contracts == QLatin1String("0"))
        return db;
    std::fprintf(stderr, "generating %s contracts ...\n", qPrintable(contracts));
    const int rc = QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral(VLT_SOURCE_DIR "/tools/gen_db.py"), QStringLiteral("--db"), db,
                                      QStringLiteral("--contracts"), contracts});
    return rc == 0 ? db : QString();
}

void SilentDialogs::show(vlt::dlg::Kind, const QString& text) { std::fprintf(stderr, "box: %s\n", qPrintable(text)); }

bool SilentDialogs::ask(vlt::dlg::Kind, const QString& text)
{
    std::fprintf(stderr, "question answered No: %s\n", qPrintable(text));
    return false;
}

} // namespace vlttest
