#pragma once
// The coins and balloons game: a balloon rises, pops at a tap into a group of coins that fly into
// the current row of the grid; nine coins bring the number tablet, then the next balloon.
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "GameContents/kits/tappable_kit/EditorCurve.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

// One slot of a grid row; it starts empty and shows its coin once one lands.
class GridElement : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img;

    template <class V>
    void Fields(V& v) { v("img", img); }

    void SetImage();

protected:
    void OnEnable() override;
};

namespace GameContents::LantorixManagement_tap_e89b2014 {

using LantorixKit::HelperPointers;

class GridController : public engine::Behaviour {
public:
    std::vector<engine::Ref<GridElement>> elemtent;

    template <class V>
    void Fields(V& v) { v("elemtent", elemtent); }

    // The slot `i`, or none past the row's end.
    GridElement* GetElmnt(int i) const;
};

class BaloonObject : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::vector<std::string> balloonsSkins;
    engine::Ref<engine::Transform> endValueY;
    engine::AudioClipPtr popSound;
    engine::Ref<engine::Transform> defaultPos;
    bool _canPop = false;
    engine::Ref<HelperPointers> _helperPointers;
    // The skin of the next balloon, shared by every balloon of the game.
    static int balloonID;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("balloonsSkins", balloonsSkins)("endValueY", endValueY)("popSound", popSound)(
            "defaultPos", defaultPos)("_helperPointers", _helperPointers);
    }

    void SpawnBalloon();
    void PopBalloon();
    void ResetBalloon();
    void ResetCounter(int id);

private:
    engine::Routine Awaiter();
};

class CoinObject : public engine::Behaviour {
public:
    int coinId = 0;
    float _delay = 0;
    float duration = 0;
    TappableKit::EditorCurve _animationCurve;
    // Coins landed since the last tablet.
    static int destinatedCoinsCount;

    template <class V>
    void Fields(V& v) { v("coinId", coinId)("_delay", _delay)("duration", duration)("_animationCurve", _animationCurve); }

protected:
    void OnEnable() override;

private:
    engine::Routine DelayedJump();
    void Land(GridElement* slot);
};

class Tablet : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<TappableKit::EditorCurve> animationCurve;
    engine::Quaternion defaultRot;
    std::vector<std::shared_ptr<engine::Sprite>> tabletNumbersArray;
    std::vector<engine::AudioClipPtr> _audioClips;
    engine::AudioClipPtr showAudio;
    engine::Ref<engine::Image> numberImage;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("animationCurve", animationCurve)("defaultRot", defaultRot)(
            "tabletNumbersArray", tabletNumbersArray)("_audioClips", _audioClips)("showAudio", showAudio)(
            "numberImage", numberImage);
    }

    int tabletNumbersCount() const { return int(tabletNumbersArray.size()); }
    void ResetTabletPos();
    void ShowTablet();
    void HideTablet();
    void RotateTablet(int i, float z, bool onShow);
    void SetImage();

private:
    engine::Routine DelayedAudioPlay(int i);
};

class Game : public engine::Behaviour {
public:
    engine::Ref<BaloonObject> _baloonObject;
    engine::Ref<Tablet> _tablet;
    engine::Ref<engine::SceneObject> _coinsObject;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioSource> _audioSource1;
    engine::AudioClipPtr firstBalloonSpawnedAudio;
    engine::AudioClipPtr coinsSpawnAudio;
    engine::AudioClipPtr repAudio;
    std::vector<engine::Ref<GridController>> lines;
    int iteration = 0;

    // The running game of this module; none once its scene is gone.
    static engine::Ref<Game>& Instance();

    template <class V>
    void Fields(V& v)
    {
        v("_baloonObject", _baloonObject)("_tablet", _tablet)("_coinsObject", _coinsObject)("_audioSource", _audioSource)(
            "_audioSource1", _audioSource1)("firstBalloonSpawnedAudio", firstBalloonSpawnedAudio)(
            "coinsSpawnAudio", coinsSpawnAudio)("repAudio", repAudio)("lines", lines);
    }

    void RestartGame();
    void StartGame() { RestartGame(); }
    void SpawnBalloon();
    void SpawnCoins();
    void SpawnTablet();
    void PlayRep();
    void PlayAudio(const engine::AudioClipPtr& audioClip);
    // The slot of coin `coinId` in the current row, or none (logged) when the scene has none.
    GridElement* SlotOf(int coinId) const;
    bool Listening() const { return _press.Subscribed(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DelayedSpawnBalloons();
    engine::Routine CoinsCountChecker();
    CountingKit::RepeatSubscription _press{this, &Game::PlayRep};
};

} // namespace GameContents::LantorixManagement_tap_e89b2014
