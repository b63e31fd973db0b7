#pragma once
#include "shell/catalogue/DownloadsGamesData.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Text;
class Transform;
} // namespace engine

class AppSettings;

namespace Velmora {
class IGamesDatabase;
class ILocalStorageService;
} // namespace Velmora

namespace Velmora::Parents {

class UIViewGameDownloads;

// The downloaded videos, the room the bundle cache takes, and deleting one or all of them.
class TabDownloads : public engine::Behaviour, public engine::di::IInjectable {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> gamesConteiner;
    engine::Ref<UIViewGameDownloads> gameBlueprint;
    engine::Ref<engine::Button> buttonDeleteAll;
    engine::Ref<engine::Button> buttonUnSelectAll;
    engine::Ref<engine::Text> sizeCachedLable;

    std::shared_ptr<ILocalStorageService> _localStorageService;
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;

    void Inject(engine::di::Container& container) override;
    // "Mb: n" for the bytes the bundle cache for writing takes, whole megabytes.
    static std::string GetInfoCachedSize();
    static std::string SizeText(int64_t bytes);
    // A listed video's name, and the bytes its game bundle's cached versions take.
    static std::string VideoName(const std::string& gameId);
    static int64_t BundleBytes(const std::string& bundleName);
    void OnClickDeleteAll();
    engine::Task<> DeleteAll();
    engine::Task<> List();
    const std::vector<engine::Ref<UIViewGameDownloads>>& Games() const { return _listGames; }
    // Logs the space the cache takes in every unit.
    static void Show();

    const char* TypeName() const override { return "TabDownloads"; }
    template <class V>
    void Fields(V& v)
    {
        v("canvasGroup", canvasGroup)("gamesConteiner", gamesConteiner)("gameBlueprint", gameBlueprint)(
            "buttonDeleteAll", buttonDeleteAll)("buttonUnSelectAll", buttonUnSelectAll)("sizeCachedLable", sizeCachedLable);
    }

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Task<> OnItemDeleted(std::string gameId);
    void ShowDeleteAll(bool show);
    void RefreshSize();

    std::vector<engine::Ref<UIViewGameDownloads>> _listGames;
    engine::Ref<UIViewGameDownloads> _currentUIViewGameDownloads;
    DownloadsGamesData _data;
    int _listing = 0; // which listing is current; an older one stops
};

} // namespace Velmora::Parents
