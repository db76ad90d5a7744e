#include "platform/office/office_xml.h"

#include "platform/errors.h"
#include "platform/office/office.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sstream>

namespace vlt::office {

namespace detail {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

QString relsOf(const QString& part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

QString folderOf(const QString& part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1);
}

} // namespace

void parse(pugi::xml_document& doc, const QByteArray& xml, const QString& part)
{
    const pugi::xml_parse_result r = doc.load_buffer(
        xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single,
        pugi::encoding_utf8);
    if (!r)
        throw Error(QStringLiteral("Документ поврежден: %1 (%2)").arg(part, QString::fromUtf8(r.description())));
}

QByteArray serialize(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    const std::string s = out.str();
    return QByteArray(s.data(), qsizetype(s.size()));
}

QString prefixOf(const pugi::xml_node& element)
{
    const QString name = QString::fromUtf8(element.name());
    const int colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : name.left(colon + 1);
}

QString nodeText(const pugi::xml_node& element) { return QString::fromUtf8(element.text().get()); }

void setText(pugi::xml_node element, const QString& text)
{
    element.text().set(utf8(xmlSafe(text)).c_str());
    pugi::xml_attribute space = element.attribute("xml:space");
    if (!space)
        space = element.append_attribute("xml:space");
    space.set_value("preserve");
}

QString xmlSafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        out += c;
    }
    return out;
}

Package::Package(const QString& templatePath) : template_(templatePath)
{
    entries_ = zip::readAll(templatePath);
}

bool Package::hasPart(const QString& name) const
{
    for (const zip::NewEntry& e : entries_)
        if (e.name == name)
            return true;
    return false;
}

QByteArray Package::part(const QString& name) const
{
    for (const zip::NewEntry& e : entries_)
        if (e.name == name)
            return e.data;
    throw Error(QStringLiteral("Документ %1 поврежден: нет части %2").arg(template_, name));
}

void Package::setPart(const QString& name, const QByteArray& data)
{
    for (zip::NewEntry& e : entries_)
        if (e.name == name) {
            e.data = data;
            return;
        }
    zip::NewEntry e;
    e.name = name;
    e.data = data;
    entries_.append(e);
}

void Package::removePart(const QString& name)
{
    entries_.removeIf([&](const zip::NewEntry& e) { return e.name == name; });
}

QString Package::mainPart() const
{
    pugi::xml_document rels;
    parse(rels, part(QStringLiteral("_rels/.rels")), QStringLiteral("_rels/.rels"));
    for (pugi::xml_node r : rels.document_element().children()) {
        const QString type = QString::fromUtf8(r.attribute("Type").value());
        if (type.endsWith(QLatin1String("/officeDocument"))) {
            QString target = QString::fromUtf8(r.attribute("Target").value());
            if (target.startsWith(QLatin1Char('/')))
                target.remove(0, 1);
            return QDir::cleanPath(target);
        }
    }
    throw Error(QStringLiteral("Документ %1 поврежден: нет основной части").arg(template_));
}

QString Package::relationshipTarget(const QString& source, const QString& id) const
{
    const QString relsName = relsOf(source);
    pugi::xml_document rels;
    parse(rels, part(relsName), relsName);
    for (pugi::xml_node r : rels.document_element().children()) {
        if (QString::fromUtf8(r.attribute("Id").value()) != id)
            continue;
        const QString target = QString::fromUtf8(r.attribute("Target").value());
        if (target.startsWith(QLatin1Char('/')))
            return QDir::cleanPath(target.mid(1));
        return QDir::cleanPath(folderOf(source) + target);
    }
    throw Error(QStringLiteral("Документ %1 поврежден: нет связи %2").arg(template_, id));
}

void Package::removeRelationshipsTo(const QString& source, const QString& target)
{
    const QString relsName = relsOf(source);
    if (!hasPart(relsName))
        return;
    pugi::xml_document rels;
    parse(rels, part(relsName), relsName);
    pugi::xml_node root = rels.document_element();
    for (pugi::xml_node r = root.first_child(); r;) {
        pugi::xml_node next = r.next_sibling();
        const QString t = QString::fromUtf8(r.attribute("Target").value());
        const QString resolved = t.startsWith(QLatin1Char('/')) ? QDir::cleanPath(t.mid(1)) : QDir::cleanPath(folderOf(source) + t);
        if (resolved == target)
            root.remove_child(r);
        r = next;
    }
    setPart(relsName, serialize(rels));
}

void Package::setContentType(const QString& partName, const QString& type)
{
    const QString name = QStringLiteral("[Content_Types].xml");
    pugi::xml_document types;
    parse(types, part(name), name);
    pugi::xml_node root = types.document_element();
    const QString wanted = QLatin1Char('/') + partName;
    pugi::xml_node found;
    for (pugi::xml_node o : root.children("Override"))
        if (QString::fromUtf8(o.attribute("PartName").value()).compare(wanted, Qt::CaseInsensitive) == 0)
            found = o;
    if (type.isEmpty()) {
        if (found)
            root.remove_child(found);
    } else {
        if (!found) {
            found = root.append_child("Override");
            found.append_attribute("PartName").set_value(utf8(wanted).c_str());
            found.append_attribute("ContentType");
        }
        found.attribute("ContentType").set_value(utf8(type).c_str());
    }
    setPart(name, serialize(types));
}

QString Package::save(const QString& suffix) const
{
    // One new folder per document: the office program may still hold an earlier one open,
    // and nobody else may read what the agent's customer wrote.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vlt-XXXXXX"));
    if (!dir.isValid())
        throw Error(QStringLiteral("Не удалось создать временную папку для документа: %1").arg(dir.errorString()));
    dir.setAutoRemove(false);
    const QString path = dir.path() + QLatin1Char('/') + QFileInfo(template_).completeBaseName() + suffix;
    zip::write(path, entries_);
    return path;
}

} // namespace detail

bool open(const QString& document) { return shell::openFile(document); }

} // namespace vlt::office
