#include "platform/office/office.h"
#include "platform/office/office_xml.h"

#include <QHash>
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

namespace {

QString columnLetters(int column)
{
    QString s;
    for (; column > 0; column = (column - 1) / 26)
        s.prepend(QChar(u'A' + (column - 1) % 26));
    return s;
}

// "B15" moved down by `count` when its row is at or below `at`.
QString shifted(const QString& refText, int at, int count)
{
    CellRef r;
    if (!parseRef(refText, r) || r.row < at)
        return refText;
    return columnLetters(r.column) + QString::number(r.row + count);
}

} // namespace

QByteArray insertRows(const QByteArray& sheetXml, const RowInsertion& ins)
{
    if (ins.count <= 0)
        return sheetXml;
    CellRef last;
    if (!parseRef(ins.lastColumn + QStringLiteral("1"), last) || ins.at < 2)
        throw Error(QStringLiteral("Неверная вставка строк: %1 с %2").arg(ins.lastColumn).arg(ins.at));
    pugi::xml_document doc;
    parse(doc, sheetXml, QStringLiteral("worksheet"));
    const pugi::xml_node root = doc.document_element();
    const QString p = prefixOf(root);
    const std::string rowName = (p + QLatin1String("row")).toStdString();
    const std::string cellName = (p + QLatin1String("c")).toStdString();
    pugi::xml_node data = root.child((p + QLatin1String("sheetData")).toStdString().c_str());
    if (!data)
        throw Error(QStringLiteral("Документ поврежден: в листе нет данных"));

    QHash<int, QString> styles; // of the row above, by column
    pugi::xml_node firstMoved;
    for (pugi::xml_node row = data.child(rowName.c_str()); row; row = row.next_sibling(rowName.c_str())) {
        const int r = row.attribute("r").as_int();
        if (r == ins.at - 1)
            for (pugi::xml_node c = row.child(cellName.c_str()); c; c = c.next_sibling(cellName.c_str())) {
                CellRef ref;
                if (parseRef(QString::fromUtf8(c.attribute("r").value()), ref) && c.attribute("s"))
                    styles.insert(ref.column, QString::fromUtf8(c.attribute("s").value()));
            }
        if (r < ins.at)
            continue;
        if (!firstMoved)
            firstMoved = row;
        row.attribute("r").set_value(r + ins.count);
        for (pugi::xml_node c = row.child(cellName.c_str()); c; c = c.next_sibling(cellName.c_str()))
            c.attribute("r").set_value(shifted(QString::fromUtf8(c.attribute("r").value()), ins.at, ins.count).toUtf8().constData());
    }
    for (int i = 0; i < ins.count; ++i) {
        pugi::xml_node row = firstMoved ? data.insert_child_before(rowName.c_str(), firstMoved) : data.append_child(rowName.c_str());
        row.append_attribute("r").set_value(ins.at + i);
        for (int col = 1; col <= last.column; ++col) {
            pugi::xml_node c = row.append_child(cellName.c_str());
            c.append_attribute("r").set_value((columnLetters(col) + QString::number(ins.at + i)).toUtf8().constData());
            if (styles.contains(col))
                c.append_attribute("s").set_value(styles.value(col).toUtf8().constData());
        }
    }
    // Merged areas and the sheet's extent move with their rows.
    const auto shiftArea = [&](pugi::xml_attribute a) {
        QStringList parts = QString::fromUtf8(a.value()).split(QLatin1Char(':'));
        for (QString& part : parts)
            part = shifted(part, ins.at, ins.count);
        a.set_value(parts.join(QLatin1Char(':')).toUtf8().constData());
    };
    if (pugi::xml_node merges = root.child((p + QLatin1String("mergeCells")).toStdString().c_str()))
        for (pugi::xml_node m : merges.children())
            shiftArea(m.attribute("ref"));
    if (pugi::xml_node dim = root.child((p + QLatin1String("dimension")).toStdString().c_str()))
        shiftArea(dim.attribute("ref"));
    return serialize(doc);
}

QString fillExcel(const QString& templatePath, const Values& cells, const RowInsertion& rows)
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
    package.setPart(sheetPart, writeCells(insertRows(package.part(sheetPart), rows), cells));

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
