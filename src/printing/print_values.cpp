#include "printing/print_values.h"

#include "platform/data/dataset.h"
#include "platform/errors.h"
#include "app/data_module.h"
#include "app/windows.h"

namespace vlt::printing {

text::Money amountOf(const QString& shown)
{
    const text::Parsed<text::Money> m = text::parseMoney(shown);
    if (!m.ok())
        throw Error(QStringLiteral("\"%1\" не является числом").arg(shown));
    return m.value;
}

vlt::data::Dataset* subdivisionRow()
{
    vlt::data::Dataset* q = DataModule20->ADOQueryNastroyki;
    q->open();
    return q;
}

QString subdivisionText(const char* column)
{
    vlt::data::Dataset* q = subdivisionRow();
    return q->isEmpty() ? QString() : q->asString(QLatin1String(column));
}

vlt::data::Dataset* settingsRow()
{
    vlt::data::Dataset* s = DataModule20->ADOTableNastroyki;
    if (!s->isActive())
        s->open();
    return s;
}

} // namespace vlt::printing
