#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {

// Completed games per room: room id -> game ids, rooms in the order they were added (the
// order their JSON text is written in).
class PackGamesMap {
public:
    using Entry = std::pair<std::string, std::vector<std::string>>;

    // The room's list, added empty at the end when the room is new.
    std::vector<std::string>& operator[](const std::string& roomId)
    {
        if (auto* games = Find(roomId)) return *games;
        return _entries.emplace_back(roomId, std::vector<std::string>{}).second;
    }
    std::vector<std::string>* Find(const std::string& roomId)
    {
        auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == roomId; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    // Adds a room the caller knows is not in the map yet, without looking for it: a map built
    // from many rooms stays linear.
    std::vector<std::string>& AppendNew(std::string roomId, std::vector<std::string> games)
    {
        return _entries.emplace_back(std::move(roomId), std::move(games)).second;
    }
    const std::vector<std::string>* Find(const std::string& roomId) const
    {
        return const_cast<PackGamesMap*>(this)->Find(roomId);
    }
    bool Contains(const std::string& roomId) const { return Find(roomId) != nullptr; }
    bool Erase(const std::string& roomId)
    {
        auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == roomId; });
        if (it == _entries.end()) return false;
        _entries.erase(it);
        return true;
    }
    void Clear() { _entries.clear(); }

    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const PackGamesMap&) const = default;

private:
    std::vector<Entry> _entries;
};

// The map of a `packGames` text; no text, or text that is not such a map, gives an empty map.
PackGamesMap ReadPackGamesText(const std::optional<std::string>& text);
// Compact JSON text.
std::string WritePackGamesText(const PackGamesMap& map);

} // namespace Velmora
