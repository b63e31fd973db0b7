#include "content/testing/FramePlaces.h"

#include "content/testing/DrawnSkeletons.h"
#include "content/testing/FrameMotion.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/ScreenChecks.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string_view>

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

// What a drawn picture paints at each screen pixel of `where`: its sprite stretched over its rect,
// mirrored as it is drawn; a row of `where`'s width from its bottom row up. Empty when its texture
// holds no pixels to read.
std::vector<bool> PaintedMask(const DrawnInFrame& item, engine::RectInt where)
{
    const engine::Texture2D* texture = item.sprite ? item.sprite->GetTexture().get() : nullptr;
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0 || item.rect.width <= 0 || item.rect.height <= 0) return {};
    const engine::Vector3 scale = item.object->GetTransform()->LossyScale();
    bool mx = scale.x < 0, my = scale.y < 0;
    if (const auto* renderer = item.object->GetComponent<engine::SpriteRenderer>()) mx = mx != renderer->FlipX(), my = my != renderer->FlipY();
    const engine::Rect texels = item.sprite->TextureRect();
    std::vector<bool> mask(size_t(std::max(0, where.width)) * size_t(std::max(0, where.height)), false);
    bool any = false;
    for (int y = 0; y < where.height; ++y)
        for (int x = 0; x < where.width; ++x) {
            const int sx = where.x + x, sy = where.y + y;
            if (sx < item.rect.x || sy < item.rect.y || sx >= item.rect.x + item.rect.width || sy >= item.rect.y + item.rect.height) continue;
            float s = (float(sx - item.rect.x) + 0.5f) / float(item.rect.width), t = (float(sy - item.rect.y) + 0.5f) / float(item.rect.height);
            if (mx) s = 1 - s;
            if (my) t = 1 - t;
            const int tx = std::clamp(int(texels.x + s * texels.width), 0, texture->Width() - 1);
            const int ty = std::clamp(int(texels.y + t * texels.height), 0, texture->Height() - 1);
            if (texture->Texel(tx, ty).a > 40) mask[size_t(y) * size_t(where.width) + size_t(x)] = any = true;
        }
    return any ? mask : std::vector<bool>{};
}

// What a drawn picture covers over `box`: what it paints and what that encloses (a frame's or an
// outline's inside), a row of `box`'s width from its bottom row up. Empty when it paints nothing
// readable.
std::vector<bool> CoveredMask(const DrawnInFrame& item, engine::RectInt box)
{
    std::vector<bool> mask = PaintedMask(item, box);
    if (mask.empty()) return mask;
    // The open ground reached from the box's edge without crossing what it paints.
    const int w = box.width, h = box.height;
    std::vector<bool> open(mask.size(), false);
    std::vector<size_t> next;
    const auto reach = [&](int x, int y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        if (!mask[i] && !open[i]) open[i] = true, next.push_back(i);
    };
    for (int x = 0; x < w; ++x) reach(x, 0), reach(x, h - 1);
    for (int y = 0; y < h; ++y) reach(0, y), reach(w - 1, y);
    while (!next.empty()) {
        const size_t i = next.back();
        next.pop_back();
        const int x = int(i % size_t(w)), y = int(i / size_t(w));
        if (x > 0) reach(x - 1, y);
        if (x + 1 < w) reach(x + 1, y);
        if (y > 0) reach(x, y - 1);
        if (y + 1 < h) reach(x, y + 1);
    }
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = !open[i];
    return mask;
}

// Each pixel's distance (the larger of its two steps) to the nearest `near` holds, up to `far`.
std::vector<int> DistancesTo(const std::vector<bool>& near, int w, int h, int far)
{
    std::vector<int> apart(size_t(w) * size_t(h), far);
    const auto at = [&](int x, int y) -> int& { return apart[size_t(y) * size_t(w) + size_t(x)]; };
    for (size_t i = 0; i < near.size(); ++i)
        if (near[i]) apart[i] = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int& d = at(x, y);
            if (x > 0) d = std::min(d, at(x - 1, y) + 1);
            if (y > 0) d = std::min({d, at(x, y - 1) + 1, x > 0 ? at(x - 1, y - 1) + 1 : far, x + 1 < w ? at(x + 1, y - 1) + 1 : far});
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            int& d = at(x, y);
            if (x + 1 < w) d = std::min(d, at(x + 1, y) + 1);
            if (y + 1 < h) d = std::min({d, at(x, y + 1) + 1, x + 1 < w ? at(x + 1, y + 1) + 1 : far, x > 0 ? at(x - 1, y + 1) + 1 : far});
        }
    return apart;
}

