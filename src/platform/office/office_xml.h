#pragma once
// Helpers shared by the Word and Excel fillers: XML parts read and written with pugixml, and
// the package (the ZIP of parts) of a template.
#include "platform/zip.h"

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

namespace vlt::office::detail {

// Parses a part; a text node of blanks only is kept (a run's " " between words). Throws
// vlt::Error naming the part.
void parse(pugi::xml_document& doc, const QByteArray& xml, const QString& part);
// The part as written back: unformatted, its declaration kept.
QByteArray serialize(const pugi::xml_document& doc);

// "w:" when the element's name has that prefix, "" for none.
QString prefixOf(const pugi::xml_node& element);
QString nodeText(const pugi::xml_node& element);
// Sets the text of an element and marks its blanks as significant.
void setText(pugi::xml_node element, const QString& text);
// Drops the characters that XML 1.0 does not allow in a document.
QString xmlSafe(const QString& text);

// The parts of a template, and where its main part and content types stand.
class Package {
public:
    explicit Package(const QString& templatePath); // throws vlt::Error
    // The part's content; throws vlt::Error when the package has no such part.
    QByteArray part(const QString& name) const;
    void setPart(const QString& name, const QByteArray& data);
    bool hasPart(const QString& name) const;
    void removePart(const QString& name);
    // The package's main document part ("word/document.xml"), from its relationships.
    QString mainPart() const;
    // The part a relationship of `source` points to, by the relationship's id.
    QString relationshipTarget(const QString& source, const QString& id) const;
    // Drops every relationship of `source` to `target`.
    void removeRelationshipsTo(const QString& source, const QString& target);
    // Gives `part` the content type `type`, or drops its entry when type is empty.
    void setContentType(const QString& part, const QString& type);
    // Writes the package as `<base name of the template><suffix>` into a new private
    // temporary folder and returns the path.
    QString save(const QString& suffix) const;

private:
    QString template_;
    QList<zip::NewEntry> entries_;
};

} // namespace vlt::office::detail
