// Filling Word and Excel templates: placeholders found across Word's run splits, strictly in
// order, values written as text only, cells created in order; the template itself untouched
// and the copy readable by a real office program.
#include "platform/office/office.h"
#include "platform/zip.h"
#include "support/office_reader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

using vlt::office::Values;

QByteArray body(const QString& paragraphs)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                           "<w:body>")
            + paragraphs + QStringLiteral("</w:body></w:document>"))
        .toUtf8();
}

// The paragraphs' texts, one line each, and the texts of their runs joined by '|'.
struct Read {
    QStringList lines;
    QStringList runs;
};

Read read(const QByteArray& xml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata_single));
    Read r;
    for (pugi::xpath_node p : doc.select_nodes("//w:p")) {
        QString line;
        QStringList runs;
        for (pugi::xpath_node t : p.node().select_nodes(".//w:t")) {
            line += QString::fromUtf8(t.node().text().get());
            runs << QString::fromUtf8(t.node().text().get());
        }
        r.lines << line;
        r.runs << runs.join(QLatin1Char('|'));
    }
    return r;
}

QString run(const char* text, bool bold = false)
{
    return QStringLiteral("<w:r>%1<w:t xml:space=\"preserve\">%2</w:t></w:r>")
        .arg(bold ? QStringLiteral("<w:rPr><w:b/></w:rPr>") : QString(), QString::fromUtf8(text));
}

} // namespace

TEST(OfficeWord, PlaceholderSplitAcrossRunsIsReplacedInTheRunWhereItBegins)
{
    // As Word stores a placeholder typed in two goes or spell-checked: "%Po", "li", "s%".
    const QByteArray xml = body(QStringLiteral("<w:p>") + run("к полису %Po") + run("li", true) + run("s% от") +
                                QStringLiteral("</w:p>"));
    const Read r = read(vlt::office::replacePlaceholders(xml, {{QStringLiteral("Polis"), QStringLiteral("01/К № 123")}}));
    EXPECT_EQ(r.lines, QStringList{QStringLiteral("к полису 01/К № 123 от")});
    EXPECT_EQ(r.runs, QStringList{QStringLiteral("к полису 01/К № 123|| от")});
}

TEST(OfficeWord, EveryOccurrenceInParagraphsTablesAndTextBoxes)
{
    const QByteArray xml = body(
        QStringLiteral("<w:p>") + run("%Data%, %Data%") + QStringLiteral("</w:p>")
        + QStringLiteral("<w:tbl><w:tr><w:tc><w:p>") + run("%Da") + run("ta%") + QStringLiteral("</w:p></w:tc></w:tr></w:tbl>")
        + QStringLiteral("<w:p><w:r><w:t>до </w:t></w:r><w:r><w:txbxContent><w:p>") + run("%Data%")
        + QStringLiteral("</w:p></w:txbxContent></w:r><w:r><w:t>после %Data%</w:t></w:r></w:p>")
        + QStringLiteral("<w:p>") + run("%Gorod% не задан") + QStringLiteral("</w:p>"));
    const Read r = read(vlt::office::replacePlaceholders(xml, {{QStringLiteral("Data"), QStringLiteral("5 марта 2026 г.")}}));
    const QString d = QStringLiteral("5 марта 2026 г.");
    // The outer paragraph's text includes its text box's, which is a paragraph of its own.
    EXPECT_EQ(r.lines, (QStringList{d + QStringLiteral(", ") + d, d, QStringLiteral("до ") + d + QStringLiteral("после ") + d, d,
                                    QStringLiteral("%Gorod% не задан")}));
}

TEST(OfficeWord, PlaceholdersGoStrictlyInTheirOrder)
{
    // An earlier value holding a later placeholder gets it replaced; a later value holding an
    // earlier one keeps it; a value holding its own placeholder is not replaced again.
    const QByteArray xml = body(QStringLiteral("<w:p>") + run("[%A%] [%B%] [%C%]") + QStringLiteral("</w:p>"));
    const Values values = {{QStringLiteral("A"), QStringLiteral("a%B%")},
                           {QStringLiteral("B"), QStringLiteral("b%A%")},
                           {QStringLiteral("C"), QStringLiteral("%C%%C%")}};
    EXPECT_EQ(read(vlt::office::replacePlaceholders(xml, values)).lines,
              QStringList{QStringLiteral("[ab%A%] [b%A%] [%C%%C%]")});
}

