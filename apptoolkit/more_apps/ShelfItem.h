#pragma once
#include "apptoolkit/more_apps/ShelfData.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class AudioSource;
class Font;
class Image;
class SceneObject;
class Sprite;
class Text;
} // namespace engine

namespace PelloMi::MoreApps {

// One tile of the shelf (the big banner or a small tile): the app's picture, title,
// description, an optional "Featured" label and the button that opens or gets the app.
class ShelfItem : public engine::Behaviour {
public:
    enum class ItemType { BigBanner = 0, SmallBanner = 1 };
    static constexpr float ButtonLockSeconds = 1.0f;

    std::string url;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    std::string bundleId;
    engine::Ref<engine::Text> featuredText;
    ShelfData::Item appInfo; // kept as given, read by nothing
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr clickSound;
    engine::Ref<engine::SceneObject> getNowButton; // its child "Text" is the label
    std::shared_ptr<engine::Font> usedFontForThai;
    std::shared_ptr<engine::Font> usedFontForAll;
    bool dontUseNativeWindow = false;
    bool canOpenApp = false;
    bool canPressButton = true;
    ItemType itemType = ItemType::SmallBanner;
    // The picture is cut about its middle to its frame's shape and fills it (a banner), where a
    // tile's icon is drawn whole inside its box.
    bool pictureFillsFrame = false;

    // Every press of any tile: the app's bundle id, the tile's order (1 the big banner, sibling
    // index + 2 a small tile) and whether the app is installed.
    static inline engine::Event<const std::string&, int, bool> OnGetNowButtonClicked;
    // This tile's press: installed, dontUseNativeWindow, bundle id, store address.
    engine::Event<bool, bool, const std::string&, const std::string&> OnItemClick;

    void SetItemInfo(std::shared_ptr<engine::Sprite> itemIcon, const ShelfData::Item& info);
    void SetItemType(ItemType type) { itemType = type; }
    void OnGetNowButtonPressed();
    std::shared_ptr<engine::Font> currentlyUsedFont() const;
    engine::Text* ButtonLabel() const;
    // The order a press reports.
    int Order() const;

    const char* TypeName() const override { return "ShelfItem"; }
    template <class V>
    void Fields(V& v)
    {
        v("url", url)("icon", icon)("title", title)("description", description)("bundleId", bundleId)(
            "featuredText", featuredText)("audioSource", audioSource)("clickSound", clickSound)("getNowButton", getNowButton)(
            "usedFontForThai", usedFontForThai)("usedFontForAll", usedFontForAll)("dontUseNativeWindow", dontUseNativeWindow)(
            "canOpenApp", canOpenApp)("canPressButton", canPressButton)("itemType", itemType)(
            "pictureFillsFrame", pictureFillsFrame);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine LockButton();
};

} // namespace PelloMi::MoreApps
