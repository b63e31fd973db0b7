/*
 * Runs a game in which stones are tapped in counting order and a character hops to each one. A
 * stone's tap reaches OnClikItem, which starts either a hop or the wrong reaction; the hop's end
 * comes back through OnEndJump to PlayerCallback, which moves the target on. Two numbers carry the
 * state: curentIndex changes at take-off and targetIndex at landing. Sounds go through one audio
 * source, and while it plays taps are ignored. After the last stone the character hops to the
 * finish stone unasked, and FinishGame plays the closing voices before it reports the finish.
 */
#include "GameContents/games/counting/CorvaneHolst_counting_f7d82ede/Stones.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace GameContents::CorvaneHolst_counting_f7d82ede {

namespace {
// Gives null for a missing rig, so callers must test the result; they then skip the animation and
// the game goes on.
engine::AnimationState* StateOf(const engine::Ref<engine::SkeletonGraphic>& rig)
{
    return rig ? rig->GetAnimationState() : nullptr;
}
std::string NameOf(engine::TrackEntry* entry)
{
    return entry && entry->Animation() ? entry->Animation()->Name() : "";
}
float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
} // namespace

// --- a stone ----------------------------------------------------------------------------------

void StoneItem::Start() { StartRoutine(StartIdle()); }

// The stones' idle animations start apart, so they do not run in step.
engine::Routine StoneItem::StartIdle()
{
    // Whole milliseconds turned into seconds: a draw of 250 waits 0.25 s.
    co_await engine::WaitForSeconds{float(engine::Random::Range(100, 1000)) / 1000.0f};
    if (auto* state = StateOf(skeleton)) state->SetAnimation(0, "idle", true);
}

void StoneItem::OnDestroy()
{
    // The rig must not keep calling a stone that is gone. The flag limits this to stones that have
    // landed at least once and so added the listener.
    if (auto* state = StateOf(skeleton); state && _listensToRig) state->OnComplete().Remove(this, &StoneItem::SetIdleAnimation);
    _listensToRig = false;
}

// Adds one child per digit in reading order, so number 12 gives Digit1 and then Digit2. Children
// are added and not cleared, so a second call would show the number twice.
void StoneItem::SetUpNumber(const std::vector<Number>& numbers)
{
    for (char c : std::to_string(_id)) {
        // Skips the minus sign of a negative number.
        if (c < '0' || c > '9') continue;
        const int digit = c - '0';
        // Pictures are found by their id, so the order of the list does not matter here, unlike in
        // SpokenNumber.
        auto found = std::find_if(numbers.begin(), numbers.end(), [digit](const Number& n) { return n.id == digit; });
        if (found == numbers.end()) {
            engine::Log::Warning("[StoneItem] " + GetSceneObject()->Name() + ": no picture for digit " + std::to_string(digit));
            continue;
        }
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Digit" + std::string(1, c), StoneTransform());
        auto* image = obj->AddComponent<engine::Image>();
        image->SetSprite(found->sprite);
        // Comes after the sprite is set, because the size is taken from it.
        image->SetNativeSize();
    }
}

// Plays the reaction on track 1, over the idle loop that StartIdle runs on track 0. When it
// completes, SetIdleAnimation puts an idle loop on track 1 in its place.
void StoneItem::LandAnimation()
{
    auto* state = StateOf(skeleton);
    if (!state) return;
    // One listener is enough: the handler only restarts the idle loop.
    if (!_listensToRig) state->OnComplete().Add(this, &StoneItem::SetIdleAnimation);
    _listensToRig = true;
    state->SetAnimation(1, "action", false);
}

void StoneItem::SetIdleAnimation(engine::TrackEntry* entry)
{
    // The listener hears of other animations completing too, so only the end of the landing
    // reaction may start the idle loop.
    if (NameOf(entry) != "action") return;
    if (auto* state = StateOf(skeleton)) state->SetAnimation(1, "idle", true);
}

void StoneItem::OnPointerClick(engine::PointerEventData&) { onClick.Raise(this); }

// --- the character ----------------------------------------------------------------------------

float PlayerController::jumpHeight() const { return float(engine::Screen::Height() / 3); }

