#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {

// A text-keyed map that keeps its entries in the order they were first added: read from JSON it
// keeps the order of the server's object, where a sorted map would reorder equal entries.
template <class T>
class OrderedMap {
public:
    using key_type = std::string;
    using mapped_type = T;
    using value_type = std::pair<std::string, T>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& entry : entries) (*this)[entry.first] = entry.second;
    }

    T& operator[](const std::string& key)
    {
        if (auto it = find(key); it != end()) return it->second;
        _entries.emplace_back(key, T{});
        return _entries.back().second;
    }
    iterator find(const std::string& key)
    {
        return std::find_if(_entries.begin(), _entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const std::string& key) const
    {
        return std::find_if(_entries.begin(), _entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    size_t count(const std::string& key) const { return find(key) == end() ? 0 : 1; }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace Velmora
