#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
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
        _at.emplace(roomId, _entries.size());
        return _entries.emplace_back(roomId, std::vector<std::string>{}).second;
    }
    // Rooms are found by an index, not a search: a map of very many rooms stays linear to build.
    std::vector<std::string>* Find(const std::string& roomId)
    {
        auto it = _at.find(roomId);
        return it == _at.end() ? nullptr : &_entries[it->second].second;
    }
    const std::vector<std::string>* Find(const std::string& roomId) const
    {
        return const_cast<PackGamesMap*>(this)->Find(roomId);
    }
    bool Contains(const std::string& roomId) const { return _at.contains(roomId); }

    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    // Only looking: a room's id keys the index.
    auto begin() const { return _entries.cbegin(); }
    auto end() const { return _entries.cend(); }
    bool operator==(const PackGamesMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _at;
};

// The map of a `packGames` text; no text, or text that is not such a map, gives an empty map.
PackGamesMap ReadPackGamesText(const std::optional<std::string>& text);
// Compact JSON text.
std::string WritePackGamesText(const PackGamesMap& map);

} // namespace Velmora
