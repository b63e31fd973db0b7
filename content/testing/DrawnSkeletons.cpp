/*
 * Finds the skeleton an object shows and measures, in screen pixels, what it paints. Control
 * starts at DrawnSkeletonOf, which pairs the skeleton's driver with a toScreen function for its
 * canvas or the main camera; the measuring functions take that function as it is and need not know
 * which of the two it came from. They gather draw items from a pose and hand them to one shared
 * routine that bounds them. PlacedSkeleton joins the result with the sample's description, and
 * measures a second, resting pose to tell a short hop from a thing held high. Nothing is kept
 * between calls, so each answer is for the pose at that moment.
 */
#include "content/testing/DrawnSkeletons.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::content::testing {

namespace {

// The screen pixels a skeleton's attachments are drawn over (each region's rectangle placed by
// its bone, as the renderer lays it), whatever the rect its object has: a character's head or
// wing reaches out of it. With `painted`, only the part of each region its texels paint, not its
// see-through margins. Empty when it draws nothing.
std::optional<engine::RectInt> DrawnRectOfItems(const std::vector<engine::SkeletonDrawItem>& items, const engine::SkeletonAtlas* atlas,
                                                const std::function<engine::Vector2(engine::Vector2)>& toScreen, bool painted)
{
    if (!atlas) return std::nullopt;
    // Inverted bounds: the first corner replaces them, and if no item adds one they stay inverted
    // and the size test at the end returns empty.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& item : items) {
        const engine::Sprite* sprite = atlas->Find(item.region);
        if (!sprite || item.color.a <= 0.05f) continue;
        // An item without a size of its own takes its sprite's.
        const float w = item.width > 0 ? item.width : sprite->GetRect().width;
        const float h = item.height > 0 ? item.height : sprite->GetRect().height;
        // The region's painted part, in fractions of it from its bottom left.
        float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
        if (painted && sprite->GetTexture()) {
            const engine::Texture2D& texture = *sprite->GetTexture();
            const engine::Rect texels = sprite->TextureRect();
            const int tx0 = std::clamp(int(texels.x), 0, texture.Width()), ty0 = std::clamp(int(texels.y), 0, texture.Height());
            // Clamped from tx0 up, not from 0, so a region reaching past the texture gives an
            // empty span and never a negative one.
            const int tx1 = std::clamp(int(texels.x + texels.width), tx0, texture.Width());
            const int ty1 = std::clamp(int(texels.y + texels.height), ty0, texture.Height());
            // Starts inside out, so a region with no texel above the alpha threshold is told by
            // px1 < px0.
            int px0 = tx1, py0 = ty1, px1 = tx0 - 1, py1 = ty0 - 1;
            for (int y = ty0; y < ty1; ++y)
                for (int x = tx0; x < tx1; ++x)
                    if (texture.Texel(x, y).a > 12) px0 = std::min(px0, x), py0 = std::min(py0, y), px1 = std::max(px1, x), py1 = std::max(py1, y);
            // Must come before the divisions below, which an empty span would turn into a division
            // by zero.
            if (px1 < px0 || tx1 <= tx0 || ty1 <= ty0) continue; // paints nothing
            // The +1 takes in the whole of the last painted texel. With tx0 = 50, tx1 = 150 and
            // paint from 60 to 89, s0 is 0.1 and s1 is 0.4; at w = 200 the corners then lie at cx
            // = -80 and -20.
            s0 = float(px0 - tx0) / float(tx1 - tx0), s1 = float(px1 + 1 - tx0) / float(tx1 - tx0);
            t0 = float(py0 - ty0) / float(ty1 - ty0), t1 = float(py1 + 1 - ty0) / float(ty1 - ty0);
        }
        // A bone may turn or mirror the region, so any of the four corners can be the outermost
        // one.
        for (const engine::Vector2 corner : {engine::Vector2{s0, t0}, engine::Vector2{s1, t0}, engine::Vector2{s1, t1}, engine::Vector2{s0, t1}}) {
            const float cx = -w / 2 + corner.x * w, cy = -h / 2 + corner.y * h;
            // The corner, measured from the region's centre, goes through the item's 2x2 matrix
            // and offset into skeleton coordinates, then to the screen.
            const engine::Vector2 p = toScreen({item.a * cx + item.b * cy + item.tx, item.c * cx + item.d * cy + item.ty});
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    // Rounded outwards so no partly covered pixel is lost: 10.2 to 19.5 gives left 10 and width
    // 10.
    const int left = int(std::floor(x0)), bottom = int(std::floor(y0));
    return engine::RectInt{left, bottom, int(std::ceil(x1)) - left, int(std::ceil(y1)) - bottom};
}

} // namespace

std::optional<engine::RectInt> DrawnRectOf(const engine::SkeletonDriver& skeleton,
                                           const std::function<engine::Vector2(engine::Vector2)>& toScreen, bool painted)
{
    std::vector<engine::SkeletonDrawItem> items;
    skeleton.GetDrawItems(items);
    return DrawnRectOfItems(items, skeleton.Atlas().get(), toScreen, painted);
}

std::vector<engine::RectInt> DrawnPartsOf(const engine::SkeletonDriver& skeleton,
                                          const std::function<engine::Vector2(engine::Vector2)>& toScreen)
{
    std::vector<engine::SkeletonDrawItem> items;
    skeleton.GetDrawItems(items);
    std::vector<engine::RectInt> parts;
    // Each item is measured alone, so the rects are not merged. A skipped item leaves no gap, so
    // an index here is no index into the draw items.
    for (const auto& item : items)
        if (const auto rect = DrawnRectOfItems({item}, skeleton.Atlas().get(), toScreen, true)) parts.push_back(*rect);
    return parts;
}

bool HasDrawnSlot(const engine::SkeletonDriver& skeleton)
{
    const engine::SkeletonData* data = skeleton.GetSkeletonData();
    const engine::SkeletonAtlas* atlas = skeleton.Atlas().get();
    if (!data || !atlas) return false;
    // Reads the skins in the data, not the live pose, so a skin not worn now counts too. The slot
    // index is checked for being negative before the cast to size_t.
    for (const auto& skin : data->Skins())
        for (const auto& [slot, attachment] : skin->Attachments())
            if (slot >= 0 && size_t(slot) < data->Slots().size() && attachment->IsImage() && atlas->Find(attachment->RegionName())) return true;
    return false;
}

namespace {

// What the skeleton paints with its bones in their setup pose, each slot showing what it shows
// now: where a thing its own animation lifts (a jump, a hop, a bob) rests.
std::optional<engine::RectInt> RestingRectOf(const engine::SkeletonDriver& driver,
                                             const std::function<engine::Vector2(engine::Vector2)>& toScreen)
{
    const engine::Skeleton* live = driver.GetSkeleton();
    if (!live || !driver.SkeletonDataAsset()) return std::nullopt;
    // A separate skeleton built from the same data starts in the setup pose, so the live one is
    // not disturbed.
    engine::Skeleton rest(driver.SkeletonDataAsset());
    rest.SetSkin(live->GetSkin());
    rest.SetX(live->X()), rest.SetY(live->Y()), rest.SetScaleX(live->ScaleX()), rest.SetScaleY(live->ScaleY());
    rest.SetColor(live->Color());
    // Copied after the skin is set, so what the live slots show has the last word.
    for (size_t i = 0; i < rest.Slots().size() && i < live->Slots().size(); ++i) {
        rest.Slots()[i]->SetAttachment(live->Slots()[i]->GetAttachment());
        rest.Slots()[i]->SetColor(live->Slots()[i]->Color());
    }
    // Needed after the position and scale are set and before the draw items are read, as they are
    // placed by the bones' world transforms.
    rest.UpdateWorldTransform();
    std::vector<engine::SkeletonDrawItem> items;
    rest.GetDrawItems(items);
    return DrawnRectOfItems(items, driver.Atlas().get(), toScreen, true);
}

} // namespace

std::optional<DrawnSkeleton> DrawnSkeletonOf(const engine::SceneObject* object)
{
    if (auto* graphic = object->GetComponent<engine::SkeletonGraphic>();
        graphic && graphic->IsDrawn() && graphic->IsValid() && graphic->DrawColor().a > 0.05f) {
        engine::Canvas* canvas = engine::Canvas::CanvasOf(graphic->GetTransform());
        // A drawn graphic outside any canvas ends the search here; the world component is not
        // tried.
        if (!canvas) return std::nullopt;
        const engine::Transform* transform = graphic->GetTransform();
        // Holds plain pointers and reads the transform at each call: it follows a later move, but
        // must not be called once the canvas or the object is gone.
        return DrawnSkeleton{graphic, graphic, [canvas, transform](engine::Vector2 p) {
                                 return engine::RectTransformUtility::WorldToScreenPoint(
                                     canvas->EventCamera(), transform->TransformPoint({p.x, p.y, 0}));
                             }};
    }
    if (auto* world = object->GetComponent<engine::SkeletonComponent>();
        world && world->IsActiveAndEnabled() && world->IsValid() && world->Color().a > 0.05f) {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return std::nullopt;
        const engine::Transform* transform = world->GetTransform();
        return DrawnSkeleton{world, world, [camera, transform](engine::Vector2 p) {
                                 const engine::Vector3 s = camera->WorldToScreenPoint(transform->TransformPoint({p.x, p.y, 0}));
                                 return engine::Vector2{s.x, s.y};
                             }};
    }
    return std::nullopt;
}


std::optional<engine::testing::PlacedOnScreen> PlacedSkeleton(const SamplePictures& sample, const DrawnSkeleton& skeleton,
                                                              const std::string& path)
{
    const engine::SkeletonData* data = skeleton.skeleton->GetSkeletonData();
    if (!data) return std::nullopt;
    auto painted = DrawnRectOf(*skeleton.skeleton, skeleton.toScreen, true);
    if (!painted) return std::nullopt;
    const auto art = sample.skeletons.find(data->Name());
    // What its picture shows stands on something, whatever it is marked.
    const bool standing = art != sample.skeletons.end() && art->second.standing;
    const std::string name = path + " (the skeleton " + (art != sample.skeletons.end() ? art->second.file : data->Name()) + ")";
    // Past this return art is a found entry, which the lines below rely on when they read it.
    if (!standing && (art == sample.skeletons.end() || art->second.on.empty()))
        return engine::testing::PlacedOnScreen{name, *painted, false, false};
    const bool sky = !standing && (art->second.on == "sky" || art->second.on == "wall");
    // Only the foot is lowered; the top stays. Painted at y 130 with height 120 and resting at y
    // 100, 3 * 30 < 120 holds, so the rect becomes y 100, height 150. Resting at y 90, 3 * 40 is
    // not below 120 and the rect is left as drawn.
    if (const auto rest = sky ? std::nullopt : RestingRectOf(*skeleton.skeleton, skeleton.toScreen);
        rest && rest->y < painted->y && 3 * (painted->y - rest->y) < painted->height)
        *painted = {painted->x, rest->y, painted->width, painted->y + painted->height - rest->y};
    return engine::testing::PlacedOnScreen{name, *painted, sky};
}

} // namespace velmora::content::testing
