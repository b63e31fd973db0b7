/*
 * Declares the stones, the hopping character and the controller that ties them together through
 * events. Stones raise onClick with themselves, the character raises OnEndJump when it lands, and
 * the controller listens to both, so neither of them needs to know the controller. Each type lists
 * its scene data in Fields; what is left out there, such as the current target or the jump flags,
 * is play state that starts from the defaults below.
 */
#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>
#include <vector>

namespace engine {
class TrackEntry;
}

namespace GameContents::CorvaneHolst_counting_f7d82ede {

// A digit picture and the voice that speaks a number.
struct Number {
    // The digit that the picture shows. SetUpNumber searches by this id, while the voice is taken
    // by the entry's place in the list, so entries should stand in number order from 0.
    int id = 0;
    std::shared_ptr<engine::Sprite> sprite;
    engine::AudioClipPtr clip;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("sprite", sprite)("clip", clip);
    }
};

// A numbered stone; a tap tells the game which one.
class StoneItem : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Transform> _stoneTransform;
    int _id = 0;
    engine::Ref<engine::SkeletonGraphic> skeleton;
    // Passes the tapped stone itself, so one handler can serve all stones.
    engine::Event<StoneItem*> onClick;

    template <class V>
    void Fields(V& v)
    {
        v("_stoneTransform", _stoneTransform)("_id", _id)("skeleton", skeleton);
    }

    // The place where the character lands, the hint points and the digits are attached. Falls back
    // to the stone's own transform when none is set.
    engine::Transform* StoneTransform() const { return _stoneTransform ? _stoneTransform.Get() : GetTransform(); }
    int ID() const { return _id; }
    // The stone's number in digit pictures, one child image per digit.
    void SetUpNumber(const std::vector<Number>& numbers);
    void Init(const std::vector<Number>& numbers) { SetUpNumber(numbers); }
    void LandAnimation();
    void SetIdleAnimation(engine::TrackEntry* entry);
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartIdle();
    // True while SetIdleAnimation is attached to the rig, so repeated landings do not attach it
    // again.
    bool _listensToRig = false;
};

// The character that hops from stone to stone.
class PlayerController : public engine::Behaviour {
public:
    // Both ends of the current hop, written by JumpToItem and copied by Jump when it starts.
    engine::Vector2 startJumpPosition{}, targetJumpPosition{};
    // True from the start of a jump until just before OnEndJump is raised; the controller ignores
    // taps meanwhile.
    bool isProcessAnimation = false;
    bool isWrong = false;
    float jumpTime = 0.5f;
    // Raised at the end of each jump, with the character already at its target. A listener may
    // start the next jump from here.
    engine::Event<> OnEndJump;
    engine::Ref<engine::SkeletonGraphic> rig;

    template <class V>
    void Fields(V& v)
    {
        // The rig is stored under the name "skeleton" in scene data, so the key must stay even
        // though the member is called otherwise.
        v("jumpTime", jumpTime)("skeleton", rig);
    }

    bool IsProcessAnimation() const { return isProcessAnimation; }
    bool IsWrong() const { return isWrong; }
    // A third of the screen height in whole pixels.
    float jumpHeight() const;
    void JumpToItem(engine::Vector2 target);
    engine::Routine Jump(float totalMovementTime);
    void Wrong();
    void Finish();
    void FinishAnimation(engine::TrackEntry* entry);

protected:
    void Start() override;
    // Takes the handler off the rig, which must not call a character that is gone.
    void OnDestroy() override { Listen(false); }

private:
    void Listen(bool on);
    void Play(const char* name, bool loop, const char* then = nullptr);
    bool _listening = false;
};

// The play: stones tapped in counting order, then the hop onto the finish stone.
class GameController : public engine::Behaviour {
public:
    // The number to be tapped next, not a place in stoneItems. Opening sets it to the lowest
    // stone's number.
    int targetIndex = 0;
    // The number of the stone last jumped to. It starts at 0, so a stone numbered 0 would count as
    // already reached and its taps would be ignored.
    int curentIndex = 0;
    engine::AudioClipPtr wrong, intro, task, finish, compliment, wellDone;
    engine::Ref<CountingKit::HintTapController> hintController;
    engine::Ref<PlayerController> playerController;
    // The first list serves twice: its pictures make up the stones' digits and its clips speak the
    // numbers, the finish number included. The second supplies only the digits of the finish
    // stone.
    std::vector<Number> numbersStone, numbersFinish;
    std::vector<engine::Ref<StoneItem>> stoneItems;
    engine::Ref<StoneItem> finishItem;
    engine::Ref<engine::AudioSource> audioSource;

    template <class V>
    void Fields(V& v)
    {
        v("wrong", wrong)("intro", intro)("task", task)("finish", finish)("compliment", compliment)(
            "wellDone", wellDone)("hintController", hintController)("playerController", playerController)(
            "numbersStone", numbersStone)("numbersFinish", numbersFinish)("stoneItems", stoneItems)(
            "finishItem", finishItem)("audioSource", audioSource);
    }

    void OnClikItem(StoneItem* item);
    void PlayerCallback();
    void PlayClip(engine::AudioClipPtr audioClip, bool showMegafone);
    void PlayTask();
    engine::Routine WaitPlaying(float time);
    engine::Routine WaitPlayingClipTask(float time);
    engine::Routine WaitHint(float time);
    engine::Routine FinishGame();
    // Gives 0 without a finish stone. Targets that start at 1 or more never meet that value, so
    // the closing hop does not start.
    int FinishNumber() const { return finishItem ? finishItem->ID() : 0; }
    bool Finished() const { return _finished; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Opening();
    // Logs what the stones and number lists lack; the game then skips what is missing.
    void CheckScene() const;
    engine::AudioClipPtr SpokenNumber(int n) const;
    void ListenToStones(bool on);
    // Calls PlayTask on a repeat press, but only while switched on, which is between spoken tasks.
    CountingKit::RepeatSubscription _repeat{this, &GameController::PlayTask};
    bool _listeningToStones = false;
    bool _finished = false;
};

} // namespace GameContents::CorvaneHolst_counting_f7d82ede
