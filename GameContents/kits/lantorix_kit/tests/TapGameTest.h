#pragma once
// The kit's canvas, hand and hub counter for a module's tap games: the module registered,
// components made by its names, skeletons of named animations and taps by touch.
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace GameContents::LantorixKit::test {

class TapGameTest : public ModuleTest {
protected:
    // The module's prefix of type names and its registration.
    TapGameTest(std::string typePrefix, void (*registerModule)(engine::Registry&))
        : ModuleTest(registerModule), _typePrefix(std::move(typePrefix))
    {
    }

    // A component made through the module's name for it.
    template <class T>
    T* Make(const std::string& type, engine::SceneObject* obj)
    {
        return static_cast<T*>(engine->GetRegistry().CreateComponent(_typePrefix + "." + type, *obj));
    }

    // A skeleton whose animations last as given.
    engine::SkeletonGraphic* Skeleton(engine::SceneObject* obj, const std::map<std::string, float>& animations)
    {
        std::ostringstream json;
        json << R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "animations": {)";
        bool first = true;
        for (const auto& [name, seconds] : animations) {
            json << (first ? "" : ",") << '"' << name
                 << R"(": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": )" << seconds
                 << R"(, "x": 1, "y": 1}]}}})";
            first = false;
        }
        json << "}}";
        auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(json.str(), obj->Name()));
        graphic->Initialize();
        return graphic;
    }

    // A 100 x 100 image that catches taps.
    engine::Image* Picture(engine::SceneObject* obj)
    {
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({100, 100});
        return obj->AddComponent<engine::Image>();
    }

    static std::string Playing(engine::SkeletonGraphic* graphic, int track = 0)
    {
        auto* state = graphic ? graphic->GetAnimationState() : nullptr;
        auto entry = state ? state->GetCurrent(track) : nullptr;
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }

    // Steps until `done` holds (at most `seconds`); the seconds it took, or -1.
    float StepUntil(const std::function<bool()>& done, float seconds)
    {
        for (int i = 0; i <= Frames(seconds); ++i) {
            if (done()) return float(i) * kFrame;
            Step();
        }
        return -1;
    }

    // A repeat press while `game` hears presses: it stops hearing them while its repeat voice
    // sounds on `voice` (from the next frame, when `whilePlaying` runs) and hears them again
    // `seconds` later.
    template <class Game>
    void ExpectRepeatPress(Game* game, engine::AudioSource* voice, float seconds,
                           const std::function<void()>& whilePlaying = nullptr)
    {
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_FALSE(game->Listening()) << "no press heard while the voice sounds";
        Step();
        EXPECT_TRUE(voice->IsPlaying()) << "the voice on its own source";
        if (whilePlaying) whilePlaying();
        Step(Frames(seconds));
        EXPECT_TRUE(game->Listening()) << "back on the press at the end of the voice";
    }

    // A touch down and up at a screen point.
    void Tap(engine::Vector3 at)
    {
        engine::InputSimulator::TouchDown(0, {at.x, at.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    // Taps every one of `items` that is shown and takes taps (its `button`); how many.
    template <class T>
    int TapWaiting(const std::vector<T*>& items)
    {
        int tapped = 0;
        for (auto* item : items)
            if (item->GetSceneObject()->ActiveSelf() && item->button->Interactable()) {
                Tap(item->GetTransform()->Position());
                ++tapped;
            }
        return tapped;
    }

private:
    std::string _typePrefix;
};

} // namespace GameContents::LantorixKit::test
