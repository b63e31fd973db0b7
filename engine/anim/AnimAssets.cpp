/*
 * Registers decoders that turn JSON bytes into skeletons, animator controllers and animation
 * clips. Each type supplies only its parse step; one shared template gives that step the text and
 * a fallback name, and words the error when it returns null. Nothing is registered until
 * RegisterAnimAssets is called.
 */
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
    // The view borrows the vector's memory and adds no terminating zero, so a parser must go by
    // its length and keep no view past the decode call.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A JSON document type: `parse` makes the asset (named after its file when the document gives
// no name) or null.
template <class T, class Parse>
void RegisterDocument(std::string typeName, std::vector<std::string> extensions, std::string what, Parse parse)
{
    AssetDecoders::Register<T>(std::move(typeName), std::move(extensions),
                               [parse, what](const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error) {
                                   std::string why;
                                   std::shared_ptr<T> asset = parse(TextOf(bytes), source.BaseName(), why);
                                   // With source name "cat.json" and reason "bad bone", a skeleton
                                   // reads: "cat.json" is no skeleton document: bad bone. Without
                                   // a reason the colon goes too, and on success `error` is left
                                   // untouched.
                                   if (!asset) error = "\"" + source.name + "\" is no " + what + (why.empty() ? "" : ": " + why);
                                   return asset;
                               });
}

} // namespace

void RegisterAnimAssets()
{
    // All three types list plain ".json", so that extension alone does not tell which kind a file
    // holds.
    RegisterDocument<SkeletonData>("SkeletonData", {".skel.json", ".json"}, "skeleton document",
                                   [](std::string_view text, const std::string& name, std::string& why) {
                                       return SkeletonData::FromJson(text, name, &why);
                                   });
    RegisterDocument<RuntimeAnimatorController>(
        "RuntimeAnimatorController", {".controller.json", ".json"}, "animator controller document",
        [](std::string_view text, const std::string& name, std::string& why) {
            auto controller = RuntimeAnimatorController::FromJson(text, &why);
            // The null test comes first because a failed parse has no object to name.
            if (controller && controller->name.empty()) controller->name = name;
            return controller;
        });
    RegisterDocument<AnimationClip>("AnimationClip", {".anim.json", ".json"}, "animation clip document",
                                    [](std::string_view text, const std::string& name, std::string& why) {
                                        auto clip = AnimationClip::FromJson(text, &why);
                                        if (clip && clip->Name().empty()) clip->SetName(name);
                                        return clip;
                                    });
}

} // namespace engine
