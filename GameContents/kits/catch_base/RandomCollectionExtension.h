#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace GameContents::CatchBase {

// Random picks of the catch games. One generator, shared by every operation, is seeded from the
// engine's random source when first used and again by Reseed (each game scene's start), so an
// input script's `seed` replays a game.
class RandomCollectionExtension {
public:
    static std::mt19937& random();
    static void Reseed();

    // A uniform index in [0, count); count must be positive.
    static std::size_t Index(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random());
    }

    // The type's default when the list is empty.
    template <class List>
    static typename List::value_type GetRandom(const List& list)
    {
        if (list.size() < 1) return typename List::value_type{};
        return list[Index(list.size())];
    }
    // An array that must not be empty.
    template <class T, std::size_t N>
    static const T& GetRandom(const T (&array)[N])
    {
        return array[Index(N)];
    }

    // A lazy sequence of `count` independent draws: nothing is drawn until it is enumerated, and
    // every enumeration draws anew. Empty when the list is empty at the call.
    template <class T>
    class Draws {
    public:
        Draws(std::function<T()> draw, int count) : _draw(std::move(draw)), _count(count) {}
        std::vector<T> Enumerate() const
        {
            std::vector<T> out;
            if (!_draw) return out;
            for (int i = 0; i < _count; ++i) out.push_back(_draw());
            return out;
        }

    private:
        std::function<T()> _draw;
        int _count;
    };

    template <class List>
    static Draws<typename List::value_type> GetRandoms(const List& list, int count)
    {
        using T = typename List::value_type;
        if (list.empty()) return Draws<T>({}, 0);
        return Draws<T>([copy = list] { return GetRandom(copy); }, count);
    }

    // The elements ordered by one random key each (equal keys keep the source order), cut to the
    // first `count`; lazy, each enumeration draws new keys.
    template <class T>
    class Shuffled {
    public:
        Shuffled(std::vector<T> source, int count) : _source(std::move(source)), _count(count) {}
        std::vector<T> Enumerate() const
        {
            std::vector<std::pair<std::uint32_t, std::size_t>> keys;
            std::uniform_int_distribution<std::uint32_t> key(0, 0x7FFFFFFF);
            for (std::size_t i = 0; i < _source.size(); ++i) keys.emplace_back(key(random()), i);
            std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
            std::vector<T> out;
            const std::size_t cut = _count < 0 ? 0 : std::min<std::size_t>(std::size_t(_count), keys.size());
            for (std::size_t i = 0; i < cut; ++i) out.push_back(_source[keys[i].second]);
            return out;
        }

    private:
        std::vector<T> _source;
        int _count;
    };

    template <class Seq>
    static Shuffled<typename Seq::value_type> GetUniqueRandoms(const Seq& list, int count)
    {
        return {std::vector<typename Seq::value_type>(list.begin(), list.end()), count};
    }
    template <class Seq>
    static Shuffled<typename Seq::value_type> GetUniqueRandoms(const Seq& list)
    {
        return {std::vector<typename Seq::value_type>(list.begin(), list.end()), int(list.size())};
    }
};

} // namespace GameContents::CatchBase
