/*
 * Lets a column react to a press and play its highlight flashes. A press goes either to the walk
 * game's GameMain or to the jump game's GameController, chosen by _isNewType, and is dropped when
 * a GameMain exists and reports the game finished. The flashes share one helper that fades the
 * highlight up and back to zero alpha; they differ in colour, strength and time.
 */
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/ColumnControllerNew.h"

#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/ColumnsGame.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/WalkPath.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <optional>

namespace GameContents::ZentrimCompany_sequencing_f714eb44 {

namespace {
// Sets `first`, fades to `alpha` and back over `half` each, then sets `after` (when given) and
// runs `done`.
void Flash(engine::SceneObject* column, std::optional<engine::Color> first, float alpha, float half,
           std::optional<engine::Color> after, std::function<void()> done = {})
{
    // Without a highlight there is nothing to fade, so done runs before Flash returns and a caller
    // waiting on it still goes on.
    auto* highlight = HighlightOf(column);
    if (!highlight) {
        if (done) done();
        return;
    }
    if (first) highlight->SetColor(*first);
    engine::Ref<engine::SpriteRenderer> keep(highlight);
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOFade(highlight, alpha, half)).Append(engine::DOFade(highlight, 0.0f, half));
    sequence.AppendCallback([keep, after, done = std::move(done)] {
        if (keep && after) keep->SetColor(*after);
        if (done) done();
    });
    sequence.SetLink(highlight);
}

void Shake(engine::Transform* t, const engine::Object* link)
{
    // The start x is read once and is also the last target, so the object ends where it began. The
    // moves take 0.2 + 0.2 + 0.1 = 0.5 seconds, as long as the red flash in HighlightAsWrong (2 x
    // 0.25).
    const float x = t->Position().x;
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOMoveX(t, x - 0.2f, 0.2f))
        .Append(engine::DOMoveX(t, x + 0.2f, 0.2f))
        .Append(engine::DOMoveX(t, x, 0.1f));
    sequence.SetLink(link);
}

constexpr engine::Color kClearWhite{1, 1, 1, 0};
} // namespace

void ColumnControllerNew::Start()
{
    if (!_gameController) _gameController = engine::SceneObject::FindObjectOfType<GameController>();
}

void ColumnControllerNew::OnPointerDown(engine::PointerEventData&) { Press(); }

void ColumnControllerNew::Press()
{
    auto* walk = GameMain::Inst();
    if (walk && walk->GameFinished()) return;
    engine::Log::Info(Name());
    if (_isNewType) {
        if (!walk) return;
        // The column the character stands on gets no click flash, but its press is still handed
        // on.
        if (MyIndex != walk->CurrentStandingColumnIndex()) HighlightOnClick();
        walk->ColumnClicked(this);
        return;
    }
    if (_gameController) _gameController->JumpAnimation(GetSceneObject());
    HighlightOnClick();
}

void ColumnControllerNew::HighlightOnClick()
{
    Flash(GetSceneObject(), engine::Color{0, 0, 0, 0}, 0.1f, 0.1f, kClearWhite);
}

// Sets no colour, so it shows in whichever one the highlight holds; the other flashes leave it
// clear white.
void ColumnControllerNew::Highlight() { Flash(GetSceneObject(), std::nullopt, 0.5f, 0.9f, std::nullopt); }

void ColumnControllerNew::HighlightAsCorrect() { Flash(GetSceneObject(), kClearWhite, 0.1f, 0.1f, kClearWhite); }

void ColumnControllerNew::HighlightAsWrong(engine::Transform* attached, std::function<void()> done)
{
    Flash(GetSceneObject(), engine::Color{1, 0, 0, 0}, 0.3f, 0.25f, kClearWhite, std::move(done));
    Shake(GetTransform(), this);
    if (attached) Shake(attached, attached);
}

} // namespace GameContents::ZentrimCompany_sequencing_f714eb44
