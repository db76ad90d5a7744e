// The policy forms through the report layer: every item a rule fills is on its layout, no two
// cells of a page overlap, the blanks' top offset, the band that continues on a second page,
// and the upload request that only a real print of FSpbKP raises.
#include "platform/data/dataset.h"
#include "platform/report/preview.h"
#include "printing/dago_policy_form.h"
#include "printing/kasko_policy_form.h"
#include "printing/ns_policy_form.h"
#include "printing/travel_policy_form.h"
#include "app/data_module.h"
#include "app/globals.h"
#include "app/windows.h"
#include "support/policy_samples.h"
#include "support/program_once.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace vlt::report;
using namespace vlt::printing;

// Every variant the render tool shows, built as the handlers build them.
std::vector<Prepared> allVariants()
{
    std::vector<Prepared> out;
    auto add = [&out](Report r) { out.push_back(prepare(r)); };
    KaskoPolicyInput k = vlttest::kaskoPolicySample(true);
    add(kaskoPolicyReport(k, 5));
    k.bank = 32;
    k.changeableSum = true;
    k.filial = 1;
    add(kaskoPolicyReport(k, 5));
    add(kaskoPolicyReport(vlttest::kaskoPolicySample(false), 5));
    add(referralReport(vlttest::referralSample()));
    add(dagoPolicyReport(vlttest::dagoPolicySample(false), 5));
    add(dagoPolicyReport(vlttest::dagoPolicySample(true), 5));
    add(nsPolicyReport(vlttest::nsPolicySample(true), 0));
    add(travelPolicyReport(vlttest::travelPolicySample(false), 0));
    add(travelPolicyReport(vlttest::travelPolicySample(true), 0));
    return out;
}

TEST(PolicyForms, PrintedCellsDoNotOverlap)
{
    for (const Prepared& p : allVariants())
        for (const Page& page : p.pages) {
            std::vector<const Item*> cells;
            for (const PlacedItem& i : page.items)
                if (i.item.printed && i.item.kind != ItemKind::Shape && i.item.kind != ItemKind::Memo)
                    cells.push_back(&i.item);
            for (size_t a = 0; a < cells.size(); ++a)
                for (size_t b = a + 1; b < cells.size(); ++b) {
                    const QRectF both = cells[a]->mm.intersected(cells[b]->mm);
                    EXPECT_LT(both.width() * both.height(), 0.05)
                        << p.name.toStdString() << ": " << cells[a]->name.toStdString() << " / "
                        << cells[b]->name.toStdString() << " " << cells[a]->text.toStdString() << " / "
                        << cells[b]->text.toStdString();
                }
            for (const PlacedItem& i : page.items) {
                EXPECT_GE(i.item.mm.left(), 0) << p.name.toStdString() << " " << i.item.name.toStdString();
                EXPECT_LE(i.item.mm.right(), kA4WidthMm) << p.name.toStdString() << " " << i.item.name.toStdString();
                EXPECT_LE(i.item.mm.bottom(), kA4HeightMm) << p.name.toStdString() << " " << i.item.name.toStdString();
            }
        }
}

TEST(PolicyForms, TopOffsetAndTheDetailBandThatContinues)
{
    const KaskoPolicyInput spb = vlttest::kaskoPolicySample(true);
    Report r = kaskoPolicyReport(spb, 5);
    Prepared p = prepare(r);
    ASSERT_EQ(p.pages.size(), 1u);
    EXPECT_DOUBLE_EQ(p.find(QStringLiteral("QRImageBar"))->item.mm.top(), 5 + 2);
    // FSpbKP fits A4 up to an offset of 9,2 mm; lower, its detail band goes on on page 2.
    Report lower = kaskoPolicyReport(spb, 12);
    p = prepare(lower);
    EXPECT_DOUBLE_EQ(p.find(QStringLiteral("QRImageBar"))->item.mm.top(), 12 + 2);
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_NE(p.find(QStringLiteral("Holder")), nullptr);
    // FRznKP keeps its own margin (5 + 27,3 + 37 + 226 mm > 292 mm): always two pages.
    Report other = kaskoPolicyReport(vlttest::kaskoPolicySample(false), 30);
    p = prepare(other);
    EXPECT_DOUBLE_EQ(p.find(QStringLiteral("QRImageBar"))->item.mm.top(), 5 + 2);
    ASSERT_EQ(p.pages.size(), 2u);
    bool signaturesOnSecond = false;
    for (const PlacedItem& i : p.pages[1].items)
        signaturesOnSecond = signaturesOnSecond || i.item.name == QLatin1String("SignFrame1");
    EXPECT_TRUE(signaturesOnSecond);
    // The barcode heads every page.
    int codes = 0;
    for (const Page& page : p.pages)
        for (const PlacedItem& i : page.items)
            codes += i.item.name == QLatin1String("QRImageBar");
    EXPECT_EQ(codes, 2);
}

class PolicyPrint : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
    void TearDown() override
    {
        setPreviewRunner(nullptr);
        setPrinterSetup(nullptr);
        settings(1, false, 0);
        UploadKASKORequest = false;
    }
    static void settings(int filial, bool send, int ecTon)
    {
        vlt::data::Dataset* s = DataModule20->ADOTableNastroyki;
        if (!s->isActive())
            s->open();
        s->edit();
        s->setValue(QStringLiteral("Filial"), filial);
        s->setValue(QStringLiteral("M_M_Raschet"), send ? 1 : 0);
        s->setValue(QStringLiteral("EcTon"), ecTon);
        s->post();
    }
    QTemporaryDir dir;
};

TEST_F(PolicyPrint, OnlyARealPrintOfFSpbKPRaisesTheKaskoRequest)
{
    settings(3, true, 1);
    setPrinterSetup([this](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir.filePath(QStringLiteral("job.pdf")));
        return true;
    });
    bool print = false;
    setPreviewRunner([&print](PreviewWindow& w) {
        if (print)
            w.print();
    });
    for (bool spb : {true, false}) {
        for (bool really : {false, true}) {
            UploadKASKORequest = false;
            print = really;
            Report r = kaskoPolicyReport(vlttest::kaskoPolicySample(spb), 5);
            preview(r);
            EXPECT_EQ(UploadKASKORequest, spb && really) << spb << really;
        }
    }
    // Toner saving recoloured the inverse headings of the prepared policy.
    const Prepared* p = lastPrepared(QStringLiteral("FRznKP"));
    ASSERT_NE(p, nullptr);
    int recoloured = 0;
    for (const Page& page : p->pages)
        for (const PlacedItem& i : page.items)
            if (i.item.hint == QLatin1String("EcTon")) {
                EXPECT_EQ(i.item.background, QColor(0xC0, 0xC0, 0xC0)) << i.item.text.toStdString();
                ++recoloured;
            }
    EXPECT_GE(recoloured, 25);
}

} // namespace
