// One KASKO premium computation through the window's calculation page (reading the controls
// and the current tariff rows, computing, writing the factors and the premium back), for a
// St Petersburg sample vehicle on the fresh database. Run by hand:
//   build/bench/bench_kasko_raschet
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/string_grid.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_once.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using vlt::data::Filter;

void prepare(TKaskoCalcPage* p)
{
    TDataModule20* dm = DataModule20;
    dm->ADOQueryNastroyki->open();
    const Filter spb = Filter::eq(QStringLiteral("MFil"), QStringLiteral("Spb"));
    for (vlt::data::Dataset* ds : {dm->ADOTableVarStrah, dm->ADOTableRass, dm->ADOTableStaz, dm->ADOTableAge,
                                   dm->ADOTableCelIsp, dm->ADOTableKbmKASKO, dm->ADOTableNFran}) {
        ds->open();
        ds->setFilter(spb);
    }
    dm->ADOTableRegSobst->open();
    dm->ADOTableRegSobst->setFilter(Filter::eq(QStringLiteral("Fil"), 1));
    for (vlt::data::Dataset* ds : {dm->ADOTableGP, dm->ADOTablePUS, dm->ADOTableTS, dm->ADOTableSrokStrah})
        ds->open();
    p->ComboBox14->setCurrentIndex(0);
    p->ComboBox16->setCurrentIndex(0);
    p->DBL_Model->setKeyValue(1);
    p->ComboBox3->setCurrentIndex(2);
    p->DBL_VarStrah->setKeyValue(2);
    p->DBL_Rass->setKeyValue(1);
    p->DBL_Staz->setKeyValue(3);
    p->DBL_Age->setKeyValue(4);
    p->DBL_KbmKASKO->setKeyValue(9);
    p->DBL_CelIsp->setKeyValue(0);
    p->DBL_RegS->setKeyValue(0);
    p->Edit155->setText(QStringLiteral("1"));
    // Below the value of the inspection question, so that no box is shown.
    p->Edit5->setText(QStringLiteral("400000"));
}

void BM_RaschetKASKO(benchmark::State& state)
{
    TKaskoCalcPage* p = Form1->kasko->calc;
    prepare(p);
    for (auto _ : state)
        p->RaschetKASKO();
    if (p->Label9->text() != QStringLiteral("91 240,00 руб."))
        state.SkipWithError(("unexpected premium " + p->Label9->text().toStdString()).c_str());
}
BENCHMARK(BM_RaschetKASKO)->Unit(benchmark::kMillisecond);

// The same with every add-on: the equipment and accident covers, four instalments, two
// drivers in the grid and the conditions text they give.
void BM_RaschetKASKOWithAddOns(benchmark::State& state)
{
    TKaskoCalcPage* p = Form1->kasko->calc;
    prepare(p);
    DataModule20->ADOTableKNS->open();
    p->DBL_Rass->setKeyValue(3);
    p->CheckBox5->setChecked(true);
    p->Edit71->setText(QStringLiteral("100000"));
    p->CheckBoxNSK->setChecked(true);
    p->DBL_KNS->setKeyValue(0);
    p->CheckBox2->setEnabled(true);
    p->CheckBox2->setChecked(true);
    vlt::widgets::StringGrid* grid = Form1->kasko->data->StringGridKASKO;
    const QStringList drivers[] = {{"Ivanov Ivan", "40", "20", "15000"}, {"Petrova Anna", "24", "3", "20000"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            grid->setCell(c, r + 1, drivers[r][c]);
    for (auto _ : state)
        p->RaschetKASKO();
    if (Form1->kasko->data->Edit34->text().isEmpty() || Form1->kasko->data->Memo12->toPlainText().isEmpty()
        || p->LabelDO->text() != QStringLiteral("15000,00"))
        state.SkipWithError("the add-ons, instalments or conditions were not written");
}
BENCHMARK(BM_RaschetKASKOWithAddOns)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vlt::Application app(argc, argv);
    // Any box would wait for a user: report it instead.
    vlt::dlg::ScriptedDialogs dialogs;
    dialogs.onFailure = [](const QString& why) { std::fprintf(stderr, "%s\n", qPrintable(why)); };
    vlt::dlg::setBackend(&dialogs);
    vlttest::startProgramOnce();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
