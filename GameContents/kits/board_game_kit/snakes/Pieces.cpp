/*
 * Moves the pieces of a 7 by 7 snakes board and shows what their moves cause: plank pictures,
 * highlights, ripples, sounds and avatars. A piece runs its hops and plank rides as coroutines
 * that write CurrentPos and IsMoving and raise events at set points. The ripple code listens to
 * the hop events, while the distance watcher polls the two fields, so the order of those writes
 * matters to both. The plank code builds its pictures from a level first, then highlights one
 * plank at a time through the "appear", "idle" and "disappear" clips. Missing scene references
 * mostly skip a visual step, and a missing animation reports its end at once so that callers go
 * on.
 */
#include "GameContents/kits/board_game_kit/snakes/Pieces.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace GameContents::BoardGameKit::Snakes {

// Maps column 0 to s.x and column 6 to e.x, but turns the rows over: row 6 lies at s.y and row 0
// at e.y. With s = (0, 0) and e = (600, 600), cell (2, 1) gives fx = 1/3 and fy = 5/6, so (200,
// 500). Both fractions are clamped, so a cell off the board lands on its edge. The result has z =
// 0 whatever the corners hold.
engine::Vector3 CellToWorld(const Pair& cell, engine::Vector3 s, engine::Vector3 e)
{
    const float fx = std::clamp(float(cell.x) / 6.0f, 0.0f, 1.0f);
    const float fy = std::clamp(1.0f - float(cell.y) / 6.0f, 0.0f, 1.0f);
    return {s.x + (e.x - s.x) * fx, s.y + (e.y - s.y) * fy, 0};
}

namespace {
// Gives 0 without a graphic or its data, so a delay computed from it becomes no delay.
float Length(engine::SkeletonGraphic* g, const std::string& name)
{
    auto* data = g ? g->GetSkeletonData() : nullptr;
    return data ? data->AnimationDuration(name) : 0.0f;
}
// `done` called at `entry`'s first completion only (a looping entry completes every loop).
void FireOnFirstCompletion(const engine::TrackEntryPtr& entry, std::function<void()> done)
{
    // The flag is behind a shared pointer because the lambda's captures are const, and so that
    // copies of the callback agree on whether it has fired.
    entry->OnComplete().Add([done = std::move(done), fired = std::make_shared<bool>(false)](engine::TrackEntry*) {
        if (*fired) return;
        *fired = true;
        done();
    });
}
// Starts a clip on track 0, where it takes the place of the one before. If no entry comes back,
// `done` runs inside this call, so a caller must be ready for it before Play returns. For a
// looping clip `done` means the end of the first loop.
void Play(engine::SkeletonGraphic* g, const std::string& name, bool loop, std::function<void()> done = {})
{
    auto* state = g ? g->GetAnimationState() : nullptr;
    auto entry = state ? state->SetAnimation(0, name, loop) : nullptr;
    if (!entry) {
        if (done) done();
        return;
    }
    if (done) FireOnFirstCompletion(entry, std::move(done));
}
void SetActive(engine::Component* c, bool active)
{
    if (c) c->GetSceneObject()->SetActive(active);
}
} // namespace

// Player ----------------------------------------------------------------------------------------

void Player::Start()
{
    // Looks on the piece's own object first and then among its children; a graphic that is already
    // set is kept.
    if (!playerAnim) playerAnim = GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
    if (!playerAnim) playerAnim = GetSceneObject()->GetComponentInChildren<engine::SkeletonGraphic>();
    if (auto* state = playerAnim ? playerAnim->GetAnimationState() : nullptr) state->ClearTracks();
}

// Stopping the tracks alone would leave the bones where the last clip put them, so the skeleton is
// also put back to its setup pose.
void Player::ClearPose()
{
    if (auto* g = playerAnim.Get()) {
        if (auto* state = g->GetAnimationState()) state->ClearTracks();
        if (auto* skeleton = g->GetSkeleton()) skeleton->SetToSetupPose();
    }
}

