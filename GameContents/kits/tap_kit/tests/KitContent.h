#pragma once
// A covers game's content written to a folder and found by key through a local catalog: the
// game configuration, the common asset, the atlas with its pictures and the clips, each of
// which a test may leave out.
#include "GameContents/kits/tap_kit/KitRegistration.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/core/Files.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestCatalog.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace GameContents::TapKit::test {

// Files written under a folder, each found by its key through one local catalog.
class KeyedFiles {
public:
    explicit KeyedFiles(std::filesystem::path dir) : _dir(std::move(dir)) {}

    // Writes `bytes` for `key` (to `file` under the folder when given, else to the key's path).
    void Add(const std::string& key, const std::string& type, const std::string& bytes, const std::string& file = {})
    {
        auto path = _dir / (file.empty() ? key : file);
        std::filesystem::create_directories(path.parent_path());
        engine::Files::WriteAtomic(path, bytes);
        _catalog.AddKey(key, _catalog.AddLocation(path.string(), 0, type, {{"primaryKey", key}}));
    }
    // Registers the catalog of every file added; false when it does not parse.
    bool Register(const std::string& locatorId) const
    {
        return _catalog.Register(locatorId, {"BundledAssetProvider"}, "tapkit");
    }

private:
    std::filesystem::path _dir;
    engine::test::TestCatalog _catalog;
};

struct KitContent {
    std::string id = "numbers";
    std::set<std::string> missing; // keys left out
    int items = 10;
    int covers = 3;
    int shadows = 10;
    // The common asset's type and document (the covers game's by default).
    std::string commonType = "MainConfig";
    std::string common = R"({"type": "MainConfig", "fields": {}})";

    // A silent 16-bit mono WAV of `seconds` at 1000 samples a second.
    static std::string Wav(float seconds)
    {
        const uint32_t samples = uint32_t(seconds * 1000);
        std::string w = "RIFF";
        auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w += char((v >> (8 * i)) & 0xFF); };
        auto u16 = [&](uint16_t v) { w += char(v & 0xFF); w += char(v >> 8); };
        u32(36 + samples * 2);
        w += "WAVEfmt ";
        u32(16); u16(1); u16(1); u32(1000); u32(2000); u16(2); u16(16);
        w += "data";
        u32(samples * 2);
        w += std::string(samples * 2, '\0');
        return w;
    }
    static std::string Png(int width, int height)
    {
        engine::Texture2D picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.SetPixel(x, y, {0.2f, 0.6f, 0.9f, 1});
        auto bytes = picture.EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }

    // Writes the files into `dir` and registers a catalog of them.
    void Install(const std::filesystem::path& dir) const
    {
        using Json = nlohmann::json;
        KeyedFiles files(dir);
        auto add = [&](const std::string& key, const std::string& type, const std::string& bytes) {
            if (!missing.count(key)) files.Add(key, type, bytes);
        };
        add(id + "/MiniGameConfig.asset", "MiniGameConfig",
            R"({"type": "MiniGameConfig", "fields": {"_hasOrder": true, "_hasSoundOrder": false}})");
        add("Common/CommonData.asset", commonType, common);
        Json sprites = Json::object();
        auto picture = [&](const std::string& name, int w) {
            const std::string file = id + "/Textures/Atlas/" + name + ".png";
            if (missing.count(file)) return;
            engine::Files::WriteAtomic(dir / file, Png(w, 20));
            sprites[name] = name + ".png";
        };
        for (int i = 1; i <= items; ++i) picture("item_" + std::to_string(i), 30 + i);
        for (int i = 1; i <= covers; ++i) picture("cover_" + std::to_string(i), 40);
        for (int i = 1; i <= shadows; ++i) picture("shadow_item_" + std::to_string(i), 10 + i);
        picture("particle", 8);
        std::filesystem::create_directories(dir / id / "Textures/Atlas");
        add(id + "/Textures/Atlas/Atlas.spriteatlas", "SpriteAtlas", Json{{"sprites", sprites}}.dump());
        add(id + "/Audio/end.mp3", "AudioClip", Wav(1.5f));
        add(id + "/Audio/task.mp3", "AudioClip", Wav(2.0f));
        add(id + "/Audio/tap.mp3", "AudioClip", Wav(0.1f));
        add(id + "/Audio/intro.mp3", "AudioClip", Wav(3.7f));
        files.Register("tapkit-" + id);
    }
};

} // namespace GameContents::TapKit::test