// Does nothing when the wanted state is already set, so Finish followed by OnDestroy removes the
// handler once. Without a rig the flag stays false.
void PlayerController::Listen(bool on)
{
    auto* state = StateOf(rig);
    if (!state || on == _listening) return;
    if (on) state->OnComplete().Add(this, &PlayerController::FinishAnimation);
    else state->OnComplete().Remove(this, &PlayerController::FinishAnimation);
    _listening = on;
}

// Replaces what runs on track 0. When a follower is named it is queued behind and loops, as in the
// wrong reaction that falls back to idle.
void PlayerController::Play(const char* name, bool loop, const char* then)
{
    auto* state = StateOf(rig);
    if (!state) return;
    state->SetAnimation(0, name, loop);
    if (then) state->AddAnimation(0, then, true, 0);
}

void PlayerController::Start()
{
    Listen(true);
    Play("idle", true);
}

void PlayerController::JumpToItem(engine::Vector2 target)
{
    // The jump takes over track 0 from a wrong reaction that may still be running, so the flag is
    // cleared here and does not wait for that animation to complete.
    isWrong = false;
    const auto p = GetTransform()->Position();
    startJumpPosition = {p.x, p.y};
    targetJumpPosition = target;
    StartRoutine(Jump(jumpTime));
}

// Moves the character in a straight line across and in an arc upwards, one step per frame for T
// seconds after a short take-off. It works on copies of the two end points, then raises OnEndJump,
// which drives the game on.
engine::Routine PlayerController::Jump(float T)
{
    const engine::Vector2 s = startJumpPosition, e = targetJumpPosition;
    const float h = jumpHeight();
    // Set before the take-off pause, so taps are already ignored while the character is still on
    // the ground.
    isProcessAnimation = true;
    float t = 0;
    const auto here = GetTransform()->Position();
    const float d = Distance({here.x, here.y}, e);
    // The share of the way still to go. A jump to the spot it stands on starts at 0, which skips
    // the loop and with it the division by d, yet the landing is still told.
    float f = d > 0 ? 1.0f : 0.0f;
    Play("jump-start", false, "jump-flight");
    co_await engine::WaitForSeconds{0.4f};
    bool landed = false;
    while (f > 0.01f) {
        t += engine::Time::DeltaTime();
        // A jump time of zero or less counts as already over, so the first pass goes straight to
        // the target.
        const float u = T > 0 ? std::clamp(t / T, 0.0f, 1.0f) : 1.0f;
        const float x = s.x + (e.x - s.x) * u;
        // A quadratic curve through the control height s.y + h, so a level jump still arcs.
        const float a = s.y + h * u;
        // On a level jump from y = 0 with h = 300, half-way gives a = 150 and b = 150, so y peaks
        // at 150: the arc reaches half of h.
        const float b = (s.y + h) + (e.y - s.y - h) * u;
        const float y = a + (b - a) * u;
        GetTransform()->SetPosition({x, y, 0});
        f = std::clamp(Distance({x, y}, e) / d, 0.0f, 1.0f);
        // The landing animation starts once, within the last tenth of the distance. A slow frame
        // that leaps to the end gives f = 0 and still passes through here.
        if (f < 0.1f && !landed) {
            Play("jump-finish", false, "idle");
            landed = true;
        }
        if (t >= T) break;
        co_yield nullptr;
    }
    // The loop may stop up to a hundredth of the distance short, so the last step sets the exact
    // position.
    GetTransform()->SetPosition({e.x, e.y, 0});
    // Cleared before the landing is told, so a hop started by a listener stays marked as a jump.
    isProcessAnimation = false;
    OnEndJump.Raise();
}

// The flag holds off further wrong reactions until this animation completes or a jump begins.
void PlayerController::Wrong()
{
    isWrong = true;
    Play("wrong", false, "idle");
}

void PlayerController::FinishAnimation(engine::TrackEntry* entry)
{
    if (NameOf(entry) != "wrong") return;
    Play("idle", true);
    isWrong = false;
}

void PlayerController::Finish()
{
    Listen(false);
    Play("fun", true);
}

// --- the play ---------------------------------------------------------------------------------

