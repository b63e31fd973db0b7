/*
 * Runs a balance-scale game in which a counted number of things on the left must be matched by
 * weights dragged to the right. Start leads into RoundSetup, which brings the weights in and lets
 * NextRound count the things aloud. Releasing a weight updates _onScale and the right number, and
 * MoveWeights then compares both numbers and tilts the beam. Equality with a weight on the scale
 * starts EndRound, which clears up and opens the next round or finishes. _round starts at -1 and
 * NextRound raises it, so code that runs earlier in a round uses _round + 1.
 */
#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/GameController.h"

#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/CountedLayout.h"
#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/PaintedPart.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace GameContents::ZentrimCompany_comparison_fb2d63c4 {
namespace {

// The value an object's name gives; none, logged, for a name that is no decimal number.
std::optional<int> ValueOf(const engine::SceneObject* object)
{
    if (!object) return std::nullopt;
    const std::string& name = object->Name();
    int value = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name has to be used up by the number: "12" gives 12, while "12a" stops early and
    // counts as no number.
    if (error != std::errc() || end != name.data() + name.size()) {
        engine::Log::Warning("[GameController] \"" + name + "\" is no number");
        return std::nullopt;
    }
    return value;
}

void Fade(engine::SceneObject* object, float alpha, float duration)
{
    if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr)
        engine::DOFade(sprite, alpha, duration);
}

void SetAlpha(engine::SceneObject* object, float alpha)
{
    if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) {
        engine::Color c = sprite->GetColor();
        c.a = alpha;
        sprite->SetColor(c);
    }
}

// A missing object counts as standing at the origin, so callers need no null check of their own.
engine::Vector3 At(const engine::SceneObject* o) { return o ? o->GetTransform()->Position() : engine::Vector3{}; }

} // namespace


float GameController::SpriteWidth(const engine::SceneObject* object) { return FillTheRowBase::SpriteSize(object).x; }

// WeightsAppear hangs the label here and CountedArea keeps the things clear of the same spot, so
// both have to take it from this method.
engine::Vector3 GameController::LabelSpot() const
{
    const engine::Vector3 box = At(_leftBox.Get());
    return {box.x, box.y - kLabelDrop, 0};
}

engine::Rect GameController::CountedArea() const
{
    const engine::Vector3 box = At(_leftBox.Get());
    const engine::Vector2 size = FillTheRowBase::SpriteSize(_leftBox.Get());
    // The inside of the pan as the box's picture paints it, within its rim: not its sprite's clear
    // part above the pan, where the rope comes down. A box without a picture is its drawn rect.
    engine::Rect pan = PaintedRect(_leftBox.Get(), true);
    if (pan.width <= 0 || pan.height <= 0) pan = {box.x - 0.5f * size.x, box.y - 0.5f * size.y, size.x, size.y};
    const engine::SceneObject* label =
        _round >= 0 && size_t(_round) < _boxStickers.size() ? _boxStickers[size_t(_round)].Get() : nullptr;
    if (!label) return pan;
    // The things rest on the pan's floor below the label; or on the label, up to the pan's rim,
    // where it hangs so low as to leave more room above it. A label over the whole pan leaves
    // no room.
    const float middle = LabelSpot().y, half = 0.5f * SpriteHeight(label);
    // The clamps keep a label that reaches past the pan from giving a negative or oversized space.
    // In a pan from 0 to 10, a label centred at 2 and 2 high leaves 1 below and 7 above, so the
    // area returned starts at 3 and is 7 high.
    const float below = std::clamp(middle - half, pan.YMin(), pan.YMax()) - pan.YMin();
    const float above = pan.YMax() - std::clamp(middle + half, pan.YMin(), pan.YMax());
    if (below >= above) return {pan.x, pan.y, pan.width, below};
    return {pan.x, pan.YMax() - above, pan.width, above};
}

float GameController::SpriteHeight(const engine::SceneObject* object) { return FillTheRowBase::SpriteSize(object).y; }

