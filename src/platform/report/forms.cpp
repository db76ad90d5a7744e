#include "platform/report/forms.h"

#include <QMap>
#include <stdexcept>

namespace vlt::report {

namespace {

QMap<QString, FormPreparer>& forms()
{
    static QMap<QString, FormPreparer> f;
    return f;
}

} // namespace

FormEntry::FormEntry(const char* name, FormPreparer prepareFormFn)
{
    forms().insert(QString::fromLatin1(name), std::move(prepareFormFn));
}

QStringList registeredForms()
{
    return forms().keys();
}

Prepared prepareForm(const QString& name)
{
    const auto it = forms().constFind(name);
    if (it == forms().constEnd())
        throw std::runtime_error(QStringLiteral("Нет печатной формы %1").arg(name).toStdString());
    return (*it)();
}

} // namespace vlt::report
