#pragma once
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
} // namespace engine

namespace KernUtils::SoundManager::Audio {
class AudioController;
}

namespace KernUtils {

enum class Orientation { Landscape = 0, Portrait = 1 };

// The start-up component of the first scene. At creation it switches the engine's own usage
// analytics off, adds the audio manager and maps the device language; at start it sets
// multi-touch and 60 frames per second, plays the intro animation with its sounds, creates the
// long-lived controllers and calls StartGame. When the intro ends it restores the stored
// volumes and leaves for `sceneToLoad` through the fade (or, with the force-update switch,
// after the app-update check and without the fade).
class InitialSettings : public engine::Behaviour {
public:
    static constexpr const char* BackgroundMusicControllerName = "[Background Music Controller]";
    static constexpr const char* NotificationControllerName = "[Notification Controller]";
    static constexpr const char* BackgroundClipName = "bg";
    static constexpr float TransitionSeconds = 1.0f;
    static constexpr int FramesPerSecond = 60;

    InitialSettings();
    ~InitialSettings() override;

    // Overridable steps, in slot order.
    virtual void CreateLocalNotification();
    virtual void StartGame() = 0;
    virtual engine::Routine SetAnimation();

    // The end of the intro; `trackEntry` may be null (a derived component calling it directly).
    void OnEndRigbone(engine::TrackEntry* trackEntry);
    void OnUserDefinedEvent(engine::TrackEntry* trackEntry, const engine::SkeletonEvent& e);
    static engine::AudioClipPtr PlayFromList(const std::string& fileName, const std::vector<engine::AudioClipPtr>& clips);
    void EnableMultiTouches(bool state);
    void SetFPS(int fps);

    // Editor fields.
    bool _multitouchInitialState = false;
    std::vector<engine::AudioClipPtr> audioFiles;
    Orientation orientation = Orientation::Landscape;
    engine::SkeletonDataPtr rigboneDataAsset;
    // The pictures of rigboneDataAsset's attachments; without them the animation runs unseen.
    engine::SkeletonAtlasPtr rigboneAtlas;
    engine::Ref<engine::SkeletonAnimation> rigbone;
    std::string animationName = "intro";
    std::shared_ptr<SoundManager::Audio::AudioController> audioController;
    engine::AudioClipPtr _introMainAudio;
    std::string sceneToLoad = "MainMenu";
    std::string firstNotificationInterval = "3.0.0.0";
    std::string repeatNotificationInterval = "4.0.0.0";
    std::string lingraAppTitleKey;
    bool _restoreSoundVolume = false;
    bool _forceUpdateEnabled = false;

    // The update path's task (invalid until it started), for callers that wait for it.
    const engine::Task<>& UpdatePathTask() const { return _updatePath; }

    template <class V>
    void Fields(V& v)
    {
        v("_multitouchInitialState", _multitouchInitialState)("audioFiles", audioFiles)("orientation", orientation)(
            "rigboneDataAsset", rigboneDataAsset)("rigboneAtlas", rigboneAtlas)("animationName", animationName)("_introMainAudio", _introMainAudio)(
            "sceneToLoad", sceneToLoad)("firstNotificationInterval", firstNotificationInterval)(
            "repeatNotificationInterval", repeatNotificationInterval)("lingraAppTitleKey", lingraAppTitleKey)(
            "_restoreSoundVolume", _restoreSoundVolume)("_forceUpdateEnabled", _forceUpdateEnabled);
    }

protected:
    void Awake() override;
    void Start() override;

    // Plays the intro sounds and listens for the end of the animation.
    void PlayRigbone();
    void RestoreSoundsVolume();

private:
    void MapDeviceLanguage();
    // Nothing calls it: the overlay that SceneTransition::_instance() would make on first use.
    void CreateSceneTransition();
    engine::Task<> RunUpdatePath();

    engine::Task<> _updatePath;
};

// The toolkit's own start-up component: nothing of its own at start.
class IntroScene : public InitialSettings {
public:
    void StartGame() override {}
    const char* TypeName() const override { return "IntroScene"; }
};

// Parses "days.hours.minutes.seconds"; false (and no change) unless there are exactly four
// whole numbers. `badNumber` tells whether four parts were there but one did not convert.
bool ParseNotificationInterval(const std::string& text, int (&parts)[4], bool* badNumber = nullptr);

} // namespace KernUtils
