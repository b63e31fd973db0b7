#pragma once
#include "engine/core/Random.h"

#include <cstddef>
#include <optional>
#include <random>
#include <utility>

namespace GameContents::AssociationBase {

// The in-place list shuffle of the association games: from the last place down to the second,
// each place takes an element drawn uniformly from the places at or before it, so every order
// is equally likely. A module keeps one (`ListExtensionsOf`) and with it one generator, made at
// its first shuffle and shared by all later ones.
class ListExtensions {
public:
    // Any list with size() and operator[]: references and values are moved as they are.
    template <class List>
    void Shuffle(List& list)
    {
        if (!_rng) _rng.emplace(Seed());
        ShuffleWith(list, [this](size_t bound) { return Draw(bound); });
    }

    // The same walk with the random source a parameter: `draw(n)` answers a place in [0, n).
    // The board games draw from the engine's integer range through it.
    template <class List, class DrawFn>
    static void ShuffleWith(List& list, DrawFn&& draw)
    {
        size_t n = list.size();
        while (n > 1) {
            const size_t k = draw(n);
            --n;
            if (k != n) {
                using std::swap;
                swap(list[k], list[n]);
            }
        }
    }

    bool HasGenerator() const { return _rng.has_value(); }
    // Drops the generator: the next shuffle makes a new one from the engine's random source, as
    // a freshly started app does (a test that plays a sample again after others).
    void Forget()
    {
        _rng.reset();
        _draws = 0;
    }
    // The numbers drawn since the generator was made.
    size_t Draws() const { return _draws; }

private:
    // A seed of its own, taken from the engine's random source, so the app's generator has
    // no fixed seed and a seeded run repeats.
    static unsigned Seed() { return unsigned(engine::Random::Range(0, 0x7fffffff)); }
    size_t Draw(size_t bound)
    {
        ++_draws;
        return std::uniform_int_distribution<size_t>(0, bound - 1)(*_rng);
    }

    std::optional<std::mt19937> _rng;
    size_t _draws = 0;
};

// The shuffle of one module, named by a type of that module: each has its own generator.
template <class Module>
ListExtensions& ListExtensionsOf()
{
    static ListExtensions extensions;
    return extensions;
}

} // namespace GameContents::AssociationBase
