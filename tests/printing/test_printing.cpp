// The print panel on the program's own window (states per tab, hover colours, documents that
// close it, the file dialog's cancel) and the report forms' handlers: toner saving at each page
// header and the upload requests after a real print only.
#include "calc/frame/frame_panels.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/report/preview.h"
#include "printing/print_from_file.h"
#include "printing/print_panel.h"
#include "printing/report_hooks.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/sample_report.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::report;

class Printing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
    void SetUp() override
    {
        vlt::dlg::setBackend(&dialogs);
        dialogs.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
        setPreviewRunner([this](PreviewWindow& w) {
            shown << w.report().name;
            if (act)
                act(w);
        });
        setPrinterSetup([this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(dir.filePath(QStringLiteral("job.pdf")));
            return true;
        });
        UploadKASKORequest = UploadVZRRequest = UploadVznosRequest = false;
    }
    void TearDown() override
    {
        setPreviewRunner(nullptr);
        setPrinterSetup(nullptr);
        vlt::dlg::setBackend(nullptr);
        for (auto d : {vlt::printing::Document::Policy, vlt::printing::Document::CommercialOffer})
            vlt::printing::setDocumentHandler(d, nullptr);
        settings(0, 1, false);
    }
    // Writes the settings row the handlers read.
    static void settings(int ecTon, int filial, bool send)
    {
        vlt::data::Dataset* s = DataModule20->ADOTableNastroyki;
        if (!s->isActive())
            s->open();
        s->edit();
        s->setValue(QStringLiteral("EcTon"), ecTon);
        s->setValue(QStringLiteral("Filial"), filial);
        s->setValue(QStringLiteral("M_M_Raschet"), send ? 1 : 0);
        s->post();
    }
    static QColor ground(QWidget* w) { return w->grab().toImage().pixelColor(1, 1); }

    vlt::dlg::ScriptedDialogs dialogs;
    QStringList shown;
    std::function<void(PreviewWindow&)> act;
    QTemporaryDir dir;
};

TEST_F(Printing, PanelOpensWithTheTabsCaptionsAndStates)
{
    TFramePanels* f = Form1->frame;
    const struct {
        int tab;
        const char* l69;
        bool on69;
        const char* l67;
        bool on67;
        bool receipt;
        bool offer;
    } cases[] = {
        {0, " Заявление КАСКО", true, " Полис КАСКО", true, true, true},
        {2, " Заявление ДАГО", false, " Полис ДАГО", true, true, false},
        {3, " Правила страхования", true, " Полис ВЗР", true, true, false},
        {7, " Заявление", false, " Полис", false, true, false},
    };
    for (const auto& c : cases) {
        Form1->PageControl1->setCurrentIndex(c.tab);
        vlt::printing::Image8Click();
        EXPECT_FALSE(f->Panel_Print->isHidden()) << c.tab;
        EXPECT_EQ(f->Label69->text(), QString::fromUtf8(c.l69)) << c.tab;
        EXPECT_EQ(f->Label69->isEnabled(), c.on69) << c.tab;
        EXPECT_EQ(f->Label67->text(), QString::fromUtf8(c.l67)) << c.tab;
        EXPECT_EQ(f->Label67->isEnabled(), c.on67) << c.tab;
        EXPECT_EQ(f->Label112->isEnabled(), c.receipt) << c.tab;
        EXPECT_EQ(f->Label189->isEnabled(), c.offer) << c.tab;
        EXPECT_TRUE(f->Label191->isEnabled());
        vlt::printing::hidePrintPanel();
    }
    Form1->PageControl1->setCurrentIndex(0);
}

