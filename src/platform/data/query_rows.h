#pragma once
// The rows of a query dataset: read whole when the query opens, then shown through a view of
// their indices that the dataset's filter and sort make (in memory, without asking the
// database again).
#include "platform/data/table_pages.h"

#include <functional>
#include <vector>

namespace vlt::data {

class QueryRows {
public:
    // Reads every row of an executed SELECT; the view shows them all, as read.
    void read(QSqlQuery& q, int columns);
    void clear();

    int size() const { return int(view_.size()); }
    const Row& at(int pos) const { return all_[size_t(view_[size_t(pos)])]; }
    // The row as read that stands at a place of the view, -1 when none.
    int readIndexAt(int pos) const { return pos >= 0 && pos < size() ? view_[size_t(pos)] : -1; }
    // The place of a row as read in the view, -1 when the view does not show it.
    int placeOfReadIndex(int index) const;
    const std::vector<Row>& all() const { return all_; }

    // Shows the rows keep accepts, ordered by less (a stable sort; none keeps the read order).
    void setView(const std::function<bool(const Row&)>& keep,
                 const std::function<bool(const Row&, const Row&)>& less);
    // The first place of the view whose row matches, -1 when none.
    int find(const std::function<bool(const Row&)>& match) const;

private:
    std::vector<Row> all_;  // as read
    std::vector<int> view_; // filtered and sorted indices into all_
};

} // namespace vlt::data