// The picture is swapped while scaled to zero and pops up late in the "tap" clip. For a clip of 2
// s it appears after 0.85 * 2 = 1.7 s, within 0.01 s.
void Player::DiceClicked(int diceValue, std::function<void()> onAnimCompleted)
{
    auto* dice = diceAnim.Get();
    if (auto* image = diceResultImage.Get()) {
        // Values count from 1 and sprites from 0, so a throw of 6 takes diceSprites[5]. A value
        // without a sprite logs a warning and keeps the old picture, yet the animation and the
        // callback still run.
        if (diceValue >= 1 && size_t(diceValue) <= diceSprites.size()) image->SetSprite(diceSprites[size_t(diceValue - 1)]);
        else engine::Log::Warning("[Player] no dice picture for " + std::to_string(diceValue));
        image->GetTransform()->SetLocalScale({0, 0, 0});
        engine::DOScale(image->GetTransform(), 1.0f, 0.01f).SetEase(engine::Ease::Linear).SetDelay(0.85f * Length(dice, "tap"));
    }
    Play(dice, "tap", false, std::move(onAnimCompleted));
}

// Compares with the rival's CurrentPos, which a moving rival sets at the start of its hop, so a
// cell counts as taken before the rival has reached it.
engine::Vector3 Player::TargetOn(const Pair& cell, engine::Vector3 centre) const
{
    if (rival && rival->CurrentPos == cell) return {centre.x + ShiftInCell.x, centre.y + ShiftInCell.y, ShiftInCell.z};
    return {centre.x, centre.y, 0};
}

void Player::StartMoving(std::vector<Pair> path, std::vector<engine::Vector3> cellsPositions)
{
    StartRoutine(MoveRoutine(std::move(path), std::move(cellsPositions)));
}

// Hops cell by cell and ends with the shorter of the two lists. With nothing to hop it still
// raises OnMoveCompleted, so a listener waiting for the end is not left hanging.
engine::Routine Player::MoveRoutine(std::vector<Pair> path, std::vector<engine::Vector3> positions)
{
    IsMoving = true;
    Play(playerAnim.Get(), "move", true);
    for (size_t k = 0; k < path.size() && k < positions.size(); ++k) {
        // Set before the hop begins, so the rival and the distance watcher already see the
        // destination cell while the piece is on its way.
        CurrentPos = path[k];
        const engine::Vector3 target = TargetOn(path[k], positions[k]);
        // The tween is speed-based, so `speed` is a rate and not a duration: long hops take longer
        // than short ones.
        auto hop = engine::DOMove(GetTransform(), target, speed).SetSpeedBased().SetEase(engine::Ease::Linear);
        OnPlayerStartedJump.Raise(this);
        co_await hop.WaitForCompletion();
        OnPlayerEndedJump.Raise(this);
    }
    ClearPose();
    // Cleared before the event, so a listener to OnMoveCompleted finds the piece at rest and may
    // start the next step from there.
    IsMoving = false;
    OnMoveCompleted.Raise(this);
}

void Player::MoveByPlank(Pair targetPos, engine::Vector3 pos, bool isSnake)
{
    StartRoutine(PlankRoutine(targetPos, pos, isSnake));
}

