#pragma once
// One element per line, lines joined with CR LF, no indentation: the layout every export
// document shares. Values and attribute values are escaped here, once.
#include "platform/text.h"

#include <QList>
#include <QPair>
#include <QString>

namespace vlt::exchange {

using Attrs = QList<QPair<QString, QString>>;

class XmlLines {
public:
    explicit XmlLines(qsizetype reserve = 0) { text_.reserve(reserve); }

    void raw(const QString& line) { next(); text_ += line; }
    void open(const QString& tag, const Attrs& attrs = {})
    {
        next();
        start(tag, attrs);
        text_ += QLatin1Char('>');
    }
    void close(const QString& tag)
    {
        next();
        text_ += QLatin1String("</");
        text_ += tag;
        text_ += QLatin1Char('>');
    }
    // <tag>value</tag> on one line.
    void value(const QString& tag, const QString& v)
    {
        next();
        text_ += QLatin1Char('<');
        text_ += tag;
        text_ += QLatin1Char('>');
        text::appendXml(text_, v);
        text_ += QLatin1String("</");
        text_ += tag;
        text_ += QLatin1Char('>');
    }
    // <tag a="v" .../> on one line.
    void empty(const QString& tag, const Attrs& attrs)
    {
        next();
        start(tag, attrs);
        text_ += QLatin1String("/>");
    }
    QString take() { return std::move(text_); }

private:
    void next()
    {
        if (!first_)
            text_ += QLatin1String("\r\n");
        first_ = false;
    }
    void start(const QString& tag, const Attrs& attrs)
    {
        text_ += QLatin1Char('<');
        text_ += tag;
        for (const auto& a : attrs) {
            text_ += QLatin1Char(' ');
            text_ += a.first;
            text_ += QLatin1String("=\"");
            text::appendXml(text_, a.second, true);
            text_ += QLatin1Char('"');
        }
    }
    QString text_;
    bool first_ = true;
};

} // namespace vlt::exchange
