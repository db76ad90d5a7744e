#include "platform/office/office.h"
#include "platform/office/office_xml.h"

#include <QRegularExpression>

namespace vlt::office {

using namespace detail;

namespace {

const QString kTemplateType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml");

struct CellRef {
    int column = 0; // 1 = A
    int row = 0;
};

int columnOf(const QString& letters)
{
    int c = 0;
    for (const QChar ch : letters)
        c = c * 26 + (ch.unicode() - 'A' + 1);
    return c;
}

bool parseRef(const QString& text, CellRef& ref)
{
    static const QRegularExpression re(QStringLiteral("^([A-Z]{1,3})([1-9][0-9]{0,6})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    ref.column = columnOf(m.captured(1));
    ref.row = m.captured(2).toInt();
    return ref.column <= 16384 && ref.row <= 1048576;
}

// The child element named `name` whose index (its own r, or one after the one before it)
// is `index`, created in order when there is none.
template <class IndexOf>
pugi::xml_node childAt(pugi::xml_node parent, const QString& name, int index, IndexOf indexOf,
                       const QString& refText)
{
    const std::string n = name.toStdString();
    int implied = 0;
    for (pugi::xml_node c = parent.child(n.c_str()); c; c = c.next_sibling(n.c_str())) {
        const int at = c.attribute("r") ? indexOf(QString::fromUtf8(c.attribute("r").value())) : implied + 1;
        implied = at;
        if (at == index)
            return c;
        if (at > index) {
            pugi::xml_node made = parent.insert_child_before(n.c_str(), c);
            made.append_attribute("r").set_value(refText.toStdString().c_str());
            return made;
        }
    }
    pugi::xml_node made = parent.append_child(n.c_str());
    made.append_attribute("r").set_value(refText.toStdString().c_str());
    return made;
}

void writeInline(pugi::xml_node cell, const QString& p, const QString& value)
{
    while (pugi::xml_node c = cell.first_child())
        cell.remove_child(c);
    cell.remove_attribute("t");
    cell.append_attribute("t").set_value("inlineStr");
    pugi::xml_node is = cell.append_child((p + QLatin1String("is")).toStdString().c_str());
    setText(is.append_child((p + QLatin1String("t")).toStdString().c_str()), value);
}

// The workbook recomputes its formulas when it is opened (nothing else would, since its
// cells were written without Excel); the order of the workbook's elements is fixed by its
// schema, so calcPr goes before the first element that must follow it.
void recalculateOnLoad(pugi::xml_document& workbook)
{
    pugi::xml_node root = workbook.document_element();
    const QString p = prefixOf(root);
    const std::string calcPr = (p + QLatin1String("calcPr")).toStdString();
    pugi::xml_node calc = root.child(calcPr.c_str());
    if (!calc) {
        static const QStringList after = {
            QStringLiteral("oleSize"), QStringLiteral("customWorkbookViews"), QStringLiteral("pivotCaches"),
            QStringLiteral("smartTagPr"), QStringLiteral("smartTagTypes"), QStringLiteral("webPublishing"),
            QStringLiteral("fileRecoveryPr"), QStringLiteral("webPublishObjects"), QStringLiteral("extLst")};
        pugi::xml_node before;
        for (pugi::xml_node c : root.children())
            if (c.type() == pugi::node_element && after.contains(QString::fromUtf8(c.name()).mid(p.size()))) {
                before = c;
                break;
            }
        calc = before ? root.insert_child_before(calcPr.c_str(), before) : root.append_child(calcPr.c_str());
    }
    pugi::xml_attribute full = calc.attribute("fullCalcOnLoad");
    if (!full)
        full = calc.append_attribute("fullCalcOnLoad");
    full.set_value("1");
}

} // namespace

QByteArray writeCells(const QByteArray& sheetXml, const Values& cells)
{
    pugi::xml_document doc;
    parse(doc, sheetXml, QStringLiteral("worksheet"));
    const pugi::xml_node root = doc.document_element();
    const QString p = prefixOf(root);
    pugi::xml_node data = root.child((p + QLatin1String("sheetData")).toStdString().c_str());
    if (!data)
        throw Error(QStringLiteral("Документ поврежден: в листе нет данных"));
    for (const auto& [refText, value] : cells) {
        CellRef ref;
        if (!parseRef(refText, ref))
            throw Error(QStringLiteral("Неверная ссылка на ячейку: %1").arg(refText));
        pugi::xml_node row = childAt(data, p + QLatin1String("row"), ref.row,
                                     [](const QString& r) { return r.toInt(); }, QString::number(ref.row));
        // The row's span hint would no longer cover a cell added beyond it.
        row.remove_attribute("spans");
        pugi::xml_node cell = childAt(row, p + QLatin1String("c"), ref.column,
                                      [](const QString& r) {
                                          CellRef c;
                                          return parseRef(r, c) ? c.column : 0;
                                      },
                                      refText);
        writeInline(cell, p, value);
    }
    return serialize(doc);
}

QString fillExcel(const QString& templatePath, const Values& cells)
{
    Package package(templatePath);
    const QString workbookPart = package.mainPart();
    pugi::xml_document workbook;
    parse(workbook, package.part(workbookPart), workbookPart);
    const pugi::xml_node root = workbook.document_element();
    const QString p = prefixOf(root);
    const pugi::xml_node sheet = root.child((p + QLatin1String("sheets")).toStdString().c_str())
                                     .child((p + QLatin1String("sheet")).toStdString().c_str());
    QString id;
    for (pugi::xml_attribute a : sheet.attributes())
        if (QString::fromUtf8(a.name()).endsWith(QLatin1String(":id")))
            id = QString::fromUtf8(a.value());
    if (id.isEmpty())
        throw Error(QStringLiteral("Документ %1 поврежден: в книге нет листов").arg(templatePath));
    const QString sheetPart = package.relationshipTarget(workbookPart, id);
    package.setPart(sheetPart, writeCells(package.part(sheetPart), cells));

    recalculateOnLoad(workbook);
    package.setPart(workbookPart, serialize(workbook));
    // The calculation chain names the formula cells; a written cell may have been one.
    const QString chain = QStringLiteral("xl/calcChain.xml");
    if (package.hasPart(chain)) {
        package.removePart(chain);
        package.removeRelationshipsTo(workbookPart, chain);
        package.setContentType(chain, QString());
    }
    package.setContentType(workbookPart, kTemplateType);
    return package.save(QStringLiteral(".xltx"));
}

} // namespace vlt::office
