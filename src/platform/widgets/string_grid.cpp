#include "platform/widgets/string_grid.h"

#include "platform/widgets/shared_palette.h"

#include <QHeaderView>
#include <QStyleOptionHeader>

namespace vlt::widgets {

namespace {

// The column captions, painted with the shared copy of their palette: the grids are marked
// with every contract, and the style keeps its drawn sections by the palette's key.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(const QHeaderView* own) : QHeaderView(own->orientation())
    {
        setSectionsClickable(own->sectionsClickable());
        setHighlightSections(own->highlightSections());
    }

protected:
    void initStyleOption(QStyleOptionHeader* option) const override
    {
        QHeaderView::initStyleOption(option);
        option->palette = sharedPalette(option->palette);
    }
};

} // namespace

StringGrid::StringGrid(int columns, int rows, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    setHorizontalHeader(new GridHeader(horizontalHeader()));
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