void GameController::Start()
{
    timer = engine::Time::TimeSinceStart();
    // The markers have to exist before RoundSetup starts WeightsAppear, which resets them and
    // skips a weight that has none.
    WeightsSetup();
    OpenWithMusic();
    StartRoutine(RoundSetup());
}

void GameController::WeightsSetup()
{
    // The weights are lined up under the first shelf place; without one they go to x = 0.
    const float x = !_shelfPositions.empty() && _shelfPositions[0] ? At(_shelfPositions[0].Get()).x : 0.0f;
    for (auto& weight : _weights) {
        if (!weight) continue;
        const engine::Vector3 at = weight->GetTransform()->Position();
        weight->GetTransform()->SetPosition({x, at.y, at.z});
        weight->GetTransform()->SetLocalScale({0.8f, 0.8f, 0.8f});
        auto* marker = weight->GetComponent<DragItemController>();
        if (!marker) marker = weight->AddComponent<DragItemController>();
        marker->isOnScales = false;
    }
}

void GameController::ShowZeros()
{
    // Both sides point at the first number object before the display is rebuilt, so MoveWeights
    // has values to compare even where a bar is missing. CalculateRightSide shows the first number
    // only while _onScale is empty, so a caller has to clear that list first.
    if (!_numbers.empty()) _leftNum = _rightNum = _numbers[0];
    CalculateLeftSide(0);
    CalculateRightSide();
}

engine::Routine GameController::RoundSetup()
{
    const engine::AudioClipPtr intro = FillTheRowBase::ClipAt(intros, _round + 1, "intro");
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(intro);
    EnableTouch(false);
    co_await engine::WaitForEndOfFrame{};
    ShowZeros();
    // Started without waiting, so the weights slide in while the intro is still playing. NextRound
    // below is awaited, which holds the final beam check back until the counting is over.
    StartRoutine(WeightsAppear());
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro)};
    co_await NextRound(_amountInEachRound);
    co_await engine::WaitForSeconds{0.3f};
    co_await MoveWeights();
}

engine::Routine GameController::WeightsAppear()
{
    GameEventManager::TriggerShowIconMegafone();
    for (size_t i = 0; i < _weights.size(); ++i) {
        engine::SceneObject* weight = _weights[i].Get();
        engine::SceneObject* place = i < _shelfPositions.size() ? _shelfPositions[i].Get() : nullptr;
        if (!weight || !place) {
            engine::Log::Warning("[GameController] weight " + std::to_string(i) + " has no shelf place");
            continue;
        }
        const float h = SpriteHeight(weight);
        engine::Log::Info(std::to_string(h));
        const engine::Vector3 at = At(place);
        // The target is half the weight's height below the shelf place: a weight 2 high with its
        // place at y = 3 goes to y = 2. MoveBack and EndRound use the same offset, so a change
        // here has to be made there too.
        engine::DOMove(weight->GetTransform(), {at.x, at.y - 0.5f * h, 0}, 0.75f).SetEase(engine::Ease::InSine);
        if (auto* marker = weight->GetComponent<DragItemController>()) marker->isOnScales = false;
        // While _round is still -1 the weights get their colliders. In later rounds they have them
        // already, but EndRound has faded the weights out, so their alpha is put back instead.
        if (_round == -1) FillTheRowBase::AddFittedCollider(weight);
        else SetAlpha(weight, 1);
        co_await engine::WaitForSeconds{0.25f};
    }
    const int next = _round + 1;
    if (next >= 0 && size_t(next) < _boxStickers.size() && _boxStickers[size_t(next)] && _leftBox) {
        engine::SceneObject* sticker = _boxStickers[size_t(next)].Get();
        sticker->SetActive(true);
        sticker->GetTransform()->SetPosition(LabelSpot());
        sticker->GetTransform()->SetParent(_leftBox->GetTransform());
        Fade(sticker, 1, 0.25f);
        // The label is listed with the counted things, so EndRound destroys it together with them.
        _garbageCollectorForItems.emplace_back(sticker);
    }
    // Until this point MoveWeights tilts the beam silently, which keeps the scale sound out of the
    // opening.
    _canPlaySound = true;
}

