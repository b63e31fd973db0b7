#pragma once
#include "shell/catalogue/GameData.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmora {

// The catalogue's games by id. Looked up by id like a map, but walked in the order the games
// were first added (the games list's order), which is the order the all-games lists show; a
// later game with the same id replaces the record and keeps the first one's place.
class GamesById {
public:
    using value_type = std::pair<const std::string, GameData>;
    using const_iterator = std::vector<value_type>::const_iterator;
    using iterator = std::vector<value_type>::iterator;

    GamesById() = default;
    GamesById(std::initializer_list<value_type> games)
    {
        for (const auto& [id, game] : games) insert_or_assign(id, game);
    }

    void insert_or_assign(const std::string& id, GameData game)
    {
        if (auto at = _index.find(id); at != _index.end()) {
            _entries[at->second].second = std::move(game);
            return;
        }
        _index.emplace(id, _entries.size());
        _entries.emplace_back(id, std::move(game));
    }
    GameData& operator[](const std::string& id)
    {
        if (auto at = _index.find(id); at != _index.end()) return _entries[at->second].second;
        insert_or_assign(id, GameData{});
        return _entries.back().second;
    }
    const GameData& at(const std::string& id) const
    {
        auto found = find(id);
        if (found == end()) throw std::out_of_range("no game \"" + id + "\"");
        return found->second;
    }
    const_iterator find(const std::string& id) const
    {
        auto at = _index.find(id);
        return at == _index.end() ? end() : _entries.begin() + std::ptrdiff_t(at->second);
    }
    bool contains(const std::string& id) const { return _index.count(id) != 0; }
    size_t count(const std::string& id) const { return _index.count(id); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear()
    {
        _entries.clear();
        _index.clear();
    }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::vector<value_type> _entries;
    std::unordered_map<std::string, size_t> _index;
};

} // namespace Velmora
