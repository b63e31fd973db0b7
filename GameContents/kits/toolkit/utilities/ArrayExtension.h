#pragma once
#include "engine/core/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace GameContents::Toolkit {

// Array helpers of the kit, by reference where the caller reads or assigns in place.
struct ArrayExtension {
    template <class T>
    static T& RandomElement(std::vector<T>& array)
    {
        return array[std::size_t(engine::Random::Range(0, int(array.size())))];
    }
    // Row-major grid.
    template <class T>
    static T& GetLined(std::vector<T>& array, int lineIndex, int elementIndex, int lineLength)
    {
        return array[std::size_t(lineIndex * lineLength + elementIndex)];
    }
    // `index` >= 0, array not empty.
    template <class T>
    static T& GetLooped(std::vector<T>& array, int index)
    {
        return array[std::size_t(index) % array.size()];
    }
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& array, int offset, int length)
    {
        return std::vector<T>(array.begin() + offset, array.begin() + offset + length);
    }
    template <class T>
    static std::vector<T> AddRange(const std::vector<T>& array, const std::vector<T>& added)
    {
        std::vector<T> out = array;
        out.insert(out.end(), added.begin(), added.end());
        return out;
    }
    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, T added)
    {
        std::vector<T> out = array;
        out.push_back(std::move(added));
        return out;
    }
    // Each position exchanged with a random element of the whole array.
    template <class T>
    static void ShuffleElements(std::vector<T>& array)
    {
        for (std::size_t i = 0; i < array.size(); ++i) std::swap(array[i], RandomElement(array));
    }
    // Skips empty (null) elements.
    template <class T, class F>
    static std::vector<T>& ForEach(std::vector<T>& source, F action)
    {
        for (auto& element : source)
            if (element) action(element);
        return source;
    }
};

} // namespace GameContents::Toolkit
