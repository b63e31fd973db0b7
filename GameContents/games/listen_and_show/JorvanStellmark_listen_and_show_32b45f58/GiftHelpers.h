#pragma once
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_32b45f58/GiftPieces.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::ListenAndShow {
class CursorController;
}

namespace GameContents::JorvanStellmark_listen_and_show_32b45f58 {

using ConfigList = std::vector<std::shared_ptr<ObjectFromGameConfig>>;

// The cards', the letter's and the presentation cards' moves and sounds.
class ButtonController {
public:
    ButtonController(engine::AudioSource* audioSourceObjects, engine::AudioClipPtr appearObject,
                     engine::AudioClipPtr hideObject, engine::AudioClipPtr right, engine::AudioClipPtr wrong,
                     engine::Vector3 centrPosition);

    void AppearLetter(engine::Image* image, float delay);
    void LiftUpLetter(engine::Image* image, float delay);
    void DisappearLetter(engine::Image* image);
    void AppearPlayCardObject(engine::SceneObject* object, float delay);
    void DisappearPlayCardObject(engine::SceneObject* object, float delay);
    void WrongObject(engine::SceneObject* object);
    void RightObject();
    void AppearCardObject(engine::SceneObject* object, float delay);
    void DisappearCardObject(engine::SceneObject* object, float delay);

private:
    engine::Ref<engine::AudioSource> _audioSourceObjects;
    engine::AudioClipPtr _appearObject, _hideObject, _right, _wrong;
    engine::Vector3 _centrPosition;
};

// The gift boxes: one comes up per iteration and goes when tapped.
class GiftBoxController {
public:
    GiftBoxController(std::vector<engine::Ref<engine::SceneObject>>& giftBoxes, engine::Ref<engine::Button> giftBtn,
                      engine::AudioSource* audioSource, engine::AudioClipPtr boxAppear, engine::AudioClipPtr boxShake,
                      engine::AudioClipPtr boxTap, ListenAndShow::CursorController* cursorController);

    // False (said in the log) when no box is left.
    bool AppearGiftBoxOnScreen();
    void TapOnGiftBox();

private:
    // Plays `animation` once (or looping) on track 0; `then` when a once-played one completes.
    void Play(const std::string& animation, bool loop, std::function<void()> then);

    std::vector<engine::Ref<engine::SceneObject>>& _giftBoxes;
    engine::Ref<engine::Button> _giftBtn;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _boxAppear, _boxShake, _boxTap;
    ListenAndShow::CursorController* _cursorController;
    int _currentIndex = -1;
    engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;
    std::string _idleAnimation, _appearAnimation, _tapAnimation;
    int _run = 0;
};

// The row of presentation cards at the opening and the end.
class PresentationCardController {
public:
    PresentationCardController(ButtonController* buttonController, const std::vector<engine::Ref<engine::Image>>& cards);
    void AppearCards();
    void DissappearCards();
    void AppearWithChangeSprite() {}

private:
    ButtonController* _buttonController;
    const std::vector<engine::Ref<engine::Image>>& _presentationCardsList;
};

// Puts the iteration's letter on a random card and two other entries on the rest.
class ButtonActivator {
public:
    ButtonActivator(ConfigList& objectConfigList, const std::vector<engine::Ref<BtnScript>>& gameButtons,
                    engine::Ref<engine::Image> taskObject);
    void ClearAllValues();
    void ActivateButtons(int currentOperation);

private:
    ConfigList& _objectConfigList;
    const std::vector<engine::Ref<BtnScript>>& _gameButtons;
    engine::Ref<engine::Image> _taskObject;
};

class MixList {
public:
    template <class T>
    std::vector<T>& MixObjectList(std::vector<T>& list)
    {
        size_t n = list.size();
        while (n > 1) {
            const size_t k = size_t(engine::Random::Range(0, int(n)));
            n -= 1;
            std::swap(list[k], list[n]);
        }
        return list;
    }
};

} // namespace GameContents::JorvanStellmark_listen_and_show_32b45f58