TEST(OfficeWord, ValuesStayTextWithTheirBlanks)
{
    const QByteArray xml = body(QStringLiteral("<w:p>") + run("%P8%|%Strahovatel%|%Empty%|") + QStringLiteral("</w:p>"));
    const QString name = QStringLiteral("ООО \"Рога & Копыта\" <b>Ltd</b>\x01");
    const QByteArray out = vlt::office::replacePlaceholders(
        xml, {{QStringLiteral("P8"), QStringLiteral("рискам  «Угон»  или ")},
              {QStringLiteral("Strahovatel"), name},
              {QStringLiteral("Empty"), QString()}});
    EXPECT_EQ(read(out).lines, QStringList{QStringLiteral("рискам  «Угон»  или |ООО \"Рога & Копыта\" <b>Ltd</b>||")});
    EXPECT_TRUE(out.contains("Рога &amp; Копыта&quot;") || out.contains("Рога &amp; Копыта\""));
    EXPECT_TRUE(out.contains("&lt;b&gt;Ltd&lt;/b&gt;")) << out.constData();
    EXPECT_FALSE(out.contains("<b>"));
}

TEST(OfficeExcel, CellsAreInlineTextCreatedInOrderKeepingTheirStyle)
{
    const QByteArray sheet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"8\" spans=\"1:20\"><c r=\"A8\" t=\"s\"><v>3</v></c><c r=\"S8\" s=\"5\"/></row>"
        "<row r=\"24\"><c r=\"AF24\" s=\"7\"><f>SUM(AF22:AF23)</f><v>0</v></c></row>"
        "</sheetData></worksheet>";
    const QByteArray out = vlt::office::writeCells(sheet, {{QStringLiteral("S8"), QStringLiteral("12345678")},
                                                           {QStringLiteral("F8"), QStringLiteral("=1+1")},
                                                           {QStringLiteral("Z22"), QStringLiteral("  7 500,00 ")},
                                                           {QStringLiteral("AF24"), QStringLiteral("<i>&")},
                                                           {QStringLiteral("A40"), QStringLiteral("конец")}});
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(out.constData(), size_t(out.size()), pugi::parse_default | pugi::parse_ws_pcdata_single));
    QStringList rows, cells;
    for (pugi::xpath_node r : doc.select_nodes("//row")) {
        rows << QString::fromUtf8(r.node().attribute("r").value());
        EXPECT_FALSE(r.node().attribute("spans"));
    }
    for (pugi::xpath_node c : doc.select_nodes("//c"))
        cells << QString::fromUtf8(c.node().attribute("r").value());
    EXPECT_EQ(rows, (QStringList{"8", "22", "24", "40"}));
    EXPECT_EQ(cells, (QStringList{"A8", "F8", "S8", "Z22", "AF24", "A40"}));
    auto cell = [&](const char* ref) { return doc.select_node((std::string("//c[@r='") + ref + "']").c_str()).node(); };
    EXPECT_EQ(QString::fromUtf8(cell("S8").attribute("s").value()), QStringLiteral("5"));
    EXPECT_EQ(QString::fromUtf8(cell("AF24").attribute("s").value()), QStringLiteral("7"));
    for (const char* ref : {"S8", "F8", "Z22", "AF24", "A40"}) {
        EXPECT_STREQ(cell(ref).attribute("t").value(), "inlineStr") << ref;
        EXPECT_FALSE(cell(ref).child("f")) << ref;
        EXPECT_FALSE(cell(ref).child("v")) << ref;
    }
    EXPECT_EQ(QString::fromUtf8(cell("F8").child("is").child("t").text().get()), QStringLiteral("=1+1"));
    EXPECT_EQ(QString::fromUtf8(cell("Z22").child("is").child("t").text().get()), QStringLiteral("  7 500,00 "));
    EXPECT_EQ(QString::fromUtf8(cell("AF24").child("is").child("t").text().get()), QStringLiteral("<i>&"));
    EXPECT_STREQ(cell("A8").attribute("t").value(), "s"); // untouched

    EXPECT_THROW(vlt::office::writeCells(sheet, {{QStringLiteral("8S"), QStringLiteral("x")}}), vlt::Error);
}

TEST(OfficeExcel, InsertedRowsTakeTheStylesAboveAndMoveTheRowsBelow)
{
    const QByteArray sheet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:C15\"/><sheetData>"
        "<row r=\"13\"><c r=\"A13\" s=\"4\"/><c r=\"C13\" s=\"6\"/></row>"
        "<row r=\"14\"><c r=\"A14\" t=\"s\"><v>1</v></c></row>"
        "<row r=\"15\"><c r=\"B15\"/></row>"
        "</sheetData><mergeCells count=\"2\"><mergeCell ref=\"A11:A12\"/><mergeCell ref=\"A14:B15\"/></mergeCells></worksheet>";
    const QByteArray out = vlt::office::insertRows(sheet, {14, 2, QStringLiteral("C")});
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(out.constData(), size_t(out.size())));
    QStringList rows, cells;
    for (pugi::xpath_node r : doc.select_nodes("//row"))
        rows << QString::fromUtf8(r.node().attribute("r").value());
    for (pugi::xpath_node c : doc.select_nodes("//c"))
        cells << QString::fromUtf8(c.node().attribute("r").value()) + QLatin1Char(':') + QString::fromUtf8(c.node().attribute("s").value());
    EXPECT_EQ(rows, (QStringList{"13", "14", "15", "16", "17"}));
    EXPECT_EQ(cells, (QStringList{"A13:4", "C13:6", "A14:4", "B14:", "C14:6", "A15:4", "B15:", "C15:6", "A16:", "B17:"}));
    QStringList merges;
    for (pugi::xpath_node m : doc.select_nodes("//mergeCell"))
        merges << QString::fromUtf8(m.node().attribute("ref").value());
    EXPECT_EQ(merges, (QStringList{"A11:A12", "A16:B17"}));
    EXPECT_STREQ(doc.select_node("//dimension").node().attribute("ref").value(), "A1:C17");
    EXPECT_EQ(vlt::office::insertRows(sheet, {14, 0, QStringLiteral("C")}), sheet);
}

