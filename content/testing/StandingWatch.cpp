/*
 * Works out from one frame's drawn things what each stands on, and reports those that lose that
 * support from one shot to a later one. StandingNow makes the list for a frame; Look compares it
 * with the records in _stood, which last from call to call until Clear empties them. The drawn
 * list must run from back to front, since a support is sought only among things earlier in it.
 * Rects count y upward from the bottom of the screen, so a body's y is its foot.
 */
#include "content/testing/StandingWatch.h"

#include "content/testing/DrawnSkeletons.h"

#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ThingsInPlace.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

namespace velmora::content::testing {

namespace {

// Pixels the foot may lie beyond the flat thing's lower and upper edges: for a flat at y 50, 10
// high, a foot from 48 to 62 passes.
constexpr int kSlack = 2;

// Whether `flat` lies across the foot of what paints `body`: flat beside it, under its foot line.
bool AcrossTheFoot(engine::RectInt flat, engine::RectInt body)
{
    // Multiplying keeps the thirds exact where integer division would round: under a body 100 high
    // a flat of 33 passes (99) and one of 34 does not (102).
    if (3 * flat.height > body.height || 3 * flat.width < body.width) return false;
    const int overlap = std::min(flat.x + flat.width, body.x + body.width) - std::max(flat.x, body.x);
    return 2 * overlap >= std::min(flat.width, body.width) && body.y >= flat.y - kSlack && body.y <= flat.y + flat.height + kSlack;
}

// Empty for an object without a parent; Look keeps no record under an empty holder.
std::string HolderOf(const engine::SceneObject* object)
{
    const engine::Transform* parent = object->GetTransform()->Parent();
    return parent ? engine::ObjectPath(parent->GetSceneObject()) : std::string();
}

} // namespace

std::vector<StandingThing> StandingNow(const SamplePictures& sample, const std::vector<DrawnInFrame>& drawn,
                                       const std::function<bool(const engine::SceneObject*)>& played)
{
    // What each drawn thing paints, in the order drawn.
    struct Painted {
        const DrawnInFrame* item;
        engine::RectInt rect;
    };
    std::vector<Painted> painted;
    std::vector<StandingThing> out;
    std::set<const engine::SceneObject*> supports;
    for (const auto& item : drawn) {
        if (!item.object) continue;
        std::optional<engine::RectInt> body;
        std::string on;
        if (item.sprite) {
            if (sample.stages.count(item.sprite->Name()) || IsBackdrop(item.rect)) continue;
            const auto art = sample.pictures.find(item.sprite->Name());
            body = art == sample.pictures.end() ? item.rect : PaintedOnScreen(sample, item.sprite->Name(), item.rect);
        } else if (const auto skeleton = DrawnSkeletonOf(item.object); skeleton && !IsHintHand(sample, item.object)) {
            // Its body, and a slot of its own across the body's foot it stands on (its shadow).
            const auto parts = DrawnPartsOf(*skeleton->skeleton, skeleton->toScreen);
            if (parts.empty()) continue;
            engine::RectInt all = parts.front();
            for (const auto& part : parts) all = engine::testing::Union(all, part);
            // Flat, wide slots are left out of the body: where all parts together span 90 by 120,
            // a slot of 60 by 20 is flat and a head of 50 by 50 is body. A skeleton of flat slots
            // alone is skipped.
            std::optional<engine::RectInt> own;
            std::vector<engine::RectInt> flats;
            for (const auto& part : parts)
                if (3 * part.height <= all.height && 3 * part.width >= all.width) flats.push_back(part);
                else own = own ? engine::testing::Union(*own, part) : part;
            if (!own) continue;
            body = *own;
            for (const auto& flat : flats)
                if (on.empty() && AcrossTheFoot(flat, *body)) on = item.path + "'s own slot at " + engine::testing::RectText(flat);
        } else {
            continue;
        }
        if (IsBackdrop(*body)) continue;
        // Searches from the nearest thing beneath downward; a slot of its own found above leaves
        // nothing to search for.
        for (auto under = painted.rbegin(); under != painted.rend() && on.empty(); ++under)
            if (AcrossTheFoot(under->rect, *body)) on = under->item->path, supports.insert(under->item->object);
        // Entered after its own search, so it cannot support itself, and before the played test,
        // so a thing played with can still hold up others.
        painted.push_back({&item, *body});
        if (played && played(item.object)) continue;
        out.push_back({item.object, item.path, *body, on});
    }
    // What a thing stands on is no standing thing itself.
    std::erase_if(out, [&](const StandingThing& thing) { return supports.count(thing.object) > 0; });
    return out;
}

std::vector<std::string> StandingWatch::Look(const std::string& shot, const std::vector<StandingThing>& now)
{
    // The same thing where it stood: its foot and its middle.
    const auto samePlace = [](engine::RectInt a, engine::RectInt b) {
        // Sizes are ignored, so a picture 80 wide at x 100 (middle 140) matches a skeleton 100
        // wide at x 110 (middle 160).
        return std::abs(a.y - b.y) <= 24 && std::abs((a.x + a.width / 2) - (b.x + b.width / 2)) <= 24;
    };
    std::vector<std::string> faults;
    for (const auto& thing : now) {
        const std::string holder = HolderOf(thing.object);
        if (holder.empty() || thing.on.empty()) continue;
        auto& stood = _stood[holder];
        // The new record replaces the old one with told unset, so a support regained and lost
        // again is reported again.
        std::erase_if(stood, [&](const Stood& was) { return samePlace(was.body, thing.body); });
        stood.push_back({thing.path, thing.on, shot, thing.body});
    }
    for (const auto& thing : now) {
        const auto stood = _stood.find(HolderOf(thing.object));
        if (!thing.on.empty() || stood == _stood.end()) continue;
        for (Stood& was : stood->second) {
            if (was.told || !samePlace(was.body, thing.body)) continue;
            was.told = true;
            faults.push_back(shot + ": " + thing.path + " at " + engine::testing::RectText(thing.body) +
                             " stands on nothing at its foot, where in " + was.shot + " " + was.thing + " stood on " + was.on);
        }
    }
    return faults;
}

} // namespace velmora::content::testing
