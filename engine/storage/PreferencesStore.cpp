/*
 * Keeps a typed key-value map in memory and mirrors it to a JSON file. The first access through a
 * getter, setter or delete loads the file under _mutex. Later changes touch only the map and set
 * _dirty, and a save then turns the map back into text. Saves do not simply overwrite: MergeInto
 * compares the map with _written, the last content this store read or stored, and applies only the
 * differences to what the file holds at that moment. A background save may outlive the store, so
 * it shares _written and _writeFailed by shared_ptr and takes copies of the rest.
 */
#include "engine/storage/PreferencesStore.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// Written by Encode and required by ParseStore as an exact match, so a file with another number is
// handled by Load as damaged. Raising it needs a reading path for the files that already hold 1.
constexpr int FormatVersion = 1;
// Keys of settings, flags, scores and short texts: a few hundred of them take kilobytes.
constexpr std::size_t StoreFileCap = std::size_t(4) << 20;

std::string ToHex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        // A plain char may be signed, and a byte such as 0xC3 would then give a negative index. As
        // unsigned it splits into 12 and 3, written as "c3".
        auto b = static_cast<unsigned char>(ch);
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Marks text that may be valid JSON but does not have the form of a store. Load catches it beside
// the parser's own errors and passes its message on as the reason.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string FromHex(const std::string& hex)
{
    if (hex.size() % 2 != 0) throw Damaged("odd hex length");
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) throw Damaged("bad hex digit");
        // For "c3", hi is 12 and lo is 3, so (12 << 4) | 3 gives back the byte 195.
        out += static_cast<char>((hi << 4) | lo);
    }
    return out;
}

// Puts `text` under `plain` when it is valid UTF-8, else its hex under `hexName`.
void PutText(json& entry, const char* plain, const char* hexName, std::string_view text)
{
    // Just one of the two names is set, which TakeText insists on. The hex branch also keeps
    // Encode working, since the JSON writer throws on strings that are not valid UTF-8.
    if (Utf8::IsValid(text)) entry[plain] = std::string(text);
    else entry[hexName] = ToHex(text);
}

std::string TakeText(const json& entry, const char* plain, const char* hexName)
{
    auto p = entry.find(plain);
    auto h = entry.find(hexName);
    // The two tests are equal when both names are missing or both are present. Either way it is
    // unclear which text is meant, so the entry is refused.
    if ((p == entry.end()) == (h == entry.end())) throw Damaged(std::string("needs one of ") + plain + "/" + hexName);
    const json& v = p != entry.end() ? *p : *h;
    if (!v.is_string()) throw Damaged(std::string(plain) + " is not text");
    return p != entry.end() ? v.get<std::string>() : FromHex(v.get<std::string>());
}

json FloatToJson(float f)
{
    // JSON has no NaN or infinity (the writer would turn them into null).
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // float -> double is exact, and doubles are written in their shortest exact form.
    return static_cast<double>(f);
}

float FloatFromJson(const json& v)
{
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
        throw Damaged("bad float text");
    }
    if (!v.is_number()) throw Damaged("float is not a number");
    double d = v.get<double>();
    // Converting a double beyond float's range is undefined behaviour, so a number such as 1e39 is
    // refused before the cast. The negated form would refuse a NaN as well.
    if (!(d >= -double(FLT_MAX) && d <= double(FLT_MAX))) throw Damaged("float out of range");
    return static_cast<float>(d);
}

std::int32_t IntFromJson(const json& v)
{
    // A number written with a fraction part, such as 1.0, is refused too, because the parser holds
    // it as floating point.
    if (!v.is_number_integer()) throw Damaged("int is not a whole number");
    if (auto i = JsonInteger<std::int32_t>(v)) return *i;
    throw Damaged("int out of range");
}

// The entries of a store file's text; throws (Damaged or the parser's error) when it is not one.
std::map<std::string, std::variant<std::int32_t, float, std::string>, std::less<>> ParseStore(std::string_view text)
{
    using Value = std::variant<std::int32_t, float, std::string>;
    if (!JsonDepthWithin(text)) throw Damaged("nested too deep");
    if (HasNulByte(text)) throw Damaged("holds a NUL byte");
    json doc = json::parse(text);
    if (!doc.is_object()) throw Damaged("not an object");
    auto format = doc.find("format");
    // The order matters: the value is converted only once it is known to exist and to be a whole
    // number.
    if (format == doc.end() || !format->is_number_integer() || format->get<std::int64_t>() != FormatVersion)
        throw Damaged("unknown format");
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_array()) throw Damaged("no entries");
    std::map<std::string, Value, std::less<>> values;
    // One bad entry rejects the whole file, because the throw leaves before any values are
    // returned. When a key occurs twice, the later entry wins.
    for (const json& e : *entries) {
        if (!e.is_object()) throw Damaged("entry is not an object");
        std::string key = TakeText(e, "key", "keyHex");
        auto type = e.find("type");
        if (type == e.end() || !type->is_string()) throw Damaged("entry has no type");
        const auto& t = type->get_ref<const std::string&>();
        if (t == "string") {
            values[key] = TakeText(e, "value", "valueHex");
            continue;
        }
        auto v = e.find("value");
        if (v == e.end()) throw Damaged("entry has no value");
        if (t == "int") values[key] = IntFromJson(*v);
        else if (t == "float") values[key] = FloatFromJson(*v);
        else throw Damaged("unknown type " + t);
    }
    return values;
}

