// The print panel's offer per tab and the report forms' handler tables.
#include "rules/printing/print_panel_rules.h"
#include "rules/printing/report_hooks_rules.h"

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::printing;

TEST(PrintPanelRules, EachTabOffersItsOwnCaptionsAndLinks)
{
    const QStringList receipt = {QStringLiteral("Label112")};
    const struct {
        int tab;
        const char* l69;
        bool on69;
        const char* l67;
        bool on67;
        QStringList others;
    } cases[] = {
        {0, " Заявление КАСКО", true, " Полис КАСКО", true,
         {"Label189", "Label244", "Label190", "Label154", "Label112", "Label105"}},
        {1, " Заявление", false, " Полис", false, {}},
        {2, " Заявление ДАГО", false, " Полис ДАГО", true, receipt},
        {3, " Правила страхования", true, " Полис ВЗР", true, receipt},
        {4, " Заявление", false, " Полис НС", true, receipt},
        {5, " Заявление", false, " Полис АВИА", true, receipt},
        {6, " Заявление", false, " Полис РЖД", true, receipt},
        {7, " Заявление", false, " Полис", false, receipt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(panelLayout(c.tab), (PanelLayout{QString::fromUtf8(c.l69), c.on69, QString::fromUtf8(c.l67), c.on67, c.others}))
            << c.tab;
}

TEST(ReportHookRules, UploadRequestsFollowTheFormTheSubdivisionAndTheSetting)
{
    const struct {
        const char* form;
        int filial;
        bool send;
        UploadRequest want;
    } cases[] = {
        {"FSpbKP", 1, true, UploadRequest::Kasko},  {"FSpbKP", 3, true, UploadRequest::Kasko},
        {"FSpbKP", 19, true, UploadRequest::None},  {"FSpbKP", 1, false, UploadRequest::None},
        {"FSpbVP", 1, true, UploadRequest::Vzr},    {"FSpbVP", 3, true, UploadRequest::None},
        {"FSamVP", 3, true, UploadRequest::Vzr},    {"FSamVP", 1, true, UploadRequest::None},
        {"FSpbVPN", 19, true, UploadRequest::Vzr},  {"FSpbVPN", 19, false, UploadRequest::None},
        {"FSpbKv", 1, true, UploadRequest::Vznos},  {"FSpbKv", 3, true, UploadRequest::None},
        {"FSpbKDS", 1, true, UploadRequest::Kasko}, {"FSpbKDS", 3, true, UploadRequest::None},
        {"FRznKP", 1, true, UploadRequest::None},   {"FSamVPE", 3, true, UploadRequest::None},
        {"FSamVPN", 3, true, UploadRequest::None},  {"FEkbKv", 1, true, UploadRequest::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uploadRequestAfterPrint(QString::fromLatin1(c.form), c.filial, c.send), c.want)
            << c.form << " " << c.filial << " " << c.send;
}

TEST(ReportHookRules, TonerSavingFormsAndColours)
{
    EXPECT_EQ(tonerItems(QStringLiteral("FSpbKP")), TonerItems::LabelsAndMemos);
    EXPECT_EQ(tonerItems(QStringLiteral("FSpbKK")), TonerItems::Labels);
    EXPECT_EQ(tonerItems(QStringLiteral("FSpbKA2")), TonerItems::Labels);
    EXPECT_EQ(tonerItems(QStringLiteral("FSpbADV")), TonerItems::None) << "marked labels but no handler";
    EXPECT_EQ(tonerItems(QStringLiteral("FSpbVP")), TonerItems::None);
    EXPECT_EQ(tonerColours(true), (TonerColours{0xC0C0C0, 0x000000}));
    EXPECT_EQ(tonerColours(false), (TonerColours{0x000000, 0xFFFFFF}));
}

} // namespace
