#pragma once
#include "GameContents/games/tracing/OblasterCompany_tracing_12f26bfb/Road.h"

#include "GameContents/kits/tap_kit/HintDelay.h"
#include "GameContents/kits/tap_kit/Creator.h"
#include "GameContents/kits/tap_kit/InputController.h"
#include "GameContents/kits/tap_kit/TaskVoice.h"

#include <memory>
#include <vector>

namespace GameContents::OblasterCompany_tracing_12f26bfb {

// Road of tiles: the child taps a road's tiles in order (or slides across them) and the road's
// character hops along, collecting each item; one road or two, each with its own step, queue,
// character and wrong-tap lock; a wrong-tap flash on either blocks both.
class GameController : public engine::Behaviour {
public:
    static constexpr float HINT_DELAY = 8.0f;
    static constexpr float kBlastBack = 1.1f;

    std::shared_ptr<GameTemplateData> _templateData;
    int pathsCount = 1;
    int endedPaths = 0;
    bool StartHold = false;

    const char* TypeName() const override { return "GameController"; }

    template <class V>
    void Fields(V& v)
    {
        v("_templateData", _templateData)("pathsCount", pathsCount)("endedPaths", endedPaths);
    }

    bool Started() const { return _StartGame; }
    void Tap(Item* item);
    void Drag(Item* item);
    void PlayTask();
    void ShowHint();

    // For the game's tests.
    int Step(int road) const { return road == 2 ? _currentStep2 : _currentStep; }
    const std::vector<std::unique_ptr<Tile>>& Tiles(int road) const { return road == 2 ? _items2 : _items; }
    int Queued(int road) const { return int((road == 2 ? _path2 : _path).size()); }
    Character* Char(int road) const { return road == 2 ? _char2.get() : _char.get(); }
    Hint* GetHint() const { return _hint.get(); }
    Loader* GetLoader() const { return _loader.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Road {
        int* step;
        std::vector<Tile*>* path;
        std::vector<std::unique_ptr<Tile>>* tiles;
        Character* character;
        bool* lock;
        bool second;
    };
    void LoadHandler();
    void Init();
    engine::Routine InitScene();
    void StartGame();
    void TaskPlayHandler();
    void ResetHint();
    bool Press(Item* item, bool tap);
    void OnJump(Road road);
    void GameEnd();
    void GameEnd2();
    // A character at its road's end jumps onto its finish and vanishes, with the finish sound.
    void ReachFinish(std::unique_ptr<Character> GameController::*who, const std::string& finishName);
    // The end sound, then the finish.
    void PlayEnd();
    void GameOver();
    void Destroy();
    engine::Transform* Child(const std::string& name) const;
    bool AllTapped(const std::vector<std::unique_ptr<Tile>>& tiles, int step) const { return step >= int(tiles.size()); }
    Road RoadOf(bool second);

    engine::Ref<engine::Transform> _canvas;
    std::unique_ptr<TapKit::InputController> _input;
    std::unique_ptr<TapKit::Creator<Tile>> _creator;
    std::unique_ptr<Hint> _hint;
    int _currentStep = 0;
    int _currentStep2 = 0;
    std::unique_ptr<Character> _char;
    std::unique_ptr<Character> _char2;
    std::vector<std::unique_ptr<Tile>> _items;
    std::vector<std::unique_ptr<Tile>> _items2;
    bool _twoRoads = false;
    std::vector<Tile*> _path;
    std::vector<Tile*> _path2;
    TapKit::HintDelay _hintDelay;
    std::unique_ptr<Loader> _loader;
    std::shared_ptr<CommonData> _commomData;
    std::shared_ptr<RoadGameData> _miniGameData;
    bool _StartGame = false;
    std::unique_ptr<TapKit::TaskVoice> _voice;
    bool waitFirst = false;
    bool waitSecond = false;
    bool _over = false;
};

} // namespace GameContents::OblasterCompany_tracing_12f26bfb
