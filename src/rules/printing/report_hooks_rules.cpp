#include "rules/printing/report_hooks_rules.h"

#include <QHash>

namespace vlt::printing {

TonerItems tonerItems(const QString& form)
{
    // FMskKP, FMskKZ and FSpbKDS carry the handler too although no document previews them;
    // FSpbADV has marked labels but no handler.
    static const QHash<QString, TonerItems> forms = {
        {QStringLiteral("FSpbKP"), TonerItems::LabelsAndMemos}, {QStringLiteral("FRznKP"), TonerItems::LabelsAndMemos},
        {QStringLiteral("FSpbKK"), TonerItems::Labels},         {QStringLiteral("FSpbKR"), TonerItems::Labels},
        {QStringLiteral("FSpbKA1"), TonerItems::Labels},        {QStringLiteral("FSpbKA2"), TonerItems::Labels},
        {QStringLiteral("FSpbKZ"), TonerItems::LabelsAndMemos}, {QStringLiteral("FRznKZ"), TonerItems::LabelsAndMemos},
        {QStringLiteral("FMskKP"), TonerItems::LabelsAndMemos}, {QStringLiteral("FMskKZ"), TonerItems::LabelsAndMemos},
        {QStringLiteral("FSpbKDS"), TonerItems::LabelsAndMemos},
    };
    return forms.value(form, TonerItems::None);
}

TonerColours tonerColours(bool saving)
{
    return saving ? TonerColours{0xC0C0C0, 0x000000} : TonerColours{0x000000, 0xFFFFFF};
}

UploadRequest uploadRequestAfterPrint(const QString& form, int filial, bool sendEveryContract)
{
    if (!sendEveryContract)
        return UploadRequest::None;
    if (form == QLatin1String("FSpbKP"))
        return filial == 1 || filial == 3 ? UploadRequest::Kasko : UploadRequest::None;
    if (form == QLatin1String("FSpbKDS"))
        return filial == 1 ? UploadRequest::Kasko : UploadRequest::None;
    if (form == QLatin1String("FSpbVP"))
        return filial == 1 ? UploadRequest::Vzr : UploadRequest::None;
    if (form == QLatin1String("FSamVP"))
        return filial == 3 ? UploadRequest::Vzr : UploadRequest::None;
    if (form == QLatin1String("FSpbVPN"))
        return UploadRequest::Vzr;
    if (form == QLatin1String("FSpbKv"))
        return filial == 1 ? UploadRequest::Vznos : UploadRequest::None;
    return UploadRequest::None;
}

} // namespace vlt::printing
