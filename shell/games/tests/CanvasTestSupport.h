/*
 * Lets canvas tests run without analytics, rating or blocker back ends: calls land in public
 * fields that a test reads afterwards. The recorders keep what they were told, while the games
 * service answers from ids the test assigns. The two free functions cover the other ends of a
 * test: registration before a canvas is made from its template, and input once it stands in the
 * scene.
 */
#pragma once
// Stand-ins for the services the in-game canvas is injected with, and a tap on its buttons.
#include "shell/games/IGamesService.h"
#include "shell/games/tests/GamesTestSupport.h"
#include "shell/startup/RegisterShell.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/TagSet.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/services/rateus/IRateUsService.h"

#include "engine/media/AnimModule.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderModule.h"
#include "engine/media/UiModule.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <string>
#include <vector>

namespace Velmora::games_tests {

class RecordedEvents final : public Analytics::IEventsCustom {
public:
    std::vector<std::string> names;
    void LogEvent(const std::string& message) override { names.push_back(message); }
    void LogEvent(const std::string& nameEvent, const std::string&) override { names.push_back(nameEvent); }
    void LogEvent(const std::string& nameEvent, const std::string&, const std::string&) override { names.push_back(nameEvent); }
    void LogEvent(const std::string& nameEvent, const std::string&, const std::string&, const std::string&) override
    {
        names.push_back(nameEvent);
    }
    void LogEvent(const std::string& nameEvent, const std::string& sceneID, const std::string& category,
                  const std::string& subcategory, const std::string& gameID) override
    {
        // The sole overload that keeps its arguments: event "e" with "s", "c", "d" and "g" is
        // stored as "e s c/d g". The shorter overloads store the bare name, so expected values
        // differ by overload.
        names.push_back(nameEvent + " " + sceneID + " " + category + "/" + subcategory + " " + gameID);
    }
};

class CountedRateUs final : public IRateUsService {
public:
    int score = 0;
    void IncrementScore() override { ++score; }
    void ShowForcibly() override {}
    void TryShow() override {}
};

class RecordedBlocker final : public IScreenBlocker {
public:
    // Counts show requests and is not lowered by a removal, so a test can still see that the
    // blocker was used after IsOn() has turned false.
    int added = 0;
    bool IsOn() const override { return !_tags.Empty(); }
    void AddShowRequest(const SwitchTag& tag) override
    {
        ++added;
        _tags.Add(tag);
    }
    void RemoveShowRequest(const SwitchTag& tag) override { _tags.Remove(tag); }

private:
    TagSet _tags;
};

class FixedGamesService final : public IGamesService {
public:
    std::string current, last;
    const std::string& CurrentGameId() const override { return current; }
    const std::string& LastGameId() const override { return last; }
    bool IsLoadingGame(const std::string&) const override { return false; }
    // Completes at once with false and leaves both ids alone; a test changes the current game by
    // assigning the field.
    engine::Task<bool> Select(std::string) override { return engine::FromResult(false); }
    // The last id survives the reset.
    void ResetCurrentGameId() override { current.clear(); }
};

// What the packed canvas template is made of, and the packed resources it comes from.
inline void RegisterCanvasTemplateTypes(engine::Registry& registry)
{
    // CanvasRoadTest calls this after its base SetUp has already registered the render types in
    // the same registry, so repeating that registration has to stay harmless.
    engine::RegisterUi(registry);
    engine::RegisterRender(registry);
    engine::RegisterAnim(registry);
    RegisterShell(registry);
    engine::Resources::SetRootPath(PackedResources());
}

// A tap at the centre of an interface object, as a finger gives it.
inline bool TapUi(const std::string& path)
{
    auto* obj = engine::SceneObject::Find(path);
    auto* rect = obj ? dynamic_cast<engine::RectTransform*>(obj->GetTransform()) : nullptr;
    // A missing object and one without a RectTransform both give false, with no tap sent.
    if (!rect) return false;
    engine::InputSimulator::Tap(engine::RectTransformUtility::ScreenCenter(rect, nullptr));
    // True means the tap was sent, not that a button reacted; callers step the engine and check
    // the effect themselves.
    return true;
}

} // namespace Velmora::games_tests