// The amounts are taken by value because the routine outlives the call: its own copy stays valid
// across the waits.
engine::Routine GameController::NextRound(std::vector<int> amount)
{
    timer = engine::Time::TimeSinceStart();
    _round += 1;
    // A round beyond the list has nothing to count, so its count is 0 and the loop below is
    // skipped.
    const int count = size_t(_round) < amount.size() ? amount[size_t(_round)] : 0;
    engine::SceneObject* original = size_t(_round) < _roundItems.size() ? _roundItems[size_t(_round)].Get() : nullptr;
    if (!original || !_leftBox) engine::Log::Warning("[GameController] round " + std::to_string(_round) + " has nothing to count");
    // Each thing drops onto a place of its own in the box, not all onto the box's middle, where
    // they would lie on one another behind the label and could not be counted.
    const CountedSpots spots = LayCounted(original && _leftBox ? count : 0, CountedArea(), FillTheRowBase::SpriteSize(original));
    // Spots are laid out under the same conditions that let this loop run, so there is one centre
    // for each k.
    for (int k = 0; k < count && original && _leftBox; ++k) {
        const engine::AudioClipPtr spoken = Named("numbers[" + std::to_string(k) + "]");
        if (auto* audio = _audioManager.Get()) audio->PlayVoice(spoken);
        CalculateLeftSide(k + 1);
        const engine::Vector3 box = At(_leftBox.Get());
        const engine::Vector2 spot = spots.centres[size_t(k)];
        // The copy appears _height above the box, already over its own spot, and so falls straight
        // down to it.
        engine::SceneObject* copy = engine::Instantiate(original, {spot.x, box.y + _height, 0}, engine::Quaternion::Identity());
        copy->SetActive(true);
        copy->GetTransform()->SetLocalScale(original->GetTransform()->LocalScale() * spots.scale);
        copy->GetTransform()->SetParent(_leftBox->GetTransform());
        engine::DOMove(copy->GetTransform(), {spot.x, spot.y, box.z}, 0.5f);
        _garbageCollectorForItems.emplace_back(copy);
        // The next thing waits for the spoken number to end, so voice, left number and falling
        // things stay in step. Resetting the timer afterwards keeps the idle hint from building up
        // over a long count.
        co_await engine::WaitForSeconds{engine::ClipSeconds(spoken)};
        timer = engine::Time::TimeSinceStart();
    }
    const engine::AudioClipPtr task = FillTheRowBase::ClipAt(tasks, _round, "task");
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(task);
    EnableTouch(true);
    // Once the task has been spoken, the megaphone gives way to the repeat button. The step hangs
    // on this object's transform, the one EndRound passes to CancelSteps.
    FillTheRowBase::DelayedStepToOrigin(GetTransform(), engine::ClipSeconds(task), [] {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    });
}

// Puts a copy of the number with this value on a bar and lists it in shown, so that the next
// update can remove it. When no number matches or the bar is missing, it returns null and leaves
// chosen as it was.
engine::SceneObject* GameController::ShowNumber(int value, engine::Transform* bar, Objects& shown, ObjectRef& chosen)
{
    engine::SceneObject* number = nullptr;
    for (auto& candidate : _numbers)
        if (candidate && ValueOf(candidate.Get()) == value) {
            number = candidate.Get();
            break;
        }
    if (!number || !bar) return nullptr;
    // chosen refers to the lasting original and not to the copy, because MoveWeights reads its
    // value from the object's name and the copy goes at the next change.
    chosen = number;
    engine::SceneObject* copy = engine::Instantiate(number, bar->Position(), engine::Quaternion::Identity());
    copy->SetActive(true);
    copy->GetTransform()->SetParent(bar);
    // Two-digit numbers are drawn at 0.8 of the size: 9 keeps its scale and 10 is reduced.
    if (value > 9) copy->GetTransform()->SetLocalScale({0.8f, 0.8f, 0});
    shown.emplace_back(copy);
    return copy;
}

