#pragma once
// Reading and building ordered JSON objects without a search per key. The ordered object looks
// a key up by walking the keys before it, so its own parser and `object[key]` take n² steps for
// an object of n keys; a saved record may hold objects of a hundred thousand keys.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmora::Json {

using Value = nlohmann::ordered_json;

// An object's members as the list they are kept in.
inline Value::object_t::Container& Members(Value& object)
{
    return static_cast<Value::object_t::Container&>(object.get_ref<Value::object_t&>());
}

// Adds a member at the end of an object without looking for its key: the caller's keys are
// unique (those of a map).
inline void AppendMember(Value& object, std::string key, Value value)
{
    Members(object).emplace_back(std::move(key), std::move(value));
}

namespace detail {

// Builds the same value as the ordered JSON parser: members in the order first seen, a repeated
// key keeping its place and taking the later value. An object past a few keys indexes them.
class OrderedBuilder {
public:
    explicit OrderedBuilder(Value& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(Value::number_integer_t v) { return Put(v); }
    bool number_unsigned(Value::number_unsigned_t v) { return Put(v); }
    bool number_float(Value::number_float_t v, const std::string&) { return Put(v); }
    bool string(std::string& v) { return Put(std::move(v)); }
    bool binary(Value::binary_t& v) { return Put(std::move(v)); }
    bool start_object(std::size_t)
    {
        _open.push_back({Place(Value::object()), {}});
        return true;
    }
    bool key(std::string& name)
    {
        Open& open = _open.back();
        auto& members = Members(*open.value);
        if (open.index.empty() && members.size() >= IndexFrom)
            for (size_t i = 0; i < members.size(); ++i) open.index.emplace(members[i].first, i);
        if (open.index.empty()) {
            for (auto& member : members)
                if (member.first == name) return Expect(member.second);
        } else if (auto it = open.index.find(name); it != open.index.end()) {
            return Expect(members[it->second].second);
        }
        if (!open.index.empty()) open.index.emplace(name, members.size());
        AppendMember(*open.value, std::move(name), nullptr);
        return Expect(members.back().second);
    }
    bool end_object()
    {
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t)
    {
        _open.push_back({Place(Value::array()), {}});
        return true;
    }
    bool end_array()
    {
        _open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    static constexpr size_t IndexFrom = 16;
    struct Open {
        Value* value;
        std::unordered_map<std::string, size_t> index;
    };

    bool Expect(Value& member)
    {
        _member = &member;
        return true;
    }
    bool Put(Value v)
    {
        Place(std::move(v));
        return true;
    }
    // Where the parser's next value goes: the root, the end of the open array, or the member
    // whose key was just read.
    Value* Place(Value v)
    {
        if (_open.empty()) {
            _root = std::move(v);
            return &_root;
        }
        Value* open = _open.back().value;
        if (open->is_array()) {
            open->push_back(std::move(v));
            return &open->back();
        }
        *_member = std::move(v);
        return _member;
    }

    Value& _root;
    std::vector<Open> _open;
    Value* _member = nullptr;
};

} // namespace detail

// Parses JSON text as the ordered parser does; text that is not JSON gives a discarded value.
inline Value ParseOrdered(std::string_view text)
{
    Value json;
    detail::OrderedBuilder builder(json);
    if (!Value::sax_parse(text.begin(), text.end(), &builder)) return Value(Value::value_t::discarded);
    return json;
}

} // namespace Velmora::Json
