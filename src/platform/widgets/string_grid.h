#pragma once
// A grid of texts addressed as cells[column][row], with a fixed header row; a column of
// width 0 is hidden and holds working data.
#include <QTableWidget>

namespace vlt::widgets {

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int columns, int rows, QWidget* parent = nullptr);
    Q_INVOKABLE QString cell(int column, int row) const;
    Q_INVOKABLE void setCell(int column, int row, const QString& text);
    void setColumn(int column, const QString& header, int width);
    int colCount() const { return columnCount(); }
    int rowCountTotal() const { return rowCount(); }
    void clearCells();
    // True when every cell of the row is empty.
    bool rowEmpty(int row) const;
};

} // namespace vlt::widgets
