#include "platform/data/query_rows.h"

#include <algorithm>

namespace vlt::data {

void QueryRows::read(QSqlQuery& q, int columns)
{
    all_.clear();
    view_.clear();
    while (q.next()) {
        Row r(columns);
        for (int i = 0; i < columns; ++i)
            r[i] = readValue(q, i);
        all_.push_back(std::move(r));
    }
    for (int i = 0; i < int(all_.size()); ++i)
        view_.push_back(i);
}

void QueryRows::clear()
{
    all_.clear();
    view_.clear();
}

int QueryRows::placeOfReadIndex(int index) const
{
    const auto it = std::find(view_.begin(), view_.end(), index);
    return it == view_.end() ? -1 : int(it - view_.begin());
}

void QueryRows::setView(const std::function<bool(const Row&)>& keep,
                        const std::function<bool(const Row&, const Row&)>& less)
{
    view_.clear();
    for (int i = 0; i < int(all_.size()); ++i)
        if (!keep || keep(all_[size_t(i)]))
            view_.push_back(i);
    if (less)
        std::stable_sort(view_.begin(), view_.end(),
                         [&](int a, int b) { return less(all_[size_t(a)], all_[size_t(b)]); });
}

int QueryRows::find(const std::function<bool(const Row&)>& match) const
{
    for (int i = 0; i < size(); ++i)
        if (match(at(i)))
            return i;
    return -1;
}

} // namespace vlt::data
