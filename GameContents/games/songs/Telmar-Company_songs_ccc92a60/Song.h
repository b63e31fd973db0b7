#pragma once
#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/SongText.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace GameContents::Telmar_Company_songs_ccc92a60 {

// The character: idle on track 0, cues on their tracks.
class RigboneController : public engine::Behaviour {
public:
    bool enableIdle = true;
    engine::Ref<engine::SkeletonGraphic> rigbone;

    template <class V>
    void Fields(V& v)
    {
        v("enableIdle", enableIdle)("rigbone", rigbone);
    }

    void PlayIdleAnimation();
    void PlayChangeColorAnimation(const std::string& animationName, int trackIndex, bool loop);
};

// Shows one page of the song: rows of word labels that fade in, light at their times and fade
// out line by line.
class PageController : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> rowBlueprint;
    engine::Ref<engine::SceneObject> textBlueprint;
    engine::Ref<engine::RectTransform> particleSystemTransform;
    engine::Ref<engine::ParticleSystem> particleSystem;
    bool _firstPagePlaying = true;

    template <class V>
    void Fields(V& v)
    {
        v("rowBlueprint", rowBlueprint)("textBlueprint", textBlueprint)("particleSystemTransform", particleSystemTransform)(
            "particleSystem", particleSystem);
    }

    static float TimerTime();

    engine::Routine PlayPage(Page* page);
    engine::Routine ShowPage(Page* page);
    engine::Routine HideRow(engine::Transform* row, float delay);
    void InstantiatePage(const Page& page);
    void ClearChildren();
    engine::Transform* InstantiateRow();
    engine::Text* InstantiateText(engine::Transform* row);

private:
    engine::Text* Label(size_t row, size_t word) const;
    engine::Transform* Row(size_t row) const;
    void StartCountIn(const Page& page, float d);
};

// Drives the song: the title, the music, the pages by the song clock, the cues, the controls
// with the skip button, and the finish.
class GameController : public engine::Behaviour {
public:
    // The song clock: frame time summed since the music started.
    static bool EnableTimer;
    static float TimerTime;

    bool startAfterIntro = false;
    float timeToAutoHideControls = 5;
    engine::Ref<engine::CanvasGroup> controlsCanvasGroup;
    engine::AudioClipPtr songMusic;
    engine::Ref<engine::Text> bookTitleText;
    engine::Ref<BookStorage> bookStorage;
    engine::Ref<RigboneController> rigboneController;
    engine::Ref<PageController> pageController;

    engine::RoutineHandle _playTextCotask;
    engine::RoutineHandle _playRigboneCotask;
    engine::RoutineHandle _musicCotask;
    bool _finished = false;
    bool _controlsShowed = false;
    float _lastControlsShowedTime = 0;

    template <class V>
    void Fields(V& v)
    {
        v("startAfterIntro", startAfterIntro)("timeToAutoHideControls", timeToAutoHideControls)(
            "controlsCanvasGroup", controlsCanvasGroup)("songMusic", songMusic)("bookTitleText", bookTitleText)(
            "bookStorage", bookStorage)("rigboneController", rigboneController)("pageController", pageController);
    }

    engine::Routine PlayText();
    engine::Routine PlayRigbone();
    void SetActiveControls(bool active, bool force);
    void RaycastBlockerClick();
    void SkipButtonClick();
    void StopTargetCotask(engine::RoutineHandle& handle);

protected:
    void Start() override;
    void Update() override;

private:
    void StartSong();
    Book* TheBook();
    Book _empty;
};

} // namespace GameContents::Telmar_Company_songs_ccc92a60
