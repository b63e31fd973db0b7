/*
 * Turns a release on a scene object into one count and plays the effect that the scene's row
 * selects. OnPointerUp sends nails through a delayed check to CountNail and everything else to
 * Count. Both start the controller's word timer, raise its progress, update the numeral, drop the
 * object from the hint list and call Complete. State shared between taps lives in the controller:
 * isBlockedButton lasts as long as the number word, and isClickable is the nails' extra gate.
 */
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/CountedTap.h"

#include "GameContents/kits/counting_kit/Clips.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RawImage.h"

namespace GameContents::TaskelCompany_counting_97ac2683 {

using CountingKit::LengthOf;

namespace {
struct Place {
    float x, y;
};
// The fixed places of the buttons (by count 1 to 12), of the last seven eggs (7 to 13).
constexpr Place kButtonPlaces[] = {{-140, -49}, {-40, -186}, {52, 16},   {190, -39}, {-65, -130}, {-187, 50},
                                   {46, -132},  {-47, 3},    {-62, 115}, {55, 156},  {112, -89},  {129, 70}};
// Indexed by count minus 7: egg 7 takes entry 0 (-119, 94.3) and egg 13 takes entry 6 (50, 214).
constexpr Place kEggPlaces[] = {{-119, 94.3f}, {-244, 127.3f}, {25.1f, 129}, {237, 108.5f},
                                {141, 158.4f}, {-103, 201},    {50, 214}};
} // namespace

// Overrides whatever isInteractable was loaded with; the controller opens the tap once the intro
// voice is over.
void CountedTap::Start()
{
    isInteractable = false;
    if (rigVisual) rigVisual->SetFreeze(true);
}

void CountedTap::OnPointerUp(engine::PointerEventData&)
{
    auto* c = controller.Get();
    // Releases during the number word are dropped, not queued.
    if (!c || c->isBlockedButton) return;
    if (row && row->effect == CountEffect::Nail) {
        StartRoutine(PointerUpChecker());
        return;
    }
    if (!isInteractable) return;
    Count();
}

void CountedTap::Count()
{
    auto* c = controller.Get();
    const CountEffect effect = row ? row->effect : CountEffect::Apple;
    if (hintController) hintController->StopHint();
    if (effect != CountEffect::Leaf) isInteractable = false;
    if (effect == CountEffect::Leaf) {
        GetTransform()->SetAsLastSibling();
    } else if (effect != CountEffect::Rasberry && parent) {
        // Reparenting has to come before PlayEffect, whose jump targets are local positions and so
        // are measured from the new parent.
        GetTransform()->SetParent(parent.Get(), true);
    }
    // The wait starts before the count rises: it covers the word this tap plays.
    c->StartRoutine(c->WaitForCompletionNumber());
    if (soundController) soundController->PlayNumber(c->progress);
    c->progress += 1;
    c->ChangeNumberImage(c->progress);
    if (soundController) soundController->PlaySound(0);
    PlayEffect(c->progress);
    // The last object stays in the list and starts no new hint. Below the target the object is
    // removed first, so InitHelper cannot draw it again.
    if (c->progress == c->Target()) {
        c->isGameEnded = true;
    } else if (!c->isGameEnded) {
        c->RemoveObject(GetSceneObject());
        c->InitHelper();
    }
    c->Complete();
}

void CountedTap::Jump(engine::Vector3 to, float power) { engine::DOLocalJump(GetTransform(), to, power, 1, 0.5f); }

// Here n is the count already raised, so the first object gets 1. Counts choose the landing place,
// letting later objects spread out over the earlier ones.
void CountedTap::PlayEffect(int n)
{
    auto* t = GetTransform();
    switch (row ? row->effect : CountEffect::Apple) {
    case CountEffect::Apple: {
        const engine::Vector3 to = n <= 8 ? engine::Vector3(0, -60, 0)
                                   : n == 9 ? engine::Vector3(0, 30, 0)
                                   : n == 10 ? engine::Vector3(-70, 20, 0)
                                             : engine::Vector3(85, 40, 0);
        t->SetSiblingIndex(n == 9 ? 2 : 1);
        Jump(to, 300);
        break;
    }
    case CountEffect::Button:
        // The table starts at count 1: button 3 goes to entry 2 (52, 16). Counts above 12 would
        // read past its end, hence the range test.
        if (n >= 1 && n <= 12) MoveAndScale(kButtonPlaces[n - 1].x, kButtonPlaces[n - 1].y, 0);
        break;
    case CountEffect::Egg:
        if (t->ChildCount() > 0) t->GetChild(0)->GetSceneObject()->SetActive(false);
        if (n <= 6) {
            Jump({0, -60, 0}, 300);
            // The sibling index changes 0.2 s into the 0.5 s jump, not at the take-off.
            StartRoutine(SetIndex(1, true));
        } else if (n <= 13) {
            Jump({kEggPlaces[n - 7].x, kEggPlaces[n - 7].y, 0}, 300);
            StartRoutine(SetIndex(2, true));
        }
        break;
    case CountEffect::Rasberry:
        if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) engine::DOFade(image, 0.0f, 0.5f);
        StartRoutine(WaitSound());
        SwitchOff();
        break;
    case CountEffect::Safety:
        StartRoutine(SetIndex(0, false));
        if (t->ChildCount() > 1) t->GetChild(1)->GetSceneObject()->SetActive(false);
        Jump({0, 0, 0}, 300);
        SwitchOff();
        break;
    case CountEffect::Leaf: {
        // The random value runs along the edge the leaf leaves by: counts 1 to 4 go left, 5 to 8
        // right, 9 to 12 up and later ones down. Leaf 6 flies to (1500, r).
        const float r = float(engine::Random::Range(-500, 500));
        const engine::Vector3 to = n <= 4 ? engine::Vector3(-1500, r, 0)
                                   : n <= 8 ? engine::Vector3(1500, r, 0)
                                   : n <= 12 ? engine::Vector3(r, 1000, 0)
                                             : engine::Vector3(r, -1000, 0);
        engine::DOLocalMove(t, to, 0.5f);
        break;
    }
    case CountEffect::Feather:
    case CountEffect::Sock:
        t->SetSiblingIndex(0);
        Jump(row->effect == CountEffect::Feather ? engine::Vector3(0, -60, 0) : engine::Vector3(0, 0, 0), 300);
        SwitchOff();
        break;
    case CountEffect::Shell: {
        auto* raw = GetSceneObject()->GetComponent<engine::RawImage>();
        // A rect starting at x 1 with width -1 reads the texture from right to left, which flips
        // the shell sideways.
        const engine::Rect mirrored(1, 0, -1, 1), plain(0, 0, 1, 1);
        if (n <= 16) {
            Jump({0, -60, 0}, 500);
            StartRoutine(SetIndex(1, false));
        } else if (n == 17) {
            Jump({-87.8f, 141.6f, 0}, 500);
            if (raw) raw->SetUvRect(mirrored);
            StartRoutine(SetIndex(1, false));
        } else if (n == 18) {
            if (raw) raw->SetUvRect(plain);
            Jump({-5.3f, 107.1f, 0}, 500);
            StartRoutine(SetIndex(2, false));
        } else {
            if (raw) raw->SetUvRect(mirrored);
            Jump({83.7f, 146.4f, 0}, 500);
            StartRoutine(SetIndex(1, false));
        }
        // The shell that completes the count keeps its component enabled.
        if (n != controller->Target()) SwitchOff();
        break;
    }
    // Nails play their effect in CountNail, and balloons are counted by Baloon::Up.
    case CountEffect::Nail:
    case CountEffect::Baloon:
        break;
    }
}

