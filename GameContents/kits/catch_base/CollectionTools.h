/*
 * Answers questions of emptiness, lookup and bounds about containers without changing them, so a
 * null container pointer, a missing key or an index outside a grid gets a plain answer.
 */
#pragma once
#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

namespace GameContents::CatchBase {

// Small collection checks of the catch games.
struct CollectionTools {
    template <class C>
    static bool IsNullOrEmpty(const C* collection)
    {
        return !collection || collection->empty();
    }
    template <class C>
    static bool IsNullOrEmpty(const C& collection)
    {
        return collection.empty();
    }

    // Looks up with find, so a missing key is not inserted; it yields a value-initialised result,
    // such as 0 for an int.
    template <class D, class K>
    static typename D::mapped_type GetValueOrDefault(const D& dictionary, const K& key)
    {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? typename D::mapped_type{} : it->second;
    }
    template <class D, class K>
    static typename D::mapped_type GetValueOrDefault(const D& dictionary, const K& key,
                                                     const typename D::mapped_type& defaultValue)
    {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? defaultValue : it->second;
    }

    // A two-dimensional array as rows of the first dimension.
    template <class T>
    static bool InRange(const std::vector<std::vector<T>>& array, int x, int y)
    {
        // The row is checked before it is read, and the column against that row's own length, as
        // rows may differ: with rows of 3 and 1 cells, (0, 1) is in range and (1, 1) is not.
        if (x < 0 || y < 0 || std::size_t(x) >= array.size()) return false;
        return std::size_t(y) < array[std::size_t(x)].size();
    }
    template <class T, class P>
    static bool InRange(const std::vector<std::vector<T>>& array, const P& pos)
    {
        return InRange(array, pos.x, pos.y);
    }
};

} // namespace GameContents::CatchBase
