#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class PaintBrush;
class PaintableTexture;
class Sprite;
class Transform;
} // namespace engine

namespace GameContents::Coloring_fill_the_shape {

class AudioControllerForThisGame;
class ItemPalette;
class Palette;

// Colours are equal when their squared differences sum below 1e-10.
bool SameColor(engine::Color a, engine::Color b);
// The secondary brush's colour for a main colour: a lighter grey for white, else the colour
// brightened by 1.3 (above 1 as it comes) at full alpha.
engine::Color SecondaryColor(engine::Color main);

// Five rounds of painting a shape in the round's colour: the task voice, the pot taps, painting
// while the brush carries that colour, and once the shape is covered its coloured form fades in
// and drops away. After the last round the desk fades and the game finishes. Its waits are tweens
// of its own transform towards the origin.
class GameController : public engine::Behaviour {
public:
    static constexpr int kRounds = 5;
    static constexpr float kHintAfter = 8;
    static constexpr float kStencilScale = 8.5f;
    inline static const engine::Color kWhite{1, 1, 1, 1};

    engine::Ref<engine::SceneObject> bg, desk;
    std::vector<engine::Ref<engine::PaintableTexture>> paintables, stencils;
    std::vector<engine::Ref<engine::SceneObject>> points;
    bool isOnTreshold = false;
    std::vector<engine::Color> colors;
    engine::Color stencilColor{1, 1, 1, 1};
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<engine::Ref<engine::SceneObject>> mainSprites;
    std::vector<engine::Ref<engine::SceneObject>> brushes;
    engine::Ref<Palette> palette;
    bool canDraw = false;
    int roundCount = 0;
    engine::Ref<AudioControllerForThisGame> audioController;
    int _round = -1;
    engine::AudioClipPtr wrong;
    engine::Ref<engine::SceneObject> _cursor;
    double timer = 0;
    std::vector<engine::Ref<engine::Transform>> hintPoints;
    bool isDown = false;
    bool isOver = false;
    bool isBlocked = false;
    bool waitScale = false;

    template <class V>
    void Fields(V& v)
    {
        v("bg", bg)("desk", desk)("paintables", paintables)("stencils", stencils)("points", points)(
            "colors", colors)("stencilColor", stencilColor)("sprites", sprites)("mainSprites", mainSprites)(
            "brushes", brushes)("palette", palette)("roundCount", roundCount)("_cursor", _cursor)(
            "hintPoints", hintPoints);
    }

    virtual void NextRound();
    virtual void PaintAll();
    virtual void RoundSettings();
    virtual void EndRound();
    virtual void GameEnd();

    void ShowHint();
    void OnRepaet();
    void EnableBrushes(bool on);
    bool IsBlocked() const { return isBlocked; }

    // The rounds this scene's data carries (checked at the start).
    int PlayableRounds() const { return _playable; }
    // The main brush (the paint sphere of `brushes[0]`) and the secondary one.
    engine::PaintBrush* MainBrush() const;
    engine::PaintBrush* SecondaryBrush() const;
    // The round's colour; black past the list.
    engine::Color RoundColor() const;
    // The pot of a round.
    virtual int PotOfRound(int round) const { return round; }
    bool Finished() const { return _finished; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { _repeat.Unsubscribe(); }
    void OnDestroy() override { _repeat.Unsubscribe(); }

    // The rounds asked for: five here.
    virtual int RoundsWanted() const { return kRounds; }
    // Runs `then` after `seconds`, by a tween of this transform towards the origin.
    void Wait(float seconds, std::function<void()> then);
    void SetBrushColors(int round);
    void TaskVoiceStarts();
    void TaskVoiceEnds(bool unblock);
    void StartRound(bool blockedDuringVoice);
    void RoundSettingsWith(bool otherPotsOff);
    void EndRoundWith(float dropY, bool inSine, int lastRound);
    void GameEndWith(float potFade);
    engine::AudioClipPtr Task(int round) const;
    engine::AudioClipPtr Intro() const;
    ItemPalette* PotItem(int index) const;
    engine::PaintableTexture* Paintable(int round) const;
    engine::PaintableTexture* Stencil(int round) const;
    engine::SceneObject* Points(int round) const;
    engine::SceneObject* MainSprite(int round) const;

private:
    int CheckRounds() const;
    int _playable = 0;
    bool _finished = false;
    CountingKit::RepeatSubscription _repeat{this, &GameController::OnRepaet};
};

// The form with a set number of rounds (`roundCount`): from the sixth round on the first pots are
// filled again with the later colours.
class CustomGameControllerWith8 : public GameController {
public:
    void NextRound() override;
    void PaintAll() override;
    void RoundSettings() override;
    void EndRound() override;
    void GameEnd() override;
    int PotOfRound(int round) const override { return round < kRounds ? round : round - kRounds; }

protected:
    int RoundsWanted() const override { return roundCount; }

private:
    void RefillPots();
};

} // namespace GameContents::Coloring_fill_the_shape