// The move and the growth both take 0.5 s, so the button arrives at its largest size, then shrinks
// back for another 0.5 s. The component stays enabled until the arrival.
void CountedTap::MoveAndScale(float x, float y, float z)
{
    if (soundController) soundController->PlaySound(0);
    auto* t = GetTransform();
    engine::DOLocalMove(t, engine::Vector3(x, y, z), 0.5f);
    engine::DOScale(t, scaled, 0.5f).OnComplete([this, t] {
        engine::DOScale(t, unScaled, 0.5f);
        if (soundController) soundController->PlaySound(1);
        SwitchOff();
    });
}

engine::Routine CountedTap::SetIndex(int index, bool switchOff)
{
    co_await engine::WaitForSeconds{0.2f};
    GetTransform()->SetSiblingIndex(index);
    if (switchOff) SwitchOff();
}

// Waits half the length of sound 0, so callers start it right beside PlaySound(0): with a 1 s clip
// the second sound enters at 0.5 s, over the first.
engine::Routine CountedTap::WaitSound()
{
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->Sounds(), 0) / 2 : 0.0f};
    if (soundController) soundController->PlaySound(1);
}

engine::Routine CountedTap::PointerUpChecker()
{
    co_await engine::WaitForSeconds{0.1f};
    auto* c = controller.Get();
    // Tested after the delay because several releases can be waiting at once; the first to count
    // closes both flags and the others then fail here.
    if (c && isInteractable && c->isClickable) CountNail();
}

// Needs a non-null controller, which PointerUpChecker has tested. The next nail has to wait for
// both the 2 s gate and the number word, whichever is longer.
void CountedTap::CountNail()
{
    auto* c = controller.Get();
    c->isClickable = false;
    c->StartRoutine(c->SetClickableToTrue());
    isInteractable = false;
    if (hintController) hintController->StopHint();
    c->StartRoutine(c->WaitForCompletionNumber());
    if (soundController) soundController->PlayNumber(c->progress);
    c->progress += 1;
    c->ChangeNumberImage(c->progress);
    if (coloredNail) coloredNail->GetSceneObject()->SetActive(true);
    if (rigVisual) rigVisual->SetFreeze(false);
    // The paint starts to fade in after 1 s and takes 1 s, so it is complete as the 2 s gate opens
    // again.
    StartRoutine(WaitFading());
    if (c->progress == c->Target()) {
        c->isGameEnded = true;
    } else if (!c->isGameEnded) {
        c->RemoveObject(GetSceneObject());
        c->InitHelper();
    }
    if (soundController) soundController->PlaySound(0);
    StartRoutine(WaitSound());
    c->Complete();
}

engine::Routine CountedTap::WaitFading()
{
    co_await engine::WaitForSeconds{1.0f};
    if (coloredNail) engine::DOFade(coloredNail, 1.0f, 1.0f);
}

} // namespace GameContents::TaskelCompany_counting_97ac2683
