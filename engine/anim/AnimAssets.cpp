#include "engine/anim/AnimAssets.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/AssetDecoders.h"

#include <string_view>

namespace engine {

namespace {
std::string_view TextOf(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
} // namespace

void RegisterAnimAssets()
{
    AssetDecoders::Register<SkeletonData>(
        "SkeletonData", {".skel.json", ".json"},
        [](const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error) {
            auto data = SkeletonData::FromJson(TextOf(bytes), source.BaseName());
            if (!data) error = "\"" + source.name + "\" is no skeleton document";
            return data;
        });
    AssetDecoders::Register<RuntimeAnimatorController>(
        "RuntimeAnimatorController", {".controller.json", ".json"},
        [](const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error) {
            auto controller = RuntimeAnimatorController::FromJson(TextOf(bytes));
            if (!controller) error = "\"" + source.name + "\" is no animator controller document";
            else if (controller->name.empty()) controller->name = source.BaseName();
            return controller;
        });
    AssetDecoders::Register<AnimationClip>(
        "AnimationClip", {".anim.json", ".json"},
        [](const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error) {
            auto clip = AnimationClip::FromJson(TextOf(bytes));
            if (!clip) error = "\"" + source.name + "\" is no animation clip document";
            else if (clip->Name().empty()) clip->SetName(source.BaseName());
            return clip;
        });
}

} // namespace engine