TEST_F(Printing, HoverPaintsOneLinkAndTheFrameOrOpeningPaintsThemBack)
{
    TFramePanels* f = Form1->frame;
    Form1->PageControl1->setCurrentIndex(0);
    vlt::printing::Image8Click();
    const QColor ink(0x00, 0x3F, 0x72), normal(0xD4, 0xD0, 0xC8);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f->Label67, &move);
    EXPECT_EQ(ground(f->Label67), ink);
    EXPECT_EQ(ground(f->Label69), normal);
    // It stays lit when the mouse moves on to another link, until it reaches the frame.
    QApplication::sendEvent(f->Label69, &move);
    EXPECT_EQ(ground(f->Label67), ink);
    QApplication::sendEvent(f->Shape10, &move);
    EXPECT_EQ(ground(f->Label67), normal);
    EXPECT_EQ(ground(f->Label69), normal);
    QApplication::sendEvent(f->Label105, &move);
    vlt::printing::Image8Click();
    EXPECT_EQ(ground(f->Label105), normal) << "opening resets the colours";
    vlt::printing::hidePrintPanel();
}

TEST_F(Printing, DocumentsCloseThePanelFirstButTheCommercialOfferClosesItItself)
{
    TFramePanels* f = Form1->frame;
    bool panelHiddenInHandler = false;
    vlt::printing::setDocumentHandler(vlt::printing::Document::Policy,
                                      [&] { panelHiddenInHandler = f->Panel_Print->isHidden(); });
    Form1->PageControl1->setCurrentIndex(0);
    vlt::printing::Image8Click();
    QTest::mouseClick(f->Label67, Qt::LeftButton);
    EXPECT_TRUE(panelHiddenInHandler);

    int offers = 0;
    vlt::printing::setDocumentHandler(vlt::printing::Document::CommercialOffer, [&] { ++offers; });
    vlt::printing::Image8Click();
    QTest::mouseClick(f->Label189, Qt::LeftButton);
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(f->Panel_Print->isHidden()) << "a refusal of the offer leaves the panel open";

    // Without a form the document says so, and the panel closes all the same.
    vlt::printing::setDocumentHandler(vlt::printing::Document::Act, nullptr);
    dialogs.expectMessage(QStringLiteral("Печатная форма «Акт осмотра» в этой версии программы еще не построена."));
    QTest::mouseClick(f->Label154, Qt::LeftButton);
    EXPECT_TRUE(f->Panel_Print->isHidden());
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(Printing, FromFileCancelShowsNothingAndAFileShowsItsPages)
{
    dialogs.chooseFile(QString());
    Form1->menu[QStringLiteral("M_File")]->trigger();
    EXPECT_TRUE(shown.isEmpty());

    Report sample = vlttest::sampleReport();
    const QString path = dir.filePath(QStringLiteral("s.QRP"));
    ASSERT_TRUE(saveQrp(prepare(sample), path));
    dialogs.chooseFile(path);
    act = [](PreviewWindow& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Печать из файла"));
        EXPECT_EQ(w.pageCount(), 1);
        EXPECT_EQ(w.report().find(QStringLiteral("Holder"))->item.text, QStringLiteral("Иванов Иван Иванович"));
    };
    Form1->menu[QStringLiteral("M_File")]->trigger();
    EXPECT_EQ(shown, QStringList{QStringLiteral("FPrint")});
}

// A policy-like form: two labels and a memo tagged for toner saving, and near misses.
Report tonerForm(const QString& name)
{
    Report r = vlttest::sampleReport();
    r.name = name;
    Band& header = *r.bandOf(BandKind::PageHeader);
    Item m = memo(QStringLiteral("MemoTon"), {0, 0, 10, 5}, QStringLiteral("m"));
    m.hint = QStringLiteral("EcTon");
    Item caseDiffers = label(QStringLiteral("CaseDiffers"), {20, 0, 10, 5}, QStringLiteral("c"));
    caseDiffers.hint = QStringLiteral("ecton");
    Item blank = label(QStringLiteral("TrailingBlank"), {40, 0, 10, 5}, QStringLiteral("t"));
    blank.hint = QStringLiteral("EcTon ");
    for (Item* i : {&m, &caseDiffers, &blank}) {
        i->background = Qt::black;
        i->colour = Qt::white;
        header.items.push_back(*i);
    }
    return r;
}

TEST_F(Printing, TonerSavingRecoloursExactlyTheTaggedItemsAtEachPreparation)
{
    const QColor silver(0xC0, 0xC0, 0xC0);
    settings(1, 1, false);
    Report r = tonerForm(QStringLiteral("FSpbKP"));
    vlt::printing::attachFormHandlers(r);
    const Prepared on = prepare(r);
    EXPECT_EQ(on.find(QStringLiteral("Heading"))->item.background, silver);
    EXPECT_EQ(on.find(QStringLiteral("Heading"))->item.colour, QColor(Qt::black));
    EXPECT_EQ(on.find(QStringLiteral("MemoTon"))->item.background, silver) << "the policy recolours memos too";
    EXPECT_EQ(on.find(QStringLiteral("CaseDiffers"))->item.background, QColor(Qt::black));
    EXPECT_EQ(on.find(QStringLiteral("TrailingBlank"))->item.background, QColor(Qt::black));
    EXPECT_EQ(on.find(QStringLiteral("PageNo"))->item.text, QStringLiteral("Стр. 1")) << "the form's own handler still runs";

    // The setting switched off: pages prepared before keep their colours, a new preparation
    // follows the setting.
    settings(0, 1, false);
    EXPECT_EQ(on.find(QStringLiteral("Heading"))->item.background, silver);
    const Prepared off = prepare(r);
    EXPECT_EQ(off.find(QStringLiteral("Heading"))->item.background, QColor(Qt::black));
    EXPECT_EQ(off.find(QStringLiteral("Heading"))->item.colour, QColor(Qt::white));

    // The offer recolours labels only; a form without the handler nothing.
    settings(1, 1, false);
    Report offer = tonerForm(QStringLiteral("FSpbKK"));
    vlt::printing::attachFormHandlers(offer);
    const Prepared o = prepare(offer);
    EXPECT_EQ(o.find(QStringLiteral("Heading"))->item.background, silver);
    EXPECT_EQ(o.find(QStringLiteral("MemoTon"))->item.background, QColor(Qt::black));
    Report adv = tonerForm(QStringLiteral("FSpbADV"));
    vlt::printing::attachFormHandlers(adv);
    EXPECT_EQ(prepare(adv).find(QStringLiteral("Heading"))->item.background, QColor(Qt::black));
}

TEST_F(Printing, UploadRequestsRiseOnlyAfterARealPrint)
{
    settings(0, 3, true);
    Report policy = tonerForm(QStringLiteral("FSpbKP"));
    vlt::printing::attachFormHandlers(policy);
    act = [](PreviewWindow&) {}; // previewed and closed
    preview(policy);
    EXPECT_FALSE(UploadKASKORequest);
    act = [this](PreviewWindow& w) {
        EXPECT_TRUE(w.savePdf(dir.filePath(QStringLiteral("p.pdf"))));
    };
    preview(policy);
    EXPECT_FALSE(UploadKASKORequest) << "saving is not printing";
    act = [](PreviewWindow& w) { EXPECT_TRUE(w.print()); };
    preview(policy);
    EXPECT_TRUE(UploadKASKORequest);
    EXPECT_FALSE(UploadVZRRequest);

    // Subdivision 19 prints the same form and raises nothing; the new VZR blank raises its
    // request in any subdivision.
    UploadKASKORequest = false;
    settings(0, 19, true);
    preview(policy);
    EXPECT_FALSE(UploadKASKORequest);
    Report vzr = vlttest::sampleReport();
    vzr.name = QStringLiteral("FSpbVPN");
    vlt::printing::attachFormHandlers(vzr);
    preview(vzr);
    EXPECT_TRUE(UploadVZRRequest);
    settings(0, 1, false);
    Report receipt = vlttest::sampleReport();
    receipt.name = QStringLiteral("FSpbKv");
    vlt::printing::attachFormHandlers(receipt);
    preview(receipt);
    EXPECT_FALSE(UploadVznosRequest) << "the setting is off";
}

} // namespace
