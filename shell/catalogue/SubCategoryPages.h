#pragma once
#include "shell/catalogue/CategoryBar.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace Velmora {

// Pages by sub-category, enumerated in the order their sub-categories were first added (the
// enum's values do not follow the menu's order). Adding a sub-category again replaces its page
// in place.
class SubCategoryPages {
public:
    using Entry = std::pair<SubCategoryIDs, CategoryPage>;

    void InsertOrAssign(SubCategoryIDs id, const CategoryPage& page)
    {
        for (auto& entry : _entries)
            if (entry.first == id) {
                entry.second = page;
                return;
            }
        _entries.emplace_back(id, page);
    }
    const CategoryPage* Find(SubCategoryIDs id) const
    {
        for (const auto& entry : _entries)
            if (entry.first == id) return &entry.second;
        return nullptr;
    }
    bool contains(SubCategoryIDs id) const { return Find(id) != nullptr; }
    const CategoryPage& at(SubCategoryIDs id) const
    {
        if (const auto* page = Find(id)) return *page;
        throw std::out_of_range("no page of that sub-category");
    }
    size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Velmora
