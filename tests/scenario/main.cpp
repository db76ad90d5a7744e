// build/tests/scenario FILE: runs one end-to-end scenario; exits non-zero on the first fault.
#include "platform/errors.h"
#include "scenario/runner.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: scenario FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vlt::Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vltscn::Runner runner(QString::fromLocal8Bit(argv[1]));
    if (!runner.load())
        return 2;
    return runner.run();
}
