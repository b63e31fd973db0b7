/*
 * Declares the room's controller and its tutorial. Both get their setup from two sides before
 * Start uses it: Fields offers the public members by name to a visitor, and Inject looks up the
 * services. After that the buttons, the scroll snap and the end of a voice drive them.
 */
#pragma once
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class ScrollSnap;
class SceneObject;
} // namespace engine

namespace Velmora {

class IThemesService;
class IUserProfilesService;
class RoomEndlessData;
class SaveUserData;

// The educators room: games started here file their progress under the room's id.
class EducatorsController : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr float TransitionSeconds = 1.0f;

    // When set, Start plays the transition out as the room opens.
    bool _isTransitionOut = false;
    std::shared_ptr<RoomEndlessData> _roomEndlessData;
    engine::Ref<engine::Button> _backButton;

    void Inject(engine::di::Container& container) override;
    void OnBack();

    template <class V>
    void Fields(V& v)
    {
        // Each member is passed under its name as a string; a new member that should reach the
        // visitor has to be added here too.
        v("_isTransitionOut", _isTransitionOut)("_roomEndlessData", _roomEndlessData)("_backButton", _backButton);
    }

protected:
    void Start() override;

private:
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IThemesService> _themesService;
};

// The room's tutorial on a profile's first visit: a question, then pages that move on when
// each page's voice ends.
class TutorialEducatorsController : public engine::Behaviour, public engine::di::IInjectable {
public:
    // The answer is stored under this key for each profile, so a changed key would put the
    // question to everybody again.
    static constexpr const char* TutorialKey = "educators";
    static constexpr float PopUpSeconds = 0.3f;
    static constexpr float FadeSeconds = 0.5f;

    // The index is the page number. A null or missing clip leaves that page silent, and an empty
    // list turns the voices off altogether.
    std::vector<engine::AudioClipPtr> audioClipsPages;
    engine::Ref<engine::SceneObject> tutorialRoot;
    engine::Ref<engine::SceneObject> popUp;
    engine::Ref<engine::Button> buttonYes;
    engine::Ref<engine::Button> buttonNo;
    // Faded in through its CanvasGroup; without one, OnYes starts no fade and no first voice.
    engine::Ref<engine::SceneObject> tutorialPages;
    engine::Ref<engine::ScrollSnap> plinnet;
    engine::Ref<engine::Button> buttonNextPage;
    // This class sets it only in Start: it tells whether the question was shown, not whether the
    // tutorial is still open.
    bool isShow = false;

    void Inject(engine::di::Container& container) override;
    void OnPageChanging(int targetPage);
    void OnNextPage();
    void OnYes();
    void OnNo();
    bool IsEnd() const { return _isEnd; }
    // Also true for a voice that has ended but that Update has not handled yet.
    bool HoldsVoice() const { return _audio != nullptr; }

    template <class V>
    void Fields(V& v)
    {
        v("audioClipsPages", audioClipsPages)("tutorialRoot", tutorialRoot)("popUp", popUp)("buttonYes", buttonYes)(
            "buttonNo", buttonNo)("tutorialPages", tutorialPages)("plinnet", plinnet)("buttonNextPage",
                                                                                      buttonNextPage);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void PlayPageVoice(int page);
    void DropVoice();
    void EndTutorial();
    void HidePopUp();
    void StoreSeen();

    // Set once the last panel is selected; from then on the next button closes the tutorial.
    bool _isEnd = false;
    std::string _idTutorialKey = TutorialKey;
    int _audioID = -1;
    // Null while no voice is pending. Update reacts only to a voice that is held and no longer
    // playing.
    engine::AudioPtr _audio;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
};

} // namespace Velmora
