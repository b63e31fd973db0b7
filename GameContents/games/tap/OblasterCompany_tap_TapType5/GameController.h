#pragma once
#include "GameContents/games/tap/OblasterCompany_tap_TapType5/Behaviours.h"

#include "GameContents/kits/tap_kit/FillBar.h"
#include "GameContents/kits/tap_kit/TapGame.h"

#include <memory>
#include <string>

namespace GameContents::OblasterCompany_tap_TapType5 {

// Whack-a-mole: one item at a time pops up out of one of six holes and stays up for a while;
// the child taps it, a new one pops up elsewhere at once and a number word counts the hit. The
// counted games end at the twentieth hit, when their bar is full; the endless game has no bar,
// comes up faster and faster and goes on until the child leaves.
class GameController : public TapKit::TapGame {
public:
    static constexpr int kBarMax = 20;

    engine::Ref<BasicBehaviour> _behaviour;

    const char* TypeName() const override { return "GameController"; }
    template <class V>
    void Fields(V& v)
    {
        TapGame::Fields(v);
        v("_behaviour", _behaviour);
    }

    void Tap(const std::string& name);
    void RemoveItem(Item* item) { if (_creator) _creator->TakeItBack(item); }

    // For the game's tests.
    Item* CurrentItem() const { return _currentItem; }
    int CurrentIndex() const { return _currentIndex; }
    const Covers& GetCovers() const { return _covers; }
    TapKit::FillBar* GetBar() const { return _bar.get(); }
    const std::shared_ptr<TapKit::MiniGameData>& Data() const { return _miniGameData; }
    float Interval() const { return _time; }
    int Hits() const { return _hits; }
    bool Started() const { return _started; }
    bool CanvasEmptied() const { return _started && !_canvas; }

protected:
    void Awake() override;
    void LoadHandler() override;
    bool HasHintTarget() const override { return true; }
    void ShowHint() override;

private:
    void Init();
    void TaskHandler();
    engine::Routine SpeedUp();
    void Spawn();
    void Hide();
    void HideHandler(Item* item);
    void GameEnd();
    void GameOver();
    void Destroy();

    std::unique_ptr<HoleCreator> _creator;
    int _currentIndex = -1;
    Item* _currentItem = nullptr;
    engine::AudioClipPtr _tapSound;
    Covers _covers{};
    engine::Sequence _spawnDelay;
    std::unique_ptr<TapKit::FillBar> _bar;
    std::shared_ptr<TapKit::CommonData> _commomData;
    std::shared_ptr<TapKit::MiniGameData> _miniGameData;
    float _time = 3.3f;
    int _hits = 0;
    bool _started = false;
};

} // namespace GameContents::OblasterCompany_tap_TapType5
