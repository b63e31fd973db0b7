/*
 * Implements the whole game loader interface with fixed idle answers, so a test's fake can derive
 * from it and override just the calls it cares about. State queries report an initialised loader
 * with nothing loading, and the tasks it returns are already complete, so awaiting them needs no
 * frame.
 */
#pragma once
#include "shell/catalogue/GameData.h"
#include "shell/games/IGameLoader.h"

namespace Velmora::shell_tests {

// A game loader that loads nothing; fakes override what their test watches.
class NullGameLoader : public IGameLoader {
public:
    engine::EventAccessor<std::string, float> OnDownloadProgress() override { return engine::EventAccessor(_progress); }
    engine::EventAccessor<std::string> OnComplete() override { return engine::EventAccessor(_none); }
    engine::EventAccessor<std::string> OnStartDownload() override { return engine::EventAccessor(_none); }
    engine::EventAccessor<std::string> OnFailed() override { return engine::EventAccessor(_none); }
    engine::EventAccessor<std::string> OnCanceled() override { return engine::EventAccessor(_none); }
    engine::EventAccessor<std::string> OnGameSceneStartLoading() override { return engine::EventAccessor(_none); }
    engine::EventAccessor<std::string> OnGameSceneFinishedLoading() override { return engine::EventAccessor(_none); }
    bool IsInitialized() const override { return true; }
    bool IsGameLoading() const override { return false; }
    bool IsGameSceneLoading() const override { return false; }
    bool IsGameLoaded() const override { return false; }
    bool IsDownloading() const override { return false; }
    std::optional<std::string> LoadingGameId() const override { return std::nullopt; }
    // False means that no game was loaded. A fake whose test needs a successful load has to
    // override this and LoadGame.
    engine::Task<bool> PreLoadGame(GameData) override { return engine::FromResult(false); }
    engine::Task<bool> LoadGame(GameData, bool) override { return engine::FromResult(false); }
    void CancelLoading() override {}
    bool IsLoadingGame(const GameData&) const override { return false; }
    engine::Task<> UnloadActiveGame() override { return engine::CompletedTask(); }
    engine::Task<bool> ReloadActiveGameScene() override { return engine::FromResult(false); }

private:
    engine::Event<std::string, float> _progress;
    // Six accessors share this event, which is never raised here. A fake that raises one of them
    // needs an event of its own, or handlers added through the other five would run too.
    engine::Event<std::string> _none;
};

} // namespace Velmora::shell_tests
