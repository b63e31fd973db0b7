#pragma once
#include "GameContents/games/tap/CorvaneCompany_tap_10e8568c/Cards.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include <functional>
#include <string>

namespace GameContents::CorvaneCompany_tap_10e8568c {

class GameController;

// The shelf of picture cards: it slides in with its pictures up, rises, turns every card face
// down, turns all but the hidden one up again, comes back down and raises the answer cards.
class Shelf : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> startPosShelf;
    engine::Ref<engine::Transform> defaultPosShelf;
    engine::Ref<engine::Transform> targetPosShelf;
    std::vector<engine::Ref<Card>> cards;
    engine::Ref<CardController> cardController;
    engine::Ref<GameController> gameController;
    engine::Ref<CountingKit::HintTapController> hintController;
    Item currentItem;
    int iteration = 3;

    const char* TypeName() const override { return "Shelf"; }
    template <class V>
    void Fields(V& v)
    {
        v("startPosShelf", startPosShelf)("defaultPosShelf", defaultPosShelf)("targetPosShelf", targetPosShelf)(
            "cards", cards)("cardController", cardController)("gameController", gameController)(
            "hintController", hintController)("iteration", iteration);
    }

    void Init(const std::vector<Item>& items, const Item& item);
    engine::Routine Expand();
    engine::Routine StartMixCards();
    void Collapse();
    void OnClick(Card* card);
    void MoveToStart();

    // The answers dealt this round: two wrong, then the right one (before the cards' shuffle).
    const std::vector<Item>& Answers() const { return _answers; }

protected:
    void Start() override;

private:
    void MoveHeight(engine::Transform* stop, std::function<void()> then = {});
    void ListenToAnswers(bool listen);
    std::vector<Item> _answers;
};

// The memory game: three rounds of a shelf whose one card stays face down while the child finds
// its picture among three answer cards; then the end voice and the finish.
class GameController : public engine::Behaviour {
public:
    std::vector<Item> items;
    engine::Ref<Shelf> shelf;
    engine::Ref<AudioController> audioController;
    engine::AudioClipPtr intro;
    engine::AudioClipPtr introMix;
    engine::AudioClipPtr apper;
    engine::AudioClipPtr flip;
    engine::AudioClipPtr flip2;
    engine::AudioClipPtr outro;
    engine::AudioClipPtr finished;
    engine::AudioClipPtr get;
    engine::AudioClipPtr wrong;
    std::vector<engine::AudioClipPtr> compliments;

    const char* TypeName() const override { return "GameController"; }
    template <class V>
    void Fields(V& v)
    {
        v("items", items)("shelf", shelf)("audioController", audioController)("intro", intro)("introMix", introMix)(
            "apper", apper)("flip", flip)("flip2", flip2)("outro", outro)("finished", finished)("get", get)(
            "wrong", wrong)("compliments", compliments);
    }

    engine::Routine SetUpRound();
    void PlayNextTask();
    // The shelf's move back takes the press away until the next task voice gives it back.
    void StopRepeat() { _repeat.Unsubscribe(); }
    void PlaySound(const engine::AudioClipPtr& clip, bool showMegafone, std::function<void()> callback);
    void PlayApper() { PlaySound(apper, false, {}); }
    void PlayFlip() { PlaySound(flip, false, {}); }
    void PlayFlip2() { PlaySound(flip2, false, {}); }
    void PlayGet() { PlaySound(get, false, {}); }
    void PlayWrong(std::function<void()> callback) { PlaySound(wrong, false, std::move(callback)); }
    void PlayFinished(std::function<void()> callback) { PlaySound(finished, false, std::move(callback)); }
    void PlayCompliment(std::function<void()> callback);
    void EndGame();

    // Whether the scene's cards and pool can make a round (checked at start, logged).
    bool CanDeal() const { return _canDeal; }
    int Rounds() const { return _rounds; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _canDeal = true;
    int _rounds = 0;
    CountingKit::RepeatSubscription _repeat{this, &GameController::PlayNextTask};
};

} // namespace GameContents::CorvaneCompany_tap_10e8568c