void GameController::CalculateLeftSide(int value)
{
    if (!_garbageCollectorForLeft.empty()) {
        engine::Log::Info("Calculate Left!");
        for (auto& shown : _garbageCollectorForLeft)
            if (shown) {
                // The old number is hidden before it is destroyed, so it cannot show through the
                // new one, whenever the destruction takes effect.
                shown->SetActive(false);
                engine::Object::Destroy(shown.Get());
            }
        _garbageCollectorForLeft.clear();
    }
    ShowNumber(value, _barLeft.Get(), _garbageCollectorForLeft, _leftNum);
}

int GameController::RightSum() const
{
    int sum = 0;
    // A weight that is gone or whose name is no number adds 0 and does not spoil the sum.
    for (auto& weight : _onScale) sum += ValueOf(weight.Get()).value_or(0);
    return sum;
}

void GameController::CalculateRightSide()
{
    if (!_garbageCollectorForRight.empty()) {
        engine::Log::Info("Calculate!");
        for (auto& shown : _garbageCollectorForRight)
            if (shown) {
                shown->SetActive(false);
                engine::Object::Destroy(shown.Get());
            }
        _garbageCollectorForRight.clear();
    }
    if (_onScale.empty()) {
        // With nothing on the scale the first number's own value is shown, which is how the side
        // returns to its starting number.
        if (!_numbers.empty()) ShowNumber(ValueOf(_numbers[0].Get()).value_or(0), _barRight.Get(), _garbageCollectorForRight, _rightNum);
    } else {
        ShowNumber(RightSum(), _barRight.Get(), _garbageCollectorForRight, _rightNum);
    }
    // Each change on the right ends in a fresh comparison, and this is what lets a dropped weight
    // complete the round.
    StartRoutine(MoveWeights());
}

engine::Routine GameController::MoveWeights()
{
    co_await engine::WaitForSeconds{0.1f};
    // The values are read after the short wait, so they are the latest ones. If either side has no
    // readable number, the beam stays where it is and the state is kept.
    const std::optional<int> left = ValueOf(_leftNum.Get()), right = ValueOf(_rightNum.Get());
    if (!left || !right) co_return;
    float angle = 0;
    // The heavier side sinks: 5 on the left against 3 gives 15 degrees and "left", 3 against 5
    // gives -15 and "right", and equal values bring the beam level.
    if (*left < *right) {
        angle = -15;
        _currentState = "right";
    } else if (*left == *right) {
        _currentState = "equal";
    } else {
        angle = 15;
        _currentState = "left";
    }
    if (auto* beam = _handle.Get()) {
        engine::DORotate(beam->GetTransform(), {0, 0, angle}, 0.5f).SetEase(engine::Ease::OutBack);
        // The hangers are turned back to zero over the same time and with the same easing, so they
        // stay upright while the beam tilts.
        for (const char* hanger : {"right", "left"})
            if (auto* t = beam->GetTransform()->Find(hanger))
                engine::DORotate(t, {0, 0, 0}, 0.5f).SetEase(engine::Ease::OutBack);
    }
    // Both sides also match when they show the opening number, so a round counts as solved only
    // with a weight on the scale. Touch is switched off at once, so no weight can be picked up
    // while the round closes.
    if (_currentState == "equal" && !_onScale.empty()) {
        EnableTouch(false);
        if (auto* audio = _audioManager.Get()) audio->PlayVoice(FillTheRowBase::ClipAt(outros, _round, "closing"));
        StartRoutine(EndRound());
    }
    // Sounds on a change of state only: adding a weight that leaves the same side heavier moves
    // nothing and stays quiet.
    if (_canPlaySound && _currentState != _previousState)
        if (auto* audio = _audioManager.Get()) audio->PlayOtherSound(Named("scalesMoveSound"));
    _previousState = _currentState;
}

