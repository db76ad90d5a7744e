#pragma once
// Reads a filled office document back through a real office program: LibreOffice, started
// headless with a profile of its own for each call (so that tests may run it in parallel),
// converts a Word document to plain text and the first sheet of a workbook to CSV (UTF-8).
#include <QList>
#include <QString>
#include <QStringList>

namespace vlttest {

struct OfficeText {
    bool ok = false;
    QString text;  // the document as LibreOffice read it
    QString error; // why there is no text: no LibreOffice, a failed conversion
};

OfficeText officeText(const QString& document);

// The cells of LibreOffice's CSV, row by row, quotes removed.
QList<QStringList> csvRows(const QString& csv);

} // namespace vlttest