// How far what `laid` paints with its `parts` (a lever with its rod) stands from what `under`
// covers (what it paints and encloses), in screen pixels (0 where they touch), read over the
// whole of `under`'s box and what they paint (however far apart they lie in it); none when
// either paints nothing readable.
std::optional<int> PaintedGap(const DrawnInFrame& laid, engine::RectInt laidPaints, const std::vector<const DrawnInFrame*>& parts,
                              const DrawnInFrame& under)
{
    // What it encloses counts: read over the whole of it, its edge a pixel clear.
    const engine::RectInt box{under.rect.x - 1, under.rect.y - 1, under.rect.width + 2, under.rect.height + 2};
    engine::RectInt where = engine::testing::Union(box, laidPaints);
    // A part is read where the screen shows it: a part drawn off it is none to see, and the
    // pixels read stay as many as the screen's.
    const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    for (const DrawnInFrame* part : parts) {
        const int left = std::max(screen.x, part->rect.x), bottom = std::max(screen.y, part->rect.y);
        const int right = std::min(screen.x + screen.width, part->rect.x + part->rect.width);
        const int top = std::min(screen.y + screen.height, part->rect.y + part->rect.height);
        if (right > left && top > bottom) where = engine::testing::Union(where, {left, bottom, right - left, top - bottom});
    }
    auto own = PaintedMask(laid, where);
    if (own.empty()) return std::nullopt;
    for (const DrawnInFrame* part : parts) {
        const auto its = PaintedMask(*part, where);
        for (size_t i = 0; i < its.size(); ++i)
            if (its[i]) own[i] = true;
    }
    const int w = where.width, h = where.height, far = w + h;
    const auto gapTo = [&](const std::vector<bool>& other) {
        const auto apart = DistancesTo(other, w, h, far);
        int gap = far;
        for (size_t i = 0; i < own.size(); ++i)
            if (own[i]) gap = std::min(gap, apart[i]);
        return gap;
    };
    const auto painted = PaintedMask(under, where);
    if (!painted.empty())
        if (const int gap = gapTo(painted); gap == 0) return gap;
    const auto covered = CoveredMask(under, box);
    if (covered.empty()) return std::nullopt;
    std::vector<bool> other(own.size(), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int bx = where.x + x - box.x, by = where.y + y - box.y;
            if (bx >= 0 && by >= 0 && bx < box.width && by < box.height)
                other[size_t(y) * size_t(w) + size_t(x)] = covered[size_t(by) * size_t(box.width) + size_t(bx)];
        }
    return gapTo(other);
}

// Whether `at` holds `object` through its groups or lies beside one of them: one of its nearest
// `levels` holders, or a child of one (a picture beside the group the laid one is in, as a shape's
// outline beside its group of dots).
bool HoldsOrBeside(const engine::Transform* at, const engine::SceneObject* object, int levels)
{
    int level = 0;
    for (const engine::Transform* up = object->GetTransform()->Parent(); up && level < levels; up = up->Parent(), ++level)
        if (at == up || at->Parent() == up) return true;
    return false;
}

// A picture's or an object's kind: its name without the number that tells alike ones apart
// ("ladder4", "Ladder: 4": "ladder", "Ladder").
std::string Kind(const std::string& name)
{
    size_t end = name.size();
    while (end > 0 && (std::isdigit(static_cast<unsigned char>(name[end - 1])) || std::string_view("_-: ").find(name[end - 1]) != std::string_view::npos))
        --end;
    return name.substr(0, end);
}

} // namespace

