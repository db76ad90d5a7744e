#include "calc/open_contract.h"

#include "calc/reopen.h"
#include "app/windows.h"

namespace vlt::calc {

void openContract(int kind, const QVariant& kod, vlt::registries::OpenMode mode)
{
    namespace reopen = vlt::calc::reopen;
    reopen::openContract(Form1, kind, kod,
                         mode == vlt::registries::OpenMode::Change ? reopen::Mode::Change : reopen::Mode::View);
}

} // namespace vlt::calc
