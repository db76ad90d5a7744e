// A travel policy and a receipt from their fill to an open preview: the layout built, the
// fill written, the pages prepared and the preview window shown and painted. Run by hand:
//   build/bench/bench_policy_print
#include "platform/report/forms.h"
#include "platform/report/preview.h"
#include "printing/form_fill.h"
#include "printing/form_vzr_band.h"
#include "printing/receipt_forms.h"
#include "rules/printing/receipts.h"
#include "rules/printing/vzr_policy.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace vlt::printing;

VzrPolicyInput trip()
{
    VzrPolicyInput in;
    in.number = QStringLiteral("00090101");
    in.currency = QStringLiteral("EUR");
    in.variant = 1;
    in.personsCount = QStringLiteral("3");
    for (int i = 0; i < 3; ++i)
        in.persons[size_t(i)] = {QStringLiteral("TRAVELLER %1").arg(i + 1), QStringLiteral("01.01.1990"), QStringLiteral("4010 1")};
    in.a = {true, QStringLiteral("30000"), QStringLiteral("2400")};
    in.c = {true, QStringLiteral("500"), QStringLiteral("150")};
    in.b = {true, QStringLiteral("60000"), QStringLiteral("1200")};
    in.d = {true, QString(), QStringLiteral("50")};
    in.e = {true, QStringLiteral("500000"), QStringLiteral("327,8")};
    in.total = 4127.8;
    in.from = QDate(2026, 3, 12);
    in.to = QDate(2026, 3, 21);
    in.issued = QDate(2026, 3, 10);
    return in;
}

void openPreview(vlt::report::Report& r)
{
    vlt::report::PreviewWindow w(vlt::report::prepare(r));
    w.show();
    w.repaint();
    QApplication::processEvents();
    w.close();
}

void BM_VzrPolicyToPreview(benchmark::State& state)
{
    const VzrPolicyInput in = trip();
    for (auto _ : state) {
        vlt::report::Report r = layoutVzrBand(VzrForm::SpbVPN, 0);
        applyFill(r, vzrPolicyBand(VzrForm::SpbVPN, in));
        openPreview(r);
    }
}
BENCHMARK(BM_VzrPolicyToPreview)->Unit(benchmark::kMillisecond);

void BM_ReceiptToPreview(benchmark::State& state)
{
    ReceiptInput in;
    in.tab = 7;
    in.fio = QStringLiteral("Иванов Иван Иванович");
    in.amount = QStringLiteral("1500,5");
    in.issued = QDate(2026, 3, 10);
    in.receiptNumber = QStringLiteral("210500");
    for (auto _ : state) {
        vlt::report::Report r = layoutFSpbKv(0);
        applyFill(r, receiptSpbKv(in));
        openPreview(r);
    }
}
BENCHMARK(BM_ReceiptToPreview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