// Bitwise for floats, so NaN equals itself and -0 differs from 0.
template <class V>
bool SameValue(const V& a, const V& b)
{
    // A change of type counts as a change even when the numbers agree: int 1 and float 1.0 differ.
    if (a.index() != b.index()) return false;
    if (std::holds_alternative<float>(a))
        return std::bit_cast<std::uint32_t>(std::get<float>(a)) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file) : _path(std::move(file)) {}

PreferencesStore::~PreferencesStore() { AutoSave(); }

void PreferencesStore::EnsureLoaded() const
{
    // The caller holds _mutex. It is not recursive, so neither this nor Load may lock it again.
    if (!_loaded) Load();
}

void PreferencesStore::Load() const
{
    BackgroundWrites::Wait(_path); // what an earlier store still writes is what is read
    // Set before the outcome is known, so a missing, damaged or unreadable file is not tried again
    // on each access. Only Discard makes the next access load again.
    _loaded = true;
    _unreadable = false;
    _values.clear();
    auto folder = _path.parent_path();
    // An empty parent means a bare file name, which has no folder of its own that could vanish.
    // AutoSave uses this flag to tell a folder removed since the load from one that was not there
    // yet.
    _folderExistedAtLoad = folder.empty() || Files::Look(folder).IsFolder();
    // A save killed after its temporary file was written and before the rename is taken.
    Files::TakeNewerTemporary(_path, StoreFileCap, [](std::string_view text) {
        try {
            ParseStore(text);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }, "Preferences");

    {
        // An empty baseline is right for every early return below: with nothing known to be
        // stored, MergeInto treats each key in memory as changed.
        std::lock_guard written(_written->mutex);
        _written->values.clear();
    }
    auto stored = Files::ReadStored(_path, StoreFileCap, "Preferences");
    if (stored.outcome == Files::StoredText::Outcome::Missing) return; // first run
    if (stored.outcome == Files::StoredText::Outcome::Refused) return; // kept aside, said
    std::string reason;
    if (stored.IsRead()) {
        try {
            // ParseStore throws before the assignment happens, so a damaged file leaves _values
            // empty and not half filled.
            _values = ParseStore(stored.text);
            std::lock_guard written(_written->mutex);
            _written->values = _values;
            return;
        } catch (const json::exception& e) {
            reason = e.what();
        } catch (const Damaged& e) {
            reason = e.what();
        }
    } else {
        // Not damaged: it may be whole once it can be read again, so nothing is written over it.
        _unreadable = true;
        Log::Error("Preferences: cannot read " + _path.string() +
                   "; it is left as it is and this run's values are kept in memory only");
        return;
    }
    Log::Error("Preferences: store file is damaged, starting empty: " + _path.string());
    Files::KeepAside(_path, "Preferences", reason);
}

void PreferencesStore::Put(std::string_view key, Value value)
{
    std::lock_guard lock(_mutex);
    // Loading must come before the change, since Load clears _values and would wipe out a value
    // put in earlier.
    EnsureLoaded();
    auto it = _values.find(key);
    if (it != _values.end()) {
        // Setting a value that is already there leaves _dirty alone, so it causes no write.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    _dirty = true;
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Put(key, value); }
// The view is copied into an owned string, so the caller's buffer need not outlive the call.
void PreferencesStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    auto* v = std::get_if<std::int32_t>(&it->second);
    // There is no conversion between types: a key holding the float 3.0 gives the default here,
    // not 3.
    return v ? *v : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool PreferencesStore::HasKey(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    return _values.find(key) != _values.end();
}

void PreferencesStore::DeleteKey(std::string_view key)
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void PreferencesStore::DeleteAll()
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

bool PreferencesStore::IsDirty() const
{
    std::lock_guard lock(_mutex);
    // _dirty is already cleared when a background write is queued, so a later failure shows only
    // in _writeFailed.
    return _dirty || *_writeFailed;
}

void PreferencesStore::Discard()
{
    std::lock_guard lock(_mutex);
    _loaded = false;
    _values.clear();
    _dirty = false;
    *_writeFailed = false;
}

bool PreferencesStore::Save()
{
    std::lock_guard lock(_mutex);
    return SaveLocked();
}

bool PreferencesStore::AutoSave()
{
    std::lock_guard lock(_mutex);
    // Returns without loading, so a store that was never used does not touch its file at quit.
    if (!_dirty && !*_writeFailed) return true;
    auto folder = _path.parent_path();
    if (_folderExistedAtLoad && !folder.empty() && !Files::Look(folder).IsFolder()) {
        Log::Warning("Preferences: persistent data folder is gone, unsaved values dropped: " + _path.string());
        _dirty = false;
        return false;
    }
    return SaveLocked();
}

namespace {

template <class Values>
std::optional<std::string> Encode(const Values& values)
{
    try {
        json entries = json::array();
        for (const auto& [key, value] : values) {
            json e = json::object();
            PutText(e, "key", "keyHex", key);
            if (auto* i = std::get_if<std::int32_t>(&value)) {
                e["type"] = "int";
                e["value"] = *i;
            } else if (auto* f = std::get_if<float>(&value)) {
                e["type"] = "float";
                e["value"] = FloatToJson(*f);
            } else {
                e["type"] = "string";
                PutText(e, "value", "valueHex", std::get<std::string>(value));
            }
            entries.push_back(std::move(e));
        }
        json doc = {{"format", FormatVersion}, {"entries", std::move(entries)}};
        // Values is an ordered map, so the entries come out sorted by key and equal contents give
        // equal text.
        return doc.dump(2) + "\n";
    } catch (const json::exception& e) {
        Log::Error(std::string("Preferences: could not encode the store: ") + e.what());
        return std::nullopt;
    }
}

} // namespace

std::function<std::optional<std::string>(const std::optional<std::string>&)> PreferencesStore::MergeInto(
    Values mine, std::shared_ptr<Written> written)
{
    // Runs when the write takes place, with the file's text of that moment, so it owns its copy of
    // the values and does not reach into the store.
    return [mine = std::move(mine), written = std::move(written)](const std::optional<std::string>& onDisk) {
        std::optional<Values> disk;
        if (onDisk) {
            try {
                disk = ParseStore(*onDisk);
            } catch (const std::exception&) {
                // Not a store file: this store's values take its place.
            }
        }
        if (!disk) return Encode(mine);
        std::lock_guard lock(written->mutex);
        Values merged = std::move(*disk);
        // Say the baseline is {a:1, b:2}, memory is {a:1, c:3} and the file is now {a:9, b:2,
        // d:4}. Here b goes, as this store deleted it, while d stays because the baseline never
        // had it. Below, a is unchanged against the baseline and keeps the file's 9, and c is new
        // and is added. The result is {a:9, c:3, d:4}.
        for (const auto& [key, value] : written->values)
            if (!mine.contains(key)) merged.erase(key);
        for (const auto& [key, value] : mine) {
            auto was = written->values.find(key);
            if (was == written->values.end() || !SameValue(was->second, value)) merged.insert_or_assign(key, value);
        }
        return Encode(merged);
    };
}

bool PreferencesStore::SaveLocked()
{
    if (!_dirty && !*_writeFailed) return true;
    if (_unreadable) return false; // kept in memory, as the load said
    // A trial run: values that cannot be encoded are found before any waiting or writing starts.
    if (!Encode(_values)) return false;
    BackgroundWrites::Wait(_path); // an older content still being written must not land after this one
    if (!Files::WriteMerged(_path, MergeInto(_values, _written))) {
        Log::Error("Preferences: could not write store file: " + _path.string());
        return false;
    }
    {
        // Lock order is _mutex first, then the baseline's mutex. The baseline becomes this store's
        // own values, not the merged text, so keys that came from elsewhere are not later mistaken
        // for deletions.
        std::lock_guard written(_written->mutex);
        _written->values = _values;
    }
    _dirty = false;
    *_writeFailed = false;
    return true;
}

bool PreferencesStore::SaveInBackground()
{
    std::lock_guard lock(_mutex);
    if (!_dirty && !*_writeFailed) return true;
    // False is reserved for values that cannot be encoded. _dirty stays set, so IsDirty still
    // reports the change.
    if (_unreadable) return true; // kept in memory, as the load said
    if (!Encode(_values)) return false;
    // Both flags are cleared before the write is queued. Clearing them afterwards could erase a
    // failure that the callback had already reported.
    _dirty = false;
    *_writeFailed = false;
    BackgroundWrites::WriteMerged(_path, MergeInto(_values, _written),
                                  [failed = _writeFailed, path = _path, mine = _values, written = _written](bool stored) {
                                      if (stored) {
                                          // The callback must not take _mutex: SaveLocked holds it
                                          // while waiting for background writes, and the two would
                                          // block each other.
                                          std::lock_guard lock(written->mutex);
                                          written->values = mine;
                                          return;
                                      }
                                      *failed = true; // unsaved again: the next save writes it
                                      Log::Error("Preferences: could not write store file: " + path.string());
                                  });
    return true;
}

} // namespace engine
