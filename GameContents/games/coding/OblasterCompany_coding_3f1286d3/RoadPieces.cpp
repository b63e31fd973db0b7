/*
 * Holds the parts of a road level that the game controller drives: tiles, arrow pieces and their
 * stacks, the car, and the road that ties them together. The car's moves are tasks the controller
 * awaits one after another, while a turn can run beside a move. The stacks recount themselves from
 * the arrows' positions, so no drag code has to report to them. The road looks up tiles, sprites
 * and stacks by type and fits its shelf of slots once, after the first layout.
 */
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/RoadPieces.h"

#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cctype>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

using GameControllerKit::AudioClipExtensions;

// The argument's value is unused; its type picks the overload. The table is static, so the
// returned span stays valid after the call.
std::span<const engine::EnumName> EnumNames(Direction)
{
    static constexpr engine::EnumName names[] = {
        {Direction::Right, "Right"},         {Direction::Left, "Left"},         {Direction::Up, "Up"},
        {Direction::Down, "Down"},           {Direction::DownRight, "DownRight"}, {Direction::LeftDown, "LeftDown"},
        {Direction::UpRight, "UpRight"},     {Direction::LeftUp, "LeftUp"}};
    return names;
}

std::span<const engine::EnumName> EnumNames(BlueprintTypeRoad)
{
    using B = BlueprintTypeRoad;
    static constexpr engine::EnumName names[] = {
        {B::LeftRight, "LeftRight"},     {B::UpDown, "UpDown"},         {B::RightDown, "RightDown"},
        {B::LeftDown, "LeftDown"},       {B::RightUp, "RightUp"},       {B::LeftUp, "LeftUp"},
        {B::StartRight, "StartRight"},   {B::StartLeft, "StartLeft"},   {B::StartUp, "StartUp"},
        {B::StartDown, "StartDown"},     {B::FinishRight, "FinishRight"}, {B::FinishLeft, "FinishLeft"},
        {B::FinishUp, "FinishUp"},       {B::FinishDown, "FinishDown"}};
    return names;
}

// A value missing from the table gives an empty string. RoadGameController looks for "finish" in
// this text to end a level, so renaming those entries changes where a drive stops.
std::string NameOf(BlueprintTypeRoad type)
{
    for (const auto& n : EnumNames(type))
        if (n.value == int(type)) return n.name;
    return {};
}

// ---------------------------------------------------------------- tiles and arrows

bool RoadController::SetCheckpointType(CheckpointType type, std::shared_ptr<engine::Sprite> sprite)
{
    auto* mark = checkpoint.Get();
    if (!mark) return false;
    // True means that a mark and its type were both set; None and a missing renderer both return
    // false and leave checkpointType as it was.
    if (type == CheckpointType::None) {
        mark->SetSprite(nullptr);
        return false;
    }
    mark->SetSprite(std::move(sprite));
    checkpointType = type;
    return true;
}

void DirectionItemController::Initialize(std::shared_ptr<engine::Sprite> active, std::shared_ptr<engine::Sprite> disabled)
{
    activeSprite = std::move(active);
    disabledSprite = std::move(disabled);
    SetActiveSprite();
}

void DirectionItemController::SetActiveSprite()
{
    if (auto* i = image.Get()) i->SetSprite(activeSprite);
}

// The controller dims an arrow as the car passes its checkpoint, and a crash lights the placed
// ones again through SetActiveSprite.
void DirectionItemController::SetDisabledSprite()
{
    if (auto* i = image.Get()) i->SetSprite(disabledSprite);
}

void DirectionItemsController::Awake()
{
    // The list is built once here, so an arrow added under the stack later is not counted. With a
    // canvas order of 5 on each of three arrows, the loop below gives 5, 6 and 7.
    _items.clear();
    for (auto* item : GetComponentsInChildren<DirectionItemController>(true)) _items.emplace_back(item);
    // Later arrows draw above earlier ones.
    for (size_t i = 0; i < _items.size(); ++i)
        if (auto* canvas = _items[i] ? _items[i]->GetComponent<engine::Canvas>() : nullptr)
            canvas->SetSortingOrder(canvas->SortingOrder() + int(i));
    UpdateCount();
}

int DirectionItemsController::GetActualCount() const
{
    int count = 0;
    // An arrow is at home when it lies within 0.00001 units of its parent's origin, since the
    // limit is on the squared length. An offset of 0.001 gives 0.000001, which is over the limit,
    // so that arrow is not counted.
    for (const auto& item : _items)
        if (item && item->GetTransform()->LocalPosition().SqrMagnitude() < 1e-10f) ++count;
    return count;
}

void DirectionItemsController::UpdateCount()
{
    if (auto* label = countText.Get()) label->SetText(std::to_string(GetActualCount()));
}

// ---------------------------------------------------------------- the car

void CarRigboneAnimationController::Awake() { _originalLocalRotation = GetTransform()->LocalRotation(); }

engine::Task<> CarRigboneAnimationController::MoveForwardAsync()
{
    // The looping engine sound carries on from tile to tile because it is not started again while
    // it plays; StopCar or CrashCarAsync ends it.
    AudioClipExtensions::PlaySoundIfNotPlaying(engineSound, 1, true);
    auto* skeleton = carRigbone.Get();
    if (auto* state = skeleton ? skeleton->GetAnimationState() : nullptr) state->SetAnimation(0, moveAnimName, true);
    // The heading is read now: a turn started just before takes effect on the next tile.
    const engine::Vector3 by = GetTransform()->Right() * moveOffset;
    // The move is relative and linear, so tiles driven in a row join without slowing at each edge.
    // Heading left with the default offset, each call adds -0.6153 to x in 0.25 s.
    engine::Transform* moved = skeleton ? skeleton->GetTransform() : GetTransform();
    co_await engine::AwaitCompletion(
        engine::DOMove(moved, by, animSpeed).SetRelative(true).SetEase(engine::Ease::Linear));
}

