#pragma once
// Office documents from templates: a Word template (.docx) with placeholders "%Name%" in its
// text, an Excel template (.xlsx) whose first sheet takes texts in named cells. The template
// is never touched: its content is filled into a copy in a new private temporary folder
// (mode 0700), named after the template, and saved as a template of its type (.dotx,
// .xltx), so that the office program opens it as a new untitled document based on it.
//
// Every value is written as plain text: the XML writer escapes it, control characters that
// XML 1.0 forbids are dropped, and a cell never becomes a formula, whatever its text.
#include "platform/errors.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace vlt::office {

// Names without the percent signs ("Polis"), or cell references ("AF22"), with their
// values, applied in this order.
using Values = QList<QPair<QString, QString>>;

// word/document.xml with each placeholder replaced by its value, in the order given, every
// occurrence, also where Word split the placeholder over several runs of a paragraph (the
// value takes the formatting of the run where the placeholder begins). Blanks are kept.
// A placeholder that is not there is not replaced. Throws vlt::Error on XML it cannot read.
QByteArray replacePlaceholders(const QByteArray& documentXml, const Values& placeholders);

// A worksheet's XML with each value written as inline text into its cell (rows and cells
// created in order where missing; the cell keeps its style and loses any formula or value
// it had). Throws vlt::Error on XML it cannot read or a reference that is not a cell.
QByteArray writeCells(const QByteArray& sheetXml, const Values& cells);

// Rows inserted into a worksheet before its cells are written: `count` rows at row `at`, the
// rows from `at` on moving down (their cells and merged areas with them); each new row
// has the cells A to `lastColumn` in the styles of the row above it (its borders and formats).
struct RowInsertion {
    int at = 0;
    int count = 0;
    QString lastColumn;
};
QByteArray insertRows(const QByteArray& sheetXml, const RowInsertion& rows);

// The filled copy of a template; its path is returned. Throws vlt::Error (a missing or
// damaged template, a folder that cannot be written).
QString fillWord(const QString& templatePath, const Values& placeholders);
QString fillExcel(const QString& templatePath, const Values& cells, const RowInsertion& rows = {});

// Shows a filled document with the desktop's program for its type; false when it could not
// be handed over.
bool open(const QString& document);

} // namespace vlt::office
