#include "support/program_once.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace vlttest {

namespace {

ProgramFolder* folder = nullptr;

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

void startProgramOnce(vlt::program::StartupObserver* observer)
{
    if (folder)
        return;
    folder = new ProgramFolder();
    ::testing::AddGlobalTestEnvironment(new FolderCleanup);
    vlt::program::startUp(observer, false);
}

ProgramFolder& programFolder()
{
    startProgramOnce();
    return *folder;
}

} // namespace vlttest
