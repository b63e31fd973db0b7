/*
 * Reads packed resources and turns them into sprites and skeletons. Everything goes through one
 * loading helper, which logs a failed read and returns null, so callers only test for null. A
 * skeleton is built from its text first, and the pictures its default skin names are then gathered
 * into an atlas.
 */
#include "shell/scenes/PackedArt.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Velmora {

namespace {
// A packed resource of type T; null with an error line saying why.
template <class T>
std::shared_ptr<T> Load(const std::string& path, const char* what)
{
    std::string error;
    auto asset = engine::Resources::Load<T>(path, &error);
    if (!asset) engine::Log::Error(std::string("PackedArt: no ") + what + " \"" + path + "\": " + error);
    return asset;
}
} // namespace

std::shared_ptr<engine::Sprite> PackedArt::Sprite(const std::string& path)
{
    // Only the missing case needs a test here, as the helper has already logged the reason.
    auto texture = Load<engine::Texture2D>(path, "picture");
    if (!texture) return nullptr;
    return engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())));
}

PackedArt::Skeleton PackedArt::LoadSkeleton(const std::string& folder, const std::string& name)
{
    Skeleton skeleton;
    const std::string path = folder + "/" + name;
    auto text = Load<engine::TextAsset>(path, "skeleton");
    // Both members are still null here; an atlas is made only once the data has parsed.
    if (!text) return skeleton;
    skeleton.data = engine::SkeletonData::FromJson(text->Text(), name);
    if (!skeleton.data) return skeleton;
    auto atlas = std::make_shared<engine::SkeletonAtlas>();
    // A skeleton without a default skin still gets an atlas, an empty one, so non-null data comes
    // with a non-null atlas.
    if (const auto* skin = skeleton.data->DefaultSkin())
        for (auto& [slot, attachment] : skin->Attachments()) {
            const std::string& region = attachment->RegionName();
            // Several attachments may share a region, so one already in the atlas is not read
            // again. Attachments that are not images have no picture to load.
            if (!attachment->IsImage() || atlas->Find(region)) continue;
            if (auto sprite = Sprite(folder + "/" + region)) atlas->Add(region, std::move(sprite));
        }
    skeleton.atlas = std::move(atlas);
    return skeleton;
}

} // namespace Velmora
