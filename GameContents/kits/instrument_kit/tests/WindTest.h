#pragma once
// A wind instrument's scene made in code for the kit's and the wind modules' tests: three keys
// 200 px wide across the screen's middle (or, with touch areas, the areas there and the key
// pictures above them), the start and destination marks, a pool of fading notes and the idle
// hand, made through a module's registered names.
#include "GameContents/kits/board_game_kit/ObjectsPool.h"
#include "GameContents/kits/instrument_kit/TuneFX.h"
#include "GameContents/kits/instrument_kit/WindInstrument.h"
#include "GameContents/kits/instrument_kit/tests/InstrumentSceneTest.h"

#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace GameContents::InstrumentKit::test {

// Where a wind scene's touch areas are: beside the key pictures (which then take no touches), or
// children of the keys with the pictures taking touches as well.
struct WindLayout {
    bool picturesTakeTouches = false;
    bool areasUnderKeys = false;
};

class WindSceneTest : public InstrumentSceneTest {
protected:
    // The registered names of the scene's pieces; an empty listener name gives keys without
    // touch areas.
    struct Names {
        std::string instrument, key, tuneFX, pool, hint, listener;
    };

    void MakeScene(const Names& names, int effects, WindLayout layout = {})
    {
        auto* root = SleepingRoot(MakeCanvas());
        auto* r = root->GetTransform();
        instrument = Make<WindInstrument>(names.instrument, *root);
        const bool areas = !names.listener.empty();
        for (int i = 0; i < 3; ++i) {
            const float x = -200.0f + 200.0f * float(i);
            auto* obj = Ui("Key" + std::to_string(i), r, {x, areas ? 300.0f : 0.0f}, {200, 300});
            obj->AddComponent<engine::Image>()->SetRaycastTarget(!areas || layout.picturesTakeTouches);
            obj->AddComponent<engine::AudioSource>();
            auto* key = Make<TuneKey>(names.key, *obj);
            if (areas) {
                auto* area = layout.areasUnderKeys ? Ui("Area" + std::to_string(i), obj->GetTransform(), {0, -300}, {200, 300})
                                                   : Ui("Area" + std::to_string(i), r, {x, 0}, {200, 300});
                area->AddComponent<engine::Image>();
                key->inputListener = Make<TuneBtnInputListener>(names.listener, *area);
            }
            key->OnTunePlayed.Add([this](TuneKey* k) { sounded.push_back(k->KeyIndex); });
            keys.push_back(key);
            instrument->tuneButtons.emplace_back(key);
            instrument->keyDefStates.push_back(SpriteOf("rest" + std::to_string(i)));
            instrument->keyPressedStates.push_back(SpriteOf("pressed" + std::to_string(i)));
            instrument->sounds.push_back(Clip("note" + std::to_string(i), 2));
        }
        start = static_cast<engine::RectTransform*>(Ui("Start", r, {-300, 100})->GetTransform());
        dest = static_cast<engine::RectTransform*>(Ui("Dest", r, {300, 400})->GetTransform());
        instrument->tunesStartPos = start;
        instrument->tunesDestPos = dest;
        instrument->tunesSprites = {SpriteOf("noteA"), SpriteOf("noteB")};
        instrument->tunesColors = {{1, 0, 0}, {0, 0, 1}};

        auto* templ = Ui("Note", r, {}, {40, 60});
        auto* fx = Make<TuneFX>(names.tuneFX, *templ);
        fx->imageRT = static_cast<engine::RectTransform*>(templ->GetTransform());
        fx->tuneImage = templ->AddComponent<engine::Image>();
        fx->tuneImage->SetRaycastTarget(false);
        templ->SetActive(false);
        pool = Make<BoardGameKit::ObjectsPool>(names.pool, *engine::SceneObject::Create("Pool", r));
        pool->objectToPool = templ;
        pool->amountToPool = effects;

        auto* hand = MakeHand();
        hand->SetRaycastTarget(false);
        hint = Make<BoardGameKit::IdleTapHint>(names.hint, *engine::SceneObject::Create("Hint", r));
        hint->handAnim = hand;
        hint->targetPositions = {keys[1]->GetTransform()};
        instrument->hintTapController = hint;
        root->SetActive(true);
        Step(1, kDt);
    }
    // The screen point over key i (or its touch area).
    static engine::Vector2 Over(int i) { return {600.0f + 200.0f * float(i), 500}; }
    void Tap(int i) { InstrumentSceneTest::Tap(Over(i)); }
    std::vector<TuneFX*> Running() const
    {
        std::vector<TuneFX*> out;
        for (auto& obj : pool->pooledObjects)
            if (obj->ActiveSelf()) out.push_back(obj->GetComponent<TuneFX>());
        return out;
    }
    bool HandShown() const { return hint->handAnim->GetSceneObject()->ActiveSelf(); }

    WindInstrument* instrument = nullptr;
    std::vector<TuneKey*> keys;
    engine::RectTransform* start = nullptr;
    engine::RectTransform* dest = nullptr;
    BoardGameKit::ObjectsPool* pool = nullptr;
    BoardGameKit::IdleTapHint* hint = nullptr;
    std::vector<int> sounded;
};

} // namespace GameContents::InstrumentKit::test