// Rides a plank in fixed stages: 0.1 s in the setup pose, 0.5 s of the clip on the spot, the slide
// at 0.55 of the hop speed, then 0.4 s of rest. At speed 100 a plank 110 units long slides for 110
// / 55 = 2 s, so the ride takes about 3 s in all.
engine::Routine Player::PlankRoutine(Pair target, engine::Vector3 pos, bool isSnake)
{
    ClearPose();
    co_await engine::WaitForSeconds{0.1f};
    Play(playerAnim.Get(), isSnake ? "down" : "up", true);
    CurrentPos = target;
    const engine::Vector3 world = TargetOn(target, pos);
    co_await engine::DOMove(GetTransform(), world, 0.55f * speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetDelay(0.5f)
        .WaitForCompletion();
    ClearPose();
    co_await engine::WaitForSeconds{0.4f};
    IsMoving = false;
    OnMoveByPlankFinished.Raise(this);
}

// Reads the parent and the position from the transform, so the piece must already stand at its
// start place. The shift is added to the present position, and a repeated call would add it again.
void Player::init(int id, const Pair& startPos, const Pair& finish, engine::Vector3 shiftInCell)
{
    ID = id;
    finishPos = finish;
    ShiftInCell = shiftInCell;
    originParent = GetTransform()->Parent();
    CurrentPos = startPos;
    IsMoving = false;
    GetTransform()->SetPosition(GetTransform()->Position() + ShiftInCell);
}

void Player::enableAnim(bool enable)
{
    SetActive(diceAnim.Get(), enable);
}

// Relies on init having stored the parent.
void Player::SetToOriginParent()
{
    GetTransform()->SetParent(originParent.Get(), true);
}

// CharacterEmotion ------------------------------------------------------------------------------

void CharacterEmotion::DisableAllStateSceneObjects()
{
    for (auto* go : {_sadGo.Get(), _likeGo.Get(), _happyGo.Get()})
        if (go) go->SetActive(false);
}
void CharacterEmotion::SetStateSad()
{
    DisableAllStateSceneObjects();
    if (_sadGo) _sadGo->SetActive(true);
}
void CharacterEmotion::SetLikeState()
{
    DisableAllStateSceneObjects();
    if (_likeGo) _likeGo->SetActive(true);
}
void CharacterEmotion::SetHappyState()
{
    DisableAllStateSceneObjects();
    if (_happyGo) _happyGo->SetActive(true);
}

// PlanksController ------------------------------------------------------------------------------

PlanksController::~PlanksController()
{
    // The animation state may outlive this object and would then call a method on freed memory, so
    // the listener is taken off here.
    if (_listening)
        if (auto* state = emotionAnim ? emotionAnim->GetAnimationState() : nullptr)
            state->OnComplete().Remove(this, &PlanksController::AnimCompletedGood);
}

engine::Vector3 PlanksController::convertPairToVector(const Pair& cell) const
{
    const engine::Vector3 s = StartCellPos ? StartCellPos->Position() : engine::Vector3{};
    const engine::Vector3 e = EndCellPos ? EndCellPos->Position() : engine::Vector3{};
    return CellToWorld(cell, s, e);
}

// Keeps planksTransforms and originScales in the order of `level`, one entry per plank; PictureOf
// relies on the shared index. A type without a sprite only logs a warning and still gets its
// object, which keeps the indices aligned.
void PlanksController::GenerateLaddersImages(const Level& planks)
{
    level = planks;
    planksTransforms.clear();
    originScales.clear();
    for (const auto& plank : level) {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Ladder: " + std::to_string(plank->ID),
                                                                           planksParent.Get());
        auto* image = obj->AddComponent<engine::Image>();
        const auto& sprites = plank->IsSnake ? snakeSprites : laddersSprites;
        if (plank->Type >= 0 && size_t(plank->Type) < sprites.size()) image->SetSprite(sprites[size_t(plank->Type)]);
        else engine::Log::Warning("[PlanksController] no picture for plank type " + std::to_string(plank->Type));
        image->SetNativeSize();
        image->SetRaycastTarget(false);
        auto* tr = obj->GetTransform();
        // The picture is centred halfway between the plank's two end cells: ends at (0, 0) and
        // (200, 400) put it at (100, 200).
        engine::Vector3 mid = (convertPairToVector(plank->Position) + convertPairToVector(plank->EndPos())) * 0.5f;
        mid.z = 0;
        tr->SetPosition(mid);
        // A negative x scale mirrors the picture. Later highlights multiply this scale, so the
        // mirroring survives them.
        tr->SetLocalScale(plank->isFlipped ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1));
        planksTransforms.emplace_back(tr);
        originScales.push_back(tr->LocalScale());
    }
    if (auto* state = emotionAnim ? emotionAnim->GetAnimationState() : nullptr) {
        // Removed before it is added, so building another level does not leave the handler
        // subscribed twice.
        state->OnComplete().Remove(this, &PlanksController::AnimCompletedGood);
        state->OnComplete().Add(this, &PlanksController::AnimCompletedGood);
        _listening = true;
    }
    SetActive(emotionAnim.Get(), false);
    if (darkImage) darkImage->GetSceneObject()->SetActive(false);
}

