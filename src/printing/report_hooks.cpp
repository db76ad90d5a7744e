#include "printing/report_hooks.h"

#include "platform/data/dataset.h"
#include "rules/printing/report_hooks_rules.h"
#include "app/data_module.h"
#include "app/globals.h"
#include "app/windows.h"

namespace vlt::printing {

namespace {

vlt::data::Dataset* settings()
{
    vlt::data::Dataset* s = DataModule20 ? DataModule20->ADOTableNastroyki : nullptr;
    if (s && !s->isActive())
        s->open();
    return s;
}

} // namespace

void applyTonerSaving(vlt::report::Report& report, bool memosToo)
{
    vlt::data::Dataset* s = settings();
    const TonerColours c = tonerColours(s && s->asBool(QStringLiteral("EcTon")));
    for (vlt::report::Item* i : report.items()) {
        const bool kind = i->kind == vlt::report::ItemKind::Label || (memosToo && i->kind == vlt::report::ItemKind::Memo);
        if (kind && i->hint == kTonerHint) {
            i->background = QColor(QRgb(c.background));
            i->colour = QColor(QRgb(c.text));
        }
    }
}

void raiseUploadRequest(const QString& form)
{
    vlt::data::Dataset* s = settings();
    if (!s)
        return;
    switch (uploadRequestAfterPrint(form, int(s->asInt(QStringLiteral("Filial"))), s->asBool(QStringLiteral("M_M_Raschet")))) {
    case UploadRequest::Kasko: UploadKASKORequest = true; break;
    case UploadRequest::Vzr: UploadVZRRequest = true; break;
    case UploadRequest::Vznos: UploadVznosRequest = true; break;
    case UploadRequest::None: break;
    }
}

void attachFormHandlers(vlt::report::Report& report)
{
    using vlt::report::Band;
    using vlt::report::Report;
    const TonerItems toner = tonerItems(report.name);
    if (toner != TonerItems::None) {
        if (Band* header = report.bandOf(vlt::report::BandKind::PageHeader)) {
            const bool memos = toner == TonerItems::LabelsAndMemos;
            header->beforePrint = [own = header->beforePrint, memos](Report& r, Band& b) {
                if (own)
                    own(r, b);
                applyTonerSaving(r, memos);
            };
        }
    }
    report.afterPrint = [own = report.afterPrint, form = report.name] {
        if (own)
            own();
        raiseUploadRequest(form);
    };
}

} // namespace vlt::printing
