/*
 * Declares the creature data and the controller that plays it. The members visited by Fields are
 * the scene's setup and have to be in place before Start; the others hold the state of the round
 * in play and are filled from Start on. TouchControls asks for turns through SwitchItem and hears
 * of a miss through the eventItem callback.
 */
#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace GameContents::PoradinCompany_puzzles_0c2ee040 {

// The mix game's strip sounds.
struct ItemSound {
    engine::AudioClipPtr swipeClip, shortClip, transformationClip;
    float volume = 1.0f;
    template <class V>
    void Fields(V& v)
    {
        v("swipeClip", swipeClip)("shortClip", shortClip)("transformationClip", transformationClip)("volume", volume);
    }
};

// One creature: its carousel pictures (picture 0 is the creature to rebuild) and its voices.
struct Pool {
    std::string NamePool;
    // Meant to be at least 2 and at most the number of Sprites; CreatItem warns otherwise and
    // never uses more pictures than there are.
    int Count = 0;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    PuzzleKit::ObjectVoice voice;
    template <class V>
    void Fields(V& v)
    {
        v("NamePool", NamePool)("Count", Count)("Sprites", Sprites)("voice", voice);
    }
};

// Plays the creatures one after another: the body shows the creature, the head and footer
// carousels are spun away, and the child swipes them back until both match; then the creature
// pulses and is spoken about, and a curtain brings the next. Finish after the last.
class GameController : public engine::Behaviour {
public:
    static constexpr float DELAY_1 = 1.0f;
    static constexpr float DELAY_2 = 4.0f;

    // Played from the front. Solved removes the creature that is done, so an empty list in
    // NextStep means the game is over.
    std::vector<Pool> pools;
    engine::Ref<engine::Transform> headTransform, bodyTransform, footerTransform;
    engine::Ref<engine::SceneObject> headBlueprint, bodyBlueprint, footerBlueprint;
    // The object that pulses when a creature is complete; the copy that shows the body picture is
    // itemObject.
    engine::Ref<engine::SceneObject> item;
    engine::Ref<engine::CanvasGroup> canvasGroup, backPanelCanvasGroup, gridCanvasGroup;
    // By index: 0 head left, 1 footer left, 2 head right, 3 footer right.
    std::vector<engine::Ref<engine::SceneObject>> arrowList;
    engine::Ref<PuzzleKit::RepetitionVoice> repetitionVoice;
    engine::Ref<PuzzleKit::AudioPlayer> audioPlayer;
    PuzzleKit::Music gamesMusic;
    engine::Ref<CountingKit::HintTapController> hint;
    PuzzleKit::SoundEffect appearance;
    ItemSound itemSound;
    // Keyed by "head" and "footer". The first entry of a list is the picture on show, and the rest
    // follow in the order left turns bring them in.
    std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>> poolDictionary;
    float arrDelay[4] = {};
    float arrDelay1[4] = {};
    // The body's copy of picture 0, whose name both strips have to reach.
    engine::Ref<engine::SceneObject> itemObject;
    // Strips still to be matched in this round, from 2 down to 0.
    int countItem = 0;

    template <class V>
    void Fields(V& v)
    {
        v("pools", pools)("headTransform", headTransform)("bodyTransform", bodyTransform)("footerTransform",
                                                                                           footerTransform)(
            "headBlueprint", headBlueprint)("bodyBlueprint", bodyBlueprint)("footerBlueprint", footerBlueprint)(
            "item", item)("canvasGroup", canvasGroup)("backPanelCanvasGroup", backPanelCanvasGroup)(
            "gridCanvasGroup", gridCanvasGroup)("arrowList", arrowList)("repetitionVoice", repetitionVoice)(
            "audioPlayer", audioPlayer)("gamesMusic", gamesMusic)("hint", hint)("appearance", appearance)(
            "itemSound", itemSound);
    }

    void SpawnFromPool(int index);
    void CreatItem(int index);
    engine::SceneObject* CreatItem(engine::SceneObject* blueprint, engine::Transform* parent,
                                   const std::shared_ptr<engine::Sprite>& picture);
    // The callback may be empty, and runs only after a landed turn that missed.
    void SwitchItem(const std::string& namePool, const std::string& side, std::function<void()> eventItem);
    void CalculatePuzzle(const std::string& namePool, engine::SceneObject* nameItem, std::function<void()> eventItem);
    void ArrowSwitch(int index);
    void ArrowSwitchBack(int index, int side);
    static void ClearItem(engine::Transform* holder);
    void InitHint();

protected:
    void Start() override;
    void Update() override;

private:
    class TouchControls* ControlsOf(engine::Transform* holder) const;
    void Solved();
    void NextStep();
    void ClearStage();
    void StopHint();
};

} // namespace GameContents::PoradinCompany_puzzles_0c2ee040
