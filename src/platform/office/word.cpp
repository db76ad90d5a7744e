#include "platform/office/office.h"
#include "platform/office/office_xml.h"

#include <vector>

namespace vlt::office {

using namespace detail;

namespace {

const QString kTemplateType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");

// The text elements of one paragraph in reading order; a paragraph nested in it (a text box)
// is a paragraph of its own.
void collectTexts(const pugi::xml_node& node, const QString& p, std::vector<pugi::xml_node>& out)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const QString name = QString::fromUtf8(child.name());
        if (name == p + QLatin1String("p"))
            continue;
        if (name == p + QLatin1String("t"))
            out.push_back(child);
        else
            collectTexts(child, p, out);
    }
}

void collectParagraphs(const pugi::xml_node& node, const QString& p, std::vector<pugi::xml_node>& out)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (QString::fromUtf8(child.name()) == p + QLatin1String("p"))
            out.push_back(child);
        collectParagraphs(child, p, out);
    }
}

// Every occurrence of needle across the runs of one paragraph, left to right; the search goes
// on after the inserted value, so a value holding the placeholder is not replaced again.
void replaceInParagraph(const std::vector<pugi::xml_node>& texts, const QString& needle, const QString& value)
{
    QStringList parts;
    for (const pugi::xml_node& t : texts)
        parts << nodeText(t);
    std::vector<bool> changed(texts.size(), false);
    qsizetype from = 0;
    for (;;) {
        const qsizetype pos = parts.join(QString()).indexOf(needle, from);
        if (pos < 0)
            break;
        const qsizetype end = pos + needle.size();
        qsizetype offset = 0, first = -1, last = -1, firstAt = 0, lastAt = 0;
        for (qsizetype k = 0; k < parts.size(); ++k) {
            const qsizetype len = parts[k].size();
            if (first < 0 && pos < offset + len) {
                first = k;
                firstAt = offset;
            }
            if (first >= 0 && end <= offset + len) {
                last = k;
                lastAt = offset;
                break;
            }
            offset += len;
        }
        const QString tail = parts[last].mid(end - lastAt);
        parts[first] = parts[first].left(pos - firstAt) + value + (first == last ? tail : QString());
        for (qsizetype k = first + 1; k < last; ++k)
            parts[k].clear();
        if (last > first)
            parts[last] = tail;
        for (qsizetype k = first; k <= last; ++k)
            changed[size_t(k)] = true;
        from = pos + value.size();
    }
    for (size_t k = 0; k < texts.size(); ++k)
        if (changed[k])
            setText(texts[k], parts[qsizetype(k)]);
}

} // namespace

QByteArray replacePlaceholders(const QByteArray& documentXml, const Values& placeholders)
{
    pugi::xml_document doc;
    parse(doc, documentXml, QStringLiteral("word/document.xml"));
    const pugi::xml_node root = doc.document_element();
    const QString p = prefixOf(root);
    std::vector<pugi::xml_node> paragraphs;
    collectParagraphs(root, p, paragraphs);
    std::vector<std::vector<pugi::xml_node>> texts(paragraphs.size());
    for (size_t i = 0; i < paragraphs.size(); ++i)
        collectTexts(paragraphs[i], p, texts[i]);
    // Strictly one placeholder after the other over the whole document, as a find and
    // replace-all per placeholder does: a value may hold a later placeholder.
    for (const auto& [name, value] : placeholders) {
        const QString needle = QLatin1Char('%') + name + QLatin1Char('%');
        const QString safe = xmlSafe(value);
        for (const std::vector<pugi::xml_node>& t : texts)
            replaceInParagraph(t, needle, safe);
    }
    return serialize(doc);
}

QString fillWord(const QString& templatePath, const Values& placeholders)
{
    Package package(templatePath);
    const QString main = package.mainPart();
    package.setPart(main, replacePlaceholders(package.part(main), placeholders));
    package.setContentType(main, kTemplateType);
    return package.save(QStringLiteral(".dotx"));
}

} // namespace vlt::office
