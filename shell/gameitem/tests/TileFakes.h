/*
 * Lets a test drive a game tile by hand: the test raises the loader's events, sets the public
 * state and decides when and in which order icon requests end. ScriptedLoader and RecordingGames
 * read one shared value, the id of the loading game, so a tile gets the same answer from both. The
 * other fakes record what they were told or return fields the test sets beforehand. None of them
 * raises an event by itself, so a test must raise each stage of a download in the order it wants.
 */
#pragma once
// Stand-ins for the services a game tile talks to: a loader whose events the test raises, a
// games service that records selections, an icon cache whose answers the test releases.
#include "shell/catalogue/GameData.h"
#include "shell/games/IGameLoader.h"
#include "shell/games/IGamesIconsDataBase.h"
#include "shell/games/IGamesService.h"
#include "shell/games/ILocalGameCacheService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/tests/TestThemes.h"

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <stdexcept>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmora::TileTesting {

// The state fields and the events are independent: setting loadingId raises nothing, and raising
// an event changes no field. A test that wants both has to do both.
class ScriptedLoader final : public IGameLoader {
public:
    engine::Event<std::string, float> progress;
    engine::Event<std::string> complete, start, failed, canceled, sceneStart, sceneFinished;
    // Single source for IsGameLoading, LoadingGameId and IsLoadingGame here, and for
    // RecordingGames::IsLoadingGame. Empty means that no game is loading.
    std::optional<std::string> loadingId;
    // Not derived from loadingId; a test that imitates a running download sets the two together.
    bool downloading = false;
    int cancels = 0;

    engine::EventAccessor<std::string, float> OnDownloadProgress() override { return engine::EventAccessor(progress); }
    engine::EventAccessor<std::string> OnComplete() override { return engine::EventAccessor(complete); }
    engine::EventAccessor<std::string> OnStartDownload() override { return engine::EventAccessor(start); }
    engine::EventAccessor<std::string> OnFailed() override { return engine::EventAccessor(failed); }
    engine::EventAccessor<std::string> OnCanceled() override { return engine::EventAccessor(canceled); }
    engine::EventAccessor<std::string> OnGameSceneStartLoading() override { return engine::EventAccessor(sceneStart); }
    engine::EventAccessor<std::string> OnGameSceneFinishedLoading() override { return engine::EventAccessor(sceneFinished); }
    bool IsInitialized() const override { return true; }
    bool IsGameLoading() const override { return loadingId.has_value(); }
    bool IsGameSceneLoading() const override { return false; }
    bool IsGameLoaded() const override { return false; }
    bool IsDownloading() const override { return downloading; }
    std::optional<std::string> LoadingGameId() const override { return loadingId; }
    // Both loads finish at once with false and touch neither the fields nor the events, so a
    // request made here never looks like a started game.
    engine::Task<bool> PreLoadGame(GameData) override { return engine::FromResult(false); }
    engine::Task<bool> LoadGame(GameData, bool) override { return engine::FromResult(false); }
    // Counts the call and leaves loadingId in place, so IsLoadingGame stays true afterwards and a
    // second cancel raises the count to 2. The canceled event has to be raised by the test.
    void CancelLoading() override { ++cancels; }
    // The optional is checked before it is read, so with no loading game the answer is false for
    // every id.
    bool IsLoadingGame(const GameData& data) const override { return loadingId && *loadingId == data.gameId; }
    engine::Task<> UnloadActiveGame() override { return engine::CompletedTask(); }
    engine::Task<bool> ReloadActiveGameScene() override { return engine::FromResult(false); }
};

class RecordingGames final : public IGamesService {
public:
    explicit RecordingGames(std::shared_ptr<ScriptedLoader> loader) : _loader(std::move(loader)) {}
    std::vector<std::string> selected;
    // Read at the moment of Select, so changing it affects later selections and not those already
    // answered.
    bool answer = true;

    // Current and last game are the same string here. Select does not write it, so it stays empty
    // whatever was tapped.
    const std::string& CurrentGameId() const override { return _current; }
    const std::string& LastGameId() const override { return _current; }
    bool IsLoadingGame(const std::string& gameId) const override
    {
        return _loader->loadingId && *_loader->loadingId == gameId;
    }
    engine::Task<bool> Select(std::string gameId) override
    {
        // Recorded before the answer is given, so refused selections are listed too, in call order
        // and with repeats.
        selected.push_back(gameId);
        return engine::FromResult(answer);
    }
    int gameIdResets = 0;
    void ResetCurrentGameId() override
    {
        ++gameIdResets;
        _current.clear();
    }

private:
    std::shared_ptr<ScriptedLoader> _loader;
    std::string _current;
};

// Every Load waits until the test answers it; live shares are counted.
class HeldIcons final : public IGamesIconsDataBase {
public:
    class Share final : public ITexture2DHandle {
    public:
        // Counts itself as live on construction. The owner is a plain pointer that Dispose writes
        // through, so the HeldIcons must outlive its shares.
        Share(HeldIcons* owner, std::shared_ptr<engine::Texture2D> texture) : _owner(owner), _texture(std::move(texture))
        {
            ++_owner->live;
        }
        const std::shared_ptr<engine::Texture2D>& Texture2D() const override { return _texture; }
        bool IsValid() const override { return !_disposed; }
        // A repeated call changes nothing, so a share lowers the count once at most. There is no
        // destructor doing the same: a share dropped without Dispose stays counted, which is how a
        // test notices an icon that was not released.
        void Dispose() override
        {
            if (_disposed) return;
            _disposed = true;
            --_owner->live;
        }

    private:
        HeldIcons* _owner;
        std::shared_ptr<engine::Texture2D> _texture;
        bool _disposed = false;
    };

    int live = 0;
    // In request order; a game asked for twice has two entries.
    std::vector<std::pair<std::string, engine::TaskCompletionSource<std::shared_ptr<ITexture2DHandle>>>> pending;

    std::map<std::string, std::string> iconPaths; // by game: the icon's path on the content server, as asked

    // The cancellation token is ignored: a request whose tile has lost interest still waits in
    // pending, so a test can deliver an icon too late on purpose.
    engine::Task<std::shared_ptr<ITexture2DHandle>> Load(const GameData& gameData, engine::CancellationToken) override
    {
        iconPaths[gameData.gameId] = gameData.icon;
        pending.emplace_back(gameData.gameId, engine::TaskCompletionSource<std::shared_ptr<ITexture2DHandle>>());
        return pending.back().second.GetTask();
    }
    // Answers the oldest request for the game with a fresh share of `picture`, by default an
    // opaque dark red one, so a drawn icon can be told from its frame; false when none waits.
    bool Answer(const std::string& gameId, std::shared_ptr<engine::Texture2D> picture = nullptr)
    {
        // Searching from the front finds the oldest request. With a, b, a pending, Answer("a")
        // takes the first entry and leaves b, a.
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->first == gameId) {
                // Taken out and erased before it is completed. Erasing invalidates `it`, and code
                // resumed by the result may call Load again, which adds to pending.
                auto source = it->second;
                pending.erase(it);
                auto texture = std::move(picture);
                if (!texture) {
                    texture = std::make_shared<engine::Texture2D>(4, 4);
                    // Sixteen colours, one for each pixel of the 4 by 4 texture.
                    texture->SetPixels(std::vector<engine::Color>(16, engine::Color(0.5f, 0.05f, 0.05f, 1)));
                }
                source.TrySetResult(std::shared_ptr<ITexture2DHandle>(std::make_shared<Share>(this, texture)));
                return true;
            }
        return false;
    }
    // Fails the oldest request for the game, as an unreadable icon does; false when none waits.
    bool Fail(const std::string& gameId)
    {
        // Same order of search as Answer, but no Share is made, so the live count does not move.
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->first == gameId) {
                auto source = it->second;
                pending.erase(it);
                source.TrySetException(std::make_exception_ptr(std::runtime_error("the icon is not a picture")));
                return true;
            }
        return false;
    }
};

