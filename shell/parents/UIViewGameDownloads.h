#pragma once
#include "shell/catalogue/DownloadsGamesData.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace Velmora::Parents {

// One downloaded video: a tap opens its delete control, a confirmed delete clears its game
// bundle from the bundle cache.
class UIViewGameDownloads : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.3f;

    engine::Ref<engine::CanvasGroup> deleteButtonPanel;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> buttonDelete;
    engine::Ref<engine::Text> title; // the video's name
    engine::Ref<engine::Text> size;  // what its game bundle takes in the cache

    DownloadsGamesInfo bundleData;
    std::string gameId;
    engine::Event<> onDelete;
    std::function<void(UIViewGameDownloads*)> onSelect;

    void Select();
    void HideButtoDelete();
    engine::Task<> ConfirmDelete();

    const char* TypeName() const override { return "UIViewGameDownloads"; }
    template <class V>
    void Fields(V& v)
    {
        v("deleteButtonPanel", deleteButtonPanel)("icon", icon)("button", button)("buttonDelete", buttonDelete)("title", title)("size", size);
    }

protected:
    void Start() override;
};

} // namespace Velmora::Parents
