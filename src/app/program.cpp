#include "app/program.h"

#include <QCoreApplication>
#include <QDir>

namespace vlt::program {

namespace {
bool endedFlag = false;
bool terminatedFlag = false;
QString folderOverride;
} // namespace

void setProgramFolder(const QString& folder) { folderOverride = folder; }

QString programFolder()
{
    QString f = folderOverride.isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride;
    f = QDir(f).absolutePath();
    return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
}

void terminate()
{
    terminatedFlag = true;
    endedFlag = true;
    QCoreApplication::exit(0);
}

void endByUser()
{
    endedFlag = true;
    QCoreApplication::exit(0);
}

bool ended() { return endedFlag; }
bool terminated() { return terminatedFlag; }

void resetForRun()
{
    endedFlag = false;
    terminatedFlag = false;
}

} // namespace vlt::program
