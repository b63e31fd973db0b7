/*
 * Replaces app services with in-memory objects whose answers a test sets through public fields and
 * whose calls it reads back from public counters and lists. Data runs two ways: the test writes
 * fields such as a login flag or a gate result before driving the scene, and the scene's calls
 * leave traces to check afterwards. The fakes hold no references to one another, so a change in
 * one does not show up in another. Calls that matter to no recorded field do nothing or return a
 * fixed value.
 */
#pragma once
// The app services the menu scene resolves, as stand-ins a test watches.
#include "shell/userdata/IUserAccountService.h"
#include "shell/accounts/UserSettingsData.h"
#include "shell/games/ICategoryService.h"
#include "shell/catalogue/ILoader.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IScreenOrientation.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/analytics/IEventsButton.h"
#include "shell/services/rateus/IRateUsService.h"

#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/screen/ISafeAreaService.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::MenuTesting {

// Keeps the requests as a set of tag strings in the order first added, and counts as on while any
// tag is held. Requests are not counted per tag: adding A twice and removing it once leaves the
// list empty, so IsOn returns false. Removing a tag that is not held changes nothing.
class Blocker final : public IScreenBlocker {
public:
    std::vector<std::string> held;
    bool IsOn() const override { return !held.empty(); }
    void AddShowRequest(const SwitchTag& tag) override
    {
        if (std::find(held.begin(), held.end(), tag.ToString()) == held.end()) held.push_back(tag.ToString());
    }
    void RemoveShowRequest(const SwitchTag& tag) override { std::erase(held, tag.ToString()); }
};

// The login state comes from the public flag alone. Setters and LogOut discard their effect, so a
// test that needs a logged-out user must clear the flag itself. The id, email and token stay empty
// even when loggedIn is true. Getters return references to members, so the fake must outlive
// whoever keeps them.
class Account final : public IUserAccountService {
public:
    bool loggedIn = false;
    const std::optional<std::string>& UUID() const override { return _none; }
    const std::optional<std::string>& Email() const override { return _none; }
    const std::optional<std::string>& AuthToken() const override { return _none; }
    const UserSettingsData& UserSettings() const override { return _settings; }
    bool IsLoggedIn() const override { return loggedIn; }
    void SetUUID(std::optional<std::string>) override {}
    void SetEmail(std::optional<std::string>) override {}
    void SetAuthToken(std::optional<std::string>) override {}
    void SetUserSettings(UserSettingsData) override {}
    void LogOut() override {}

private:
    std::optional<std::string> _none;
    UserSettingsData _settings;
};

class Buttons final : public Analytics::IEventsButton {
public:
    std::vector<std::string> clicked;
    void LogEventButtonClicked(const std::string& id) override { clicked.push_back(id); }
    // Goes into the same list as an ordinary click, without the scene name, so a test cannot tell
    // the two calls apart.
    void LogEventButtonClickedWithCustomScene(const std::string& id, const std::string&) override { clicked.push_back(id); }
};

class Categories final : public ICategoryService {
public:
    CategoryIDs category = CategoryIDs::L;
    SubCategoryIDs current = SubCategoryIDs::NONE;
    int resets = 0;
    // Grows on every Select, repeats included, and is not cleared by Reset, so it holds the whole
    // sequence of choices.
    std::vector<SubCategoryIDs> selected;
    CategoryIDs CurrentCategory() const override { return category; }
    SubCategoryIDs CurrentSubCategory() const override { return current; }
    void Select(CategoryIDs c, SubCategoryIDs sub) override
    {
        category = c;
        current = sub;
        selected.push_back(sub);
    }
    // Clears only the subcategory. After one Select and one Reset, current is NONE, while category
    // keeps the selected value, selected still has one entry and resets is 1.
    void Reset() override
    {
        ++resets;
        current = SubCategoryIDs::NONE;
    }
    SubCategoryIDs GetSubCategoryID(const std::string&) const override { return SubCategoryIDs::NONE; }
};

// The flag, the value and the events are independent: setting loading or value notifies nobody,
// and raising an event changes neither. A test imitating a load has to keep them in step itself.
class PathLoader final : public ILoader {
public:
    engine::Event<> started;
    engine::Event<float> progress;
    engine::Event<bool> finished;
    bool loading = false;
    float value = 0;
    engine::EventAccessor<> LoadingStarted() override { return engine::EventAccessor(started); }
    engine::EventAccessor<float> ProgressUpdated() override { return engine::EventAccessor(progress); }
    engine::EventAccessor<bool> LoadingFinished() override { return engine::EventAccessor(finished); }
    bool IsLoading() const override { return loading; }
    float Progress() const override { return value; }
};