namespace {

QByteArray digest(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QByteArray partOf(const QString& archive, const QString& name)
{
    for (const vlt::zip::NewEntry& e : vlt::zip::readAll(archive))
        if (e.name == name)
            return e.data;
    return {};
}

const QString kMtd = QStringLiteral(VLT_SOURCE_DIR "/data/MTD/");

} // namespace

TEST(OfficeFiles, WordCopyIsAnUntitledTemplateInAPrivateFolderReadByLibreOffice)
{
    const QString tpl = kMtd + QStringLiteral("DopsKASKOMBBR.docx");
    const QByteArray before = digest(tpl);
    const QString out = vlt::office::fillWord(
        tpl, {{QStringLiteral("Polis"), QStringLiteral("01/К № 00012345 от 05.03.2026")},
              {QStringLiteral("Strahovatel"), QStringLiteral("ООО \"Рога & Копыта\" <Ltd>")},
              {QStringLiteral("PredstavStrah"), QString()}});
    EXPECT_EQ(digest(tpl), before);
    const QFileInfo info(out);
    EXPECT_EQ(info.fileName(), QStringLiteral("DopsKASKOMBBR.dotx"));
    EXPECT_EQ(QFile::permissions(info.absolutePath()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther |
                                                          QFile::ExeOther | QFile::ExeGroup | QFile::WriteGroup),
              QFile::Permissions());
    EXPECT_TRUE(partOf(out, QStringLiteral("[Content_Types].xml"))
                    .contains("wordprocessingml.template.main+xml"));

    const vlttest::OfficeText text = vlttest::officeText(out);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    EXPECT_TRUE(text.text.contains(QStringLiteral("01/К № 00012345 от 05.03.2026")));
    EXPECT_TRUE(text.text.contains(QStringLiteral("ООО \"Рога & Копыта\" <Ltd>")));
    EXPECT_FALSE(text.text.contains(QStringLiteral("%Polis%")));
    EXPECT_FALSE(text.text.contains(QStringLiteral("%PredstavStrah%")));
    EXPECT_TRUE(text.text.contains(QStringLiteral("%Gorod%"))); // not given, not replaced
    QDir(info.absolutePath()).removeRecursively();
}

TEST(OfficeFiles, ExcelCopyKeepsFormulasOutOfValuesAndIsReadByLibreOffice)
{
    const QString tpl = kMtd + QStringLiteral("Schet.xlsx");
    const QByteArray before = digest(tpl);
    const QString out = vlt::office::fillExcel(tpl, {{QStringLiteral("F19"), QStringLiteral("=HYPERLINK(\"x\")&\"<b>\"")},
                                                     {QStringLiteral("Z22"), QStringLiteral("7500,00")},
                                                     {QStringLiteral("AK60"), QStringLiteral("новая строка")}});
    EXPECT_EQ(digest(tpl), before);
    EXPECT_EQ(QFileInfo(out).fileName(), QStringLiteral("Schet.xltx"));
    EXPECT_TRUE(partOf(out, QStringLiteral("[Content_Types].xml")).contains("spreadsheetml.template.main+xml"));
    EXPECT_TRUE(partOf(out, QStringLiteral("xl/workbook.xml")).contains("fullCalcOnLoad=\"1\""));

    const vlttest::OfficeText text = vlttest::officeText(out);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    const QList<QStringList> rows = vlttest::csvRows(text.text);
    ASSERT_GE(rows.size(), 60);
    // A formula would have shown its result, not its text.
    EXPECT_EQ(rows[18].value(5), QStringLiteral("=HYPERLINK(\"x\")&\"<b>\""));
    EXPECT_EQ(rows[21].value(25), QStringLiteral("7500,00"));
    EXPECT_EQ(rows[59].value(36), QStringLiteral("новая строка"));
    QDir(QFileInfo(out).absolutePath()).removeRecursively();
}

TEST(OfficeFiles, MissingOrDamagedTemplateIsAnError)
{
    EXPECT_THROW(vlt::office::fillWord(QStringLiteral("/no/such/DogovorKASKO.docx"), {}), vlt::Error);
    EXPECT_THROW(vlt::office::fillExcel(kMtd + QStringLiteral("NSJP.pdf"), {}), vlt::Error);
}