void GameController::Layer(engine::SceneObject* item, int base)
{
    if (!item) return;
    int j = 0;
    // The sprites of an item take consecutive orders from the base, so three sprites at 100 get
    // 100, 101 and 102 and keep their order among themselves. The bases 30, 50 and 100 stay
    // separate bands as long as an item has no more than 20 sprites.
    for (auto* sprite : item->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->SetSortingOrder(base + j++);
}

void GameController::TopLayer(engine::SceneObject* item) { Layer(item, 100); }
void GameController::MidLayer(engine::SceneObject* item) { Layer(item, 50); }
void GameController::DefaultLayer(engine::SceneObject* item) { Layer(item, 30); }

void GameController::OnPointerDown(engine::PointerEventData& eventData)
{
    engine::SceneObject* pressed = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (!pressed) return;
    timer = engine::Time::TimeSinceStart();
    if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("getSound"));
    _isDrag = true;
    _dragItem = pressed;
    // A dragged item is lifted above the resting ones; OnPointerUp lowers it to the middle band.
    TopLayer(pressed);
    FillTheRowBase::PressPop(pressed->GetTransform(), 0.8f, 0);
}

void GameController::OnDrag(engine::PointerEventData& eventData)
{
    engine::SceneObject* weight = _dragItem.Get();
    if (!_isDrag || !weight) return;
    // Moving a weight counts as activity, so a long drag does not bring up the hint.
    timer = engine::Time::TimeSinceStart();
    const engine::Vector3 world = PointerWorld(eventData);
    weight->GetTransform()->SetPosition(world);
    _mousePosition = {world.x, world.y};
}

void GameController::OnPointerUp(engine::PointerEventData&)
{
    engine::SceneObject* weight = _dragItem.Get();
    timer = engine::Time::TimeSinceStart();
    _isDrag = false;
    if (!weight) return;
    MidLayer(weight);
    auto* marker = weight->GetComponent<DragItemController>();
    // Read before Put or MoveBack changes the marker. A weight that was already in the box goes
    // back to its shelf wherever it is released, so a press on it is enough to remove it.
    const bool inBox = marker && marker->isOnScales;
    // The reach is 0.15 of _height: at a _height of 10, a weight released less than 1.5 from the
    // box's centre is accepted.
    if (!inBox && _rightBox && FillTheRowBase::PlanarDistance(At(weight), At(_rightBox.Get())) < 0.15f * _height) {
        if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("installSound"));
        Put(weight);
        weight->GetTransform()->SetParent(_rightBox->GetTransform());
    } else {
        MoveBack(weight);
        weight->GetTransform()->SetParent(GetTransform());
    }
    // Runs after both branches, because either may have changed _onScale, from which the right
    // number is worked out.
    CalculateRightSide();
}

void GameController::Put(engine::SceneObject* weight)
{
    if (auto* marker = weight->GetComponent<DragItemController>()) marker->isOnScales = true;
    // The list holds a weight once, since a second entry would count its value twice in RightSum
    // and take up a second place in the box.
    if (std::none_of(_onScale.begin(), _onScale.end(), [weight](const ObjectRef& w) { return w.Get() == weight; })) {
        _onScale.emplace_back(weight);
        weight->GetTransform()->SetLocalScale({1, 1, 0});
    }
    ReArrange();
}