// The angles are absolute, not added to the present one: Up ends at 90 whatever the car faced
// before. Right and the diagonal directions end at 0. The turn lasts animSpeed, as a move does, so
// the two finish together when started together.
engine::Task<> CarRigboneAnimationController::RotateCar(Direction direction)
{
    float z = 0;
    if (direction == Direction::Left) z = 180;
    else if (direction == Direction::Up) z = 90;
    else if (direction == Direction::Down) z = -90;
    co_await engine::AwaitCompletion(engine::DOLocalRotate(GetTransform(), engine::Vector3(0, 0, z), animSpeed));
}

void CarRigboneAnimationController::StopCar()
{
    AudioClipExtensions::Stop(engineSound);
    auto* skeleton = carRigbone.Get();
    if (auto* state = skeleton ? skeleton->GetAnimationState() : nullptr) state->SetEmptyAnimation(0, 0);
}

// Plays the crash animation through once, then puts the car back at the start. Without a skeleton
// or a track entry there is nothing to wait for, and the reset follows at once.
engine::Task<> CarRigboneAnimationController::CrashCarAsync()
{
    AudioClipExtensions::Stop(engineSound);
    AudioClipExtensions::PlaySound(crashSound, 1, false);
    engine::Ref<CarRigboneAnimationController> self(this);
    auto* skeleton = carRigbone.Get();
    if (auto* state = skeleton ? skeleton->GetAnimationState() : nullptr) {
        auto entry = state->SetAnimation(0, crashAnimName, false);
        if (entry) {
            // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
            auto awaited = engine::Tasks::WaitUntil([entry] { return entry->IsComplete(); });
            co_await awaited;
        }
    }
    // The car may have been destroyed during the wait, so no member is read before this test.
    if (!self) co_return;
    // The start is the parent's origin, not a recorded place, whereas the rotation is the one
    // saved in Awake.
    GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    GetTransform()->SetLocalRotation(_originalLocalRotation);
    // The skeleton is fetched again because the earlier pointer may be stale after the wait.
    // Emptying the track keeps the car from holding the last crash pose.
    auto* skeletonNow = carRigbone.Get();
    if (auto* state = skeletonNow ? skeletonNow->GetAnimationState() : nullptr) state->SetEmptyAnimation(0, 0);
}

// ---------------------------------------------------------------- the level's road

bool PathBuilderRoad::HaveBlueprints() const
{
    // std::all_of is true for an empty list, so that case is ruled out first.
    if (blueprints.empty()) return false;
    return std::all_of(blueprints.begin(), blueprints.end(), [](const auto& b) { return bool(b.roadController); });
}

// The first entry of a type wins over later duplicates. Null means either no entry or an entry
// without a tile.
RoadController* PathBuilderRoad::GetBlueprintFromDirection(BlueprintTypeRoad type) const
{
    for (const auto& b : blueprints)
        if (b.type == type) return b.roadController.Get();
    return nullptr;
}

std::shared_ptr<engine::Sprite> PathBuilderRoad::GetCheckpointSpriteFromEnum(CheckpointType type) const
{
    for (const auto& c : checkpointSprites)
        if (c.type == type) return c.Sprite;
    return nullptr;
}

DirectionItemsController* PathBuilderRoad::GetDirectionItemsControllerFromCheckpointType(CheckpointType type) const
{
    for (const auto& stack : directionItemsControllers)
        if (stack && stack->checkpointType == type) return stack.Get();
    return nullptr;
}

void PathBuilderRoad::OnEnable()
{
    if (_shelfResized) return;
    // Set before the routine starts, so that disabling and enabling the road again, even within
    // the same frame, does not start a second resize.
    _shelfResized = true;
    StartRoutine(ResizeAtFrameEnd());
}

engine::Routine PathBuilderRoad::ResizeAtFrameEnd()
{
    // The shelf's size comes from its layout, so it is read after this frame's layout has run.
    co_await engine::WaitForEndOfFrame{};
    ResizeUpShelf();
}

void PathBuilderRoad::ResizeUpShelf()
{
    auto* shelf = slotParent.Get();
    if (!shelf) return;
    // The fitter must be gone at once: left in place, it would set its own size again during the
    // rebuilds below.
    if (auto* fitter = shelf->GetComponent<engine::ContentSizeFitter>()) engine::Object::DestroyImmediate(fitter);
    const engine::Vector2 size = shelf->SizeDelta();
    // A flat or empty shelf has no usable ratio, and a zero height would divide by zero below.
    if (size.x <= 0 || size.y <= 0) return;
    // The width follows the original ratio: 800 by 200 becomes 680 by 170.
    shelf->SetSizeDelta({size.x / size.y * 170.0f, 170.0f});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(shelf);
    if (shelf->SizeDelta().x > 1140.0f) {
        // A shelf that is too wide is limited by width instead, again from the original size: 2000
        // by 200 first gives 1700 by 170, then 1140 by 114.
        shelf->SetSizeDelta({1140.0f, 1140.0f * size.y / size.x});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(shelf);
    }
    shelf->SetAnchoredPosition({0, 0});
}

} // namespace GameContents::OblasterCompany_coding_3f1286d3