class RecordingEvents final : public Analytics::IEventsCustom {
public:
    // One row per call with the event name first; a row has one to five strings, depending on the
    // overload.
    std::vector<std::vector<std::string>> events;
    void LogEvent(const std::string& m) override { events.push_back({m}); }
    void LogEvent(const std::string& n, const std::string& s) override { events.push_back({n, s}); }
    void LogEvent(const std::string& n, const std::string& s, const std::string& b) override { events.push_back({n, s, b}); }
    void LogEvent(const std::string& n, const std::string& s, const std::string& c, const std::string& sub) override
    {
        events.push_back({n, s, c, sub});
    }
    void LogEvent(const std::string& n, const std::string& s, const std::string& c, const std::string& sub,
                  const std::string& g) override
    {
        events.push_back({n, s, c, sub, g});
    }
    int Count(const std::string& name) const
    {
        int n = 0;
        // Adds 1 for each row whose first string equals the name exactly; the emptiness check
        // comes first because e[0] needs an element.
        for (const auto& e : events) n += !e.empty() && e[0] == name;
        return n;
    }
};

// The theme's new-games room is what the test sets.
class NewGamesThemes final : public Testing::TestThemes {
public:
    std::shared_ptr<RoomEndlessData> room;
    bool seasonal = false; // a build with the seasonal look, no choice made yet: the offer shows
    std::shared_ptr<RoomEndlessData> NewGamesEndlessData() const override { return room; }
    bool IsThematicsEnabled() const override { return seasonal; }
    // The opposite of IsThematicsEnabled: by default the look is off and a choice counts as made,
    // and setting seasonal flips both.
    bool HasChoice() const override { return !seasonal; }
};