// Records the scene ids asked for; a load by id is not carried out.
class FakeScenes final : public ISceneLoader {
public:
    std::vector<SceneId> asked;
    // Started and finished share one event, which nothing in this class raises, so a load request
    // brings no notification.
    engine::EventAccessor<> OnLoadingStarted() override { return engine::EventAccessor(_e); }
    engine::EventAccessor<> OnLoadingFinished() override { return engine::EventAccessor(_e); }
    engine::EventAccessor<SceneId> OnPreloadFinished() override { return engine::EventAccessor(_id); }
    SceneId CurrentSceneId() const override { return SceneId::Menu; }
    SceneId PreviousSceneId() const override { return SceneId::Menu; }
    void SetUseTransitionScene(bool) override {}
    void LoadWithTransition(SceneId id) override { asked.push_back(id); }
    // Records the id like the version without a task, then returns a finished task, so an awaiting
    // caller is not held up. CurrentSceneId still reports Menu afterwards.
    engine::Task<> LoadWithTransitionAsync(SceneId id) override
    {
        asked.push_back(id);
        return engine::CompletedTask();
    }
    // A load by name leaves no entry in asked, which holds ids only.
    engine::Task<> LoadWithTransitionAsync(std::string) override { return engine::CompletedTask(); }
    engine::Task<SceneHandle> LoadFetchablesSceneAsync(std::string) override { co_return SceneHandle{}; }
    engine::Task<SceneHandle> ReloadFetchablesSceneAsync(std::string, SceneHandle, bool) override { co_return SceneHandle{}; }
    engine::Task<> UnloadFetchablesSceneAsync(SceneHandle, bool) override { return engine::CompletedTask(); }
    engine::Task<bool> LoadPreviousSceneAsync() override { return engine::FromResult(false); }

private:
    engine::Event<> _e;
    engine::Event<SceneId> _id;
};

class Internet final : public IInternetManager {
public:
    bool online = true;
    bool IsInternetWorking() const override { return online; }
    // Derived from the same flag as IsInternetWorking, so the two answers cannot disagree.
    NetworkTypes NetworkType() const override { return online ? NetworkTypes::WiFi : NetworkTypes::None; }
};

class FakeOrientation final : public IScreenOrientation {
public:
    int landscapes = 0;
    engine::EventAccessor<engine::ScreenOrientation> OnScreenOrientationChanged() override { return engine::EventAccessor(_e); }
    engine::EventAccessor<engine::ScreenOrientation> OnScreenOrientationLateChanged() override { return engine::EventAccessor(_e); }
    bool IsChangingOrientation() const override { return false; }
    engine::ScreenOrientation Orientation() const override { return engine::ScreenOrientation::LandscapeLeft; }
    // Only counts the request; the reported orientation is LandscapeLeft before and after, and no
    // change event is raised.
    void SetLandscapeOrientation() override { ++landscapes; }
    void SetPortraitOrientation() override {}

private:
    engine::Event<engine::ScreenOrientation> _e;
};

class FakeSafeArea final : public PelloMi::ISafeAreaService {
public:
    engine::Rect SafeArea() const override { return engine::Rect(0, 0, 1920, 1080); }
    void Initialize() override {}
};

class RateUs final : public IRateUsService {
public:
    int tries = 0;
    void IncrementScore() override {}
    void ShowForcibly() override {}
    void TryShow() override { ++tries; }
};

// The gate with a chosen answer.
class Gate final : public ParentalGateMathUtils::ParentalGate {
public:
    bool pass = true;
    int shows = 0;
    // Answers before returning, so the callback runs inside the caller's own call. The count goes
    // up first, so a callback that reads shows already sees this call. An empty callback is
    // skipped: with pass false and no onFail, only the count changes.
    void Show(Action onSuccess, Action onFail, bool) override
    {
        ++shows;
        if (pass && onSuccess) onSuccess();
        if (!pass && onFail) onFail();
    }
    const char* TypeName() const override { return "TestGate"; }
    template <class V>
    void Fields(V&)
    {
    }
};

} // namespace Velmora::MenuTesting
