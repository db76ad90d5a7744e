#include "platform/widgets/string_grid.h"

#include <QHeaderView>

namespace vlt::widgets {

StringGrid::StringGrid(int columns, int rows, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setVisible(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString StringGrid::cell(int column, int row) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int column, int row, const QString& text)
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return;
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, column, it);
    }
    it->setText(text);
}

void StringGrid::setColumn(int column, const QString& header, int width)
{
    if (column >= columnCount())
        setColumnCount(column + 1);
    setHorizontalHeaderItem(column, new QTableWidgetItem(header));
    if (width <= 0) {
        setColumnHidden(column, true);
    } else {
        setColumnHidden(column, false);
        setColumnWidth(column, width);
    }
}

void StringGrid::clearCells()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                it->setText(QString());
}

bool StringGrid::rowEmpty(int row) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (!cell(c, row).isEmpty())
            return false;
    return true;
}

} // namespace vlt::widgets