std::vector<std::string> LaidOffWhatTheyLieOn(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn)
{
    // A sticker is laid on what holds it or lies beside it as deep as a thing's groups go (a dot in
    // a shape's group of dots, a label on a card in a row).
    constexpr int kSlack = 2, kLevels = 3;
    std::vector<std::string> faults;
    const auto known = [&](const DrawnInFrame& item) {
        return item.sprite && item.object && !sample.stages.count(item.sprite->Name()) && sample.pictures.count(item.sprite->Name()) &&
               !IsBackdrop(item.rect);
    };
    for (size_t i = 0; i < drawn.size(); ++i) {
        const DrawnInFrame& laid = drawn[i];
        if (!known(laid)) continue;
        const engine::RectInt paints = PaintedOf(sample, laid);
        const int cx = paints.x + paints.width / 2, cy = paints.y + paints.height / 2;
        // What it may lie on: the pictures drawn before it that hold it or lie beside it through
        // its groups, larger than it, round its middle, the last drawn first.
        std::vector<const DrawnInFrame*> unders;
        for (size_t j = i; j-- > 0;) {
            const DrawnInFrame& other = drawn[j];
            if (!known(other) || Kind(other.sprite->Name()) == Kind(laid.sprite->Name()) ||
                Kind(other.object->Name()) == Kind(laid.object->Name()) || sample.pictures.at(other.sprite->Name()).model.ground)
                continue;
            if (!HoldsOrBeside(other.object->GetTransform(), laid.object, kLevels)) continue;
            // Within the box it is drawn over.
            const engine::RectInt box = other.rect;
            if (paints.x < box.x - kSlack || paints.y < box.y - kSlack || paints.x + paints.width > box.x + box.width + kSlack ||
                paints.y + paints.height > box.y + box.height + kSlack)
                continue;
            const engine::RectInt r = PaintedOf(sample, other);
            // Laid on it, a sticker on a thing: a sixteenth of its size or less.
            if (long(r.width) * r.height < 16L * paints.width * paints.height || cx < r.x || cx >= r.x + r.width || cy < r.y ||
                cy >= r.y + r.height)
                continue;
            unders.push_back(&other);
        }
        if (unders.empty()) continue;
        // Inside such a one's box, it is laid on it however far from what it paints; where its
        // parts meet it (a lever's rod in its pump), it does. A thing drawn in layers (a figure
        // and the fill of its traced part over it) holds it where any of them paints.
        std::vector<const DrawnInFrame*> parts;
        for (const DrawnInFrame& part : drawn)
            if (&part != &laid && part.sprite && part.object && part.object->GetTransform()->IsChildOf(laid.object->GetTransform()))
                parts.push_back(&part);
        const DrawnInFrame* off = nullptr;
        int offBy = 0;
        bool on = false;
        for (const DrawnInFrame* under : unders) {
            const auto gap = PaintedGap(laid, paints, parts, *under);
            if (!gap) continue;
            if (*gap <= kSlack) {
                on = true;
                break;
            }
            if (!off) off = under, offBy = *gap;
        }
        if (on || !off) continue;
        faults.push_back(laid.path + " at " + engine::testing::RectText(laid.rect) + " is laid on " + off->path + " at " +
                         engine::testing::RectText(off->rect) + ", but what it paints at " + engine::testing::RectText(paints) +
                         " stands " + std::to_string(offBy) + " px from what " + off->path + " paints");
    }
    return faults;
}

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

namespace {

// What one drawn item brings to the frame's places: the grounds and things its picture lays, or
// where its skeleton stands.
void PlacesOfItem(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn, const DrawnInFrame& item,
                  const std::function<bool(const engine::SceneObject*)>& played, std::vector<engine::testing::GroundOnScreen>& grounds,
                  std::vector<engine::testing::PlacedOnScreen>& things, std::vector<std::string>* faults)
{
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
        return;
    }
    // A thing drawn by its skeleton (a character, an animal, a bus), but the hint hand.
    const auto skeleton = DrawnSkeletonOf(item.object);
    if (!skeleton || IsHintHand(sample, item.object)) return;
    const auto placed = PlacedSkeleton(sample, *skeleton, item.path);
    if (!placed) return;
    // What a child taps, drags or drops onto (or what holds it) stands where the game moves
    // it; a backdrop is the stage. Any other thing (a host, an animal, the scenery) says its
    // place.
    const engine::SkeletonData* data = skeleton->skeleton->GetSkeletonData();
    const auto art = sample.skeletons.find(data->Name());
    const bool marked = art != sample.skeletons.end() && !art->second.on.empty();
    if (!marked && (IsBackdrop(placed->rect) || (played && played(item.object)))) return;
    things.push_back(*placed);
}

} // namespace

void PlacesOfFrame(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn,
                   const std::function<bool(const engine::SceneObject*)>& played, std::vector<engine::testing::GroundOnScreen>& grounds,
                   std::vector<engine::testing::PlacedOnScreen>& things, std::vector<std::string>* faults)
{
    const FrameMotion* motion = engine::Engine::HasCurrent() ? &FrameMotion::Of() : nullptr;
    for (const auto& item : drawn) {
        // What the item lays and places moves as it moves.
        const size_t groundsBefore = grounds.size(), thingsBefore = things.size();
        PlacesOfItem(sample, drawn, item, played, grounds, things, faults);
        if (!motion || (grounds.size() == groundsBefore && things.size() == thingsBefore)) continue;
        const engine::testing::ScreenMotion moved = motion->Moved(item.object);
        for (size_t i = groundsBefore; i < grounds.size(); ++i) grounds[i].moved = moved;
        for (size_t i = thingsBefore; i < things.size(); ++i) things[i].moved = moved;
    }
    if (faults) {
        for (auto& fault : PartsApart(sample, drawn)) faults->push_back(std::move(fault));
        for (auto& fault : LaidOffWhatTheyLieOn(sample, drawn)) faults->push_back(std::move(fault));
    }
}

} // namespace velmora::content::testing
