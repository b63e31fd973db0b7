/*
 * Animates what surrounds the bird: trunk pieces step down through a list of heights, backgrounds
 * cross-fade, layers change colour and clouds drift in a loop. For the trunk, currentId names the
 * step the next move goes to, so ResetTree has to place a piece before MoveToDown is used.
 * BackgroundChanger drives the colour changers, advancing them together with its own sprite. The
 * fades are routines that run over several frames and look up their images again in each one.
 */
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/Scenery.h"

#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace GameContents::LantorixManagment_tap_ee367c62 {

// TreeMovement --------------------------------------------------------------------------------

void TreeMovement::Start()
{
    // The steps are scene data; a trunk piece without them stands still.
    if (placeholders.empty()) engine::Log::Warning("[TreeMovement] " + GetSceneObject()->Name() + " has no steps");
}

engine::Vector3 TreeMovement::GetPos() const
{
    // Only the height comes from the step; x and z stay the piece's own. An index outside the list
    // returns the present position, so a move to it changes nothing.
    auto p = GetTransform()->Position();
    if (currentId >= 0 && std::size_t(currentId) < placeholders.size())
        if (auto* step = placeholders[std::size_t(currentId)].Get()) p.y = step->Position().y;
    return p;
}

void TreeMovement::ResetTree()
{
    currentId = defaultId;
    GetTransform()->SetPosition(GetPos());
    // The piece now stands on its default step, so the index goes on to the one below: with
    // defaultId 3 it is placed at step 3 and the first move goes to step 2.
    --currentId;
}

void TreeMovement::MoveToDown()
{
    // The tween may end after the piece is gone, so the callback holds a Ref and checks it.
    engine::Ref<TreeMovement> self = this;
    engine::DOMove(GetTransform(), GetPos(), moveDuration).OnComplete([self] {
        auto* tree = self.Get();
        if (!tree) return;
        --tree->currentId;
        if (tree->currentId < 0) {
            // After step 0 the piece jumps back up without a tween. With 6 steps it reappears at
            // step 3 and its next move goes to step 2.
            tree->currentId = int(tree->placeholders.size()) - 3;
            tree->GetTransform()->SetPosition(tree->GetPos());
            --tree->currentId;
        }
    });
}

// StartTreeMovement ---------------------------------------------------------------------------

void StartTreeMovement::ResetTree()
{
    // MoveToDown hides the piece at the end of its way, so a new play has to show it again.
    GetSceneObject()->SetActive(true);
    TreeMovement::ResetTree();
}

void StartTreeMovement::MoveToDown()
{
    // This piece does not loop: it reaches step 0, the index becomes -1, and the following call
    // hides it.
    if (currentId < 0) {
        GetSceneObject()->SetActive(false);
        return;
    }
    engine::DOMove(GetTransform(), GetPos(), moveDuration);
    --currentId;
}

// BackgroundChanger ---------------------------------------------------------------------------

void BackgroundChanger::Start()
{
    if (sprites.empty()) engine::Log::Warning("[BackgroundChanger] no backgrounds; the background stays as it is");
}

void BackgroundChanger::SetNextSprite()
{
    // The index is advanced before the routine starts, since ChangeColor reads it to choose the
    // sprite; after the last sprite it returns to 0.
    ++nextId;
    if (nextId >= int(sprites.size())) nextId = 0;
    StartRoutine(ChangeColor(5.0f));
    for (auto& changer : colorChangers)
        if (auto* c = changer.Get()) c->SetNextColor();
}

void BackgroundChanger::ResetBG()
{
    nextId = 0;
    StartRoutine(ChangeColor(5.0f));
    // The layers get only their index back and no fade; their colours stay until the next
    // SetNextColor, which goes on from index 0.
    for (auto& changer : colorChangers)
        if (auto* c = changer.Get()) c->nextId = 0;
}

engine::Routine BackgroundChanger::ChangeColor(float duration)
{
    if (sprites.empty()) co_return;
    // The sprite is copied once, so a later change of nextId does not alter a fade already
    // running.
    const auto sprite = sprites[std::size_t(std::clamp(nextId, 0, int(sprites.size()) - 1))];
    float elapsed = 0;
    if (auto* overlay = chengeImage.Get()) {
        overlay->SetSprite(sprite);
        auto c = overlay->Color();
        // The overlay starts fully transparent, so the new sprite does not flash up before the
        // fade.
        c.a = 0;
        overlay->SetColor(c);
    }
    while (elapsed < duration) {
        if (auto* overlay = chengeImage.Get()) {
            auto c = overlay->Color();
            c.a = std::clamp(elapsed / duration, 0.0f, 1.0f);
            overlay->SetColor(c);
        }
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The image beneath takes the sprite last, so when the next fade clears the overlay the same
    // picture is still there.
    if (auto* back = image.Get()) back->SetSprite(sprite);
}

// NextColorChanger ----------------------------------------------------------------------------

void NextColorChanger::Start()
{
    if (colors.empty() || secondColors.size() < colors.size())
        engine::Log::Warning("[NextColorChanger] " + GetSceneObject()->Name() + " has " + std::to_string(colors.size()) +
                             " colours and " + std::to_string(secondColors.size()) +
                             " second colours; the layers keep their colours");
}

void NextColorChanger::SetNextColor()
{
    ++nextId;
    if (nextId >= int(colors.size())) nextId = 0;
    auto* first = image.Get();
    auto* second = secondImage.Get();
    // The fade starts from the colours shown now, not from the previous list entry, so a change
    // made during another fade begins without a jump. A missing image passes a default colour that
    // is never applied.
    StartRoutine(ChangeColor(first ? first->Color() : engine::Color{}, 5.0f, second ? second->Color() : engine::Color{}));
}

engine::Routine NextColorChanger::ChangeColor(engine::Color startImsge, float duration, engine::Color startSecondImsge)
{
    // Both lists need an entry at this index; otherwise neither layer changes.
    if (nextId < 0 || std::size_t(nextId) >= colors.size() || std::size_t(nextId) >= secondColors.size()) co_return;
    const auto target = colors[std::size_t(nextId)], secondTarget = secondColors[std::size_t(nextId)];
    float elapsed = 0;
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (auto* first = image.Get()) first->SetColor(engine::Color::Lerp(startImsge, target, t));
        if (auto* second = secondImage.Get()) second->SetColor(engine::Color::Lerp(startSecondImsge, secondTarget, t));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends with its last blend short of the target, so the exact colours are set here.
    if (auto* first = image.Get()) first->SetColor(target);
    if (auto* second = secondImage.Get()) second->SetColor(secondTarget);
}

// CloudMovement -------------------------------------------------------------------------------

void CloudMovement::Update()
{
    auto* t = GetTransform();
    auto* right = rightDown.Get();
    auto* left = leftUp.Get();
    // Past the right marker the cloud jumps to the left marker's x and keeps its height. Only this
    // end is tested, so the loop needs a movement towards larger x; without both markers the cloud
    // just drifts on.
    if (right && left && t->Position().x > right->Position().x) {
        auto p = t->Position();
        p.x = left->Position().x;
        t->SetPosition(p);
    }
    // Its own x axis, by units a frame (not scaled by the frame time).
    t->Translate(engine::Vector3{moveSpeed, 0, 0});
}

} // namespace GameContents::LantorixManagment_tap_ee367c62
