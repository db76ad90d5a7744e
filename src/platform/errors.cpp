#include "platform/errors.h"
#include "platform/dialogs.h"
#include "platform/widgets/program_style.h"

namespace vlt {

void showError(const QString& message) { dlg::error(message); }

void showException(const std::exception& e)
{
    if (auto* ve = dynamic_cast<const Error*>(&e))
        showError(ve->message());
    else
        showError(QString::fromUtf8(e.what()));
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    widgets::installProgramStyle(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    runGuarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

} // namespace vlt
