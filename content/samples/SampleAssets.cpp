/*
 * Teaches the asset system to turn raw bundle bytes into sounds, skeletons and sprites. Each
 * decoder is added only if its type has none yet, so an earlier registration is kept. When the
 * bytes can't be read, a decoder returns null and puts the full entry name in the error text,
 * while a decoded asset gets the short base name.
 */
#include "content/samples/SampleAssets.h"

#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <string_view>

namespace GameContents::Samples {

namespace {
// Drops the folders, then everything from the first dot on: "sfx/pop.loop.wav" gives "pop".
// Without a dot, find returns npos and substr keeps the whole name.
std::string BaseName(const std::string& entry)
{
    auto slash = entry.find_last_of('/');
    std::string base = slash == std::string::npos ? entry : entry.substr(slash + 1);
    return base.substr(0, base.find('.'));
}
} // namespace

void RegisterSampleAssetTypes()
{
    using Bytes = std::vector<uint8_t>;
    if (!engine::AssetTypes::HasDecoder(typeid(engine::AudioClip)))
        engine::AssetTypes::RegisterDecoder<engine::AudioClip>(
            [](const Bytes& bytes, const std::string& name, std::string& error) {
                auto clip = engine::AudioClip::LoadFromMemory(BaseName(name), {bytes.data(), bytes.size()});
                if (!clip) error = "\"" + name + "\" is not a sound";
                return clip;
            });
    if (!engine::AssetTypes::HasDecoder(typeid(engine::SkeletonData)))
        engine::AssetTypes::RegisterDecoder<engine::SkeletonData>(
            [](const Bytes& bytes, const std::string& name, std::string& error) {
                auto data = engine::SkeletonData::FromJson(
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), BaseName(name));
                if (!data) error = "\"" + name + "\" is not a skeleton";
                return data;
            });
    // A whole picture as a sprite, a unit for every 16 pixels.
    if (!engine::AssetTypes::HasDecoder(typeid(engine::Sprite)))
        engine::AssetTypes::RegisterDecoder<engine::Sprite>(
            [](const Bytes& bytes, const std::string& name, std::string& error) -> std::shared_ptr<engine::Sprite> {
                auto texture = std::make_shared<engine::Texture2D>(2, 2);
                if (!texture->LoadImage(bytes)) {
                    error = "\"" + name + "\" is not a picture";
                    return nullptr;
                }
                texture->SetName(BaseName(name));
                // Measured after LoadImage, since the texture starts out as 2 by 2. At 16 pixels a
                // unit, a 64 by 32 picture becomes a sprite of 4 by 2 units, with its pivot in the
                // middle.
                const engine::Rect whole{0, 0, float(texture->Width()), float(texture->Height())};
                return engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 16.0f);
            });
}

} // namespace GameContents::Samples