void GameController::MoveBack(engine::SceneObject* weight)
{
    if (auto* marker = weight->GetComponent<DragItemController>()) marker->isOnScales = false;
    engine::SceneObject* place = nullptr;
    // The first shelf place whose name contains the weight's name is taken, so the names in the
    // scene and their order decide where it returns to.
    for (auto& candidate : _shelfPositions)
        if (candidate && candidate->Name().find(weight->Name()) != std::string::npos) {
            place = candidate.Get();
            break;
        }
    if (place) {
        const engine::Vector3 at = At(place);
        const engine::Vector3 to{at.x, at.y - 0.5f * SpriteHeight(weight), 0};
        // One travel time, based on the distance, serves both tweens, so the weight reaches its
        // shelf size as it arrives.
        const float travel = GetAnimationTime(At(weight), to);
        engine::DOScale(weight->GetTransform(), {0.8f, 0.8f, 0}, travel).SetEase(engine::Ease::OutBack);
        engine::DOMove(weight->GetTransform(), to, travel).SetEase(engine::Ease::OutBack);
    } else {
        engine::Log::Warning("[GameController] no shelf place for weight " + weight->Name());
    }
    // A shorter list shows that the weight really was on the scale. One that was released short of
    // the box was not listed and returns without the removal sound.
    const auto before = _onScale.size();
    std::erase_if(_onScale, [weight](const ObjectRef& w) { return w.Get() == weight; });
    if (_onScale.size() != before)
        if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("uninstallSound"));
    // The remaining weights close up the gap that was left.
    ReArrange();
}

// Spreads the weights in the box by the order in which they were put there. One sits in the
// middle, and two stand 0.6 of their own widths to either side. From three on there are three
// columns, and the fourth and fifth stand on the first and second. There are places for five; with
// more the weights stay where they are.
void GameController::ReArrange()
{
    const size_t n = _onScale.size();
    if (n == 0 || n > 5 || !_rightBox) return;
    const engine::Vector3 b = At(_rightBox.Get());
    // Columns are spaced by the width of the fifth weight in the list, not by those in the box, so
    // the spacing stays the same whichever weights are chosen.
    const float W = _weights.size() > 4 ? SpriteWidth(_weights[4].Get()) : 0.0f;
    auto w = [&](size_t k) { return SpriteWidth(_onScale[k].Get()); };
    auto h = [&](size_t k) { return SpriteHeight(_onScale[k].Get()); };
    std::vector<engine::Vector3> to;
    if (n == 1) to = {b};
    else if (n == 2) to = {{b.x - 0.6f * w(0), b.y, 0}, {b.x + 0.6f * w(1), b.y, 0}};
    else {
        to = {{b.x - W, b.y, 0}, {b.x, b.y, 0}, {b.x + W, b.y, 0}};
        // The upper row is raised by 0.934 of the height of the weight beneath it, a little less
        // than its full height, so the two overlap slightly.
        if (n >= 4) to.push_back({b.x - W, b.y + 0.934f * h(0), 0});
        if (n >= 5) to.push_back({b.x, b.y + 0.934f * h(1), 0});
    }
    for (size_t k = 0; k < n; ++k)
        if (_onScale[k]) engine::DOMove(_onScale[k]->GetTransform(), {to[k].x, to[k].y, 0}, 0.1f);
}

