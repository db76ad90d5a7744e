// expect-sql-file NAME STATEMENT => VALUE: expect-sql on another database file of the program
// folder (a backup, a second database made with VACUUM INTO).
#include "scenario/runner.h"

namespace {

const vltscn::Command expectSqlFile("expect-sql-file", [](vltscn::Runner& r, const vltscn::Line& l) {
    const int sep = l.tail.indexOf(QLatin1String(" => "));
    if (l.name.isEmpty() || sep < 0)
        r.fail(l, QStringLiteral("expect-sql-file takes NAME STATEMENT => VALUE"));
    const QString want = r.expand(l.tail.mid(sep + 4));
    const QString got = r.firstValue(l, l.name, r.expand(l.tail.left(sep)));
    if (got != want)
        r.fail(l, QStringLiteral("the query gives \"%1\"").arg(got));
});

} // namespace
