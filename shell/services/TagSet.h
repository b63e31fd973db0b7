#pragma once
#include <string>
#include <vector>

namespace Velmora {

// Who holds a switch: callers pass their name, or an object of their own (compared by identity).
class SwitchTag {
public:
    SwitchTag(const char* name) : _name(name) {}
    SwitchTag(std::string name) : _name(std::move(name)) {}
    explicit SwitchTag(const void* owner, std::string name = "object") : _name(std::move(name)), _owner(owner) {}
    bool operator==(const SwitchTag& o) const { return _owner == o._owner && _name == o._name; }
    const std::string& ToString() const { return _name; }

private:
    std::string _name;
    const void* _owner = nullptr;
};

// The switch rule shared by maintenance mode, the screen blocker and the game-clock pause:
// the first tag switches on, the removal that empties the set switches off; a tag held twice
// counts once.
class TagSet {
public:
    // True when this add switched the set on.
    bool Add(const SwitchTag& tag)
    {
        bool wasEmpty = _tags.empty();
        for (auto& t : _tags)
            if (t == tag) return false;
        _tags.push_back(tag);
        return wasEmpty;
    }
    // True when this removal switched the set off.
    bool Remove(const SwitchTag& tag)
    {
        for (auto it = _tags.begin(); it != _tags.end(); ++it)
            if (*it == tag) {
                _tags.erase(it);
                return _tags.empty();
            }
        return false;
    }
    bool Empty() const { return _tags.empty(); }
    size_t Count() const { return _tags.size(); }

private:
    std::vector<SwitchTag> _tags;
};

} // namespace Velmora
