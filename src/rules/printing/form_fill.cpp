#include "rules/printing/form_fill.h"

namespace vlt::printing {

QString FormFill::text(const QString& item) const
{
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (it->first == item)
            return it->second;
    return {};
}

bool FormFill::shown(const QString& item) const
{
    for (auto it = printed.rbegin(); it != printed.rend(); ++it)
        if (it->first == item)
            return it->second;
    return true;
}

} // namespace vlt::printing
