// Scenario commands for the documents filled from office templates, read back through
// LibreOffice:
//   expect-filled NAME          the next document handed to the desktop is a filled copy
//                               named NAME (DogovorKASKO.dotx) in a private folder of its own
//   expect-filled-text TEXT     that document's text holds TEXT ({prog} and \n expanded)
//   expect-filled-cell REF TEXT its first sheet's cell REF (AF22) reads exactly TEXT
#include "runner.h"
#include "support/office_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The document last taken; its private folder is removed once it has been read, or when the
// next one is taken.
struct Filled {
    QString path;
    vlttest::OfficeText text; // read once per document
    void drop()
    {
        if (!path.isEmpty())
            QDir(QFileInfo(path).absolutePath()).removeRecursively();
    }
};

Filled& filled()
{
    static Filled f;
    return f;
}

const vlttest::OfficeText& readFilled(vltscn::Runner& r, const vltscn::Line& l)
{
    Filled& f = filled();
    if (f.path.isEmpty())
        r.fail(l, QStringLiteral("no filled document was taken with expect-filled"));
    if (!f.text.ok && f.text.error.isEmpty()) {
        f.text = vlttest::officeText(f.path);
        f.drop();
    }
    if (!f.text.ok)
        r.fail(l, f.text.error);
    return f.text;
}

const vltscn::Command expectFilled("expect-filled", [](vltscn::Runner& r, const vltscn::Line& l) {
    const QString got = r.nextOpened(l);
    const QFileInfo info(got);
    if (info.fileName() != l.rest.trimmed())
        r.fail(l, QStringLiteral("opened \"%1\"").arg(got));
    if (got.startsWith(r.folder()))
        r.fail(l, QStringLiteral("the filled document stands in the program folder: %1").arg(got));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    if (QFile::permissions(info.absolutePath()) & others)
        r.fail(l, QStringLiteral("the folder of %1 is open to other users").arg(got));
    Filled& f = filled();
    f.drop();
    f.path = got;
    f.text = {};
});

const vltscn::Command expectFilledText("expect-filled-text", [](vltscn::Runner& r, const vltscn::Line& l) {
    const QString want = r.expand(l.rest);
    QString text = readFilled(r, l).text;
    if (QFileInfo(filled().path).suffix() == QLatin1String("xltx")) {
        QStringList cells;
        for (const QStringList& row : vlttest::csvRows(text))
            cells += row;
        text = cells.join(QLatin1Char('\n'));
    }
    if (!text.contains(want))
        r.fail(l, QStringLiteral("the document does not hold \"%1\"").arg(want));
});

const vltscn::Command expectFilledCell("expect-filled-cell", [](vltscn::Runner& r, const vltscn::Line& l) {
    static const QRegularExpression ref(QStringLiteral("^([A-Z]{1,3})([1-9][0-9]*)$"));
    const QRegularExpressionMatch m = ref.match(l.name);
    if (!m.hasMatch())
        r.fail(l, QStringLiteral("not a cell: %1").arg(l.name));
    int column = 0;
    for (const QChar c : m.captured(1))
        column = column * 26 + (c.unicode() - 'A' + 1);
    const QList<QStringList> rows = vlttest::csvRows(readFilled(r, l).text);
    const int row = m.captured(2).toInt();
    const QString got = row <= rows.size() ? rows[row - 1].value(column - 1) : QString();
    if (got != r.expand(l.tail))
        r.fail(l, QStringLiteral("%1 reads \"%2\"").arg(l.name, got));
});

} // namespace
