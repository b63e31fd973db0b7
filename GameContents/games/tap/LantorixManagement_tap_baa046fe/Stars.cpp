/*
 * Runs the star-catching game, from dragging the cart to the finish signal. The drag handler moves
 * the cart and raises its rotate and stop events, which the wheels listen to. The spawner drops a
 * star each second, and every star checks for itself whether it has entered the catch area; if so
 * it reports a point, jumps up and glides to a resting place. A full bar leads to End, which halts
 * play and chains the fade, the panel's move and the outro.
 */
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Stars.h"
#include "GameContents/kits/lantorix_kit/CatchingScene.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <sstream>

namespace GameContents::LantorixManagement_tap_baa046fe {

namespace {

// Colours run from 0 to 4. A star with fewer sprites or clips than that keeps its template's
// sprite or stays without a voice for the missing ones.
constexpr int kColours = 5;

// An index outside the list gives null, which lets Catch pass -1 for "no place".
engine::Transform* TransformAt(const std::vector<engine::Ref<engine::Transform>>& list, int i)
{
    return i >= 0 && i < int(list.size()) ? list[std::size_t(i)].Get() : nullptr;
}

} // namespace

// --- the wheels -----------------------------------------------------------------------------

void WheelController::OnEnable()
{
    if (auto* cart = _carretMove.Get()) {
        cart->directionRotate.Add(this, &WheelController::StartRotateWheels);
        cart->stopAction.Add(this, &WheelController::StopRotate);
        // Remembers the cart actually subscribed to, so OnDisable removes the handlers from that
        // one even if `_carretMove` has changed since.
        _heard = cart;
    }
}

void WheelController::OnDisable()
{
    if (auto* cart = _heard.Get()) {
        cart->directionRotate.Remove(this, &WheelController::StartRotateWheels);
        cart->stopAction.Remove(this, &WheelController::StopRotate);
    }
    _heard = nullptr;
}

void WheelController::StartRotateWheels(bool left)
{
    isLeft = left;
    canRotate = true;
}

void WheelController::StopRotate() { canRotate = false; }

void WheelController::Update()
{
    if (!canRotate) return;
    degreesPerSecond = isLeft ? 60.0f : -60.0f;
    // Scaled by the frame time to keep the speed even: a frame of 0.02 s turns the wheel by 60 *
    // 0.02 = 1.2 degrees.
    GetTransform()->Rotate({0, 0, degreesPerSecond * engine::Time::DeltaTime()});
}

// --- the cart's input -----------------------------------------------------------------------

void CarretInput::OnBeginDrag(engine::PointerEventData&)
{
    if (auto* hand = _helper.Get()) hand->StartCount();
}

void CarretInput::OnDrag(engine::PointerEventData& eventData)
{
    // The pointer's x serves unchanged as the cart's world x, so both must be in the same units.
    // Update compares the cart with this value to tell when it has arrived.
    x = eventData.position.x;
    auto* cart = _carretMove.Get();
    if (!cantMove && cart) {
        if (!isStoped) {
            const float middle = center ? center->Position().x : 0.0f;
            // The wheels' direction depends on which side of `center` the pointer is, not on which
            // way it moved. Nothing is raised while Update finds the cart standing at the finger.
            cart->directionRotate.Raise(eventData.position.x < middle);
        }
        const auto p = cart->GetTransform()->Position();
        engine::DOMove(cart->GetTransform(), {x, p.y, p.z}, 0.1f);
    }
    // The hand never shows while the child keeps dragging.
    if (auto* hand = _helper.Get()) hand->ResetTime();
}

void CarretInput::OnEndDrag(engine::PointerEventData&)
{
    // Letting go stops the wheels at once, without waiting for Update to see the cart arrive.
    if (auto* cart = _carretMove.Get()) cart->stopAction.Raise();
}

void CarretInput::Update()
{
    auto* cart = _carretMove.Get();
    if (!cart) return;
    xx = cart->GetTransform()->Position().x;
    // The exact comparison relies on the move ending on the very x it was given. The stop event is
    // then raised in every frame the cart stands there; for the wheels a repeat only clears a flag
    // that is already clear.
    if (xx == x) {
        // Told once as the cart reaches the finger, not in every frame it stands there.
        if (!isStoped) {
            std::ostringstream line;
            line << "x = " << x << "  xx = " << xx;
            engine::Log::Info(line.str());
        }
        isStoped = true;
        cart->stopAction.Raise();
        return;
    }
    isStoped = false;
}

// --- a star ---------------------------------------------------------------------------------

void StarElmnt::Init(StarSpawner* parent, engine::Transform* targetMiddle, engine::Transform* target, int colorId)
{
    // Has to be set before MoveTo, which asks the spawner whether the game has stopped.
    parentObject = parent;
    _color = colorId;
    if (auto* image = img.Get(); image && colorId >= 0 && colorId < int(_sprites.size()))
        image->SetSprite(_sprites[std::size_t(colorId)]);
    _audioClip = colorId >= 0 && colorId < int(_audioClips.size()) ? _audioClips[std::size_t(colorId)] : nullptr;
    MoveTo(targetMiddle, target);
}

void StarElmnt::MoveTo(engine::Transform*, engine::Transform* target)
{
    auto* spawner = parentObject.Get();
    if ((spawner && spawner->stopGame) || !target) return;
    engine::Ref<StarElmnt> self = this;
    _fall = engine::DOMove(GetTransform(), target->Position(), 6.0f).OnComplete([self] {
        // A star already caught must outlive its fall, so only one that is not busy is removed at
        // the end.
        if (auto* star = self.Get(); star && !star->isBusy) star->ObjectDeactivate();
    });
}

void StarElmnt::ObjectDeactivate()
{
    GetSceneObject()->SetActive(false);
    engine::Object::Destroy(GetSceneObject());
}

void StarElmnt::OnSound()
{
    isSound = true;
    if (auto* source = _audioSource.Get(); source && starSound) source->PlayOneShot(starSound);
}

void StarElmnt::Update()
{
    auto* spawner = parentObject.Get();
    if (!isBusy && spawner && spawner->InCatchArea(GetTransform()->Position())) Catch();
    if (!canJump) return;
    if (!isSound) OnSound();
    t += engine::Time::DeltaTime();
    auto* place = targetPosition.Get();
    if (!place) return;
    // The curve gives the share of the remaining way, not of the whole, because each frame starts
    // from the star's current position: at 0.5 in two successive frames, a distance of 100 shrinks
    // to 50 and then to 25. Once the share is 1, the star stays on its place even if that moves. A
    // duration of zero reads the curve at its end.
    const float f = std::clamp(animationCurve.Evaluate(duration > 0 ? t / duration : 1.0f), 0.0f, 1.0f);
    GetTransform()->SetPosition(engine::Vector3::LerpUnclamped(GetTransform()->Position(), place->Position(), f));
}

void StarElmnt::Catch()
{
    // Marks the star first, so Update does not catch it again in the next frame. The spawner is
    // used below without a check because Update has already found it; another caller would have to
    // do the same.
    isBusy = true;
    // Ends the fall, which would otherwise compete with the jump. It has to come before DOJump,
    // since it acts on the same transform.
    engine::DOKill(GetTransform());
    auto* spawner = parentObject.Get();
    spawner->AddPoints();
    // With no resting places the index is -1, the lookup after the jump gives null, and Update
    // leaves the star where it landed.
    const int place = spawner->targets.empty() ? -1 : engine::Random::Range(0, int(spawner->targets.size()));
    auto* high = spawner->upperTarget.Get();
    const auto to = high ? high->Position() : GetTransform()->Position();
    engine::Ref<StarElmnt> self = this;
    engine::DOJump(GetTransform(), to, 10.0f, 1, 0.5f).OnComplete([self, place] {
        auto* star = self.Get();
        auto* owner = star ? star->parentObject.Get() : nullptr;
        if (!star || !owner) return;
        if (auto* caught = owner->starParent.Get()) star->GetTransform()->SetParent(caught, true);
        star->targetPosition = TransformAt(owner->targets, place);
        if (auto* source = star->_audioSource.Get(); source && star->_audioClip) source->PlayOneShot(star->_audioClip);
        star->canJump = true;
    });
}

// --- the game -------------------------------------------------------------------------------

void StarSpawner::Start()
{
    if (spawnPoses.empty() || !starBlueprint) engine::Log::Warning("[StarSpawner] no spawn place or star: no star falls");
    if (dawnPoses.size() < spawnPoses.size() || middlePoses.size() < spawnPoses.size())
        engine::Log::Warning("[StarSpawner] fewer fall places than spawn places; stars come from the first " +
                             std::to_string(std::min(dawnPoses.size(), spawnPoses.size())) + " only");
    if (sliderPoses.size() < 2) engine::Log::Warning("[StarSpawner] the bar needs two places; it stays where it is");
    if (targets.empty()) engine::Log::Warning("[StarSpawner] no place for caught stars; they stay where they jumped");
    // Must be true before the intro's callback reaches Spawner, whose loop would otherwise end at
    // once.
    canSpawn = true;
    engine::Ref<StarSpawner> self = this;
    StartRoutine(PlayAudio(
        _introAudio,
        [self]() -> engine::Routine {
            if (auto* game = self.Get()) return game->Spawner();
            return {};
        },
        true));
    HideOrSpawnSlider(false);
    Listen(true);
    if (auto* hand = _helper.Get()) hand->StartCount(true);
}

void StarSpawner::OnDestroy() { Listen(false); }

bool StarSpawner::InCatchArea(engine::Vector3 p) const
{
    auto *l = leftSide.Get(), *r = rightSide.Get(), *u = up.Get(), *d = down.Get();
    if (!l || !r || !u || !d) return false;
    // `rightSide` is the lower bound in x and `leftSide` the upper: with them at 100 and 300, a
    // star at 200 is inside. The comparisons are strict, so a star exactly on an edge is not
    // caught, and if a marker is missing nothing is.
    return p.y > d->Position().y && p.y < u->Position().y && p.x > r->Position().x && p.x < l->Position().x;
}

void StarSpawner::HideOrSpawnSlider(bool isHide)
{
    auto* bar = _slider.Get();
    auto* place = TransformAt(sliderPoses, isHide ? 1 : 0);
    if (bar && place) engine::DOMove(bar->GetTransform(), place->Position(), 1.0f);
}

engine::Routine StarSpawner::PlayAudio(engine::AudioClipPtr clip, std::function<engine::Routine()> callback,
                                       bool needShowRep)
{
    co_await LantorixKit::CatchingScene::Voice(_audioSource, clip, needShowRep);
    if (callback) co_await callback();
}

engine::Routine StarSpawner::Spawner()
{
    GameEventManager::TriggerShowButtonRepetition();
    // One index picks both the start and the end of a fall, so the shorter list sets the limit:
    // five spawn places and three fall places use indices 0 to 2.
    const int places = int(std::min(spawnPoses.size(), dawnPoses.size()));
    while (canSpawn) {
        if (places == 0 || !starBlueprint) co_return;
        const int a = engine::Random::Range(0, places);
        const int colour = engine::Random::Range(0, kColours);
        auto* from = TransformAt(spawnPoses, a);
        if (auto* star = from ? LantorixKit::CatchingScene::MakeAt(starBlueprint.Get(), from, trialParent.Get()) : nullptr)
            star->Init(this, TransformAt(middlePoses, a), TransformAt(dawnPoses, a), colour);
        // The wait follows the star, so the first one falls as soon as the loop starts.
        co_await engine::WaitForSeconds{1.0f};
    }
}

void StarSpawner::AddPoints()
{
    if (stopGame) return;
    ++_caught;
    engine::Ref<StarSpawner> self = this;
    LantorixKit::CatchingScene::StepBar(_slider, kStep, 0.2f, [self](bool full) {
        auto* game = self.Get();
        if (!game) return;
        auto* hand = game->_helper.Get();
        if (hand) hand->ResetTime();
        if (full) {
            // Steps begun by several quick catches may each report a full bar; `stopGame` lets
            // only the first one end the game.
            if (!game->stopGame) game->End();
            return;
        }
        if (hand) hand->StartCount();
    });
}

void StarSpawner::End()
{
    if (auto* input = _carretInput.Get()) input->cantMove = true;
    if (auto* falling = trialParent.Get()) falling->GetSceneObject()->SetActive(false);
    canSpawn = false;
    // From here on further catches score nothing and a new star would not start to fall, while
    // `canSpawn` ends the spawn loop at its next check.
    stopGame = true;
    HideOrSpawnSlider(true);
    engine::Ref<StarSpawner> self = this;
    // Each stage starts the next when it completes, and one whose object is missing is skipped, so
    // the outro and the finish signal do not depend on the fade or the panel being set up.
    auto moveTop = [self] {
        auto* game = self.Get();
        if (!game) return;
        if (auto* raycaster = game->_graphicRaycaster.Get()) raycaster->SetEnabled(false);
        auto outro = [self] {
            auto* g = self.Get();
            if (!g) return;
            g->StartRoutine(g->PlayAudio(
                g->_outroAudio,
                [self]() -> engine::Routine {
                    if (auto* s = self.Get()) return s->FinishGame();
                    return {};
                },
                false));
        };
        auto* panel = game->top.Get();
        auto* place = game->topTransform.Get();
        if (!panel || !place) {
            outro();
            return;
        }
        engine::DOMove(panel->GetTransform(), place->Position(), 1.0f).OnComplete(outro);
    };
    if (!top) {
        moveTop();
        return;
    }
    engine::DOFade(top, 1.0f, 0.5f).OnComplete(moveTop);
}

engine::Routine StarSpawner::FinishGame()
{
    // Reached only after the outro, as PlayAudio waits for the clip before its callback. The flag
    // is what the replay checks to learn that the game is over.
    _finished = true;
    Listen(false);
    GameEventManager::TriggerFinish();
    co_return;
}

void StarSpawner::PlayRep()
{
    Listen(false);
    StartRoutine(
        LantorixKit::CatchingScene::ReplayOnPress(_press, _audioSource1, repAudio, [this] { return _finished; }));
}

} // namespace GameContents::LantorixManagement_tap_baa046fe