void GameController::CheckScene() const
{
    std::set<int> ids;
    for (auto& s : stoneItems)
        if (s) ids.insert(s->ID());
    if (ids.empty()) {
        engine::Log::Warning("[GameController] no stones: the game cannot be played");
        return;
    }
    if (!finishItem) engine::Log::Warning("[GameController] no finish stone");
    const int finishNumber = FinishNumber();
    if (*ids.begin() <= 0) engine::Log::Warning("[GameController] a stone has number " + std::to_string(*ids.begin()));
    // The game waits for the next number in turn; with a gap no stone has it.
    for (int n = *ids.begin(); n < *ids.rbegin(); ++n)
        if (!ids.count(n)) {
            engine::Log::Warning("[GameController] no stone has number " + std::to_string(n) +
                                 ": the game cannot be finished");
            break;
        }
    // PlayerCallback starts the last hop when the next number equals the finish number, so stones
    // 1 to 5 need a finish stone numbered 6.
    if (finishItem && finishNumber != *ids.rbegin() + 1)
        engine::Log::Warning("[GameController] the finish stone's number " + std::to_string(finishNumber) +
                             " does not follow the last stone's " + std::to_string(*ids.rbegin()) +
                             ": the game cannot be finished");
    const int highest = std::max(finishNumber, *ids.rbegin());
    // The voice list is indexed by the number itself, so speaking up to 6 takes seven entries, 0
    // to 6.
    if (int(numbersStone.size()) <= highest)
        engine::Log::Warning("[GameController] " + std::to_string(numbersStone.size()) +
                             " spoken numbers for numbers up to " + std::to_string(highest) + "; the rest stay silent");
}

// Gives null for a number beyond the list. PlayClip then stops the old sound and plays nothing.
engine::AudioClipPtr GameController::SpokenNumber(int n) const
{
    if (n >= 0 && n < int(numbersStone.size())) return numbersStone[std::size_t(n)].clip;
    return nullptr;
}

// The flag keeps each stone at one handler, since a doubled one would answer a single tap twice.
// FinishGame and OnDestroy may both switch it off.
void GameController::ListenToStones(bool on)
{
    if (on == _listeningToStones) return;
    for (auto& s : stoneItems)
        if (s) {
            if (on) s->onClick.Add(this, &GameController::OnClikItem);
            else s->onClick.Remove(this, &GameController::OnClikItem);
        }
    _listeningToStones = on;
}

void GameController::Start()
{
    CheckScene();
    StartRoutine(Opening());
}

void GameController::OnDestroy()
{
    _repeat.Listen(false);
    ListenToStones(false);
    if (auto* f = finishItem.Get()) f->onClick.Remove(this, &GameController::OnClikItem);
    if (auto* p = playerController.Get()) p->OnEndJump.Remove(this, &GameController::PlayerCallback);
}

engine::Routine GameController::Opening()
{
    // Starts before the target is worked out below; WaitHint looks the target up only after its
    // wait, when the task clip's time has passed.
    StartRoutine(WaitHint(engine::ClipSeconds(task)));
    bool any = false;
    for (auto& s : stoneItems)
        if (s) {
            // The lowest number becomes the first target: stones 3, 1, 2 give 1. The first stone
            // found is taken as it is, because a minimum with the initial 0 would stay 0.
            targetIndex = any ? std::min(targetIndex, s->ID()) : s->ID();
            any = true;
        }
    if (auto* f = finishItem.Get()) f->SetUpNumber(numbersFinish);
    if (auto* p = playerController.Get()) p->OnEndJump.Add(this, &GameController::PlayerCallback);
    for (auto& s : stoneItems)
        if (s) s->SetUpNumber(numbersStone);
    ListenToStones(true);
    co_await engine::WaitForSeconds{0.8f};
    PlayClip(intro, true);
}

// One source plays everything, so a new clip cuts off the one still running. With the megaphone
// flag the clip counts as a spoken task: the repeat button is hidden for its length and comes back
// after it.
void GameController::PlayClip(engine::AudioClipPtr audioClip, bool showMegafone)
{
    if (auto* source = audioSource.Get()) {
        if (source->IsPlaying()) source->Stop();
        source->SetClip(audioClip);
        if (audioClip) source->Play();
    }
    const float length = engine::ClipSeconds(audioClip);
    if (showMegafone) StartRoutine(WaitPlayingClipTask(length));
    else StartRoutine(WaitPlaying(length));
}