// Matches by ID and not by pointer, and returns the first match. Null means the plank has no
// picture, which the callers check.
engine::Transform* PlanksController::PictureOf(const PlankPtr& plank) const
{
    for (size_t k = 0; k < level.size() && k < planksTransforms.size(); ++k)
        if (level[k]->ID == plank->ID) return planksTransforms[k].Get();
    return nullptr;
}

void PlanksController::ActivatePlank(const PlankPtr& plank)
{
    if (!plank) return;
    currentlyActivePlank = plank;
    if (auto* picture = PictureOf(plank)) {
        // Remembered before the tween grows the picture by 15 percent, so that
        // DeactivateActivePlank can return to it. A mirrored -1 grows to -1.15.
        currentPlankOriginScale = picture->LocalScale();
        engine::DOScale(picture, currentPlankOriginScale * 1.15f, 0.2f);
        picture->SetParent(planksTempParent.Get(), true);
    }
    if (darkImage) darkImage->GetSceneObject()->SetActive(true);
    if (auto* anim = emotionAnim.Get()) {
        anim->GetSceneObject()->SetActive(true);
        auto* skeleton = anim->GetSkeleton();
        if (skeleton && skeleton->FindSlot("emotions")) skeleton->SetAttachment("emotions", plank->IsSnake ? "crying" : "stars");
    }
    if (auto* emotion = _fakeCharacterEmotion.Get()) {
        if (plank->IsSnake) emotion->SetStateSad();
        else emotion->SetHappyState();
    }
    Play(emotionAnim.Get(), "appear", false);
    const auto& sound = plank->IsSnake ? sadSound : happySound;
    if (sound) engine::SoundManager::PlaySound(sound);
}

// Hears the completion of whatever clip the character plays, so it sorts them by name. The end of
// "appear" leads to the looping "idle", whose own completions match neither branch. The end of
// "disappear" returns the picture to its parent, hides the character and forgets the plank.
void PlanksController::AnimCompletedGood(engine::TrackEntry* entry)
{
    const auto* clip = entry ? entry->Animation() : nullptr;
    if (!clip) return;
    if (clip->Name() == "appear") {
        Play(emotionAnim.Get(), "idle", true);
        if (auto* emotion = _fakeCharacterEmotion.Get()) emotion->SetLikeState();
    } else if (clip->Name() == "disappear") {
        if (currentlyActivePlank)
            if (auto* picture = PictureOf(currentlyActivePlank)) picture->SetParent(planksParent.Get(), true);
        SetActive(emotionAnim.Get(), false);
        currentlyActivePlank.reset();
    }
}

void PlanksController::DeactivateActivePlank(std::function<void()> completed)
{
    if (!currentlyActivePlank) return;
    if (auto* picture = PictureOf(currentlyActivePlank)) engine::DOScale(picture, currentPlankOriginScale, 0.2f);
    auto* state = emotionAnim ? emotionAnim->GetAnimationState() : nullptr;
    // A character that is inactive in the hierarchy is treated like a missing one, and the
    // highlight then ends in the branch below without waiting for a clip.
    auto entry = state && emotionAnim->GetSceneObject()->ActiveInHierarchy() ? state->SetAnimation(0, "disappear", false)
                                                                            : nullptr;
    if (darkImage) darkImage->GetSceneObject()->SetActive(false);
    if (!entry) {
        // Without the character's animation the highlight ends at once.
        if (auto* picture = PictureOf(currentlyActivePlank)) picture->SetParent(planksParent.Get(), true);
        SetActive(emotionAnim.Get(), false);
        currentlyActivePlank.reset();
        // Called last, when the plank is already released, so the callback may activate another
        // one.
        if (completed) completed();
        return;
    }
    if (completed) FireOnFirstCompletion(entry, std::move(completed));
}

// PlayersDistanceController ---------------------------------------------------------------------

void PlayersDistanceController::Start()
{
    StartRoutine(Watch());
}

