#pragma once
// Internal to engine/anim: reading the data documents. Not part of the public headers.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace engine::detail {

using Json = nlohmann::json;

// Parses a document read from content: refused, with the reason in `why` ("the <what> is ..."),
// when it is too large or nested too deep to walk (the readers copy and write parts of it back
// out recursively), or is no JSON object.
inline bool ParseDocument(std::string_view text, Json& out, std::string& why, const char* what)
{
    const std::string subject = std::string("the ") + what;
    if (std::string large = DocumentTooLarge(text.size(), what); !large.empty()) {
        why = large;
        return false;
    }
    if (!JsonDepthWithin(text)) {
        why = subject + " is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    out = Json::parse(text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        out = Json();
        why = subject + " is not a JSON object";
        return false;
    }
    return true;
}

// A reader's refusal goes to its caller when the caller takes it (it writes one line with more
// context), and to the log otherwise.
inline void Refuse(std::string* error, const std::string& line)
{
    if (error) *error = line;
    else Log::Error(line);
}

inline float JsonFloat(const Json& j, const char* key, float fallback)
{
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
inline int JsonInt(const Json& j, const char* key, int fallback)
{
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    // A fraction counts by its whole part; a number beyond an int's range is no int at all.
    if (it->is_number_float()) return WholeNumberIn<int>(std::trunc(it->get<double>())).value_or(fallback);
    return JsonInteger<int>(*it).value_or(fallback);
}
inline bool JsonBool(const Json& j, const char* key, bool fallback)
{
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
inline std::string JsonString(const Json& j, const char* key, const std::string& fallback = {})
{
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// "RRGGBB" or "RRGGBBAA", with or without '#'; `fallback` when malformed.
inline Color JsonColor(const Json& j, const char* key, Color fallback)
{
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return fallback;
    Color c;
    return Color::TryParseHtml(it->get<std::string>().c_str(), c) ? c : fallback;
}

inline WrapMode ParseWrapMode(const std::string& s, WrapMode fallback)
{
    if (s == "Loop") return WrapMode::Loop;
    if (s == "Once" || s == "Clamp") return WrapMode::Once;
    if (s == "PingPong") return WrapMode::PingPong;
    if (s == "ClampForever") return WrapMode::ClampForever;
    if (s == "Default") return WrapMode::Default;
    return fallback;
}

// Keys as [time, value], [time, value, in, out] or {"time", "value", "inTangent", "outTangent"}.
inline AnimationCurve ParseCurve(const Json& j)
{
    const Json* keys = &j;
    if (j.is_object()) {
        auto it = j.find("keys");
        if (it == j.end()) return {};
        keys = &*it;
    }
    std::vector<Keyframe> out;
    if (keys->is_array()) {
        for (const auto& k : *keys) {
            if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number()) {
                Keyframe key(k[0].get<float>(), k[1].get<float>());
                if (k.size() >= 4 && k[2].is_number() && k[3].is_number()) {
                    key.inTangent = k[2].get<float>();
                    key.outTangent = k[3].get<float>();
                }
                out.push_back(key);
            } else if (k.is_object()) {
                out.emplace_back(JsonFloat(k, "time", 0), JsonFloat(k, "value", 0), JsonFloat(k, "inTangent", 0),
                                 JsonFloat(k, "outTangent", 0));
            }
        }
    }
    AnimationCurve curve(std::move(out));
    if (j.is_object()) {
        curve.SetPreWrapMode(ParseWrapMode(JsonString(j, "preWrap"), WrapMode::ClampForever));
        curve.SetPostWrapMode(ParseWrapMode(JsonString(j, "postWrap"), WrapMode::ClampForever));
    }
    return curve;
}

} // namespace engine::detail
