#pragma once
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace Velmora {

// Small utilities over arrays of any element type. A missing array is an empty span.
class ArrayExtensions {
public:
    // In place, from the last position down to the second: each position swaps with one drawn
    // uniformly from those not yet placed (itself included).
    template <class T>
    static void Shuffle(std::span<T> array)
    {
        for (size_t n = array.size(); n > 1; --n) {
            std::uniform_int_distribution<size_t> draw(0, n - 1);
            size_t k = draw(Generator());
            std::swap(array[n - 1], array[k]);
        }
    }

    template <class T>
    static bool TryGetRandomElement(std::span<const T> array, T& element)
    {
        element = T{};
        if (array.empty()) return false;
        element = array[size_t(engine::Random::Range(0, int(array.size())))];
        return true;
    }

    // Up to 10 draws for an element unequal to `exceptElement`.
    template <class T>
    static bool TryGetRandomElement(std::span<const T> array, const T& exceptElement, T& element)
    {
        element = T{};
        if (array.empty()) return false;
        if (array.size() == 1) {
            engine::Log::Error("Array length: 1. Nothing to exclude");
            return false;
        }
        for (int attempt = 0; attempt < MaxDraws; ++attempt) {
            const T& drawn = array[size_t(engine::Random::Range(0, int(array.size())))];
            if (!(drawn == exceptElement)) {
                element = drawn;
                return true;
            }
        }
        return false;
    }

    // Vector forms, so callers need not spell the span.
    template <class T, class A>
    static void Shuffle(std::vector<T, A>& array)
    {
        Shuffle(std::span<T>(array));
    }
    template <class T, class A>
    static bool TryGetRandomElement(const std::vector<T, A>& array, T& element)
    {
        return TryGetRandomElement(std::span<const T>(array), element);
    }
    template <class T, class A>
    static bool TryGetRandomElement(const std::vector<T, A>& array, const T& exceptElement, T& element)
    {
        return TryGetRandomElement(std::span<const T>(array), exceptElement, element);
    }

    static constexpr int MaxDraws = 10;

    // The generator Shuffle uses, seeded from the clock at first use.
    static std::mt19937& Generator()
    {
        static std::mt19937 s_random(
            static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        return s_random;
    }
};

} // namespace Velmora
