#include "content/testing/FramePlaces.h"

#include "content/testing/DrawnSkeletons.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/ScreenChecks.h"

#include <algorithm>
#include <map>

namespace velmora::content::testing {

bool IsBackdrop(engine::RectInt r) { return 4L * r.width * r.height >= long(engine::Screen::Width()) * engine::Screen::Height(); }

bool IsHintHand(const SamplePictures& sample, const engine::SceneObject* object)
{
    const engine::SkeletonData* data = nullptr;
    if (auto* graphic = object->GetComponent<engine::SkeletonGraphic>()) data = graphic->GetSkeletonData();
    else if (auto* world = object->GetComponent<engine::SkeletonComponent>()) data = world->GetSkeletonData();
    if (!data) return false;
    const auto art = sample.skeletons.find(data->Name());
    return data->Name() == "hand" || (art != sample.skeletons.end() && art->second.pointingHand);
}

namespace {

// How far apart two screen rects lie, in pixels: 0 when they touch or overlap.
int Apart(engine::RectInt a, engine::RectInt b)
{
    const int dx = std::max({0, a.x - (b.x + b.width), b.x - (a.x + a.width)});
    const int dy = std::max({0, a.y - (b.y + b.height), b.y - (a.y + a.height)});
    return std::max(dx, dy);
}

// Where a drawn picture paints on the screen, turned as its object (and a sprite renderer's flip) turns it.
engine::RectInt PaintedOf(const SamplePictures& sample, const DrawnInFrame& item)
{
    const engine::Vector3 scale = item.object->GetTransform()->LossyScale();
    bool x = scale.x < 0, y = scale.y < 0;
    if (const auto* renderer = item.object->GetComponent<engine::SpriteRenderer>()) x = x != renderer->FlipX(), y = y != renderer->FlipY();
    return PaintedOnScreen(sample, item.sprite->Name(), item.rect, x, y);
}

// Whether a picture lies on another drawn picture that lays no ground (a card's face, a panel, a
// board): what it paints lies inside what that one paints. A stage, a scene of its own and a strip
// of land lay their ground: what stands on them is held to it.
bool OnAnotherPicture(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn, const DrawnInFrame& item)
{
    constexpr int kSlack = 2;
    const engine::RectInt paints = PaintedOnScreen(sample, item.sprite->Name(), item.rect);
    return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnInFrame& other) {
        if (&other == &item || !other.sprite || sample.stages.count(other.sprite->Name())) return false;
        const auto art = sample.pictures.find(other.sprite->Name());
        if (art == sample.pictures.end() || art->second.model.ground) return false;
        const engine::RectInt under = PaintedOnScreen(sample, other.sprite->Name(), other.rect);
        return paints.x >= under.x - kSlack && paints.y >= under.y - kSlack && paints.x + paints.width <= under.x + under.width + kSlack &&
               paints.y + paints.height <= under.y + under.height + kSlack && (under.width > paints.width || under.height > paints.height);
    });
}

} // namespace