// Waits until both pieces share a cell, moves the resting one aside, and moves it back once the
// cells differ. CurrentPos changes at the start of a hop, so the resting piece gives way while the
// other is still coming.
engine::Routine PlayersDistanceController::Watch()
{
    while (true) {
        co_await engine::WaitUntil{[this] { return player1 && player2 && player1->CurrentPos == player2->CurrentPos; }};
        if (!player1 || !player2) co_return;
        Player* mover = player1->IsMoving ? player1.Get() : (player2->IsMoving ? player2.Get() : nullptr);
        if (!mover) {
            // Neither piece moves although they share a cell, so there is nobody to make way for.
            // Giving up the frame keeps the loop from asking again without a pause.
            co_await engine::NextFrame{};
            continue;
        }
        engine::Ref<Player> still(mover == player1.Get() ? player2.Get() : player1.Get());
        // Taken before the step aside, since it is the place to return to.
        const engine::Vector3 home = still->GetTransform()->Position();
        engine::DOMove(still->GetTransform(), home + still->ShiftInCell, 0.5f);
        co_await engine::WaitWhile{[this] { return player1 && player2 && player1->CurrentPos == player2->CurrentPos; }};
        // If the piece has begun its own move meanwhile, a tween back to the old place would pull
        // against its hops.
        if (still && !still->IsMoving) engine::DOMove(still->GetTransform(), home, 0.5f);
    }
}

// RipplesController -----------------------------------------------------------------------------

RipplesController::~RipplesController()
{
    Detach();
}

void RipplesController::OnDestroy()
{
    Detach();
}

// Mirrors the subscriptions made in Start; an event added there must be removed here too. Both
// OnDestroy and the destructor call it, so the players hold no pointer to this object whichever
// way it ends.
void RipplesController::Detach()
{
    for (auto* p : {player1.Get(), player2.Get()}) {
        if (!p) continue;
        p->OnPlayerStartedJump.Remove(this, &RipplesController::StartedJump);
        p->OnPlayerEndedJump.Remove(this, &RipplesController::EndedJump);
        p->OnMoveCompleted.Remove(this, &RipplesController::MoveCompleted);
    }
}

void RipplesController::Start()
{
    for (auto* p : {player1.Get(), player2.Get()}) {
        if (!p) continue;
        p->OnPlayerStartedJump.Add(this, &RipplesController::StartedJump);
        p->OnPlayerEndedJump.Add(this, &RipplesController::EndedJump);
        p->OnMoveCompleted.Add(this, &RipplesController::MoveCompleted);
    }
}

// Needs a pooled object with a skeleton; otherwise the hop simply has no ripple. The event comes
// before the hop is awaited, so the ripple lies where the piece takes off.
void RipplesController::StartedJump(Player* p)
{
    auto* pool = ripplesPool.Get();
    auto* ripple = pool ? pool->GetPooledObject() : nullptr;
    auto* anim = ripple ? ripple->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!anim) return;
    ripple->SetActive(true);
    ripple->GetTransform()->SetPosition(p->GetTransform()->Position());
    // The ripple may be destroyed before its clip ends, so the callback holds a reference it can
    // test rather than the bare pointer. Deactivating the object ends its use for this hop.
    engine::Ref<engine::SceneObject> r(ripple);
    Play(anim, "action", false, [r] {
        if (r) r->SetActive(false);
    });
}

void RipplesController::EndedJump(Player*)
{
    if (jumpSound) engine::SoundManager::PlaySound(jumpSound);
}

void RipplesController::MoveCompleted(Player* p)
{
    if (auto* anim = shortRipple.Get()) {
        Play(anim, "action", false);
        anim->GetTransform()->SetPosition(p->GetTransform()->Position());
    }
}

// AvatarsRandomizer -----------------------------------------------------------------------------

void AvatarsRandomizer::Start()
{
    if (avatars.empty()) {
        engine::Log::Warning("[AvatarsRandomizer] no avatars");
        return;
    }
    // The index is used on `avatars` without a further check, so the upper bound must be
    // exclusive: three avatars give 0, 1 or 2. The same index picks the name, which ties the two
    // lists by order.
    const int i = engine::Random::Range(0, int(avatars.size()));
    if (auto* image = avatarImage.Get()) image->SetSprite(avatars[size_t(i)]);
    if (auto* text = avatarNameTxt.Get()) {
        if (size_t(i) < avatarsNames.size()) text->SetText(avatarsNames[size_t(i)]);
        else engine::Log::Warning("[AvatarsRandomizer] fewer names than avatars");
    }
}

} // namespace GameContents::BoardGameKit::Snakes