engine::Routine GameController::WaitPlaying(float time) { co_await engine::WaitForSeconds{time}; }

engine::Routine GameController::WaitPlayingClipTask(float time)
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    co_await engine::WaitForSeconds{time};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    // The repeat press is accepted only after the voice has ended.
    _repeat.Listen(true);
}

void GameController::PlayTask()
{
    // Switched off first, so a second press cannot restart the task while it is spoken;
    // WaitPlayingClipTask switches it on again.
    _repeat.Listen(false);
    PlayClip(task, true);
}

// Points the tap hand at the stone that is the target when the wait ends, not when it began. If no
// stone has that number, no hint appears.
engine::Routine GameController::WaitHint(float time)
{
    co_await engine::WaitForSeconds{time};
    for (auto& s : stoneItems)
        if (s && s->ID() == targetIndex) {
            if (auto* hint = hintController.Get()) hint->StartHintTap(s->StoneTransform()->Position(), [] {});
            co_return;
        }
}

void GameController::OnClikItem(StoneItem* item)
{
    // Any tap hides the hint, even one that is ignored further down.
    if (auto* hint = hintController.Get()) hint->StopHint();
    auto* player = playerController.Get();
    if (!item || !player) return;
    auto* source = audioSource.Get();
    // With the character on 2 and target 3, a tap on 2 does nothing, 3 starts the hop, and 5
    // brings the wrong reaction. While a sound plays or the character is in the air, none of them
    // counts.
    if ((source && source->IsPlaying()) || player->IsProcessAnimation() || item->ID() == curentIndex) return;
    const int number = item->ID();
    if (number == targetIndex) {
        PlayClip(SpokenNumber(number), false);
        // Changes at take-off; the target follows only in PlayerCallback, which uses this number
        // to find the stone that was landed on.
        curentIndex = number;
        const auto at = item->StoneTransform()->Position();
        player->JumpToItem({at.x, at.y});
        return;
    }
    if (curentIndex != FinishNumber() && !player->IsWrong()) {
        PlayClip(wrong, false);
        player->Wrong();
        // The hint returns to the right stone when the wrong sound is over.
        StartRoutine(WaitHint(engine::ClipSeconds(wrong)));
    }
}

// Runs at each landing. With stones 1 to 3 and finish stone 4, landing on 1 and 2 moves the target
// to 2 and 3; landing on 3 sets it to 4 and starts the hop to the finish stone; that landing ends
// the game.
void GameController::PlayerCallback()
{
    const int finishNumber = FinishNumber();
    auto* player = playerController.Get();
    if (targetIndex + 1 == finishNumber) {
        // Landed on the last stone: the hop onto the finish stone comes by itself.
        targetIndex = finishNumber;
        PlayClip(SpokenNumber(finishNumber), false);
        if (auto* f = finishItem.Get(); f && player) {
            const auto at = f->StoneTransform()->Position();
            player->JumpToItem({at.x, at.y});
        }
        return;
    }
    if (targetIndex == finishNumber) {
        PlayClip(finish, false);
        if (player) player->Finish();
        StartRoutine(FinishGame());
        return;
    }
    for (auto& s : stoneItems)
        if (s && s->ID() == curentIndex) {
            s->LandAnimation();
            break;
        }
    // Started before the target is raised, but it reads the target after 0.1 s, so the hint shows
    // the next stone.
    StartRoutine(WaitHint(0.1f));
    targetIndex += 1;
}

engine::Routine GameController::FinishGame()
{
    if (auto* hint = hintController.Get()) hint->StopHint();
    // From here on the stones no longer answer taps, so nothing can start a hop during the closing
    // voices.
    ListenToStones(false);
    co_await engine::WaitForSeconds{0.5f};
    PlayClip(compliment, true);
    // Waits out the clip and half a second more, as the next PlayClip would otherwise cut it off:
    // a clip of 1.5 s waits 2 s.
    co_await engine::WaitForSeconds{engine::ClipSeconds(compliment) + 0.5f};
    PlayClip(wellDone, true);
    co_await engine::WaitForSeconds{engine::ClipSeconds(wellDone) + 2.0f};
    // Keeps the finish to one report even if this routine is run more than once.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::CorvaneHolst_counting_f7d82ede
