#include "content/tests/PictureTexts.h"

#include "tools/content-pack/ArtPainter.h"

#include "engine/core/Files.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;

// A picture drawn this opaque or more is there to be read (a key dimmed a little as used); one
// laid at half or less is faint on purpose (a letter still to spell) or fading in or out.
constexpr float kShownAlpha = 0.6f;

struct PaintedArt {
    std::string file; // in content/games/
    int width = 0, height = 0;
    std::vector<velmora::tools::ArtText> texts;
};

// A picture's name as its texture carries it: its address without folder and extensions.
std::string BaseName(const std::string& address)
{
    std::string name = fs::path(address).filename().string();
    return name.substr(0, name.find('.'));
}

// The arts with texts of a game's bundles, by the name their textures carry; painted once a
// program, as the packer paints them, with each text measured.
const std::multimap<std::string, PaintedArt>& ArtsOf(const std::string& gameId)
{
    static std::mutex lock;
    static std::map<std::string, std::multimap<std::string, PaintedArt>> games;
    std::lock_guard hold(lock);
    if (auto found = games.find(gameId); found != games.end()) return found->second;
    auto& arts = games[gameId];
    const fs::path folder = engine::testing::SourceDir() / "content" / "games" / gameId;
    const auto json = engine::Files::Read(folder / "game.json");
    const auto game = json ? nlohmann::json::parse(*json, nullptr, false) : nlohmann::json();
    if (!game.is_object()) return arts;
    for (const auto& bundle : game.value("bundles", nlohmann::json::array()))
        for (const auto& entry : bundle.value("entries", nlohmann::json::array())) {
            const std::string file = entry.value("file", ""), address = entry.value("address", "");
            if (!file.ends_with(".art.json")) continue;
            const auto art = engine::Files::Read(folder / file);
            if (!art || art->find("\"text\"") == std::string::npos) continue;
            const auto description = nlohmann::json::parse(*art, nullptr, false);
            PaintedArt painted{gameId + "/" + file, description.value("width", 0), description.value("height", 0), {}};
            try {
                velmora::tools::PaintArt(*art, painted.file, &painted.texts);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            if (!painted.texts.empty()) arts.emplace(BaseName(address), std::move(painted));
        }
    return arts;
}

// The art a texture was painted from: of its game's arts of that name, the one of its size.
const PaintedArt* ArtOf(const std::multimap<std::string, PaintedArt>& arts, const engine::Texture& texture)
{
    const auto [from, to] = arts.equal_range(texture.Name());
    for (auto it = from; it != to; ++it)
        if (it->second.width == texture.Width() && it->second.height == texture.Height()) return &it->second;
    return nullptr;
}

// Where a point of the picture (a fraction of its width from the left, of its height from the
// top) lands on the screen.
using ToScreen = std::function<engine::Vector2(float, float)>;

void Measure(const engine::Texture& frame, const engine::SceneObject* object, const PaintedArt& art, const ToScreen& toScreen,
             std::vector<PictureTextMeasure>& out)
{
    for (const auto& t : art.texts) {
        if (t.guide || t.width <= 0 || t.height <= 0) continue;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& [fx, fy] : {std::pair{t.left, t.top}, {t.left + t.width, t.top}, {t.left, t.top + t.height},
                                     {t.left + t.width, t.top + t.height}}) {
            const engine::Vector2 p = toScreen(fx / float(art.width), fy / float(art.height));
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        if (x1 - x0 < 4 || y1 - y0 < 4) continue; // too small to read at all
        if (x0 < 0 || y0 < 0 || x1 > float(frame.Width()) || y1 > float(frame.Height())) continue;
        // Behind a panel's shade (the game paused under its end panel): not read while it is up.
        if (engine::testing::CoveredByALayer(object, {(x0 + x1) / 2, (y0 + y1) / 2})) continue;
        PictureTextMeasure m;
        m.object = object;
        m.picture = engine::ObjectPath(object);
        m.art = art.file;
        m.text = t.text;
        // A few pixels past the letters for their ground.
        const int pad = 3;
        m.box = {int(std::floor(x0)) - pad, int(std::floor(y0)) - pad, int(std::ceil(x1 - x0)) + 2 * pad,
                 int(std::ceil(y1 - y0)) + 2 * pad};
        const float pixels = t.size * (y1 - y0) / t.height;
        m.pixels = int(std::lround(pixels));
        m.points = engine::testing::PointsOnScreen(pixels);
        m.figure = engine::testing::IsLargeText(m.points, t.bold) ? 3.0f : 4.5f;
        m.contrast = engine::testing::InkContrastIn(frame, m.box);
        out.push_back(std::move(m));
    }
}

// Whether a transform draws its picture mirrored: its letters read backwards, nothing to
// measure. A turned picture is measured over the box its letters cover on the screen.
bool Mirrored(const ToScreen& toScreen)
{
    const engine::Vector2 topLeft = toScreen(0, 0), topRight = toScreen(1, 0), bottomLeft = toScreen(0, 1);
    const engine::Vector2 across = topRight - topLeft, down = bottomLeft - topLeft;
    return across.x * down.y - across.y * down.x >= 0;
}

} // namespace