// One selected child profile.
class OneProfile final : public IUserProfilesService {
public:
    explicit OneProfile(std::string uuid)
    {
        // An empty uuid leaves the list empty, and Current then returns null, which gives a test
        // the state without a profile.
        if (uuid.empty()) return;
        auto profile = std::make_shared<Profile>();
        profile->uuid = uuid;
        _profiles.push_back(profile);
    }
    // The first profile is the current one. SelectProfile does nothing, so a profile added later
    // becomes current only if the list was empty.
    std::shared_ptr<Profile> Current() const override { return _profiles.empty() ? nullptr : _profiles.front(); }
    const std::vector<std::shared_ptr<Profile>>& Profiles() const override { return _profiles; }
    bool IsLocalMode() const override { return true; }
    engine::Task<bool> CreateProfileAsync(std::string, std::string, std::string) override { return engine::FromResult(false); }
    engine::Task<bool> TryMigrateLocalProfilesAsync() override { return engine::FromResult(false); }
    engine::Task<bool> UpdateProfileAsync(std::string, std::string, std::string, std::string) override
    {
        return engine::FromResult(false);
    }
    engine::Task<bool> DeleteProfileAsync(std::string) override { return engine::FromResult(false); }
    engine::Task<bool> DownloadProfilesAsync() override { return engine::FromResult(false); }
    ProfileStats GetStats(const std::string&) override { return {}; }
    void LoadProfiles(const std::optional<std::vector<Profile>>&) override {}
    void MigrateProfilesToLocal() override {}
    void AddProfile(std::shared_ptr<Profile> profile) override { _profiles.push_back(profile); }
    void SelectProfile(const std::string&) override {}
    void ClearLocalProfiles() override {}
    void Load() override {}
    void Save() override {}

private:
    std::vector<std::shared_ptr<Profile>> _profiles;
};

// A content cache that only tells which games' downloads found no server.
class UnreachableCache final : public ILocalGameCacheService {
public:
    // All three accessors share one event that is never raised, so subscribing works but no report
    // comes from the cache.
    engine::EventAccessor<std::string> LoadingStarted() override { return engine::EventAccessor<std::string>(_none); }
    engine::EventAccessor<std::string> LoadingFinished() override { return engine::EventAccessor<std::string>(_none); }
    engine::EventAccessor<std::string> LoadingFailed() override { return engine::EventAccessor<std::string>(_none); }
    bool IsLoading() const override { return false; }
    const std::string& LocalCachePath() const override { return _path; }
    engine::Task<bool> TryUpdateGameAsync(std::string) override { co_return false; }
    engine::Task<bool> TryDownloadGameAsync(std::string) override { co_return false; }
    bool IsLoadingGame(const std::string&) const override { return false; }
    void Delete(const std::string&) override {}
    bool IsAllFilesValid(const std::string&) override { return false; }
    bool LastFailureUnreachable(const std::string& gameId) const override { return unreachable.contains(gameId); }

    std::set<std::string> unreachable;

private:
    engine::Event<std::string> _none;
    std::string _path;
};

} // namespace Velmora::TileTesting
