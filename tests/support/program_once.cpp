#include "support/program_once.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace vlttest {

namespace {

ProgramFolder* folder = nullptr;
StartupRecord record;

struct Recorder : vlt::program::StartupObserver {
    void progress(int p) override
    {
        record.positions << p;
        record.events << QStringLiteral("progress %1").arg(p);
    }
    void status(const QString& t) override { record.events << QStringLiteral("status ") + t; }
    void created(const QString& v) override { record.events << v; }
};

// Removes the folder after the last test, before the program's statics go away.
class FolderCleanup : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete folder;
        folder = nullptr;
    }
};

} // namespace

void startProgramOnce()
{
    if (folder)
        return;
    folder = new ProgramFolder();
    ::testing::AddGlobalTestEnvironment(new FolderCleanup);
    Recorder recorder;
    vlt::program::startUp(&recorder, false);
}

const StartupRecord& startupRecord()
{
    startProgramOnce();
    return record;
}

ProgramFolder& programFolder()
{
    startProgramOnce();
    return *folder;
}

} // namespace vlttest