std::vector<std::string> PartsApart(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn)
{
    constexpr int kSlack = 2; // a smoothed edge, a rounded pixel
    std::map<const engine::SceneObject*, const DrawnInFrame*> pictures;
    for (const auto& item : drawn)
        if (item.sprite && item.object) pictures.emplace(item.object, &item);
    // Each thing's parts, in the order they are drawn: the pictures under it whose boxes meet its box.
    struct Part {
        const DrawnInFrame* item;
        engine::RectInt paints;
    };
    std::vector<std::pair<const DrawnInFrame*, std::vector<Part>>> things;
    for (const auto& part : drawn) {
        if (!part.sprite || !part.object) continue;
        const DrawnInFrame* whole = nullptr;
        for (const engine::Transform* up = part.object->GetTransform()->Parent(); up && !whole; up = up->Parent())
            if (const auto found = pictures.find(up->GetSceneObject()); found != pictures.end()) whole = found->second;
        if (!whole || Apart(part.rect, whole->rect) > kSlack) continue;
        auto thing = std::find_if(things.begin(), things.end(), [&](const auto& t) { return t.first == whole; });
        if (thing == things.end()) thing = things.insert(things.end(), {whole, {}});
        thing->second.push_back({&part, PaintedOf(sample, part)});
    }
    std::vector<std::string> faults;
    for (const auto& [whole, parts] : things) {
        const engine::RectInt wholePaints = PaintedOf(sample, *whole);
        // What meets the thing where it paints, or meets a part that does, is of one piece with it.
        std::vector<bool> joined(parts.size(), false);
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 0; i < parts.size(); ++i) {
                if (joined[i]) continue;
                bool meets = Apart(parts[i].paints, wholePaints) <= kSlack;
                for (size_t j = 0; j < parts.size() && !meets; ++j) meets = joined[j] && Apart(parts[i].paints, parts[j].paints) <= kSlack;
                if (meets) joined[i] = grew = true;
            }
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            if (joined[i]) continue;
            const DrawnInFrame& part = *parts[i].item;
            faults.push_back(part.path + " at " + engine::testing::RectText(part.rect) + " is a part of " + whole->path + " at " +
                             engine::testing::RectText(whole->rect) + ", their boxes meet, but what it paints at " +
                             engine::testing::RectText(parts[i].paints) + " stands " +
                             std::to_string(Apart(parts[i].paints, wholePaints)) + " px apart from what " + whole->path +
                             " paints at " + engine::testing::RectText(wholePaints));
        }
    }
    return faults;
}

void PlacesOfFrame(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn,
                   const std::function<bool(const engine::SceneObject*)>& played, std::vector<engine::testing::GroundOnScreen>& grounds,
                   std::vector<engine::testing::PlacedOnScreen>& things, std::vector<std::string>* faults)
{
    for (const auto& item : drawn) {
        if (item.sprite) {
            if (const auto unsaid = sample.unsaid.find(item.sprite->Name()); faults && unsaid != sample.unsaid.end() && IsBackdrop(item.rect))
                faults->push_back(item.path + " at " + engine::testing::RectText(item.rect) + " is a stage of the raster " + unsaid->second +
                                  ", which says not where its ground is: say it beside it in " +
                                  velmora::tools::RasterWordsFile(unsaid->second).string() +
                                  " (\"ground\": its line, or \"none\"), or draw the stage as art");
            // What a child plays with stands where the game lays it (a card, a piece), as a skeleton
            // does; a picture on another is on it (a card's face, a panel's, a board's).
            const bool scenery = !IsBackdrop(item.rect) && !(played && played(item.object)) && !OnAnotherPicture(sample, drawn, item);
            PlacesOfPicture(sample, item.sprite->Name(), item.path, item.rect, grounds, things, scenery);
            continue;
        }
        // A thing drawn by its skeleton (a character, an animal, a bus), but the hint hand.
        const auto skeleton = DrawnSkeletonOf(item.object);
        if (!skeleton || IsHintHand(sample, item.object)) continue;
        const auto placed = PlacedSkeleton(sample, *skeleton, item.path);
        if (!placed) continue;
        // What a child taps, drags or drops onto (or what holds it) stands where the game moves
        // it; a backdrop is the stage. Any other thing (a host, an animal, the scenery) says its
        // place.
        const engine::SkeletonData* data = skeleton->skeleton->GetSkeletonData();
        const auto art = sample.skeletons.find(data->Name());
        const bool marked = art != sample.skeletons.end() && !art->second.on.empty();
        if (!marked && (IsBackdrop(placed->rect) || (played && played(item.object)))) continue;
        things.push_back(*placed);
    }
    if (faults)
        for (auto& fault : PartsApart(sample, drawn)) faults->push_back(std::move(fault));
}

} // namespace velmora::content::testing