engine::Routine GameController::EndRound()
{
    _repeat.Subscribe();
    FillTheRowBase::CancelSteps(GetTransform());
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    co_await engine::WaitForSeconds{1.0f};
    for (auto& item : _garbageCollectorForItems)
        if (item) {
            item->SetActive(false);
            engine::Object::Destroy(item.Get());
        }
    _garbageCollectorForItems.clear();
    for (auto& weight : _weights) {
        if (!weight) continue;
        const bool onScale = std::any_of(_onScale.begin(), _onScale.end(), [&](const ObjectRef& w) { return w == weight; });
        if (!onScale) {
            const engine::Vector3 at = At(weight.Get());
            engine::DOMove(weight->GetTransform(), {at.x, at.y + _height, 0}, 0.5f);
        } else {
            // Weights on the scale are taken out of the box's hierarchy and fade where they are,
            // while those on the shelf also rise by _height as they fade.
            weight->GetTransform()->SetParent(GetTransform());
        }
        Fade(weight.Get(), 0, 0.5f);
    }
    // Cleared before ShowZeros, which works out the right side from this list. With the weights
    // still listed, the right would show their sum against the opening number on the left.
    _onScale.clear();
    ShowZeros();
    // This second outlasts the half-second fades and moves started above, so the weights are out
    // of sight before they are repositioned.
    co_await engine::WaitForSeconds{1.0f};
    for (size_t i = 0; i < _weights.size(); ++i) {
        engine::SceneObject* weight = _weights[i].Get();
        engine::SceneObject* place = i < _shelfPositions.size() ? _shelfPositions[i].Get() : nullptr;
        if (!weight || !place) continue;
        // A tween still running on the weight would overwrite the position set next.
        engine::Tweens::KillTarget(weight->GetTransform());
        const engine::Vector3 at = At(place);
        // The weights wait _height below their shelf spots, from where WeightsAppear slides them
        // up in the next round.
        weight->GetTransform()->SetPosition({at.x, at.y - 0.5f * SpriteHeight(weight) - _height, 0});
        weight->GetTransform()->SetLocalScale({0.8f, 0.8f, 0});
    }
    // Rounds 0 and 1 open another one, and round 2 goes on to the finish, so a game has three
    // rounds.
    if (_round < 2) {
        StartRoutine(RoundSetup());
        co_return;
    }
    co_await engine::WaitForSeconds{0.65f * engine::ClipSeconds(FillTheRowBase::ClipAt(outros, 2, "closing"))};
    engine::Log::Info("The End!");
    // Stops Update from showing further hints once the game is over.
    _isFinish = true;
    EnableTouch(true);
    _repeat.Unsubscribe();
    GameEventManager::TriggerFinish();
}

void GameController::Update()
{
    // The timer is reset by counting, by touches and by the hint itself, so a hint needs eight
    // seconds without any of these.
    if (!_isFinish && engine::Time::TimeSinceStart() >= timer + 8.0) ShowHint();
}

void GameController::ShowHint()
{
    engine::SceneObject* next = nullptr;
    // Picks the first of up to five weights that is not on the scale. If there is none, the method
    // returns without resetting the timer, so Update asks again in the next frame.
    for (size_t i = 0; i < 5 && i < _weights.size(); ++i) {
        auto* marker = _weights[i] ? _weights[i]->GetComponent<DragItemController>() : nullptr;
        if (marker && !marker->isOnScales) {
            next = _weights[i].Get();
            break;
        }
    }
    if (!next || !_cursor) return;
    engine::Log::Info("cursor");
    _cursor->GetTransform()->SetPosition(At(next));
    _cursor->SetActive(true);
    FillTheRowBase::SetAnimation(_cursor.Get(), 0, "tap");
    // The steps below run after this method has returned, so they keep copies of the references
    // and check the cursor again each time. Tap, glide and release take 1 + 1.5 + 0.2 = 2.7 s,
    // well within the eight seconds before the next hint.
    ObjectRef cursor = _cursor, box = _rightBox;
    FillTheRowBase::DelayedStep(GetTransform(), 1.0f, [cursor, box] {
        if (!cursor) return;
        engine::DOMove(cursor->GetTransform(), At(box.Get()), 1.5f).OnComplete([cursor] {
            if (!cursor) return;
            FillTheRowBase::SetAnimation(cursor.Get(), 0, "release");
            FillTheRowBase::DelayedStep(cursor->GetTransform(), 0.2f, [cursor] {
                if (cursor) cursor->SetActive(false);
            });
        });
    });
    timer = engine::Time::TimeSinceStart();
}

void GameController::OnRepeat()
{
    const engine::AudioClipPtr task = FillTheRowBase::ClipAt(tasks, _round, "task");
    ReplayTask(task, true);
}

} // namespace GameContents::ZentrimCompany_comparison_fb2d63c4
