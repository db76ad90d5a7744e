#include "support/office_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace vlttest {

OfficeText officeText(const QString& document)
{
    OfficeText out;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        out.error = QStringLiteral("LibreOffice (soffice) is not installed; tools/setup.sh installs it");
        return out;
    }
    // A plain name of our own: LibreOffice reads its profile from a URL.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/vlt-office-XXXXXX"));
    if (!work.isValid()) {
        out.error = QStringLiteral("no temporary folder");
        return out;
    }
    const QString suffix = QFileInfo(document).suffix().toLower();
    const bool sheet = suffix == QLatin1String("xlsx") || suffix == QLatin1String("xltx");
    const QString filter = sheet ? QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1")
                                 : QStringLiteral("txt:Text (encoded):UTF8");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                      QStringLiteral("-env:UserInstallation=")
                          + QUrl::fromLocalFile(work.path() + QStringLiteral("/profile")).toString(QUrl::FullyEncoded),
                      QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), work.path(), document});
    if (!p.waitForStarted(30000)) {
        out.error = QStringLiteral("LibreOffice did not start: %1").arg(p.errorString());
        return out;
    }
    if (!p.waitForFinished(180000)) {
        const QString why = p.errorString();
        p.kill();
        p.waitForFinished();
        out.error = QStringLiteral("LibreOffice did not finish converting %1: %2 %3")
                        .arg(document, why, QString::fromUtf8(p.readAll()));
        return out;
    }
    const QString result = work.path() + QLatin1Char('/') + QFileInfo(document).completeBaseName()
        + (sheet ? QStringLiteral(".csv") : QStringLiteral(".txt"));
    QFile f(result);
    if (!f.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("LibreOffice wrote no %1: %2").arg(result, QString::fromUtf8(p.readAll()));
        return out;
    }
    out.text = QString::fromUtf8(f.readAll());
    if (out.text.startsWith(QChar(0xFEFF)))
        out.text.remove(0, 1);
    out.ok = true;
    return out;
}

QList<QStringList> csvRows(const QString& csv)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < csv.size() && csv[i + 1] == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << cell;
            cell.clear();
        } else if (c == QLatin1Char('\n')) {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
        } else if (c != QLatin1Char('\r')) {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty())
        rows << (row << cell);
    return rows;
}

} // namespace vlttest