std::vector<PictureTextMeasure> MeasurePictureTexts(const engine::Texture& frame, const std::string& gameId)
{
    std::vector<PictureTextMeasure> out;
    const auto& arts = ArtsOf(gameId);
    if (arts.empty()) return out;
    const auto whole = [](const engine::Sprite& sprite, const engine::Texture& texture) {
        const engine::Rect r = sprite.GetRect();
        return r.x == 0 && r.y == 0 && int(r.width) == texture.Width() && int(r.height) == texture.Height();
    };
    for (engine::Image* image : engine::SceneObject::FindObjectsOfType<engine::Image>()) {
        if (!image->IsActiveAndEnabled() || image->GetType() != engine::Image::Type::Simple) continue;
        const auto& sprite = image->GetSprite();
        if (!sprite || !sprite->GetTexture() || !whole(*sprite, *sprite->GetTexture())) continue;
        if (image->DrawColor().a * image->InheritedAlpha() < kShownAlpha) continue;
        const PaintedArt* art = ArtOf(arts, *sprite->GetTexture());
        auto* rt = dynamic_cast<const engine::RectTransform*>(image->GetTransform());
        engine::Canvas* canvas = engine::Canvas::CanvasOf(image->GetTransform());
        if (!art || !rt || !canvas) continue;
        // The picture's place in its rect: the whole rect, or fitted into it about its middle.
        engine::Rect r = rt->GetRect();
        if (image->PreserveAspect() && r.width > 0 && r.height > 0) {
            const float aspect = float(art->width) / float(art->height);
            const float w = std::min(r.width, r.height * aspect), h = w / aspect;
            r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
        }
        const ToScreen toScreen = [&, r](float fx, float fy) {
            const engine::Vector3 local{r.x + fx * r.width, r.y + (1 - fy) * r.height, 0};
            return engine::RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), rt->TransformPoint(local));
        };
        if (!Mirrored(toScreen)) Measure(frame, image->GetSceneObject(), *art, toScreen, out);
    }
    engine::Camera* camera = engine::Camera::Main();
    for (engine::SpriteRenderer* renderer : engine::SceneObject::FindObjectsOfType<engine::SpriteRenderer>()) {
        if (!camera || !renderer->IsActiveAndEnabled() || renderer->FlipX() || renderer->FlipY()) continue;
        const auto& sprite = renderer->GetSprite();
        if (!sprite || !sprite->GetTexture() || !whole(*sprite, *sprite->GetTexture())) continue;
        if (renderer->GetColor().a < kShownAlpha) continue;
        const PaintedArt* art = ArtOf(arts, *sprite->GetTexture());
        if (!art) continue;
        const engine::Bounds b = renderer->LocalBounds();
        const engine::Transform* t = renderer->GetTransform();
        const ToScreen toScreen = [&, b](float fx, float fy) {
            const engine::Vector3 local{b.Min().x + fx * (b.Max().x - b.Min().x), b.Max().y - fy * (b.Max().y - b.Min().y), 0};
            const engine::Vector3 p = camera->WorldToScreenPoint(t->TransformPoint(local));
            return engine::Vector2{p.x, p.y};
        };
        if (!Mirrored(toScreen)) Measure(frame, renderer->GetSceneObject(), *art, toScreen, out);
    }
    return out;
}

::testing::AssertionResult PictureTextsRead(const std::vector<PictureTextMeasure>& measures, const std::string& shot)
{
    std::ostringstream fails;
    for (const auto& m : measures) {
        if (m.contrast >= m.figure) continue;
        fails << "\n  " << m.picture << " (" << m.art << ") \"" << m.text << "\" at (" << m.box.x << "," << m.box.y << " "
              << m.box.width << "x" << m.box.height << ", " << m.pixels << " px, " << m.points << " pt): " << m.contrast
              << ":1, under " << m.figure << ":1";
    }
    if (fails.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shot << ": letters painted into its pictures under their figure:" << fails.str();
}

} // namespace Velmora::Cli::test
