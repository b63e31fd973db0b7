/*
 * Dresses the pieces of a shapes-and-colours pair at random and brings them on stage. Init gives
 * each hole a different shape, and InnerInit derives from it the right piece and three wrong ones.
 * When the pair starts, the holes fade in where they are, then the pieces slide in as a row and
 * become draggable one by one. The end uses the base's FadeAndSink without the sinking.
 */
#include "GameContents/kits/sort_by_color/SortByColorType7GamePair.h"

#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/sort_by_color/SortByColorImages.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::SortByColor {

using Toolkit::GameUtility;
using Toolkit::VectorExtension;

namespace {
using SpritePtr = std::shared_ptr<engine::Sprite>;

// Draws are bounded: a list with no other sprite would otherwise be drawn from for good.
const int kMostDraws = 64;

engine::Image* ImageOf(engine::SceneObject* object)
{
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

engine::Image* ImageOfChild(engine::SceneObject* object, int index)
{
    // An index equal to the child count is already out of range: a hole with one child has no
    // child 1.
    if (!object || object->GetTransform()->ChildCount() <= index) return nullptr;
    return object->GetTransform()->GetChild(index)->GetSceneObject()->GetComponent<engine::Image>();
}

void Show(engine::Image* image, const SpritePtr& sprite)
{
    if (!image) return;
    image->SetSprite(sprite);
    // The size follows the new sprite, so a picture of other proportions is not stretched into the
    // old one's frame.
    image->SetNativeSize();
}

// A uniformly drawn element of `from`, drawn again while it equals `other`.
SpritePtr DrawOther(const std::vector<SpritePtr>& from, const SpritePtr& other, const char* what,
                    const std::string& owner)
{
    if (from.empty()) return nullptr;
    // The draws compare sprites, not positions, so a list that holds `other` several times is
    // handled too.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        SpritePtr drawn = from[size_t(engine::Random::Range(0, int(from.size())))];
        if (drawn != other) return drawn;
    }
    // Reached after 64 draws that all gave `other`: the first different sprite is taken if there
    // is one, so the warning below is raised only for a list that truly has none.
    for (const auto& sprite : from)
        if (sprite != other) return sprite;
    engine::Log::Warning("SortByColorType7GamePair \"" + owner + "\": " + what +
                         " hold no other sprite; a wrong piece looks like the right one");
    return other;
}
} // namespace

void SortByColorType7GamePair::Init()
{
    if (shapes.empty()) {
        engine::Log::Warning("SortByColorType7GamePair \"" + Name() + "\": no shapes; the pieces keep their pictures");
        return;
    }
    // Shuffled indices rather than separate draws, so no two holes get the same entry of `shapes`.
    std::vector<int> indices = GameUtility::CreatingArrayWithShuffledIndices(int(shapes.size()));
    size_t count = puzzleSettings.size();
    if (count > indices.size()) {
        engine::Log::Warning("SortByColorType7GamePair \"" + Name() + "\": " + std::to_string(count) +
                             " holes for " + std::to_string(indices.size()) + " shapes; the holes past them keep their pictures");
        // With five holes and three shapes only the first three are dressed; indices[k] would run
        // past its end for the others.
        count = indices.size();
    }
    for (size_t k = 0; k < count; ++k) InnerInit(puzzleSettings[k], indices[k]);
}

// Gives one hole and its four pieces their pictures, from entry `i` of `shapes`. The colour is not
// drawn: it is the one the right piece already carries on its first child.
void SortByColorType7GamePair::InnerInit(const PuzzleSetting& setting, int i)
{
    if (i < 0 || i >= int(shapes.size())) return;
    const SpritePtr shape = shapes[size_t(i)];
    engine::Image* authored = ImageOfChild(setting.RightPuzzle.Get(), 0);
    const SpritePtr colour = authored ? authored->GetSprite() : nullptr;
    // Drawn once per hole, so the wrong pieces share one other shape and one other colour.
    const SpritePtr shape2 = DrawOther(shapes, shape, "shapes", Name());
    const SpritePtr colour2 = DrawOther(colors, colour, "colors", Name());
    // holeShapes runs parallel to `shapes`; where it is shorter, the hole keeps its picture.
    if (i < int(holeShapes.size())) Show(ImageOfChild(setting.Hole.Get(), 1), holeShapes[size_t(i)]);
    UpdateImages(setting.RightPuzzle.Get(), shape, colour);
    // Wrong in colour, in shape, then in both: if the right piece is a red star and the draws gave
    // circle and blue, these are a blue star, a red circle and a blue circle.
    const SpritePtr wrong[3][2] = {{shape, colour2}, {shape2, colour}, {shape2, colour2}};
    for (size_t w = 0; w < 3; ++w) {
        // Missing wrong pieces end the loop after one warning; those already dressed stay so.
        if (w >= setting.WrongPuzzles.size()) {
            engine::Log::Warning("SortByColorType7GamePair \"" + Name() + "\": a hole with " +
                                 std::to_string(setting.WrongPuzzles.size()) + " wrong pieces instead of three");
            break;
        }
        UpdateImages(setting.WrongPuzzles[w].Get(), wrong[w][0], wrong[w][1]);
    }
}

