#pragma once
// Skeletons and clips for the column games' tests: bone-only animations of chosen lengths.
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"

#include <map>
#include <string>

namespace GameContents::ZentrimCompany_sequencing_f714eb44::test {

// A skeleton of one bone whose animations last the given seconds.
inline std::shared_ptr<engine::SkeletonData> Rig(const std::map<std::string, float>& animations, std::string name)
{
    std::string json = R"({"skeleton":{"version":"3.8"},"bones":[{"name":"root"}],"slots":[],"animations":{)";
    bool first = true;
    for (const auto& [animation, seconds] : animations) {
        if (!first) json += ",";
        first = false;
        json += "\"" + animation + R"(":{"bones":{"root":{"translate":[{"time":0,"x":0,"y":0},{"time":)" +
                std::to_string(seconds) + R"(,"x":0,"y":0}]}}})";
    }
    json += "}}";
    return engine::SkeletonData::FromJson(json, std::move(name));
}

// The jumps over 1 to 5 columns, each part of the given length, with "idle" and "walk".
inline std::map<std::string, float> JumpAnimations(float prepare, float action, float end)
{
    std::map<std::string, float> out{{"idle", 1.0f}, {"walk", 1.0f}};
    for (int d = 1; d <= 5; ++d) {
        const std::string jump = "jump-" + std::to_string(d);
        out[jump + "-prepare"] = prepare;
        out[jump + "-action"] = action;
        out[jump + "-end"] = end;
    }
    return out;
}

inline engine::AudioClipPtr Clip(const std::string& name, float seconds)
{
    return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
}

} // namespace GameContents::ZentrimCompany_sequencing_f714eb44::test
