#pragma once
// A small report form of the tests' own, written the way the program's forms are: the layout
// as data, then handlers that fill it before it is prepared.
#include "platform/report/report.h"

#include <QStringList>

namespace vlttest {

struct SampleData {
    QString holder = QStringLiteral("Иванов Иван Иванович");
    QStringList rows = {QStringLiteral("Первая строка"), QStringLiteral("Вторая строка"),
                        QStringLiteral("Третья строка")};
    QString number = QStringLiteral("0123456789");
    bool showNote = true;
};

// Form "FSample": page header (title, a page number, an inverse heading tagged "EcTon"), a
// title band with the holder, a detail band printed once per row, a summary with a memo and
// the number as a barcode, and a page footer.
vlt::report::Report sampleReport(const SampleData& data = {});

} // namespace vlttest
