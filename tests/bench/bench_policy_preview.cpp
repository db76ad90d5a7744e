// A policy built, prepared and shown in the preview window up to its first painted page, as
// M_PClick does after reading the tab: the KASKO policy (the largest form) and the DAGO blank.
// Run by hand:
//   build/bench/bench_policy_preview
#include "platform/errors.h"
#include "platform/report/preview.h"
#include "printing/dago_policy_form.h"
#include "printing/kasko_policy_form.h"
#include "support/policy_samples.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void showOnce(vlt::report::Report& r)
{
    vlt::report::PreviewWindow w(vlt::report::prepare(r));
    w.show();
    QApplication::processEvents();
    w.grab(); // the first page really painted
    w.close();
}

void BM_KaskoPolicyPreview(benchmark::State& state)
{
    const vlt::printing::KaskoPolicyInput in = vlttest::kaskoPolicySample(true);
    for (auto _ : state) {
        vlt::report::Report r = vlt::printing::kaskoPolicyReport(in, 5);
        showOnce(r);
    }
}
BENCHMARK(BM_KaskoPolicyPreview)->Unit(benchmark::kMillisecond);

void BM_DagoPolicyPreview(benchmark::State& state)
{
    const vlt::printing::DagoPolicyInput in = vlttest::dagoPolicySample(false);
    for (auto _ : state) {
        vlt::report::Report r = vlt::printing::dagoPolicyReport(in, 5);
        showOnce(r);
    }
}
BENCHMARK(BM_DagoPolicyPreview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vlt::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
