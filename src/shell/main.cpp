#include "platform/errors.h"
#include "calc/form1.h"
#include "shell/program.h"
#include "app/windows.h"

int main(int argc, char** argv)
{
    vlt::Application app(argc, argv);
    vlt::program::startUp();
    Form1->show();
    return app.exec();
}
