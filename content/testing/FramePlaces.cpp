#include "content/testing/FramePlaces.h"

#include "content/testing/DrawnSkeletons.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/testing/ScreenChecks.h"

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
            PlacesOfPicture(sample, item.sprite->Name(), item.path, item.rect, grounds, things);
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
}

} // namespace velmora::content::testing
