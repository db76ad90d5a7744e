// click-title NAME N: clicks the title of column N (from 0) of the named grid, as a user
// sorting a list by it does.
#include "scenario/runner.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace {

const vltscn::Command clickTitle("click-title", [](vltscn::Runner& r, const vltscn::Line& l) {
    bool ok = false;
    const int column = l.tail.trimmed().toInt(&ok);
    auto* grid = qobject_cast<QTableView*>(r.find(l.name));
    if (!grid || !ok)
        r.fail(l, QStringLiteral("click-title takes a grid's NAME and a column N"));
    QHeaderView* titles = grid->horizontalHeader();
    if (!titles->isVisible() || column < 0 || column >= titles->count() || titles->isSectionHidden(column))
        r.fail(l, QStringLiteral("%1 shows no title of column %2").arg(l.name).arg(column));
    const int x = titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2;
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(x, titles->height() / 2));
});

} // namespace