void SortByColorType7GamePair::UpdateImages(engine::SceneObject* object, const SpritePtr& shape, const SpritePtr& colour)
{
    if (!object) return;
    // The object's own image carries the shape, its first child the colour.
    Show(ImageOf(object), shape);
    Show(ImageOfChild(object, 0), colour);
}

engine::Routine SortByColorType7GamePair::TakeNewGamePair()
{
    QueueStartVoice();
    // Awaited here, whereas the sort-by-colour pair starts its rise as a separate routine: this
    // one ends only after the last piece has been sent off and its wait is over.
    co_await InnerTakeNewGamePair();
}

engine::Routine SortByColorType7GamePair::InnerTakeNewGamePair()
{
    engine::Ref<SortByColorType7GamePair> self(this);
    // Has to come before the positions set below, which it could otherwise overwrite.
    Toolkit::GamePair& pair = SetPairsToStartPositions();
    const std::vector<engine::Ref<engine::Transform>> pieces = pair.dragablePart.children;
    const std::vector<engine::Ref<engine::Transform>> holes = pair.staticPart.children;
    const int m = int(pieces.size());
    // The row is centred on 0 with `x` as its spacing: four pieces stand at -1.5, -0.5, 0.5 and
    // 1.5 times `x`.
    for (int k = 0; k < m; ++k)
        if (auto* piece = pieces[size_t(k)].Get()) piece->SetLocalPosition({RowX(k, m, x), yStart, 0});
    // All holes turn transparent before the first one fades in; the tint becomes white as well.
    for (auto& hole : holes) SortByColorImages::SetColor(hole.Get(), {1, 1, 1, 0});
    for (auto& hole : holes) {
        SortByColorImages::Fade(hole.Get(), 1, animationDurationHole);
        GameUtility::PlayAudioClip2D(Context(), appearHole);
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenAnimations)};
        if (!self) co_return;
    }
    co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayBeforePuzzles)};
    if (!self) co_return;
    for (int k = 0; k < m; ++k) {
        if (auto* piece = pieces[size_t(k)].Get()) {
            engine::Ref<engine::Transform> moved(piece);
            // The slide takes animationDurationHole, like the fade of the holes. A piece can be
            // dragged only when its own slide has ended, so the tween and a drag do not pull at it
            // together.
            engine::DOLocalMove(piece, {RowX(k, m, x), yEnd, 0}, animationDurationHole)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([moved] {
                    if (moved) EnableActivatorOf(moved.Get());
                });
            GameUtility::PlayAudioClip2D(Context(), appearPuzzle);
        }
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenAnimations)};
        if (!self) co_return;
    }
}

engine::Routine SortByColorType7GamePair::ActionBeforeEndStageAsync()
{
    QueueEndVoice();
    // Pieces still held or travelling in the drag layer go before the others fade.
    const bool clearLayer = Context().Family<SortByColorFamily>().settings.type7ClearsZOrder;
    // Made before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
    {
        // False keeps the holes in place, so they only fade. The lambda may hold a plain `this`,
        // as FadeAndSink calls it only after testing that the controller is still there.
        auto awaitedCall = FadeAndSink(false, clearLayer ? std::function<void()>([this] { ClearZOrder(); }) : nullptr);
        co_await std::move(awaitedCall);
    }
}

} // namespace GameContents::SortByColor
