#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Image;
class Sprite;
class Text;

// A choice among options (text and picture). A click opens a list of the options below the
// control, drawn above everything else, with a screen-wide blocker behind it that closes it;
// choosing an item sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    const std::vector<OptionData>& Options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // The chosen option's index (clamped to the options; 0 when there are none).
    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    UIEvent<int>& OnValueChanged() { return _onValueChanged; }
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* image);
    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float height) { _itemHeight = height > 1 ? height : 1; }
    int ItemFontSize() const { return _itemFontSize; }
    void SetItemFontSize(int size) { _itemFontSize = size; }

    void Show();
    void Hide();
    bool IsExpanded() const { return bool(_list); }
    // The open list ("Dropdown List", with children "Item 0: text"...), or null.
    SceneObject* ListObject() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    template <class V>
    void Fields(V& v)
    {
        Selectable::Fields(v);
        v("_value", _value)("_captionText", _captionText)("_captionImage", _captionImage)("_itemHeight", _itemHeight);
    }

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int value, bool sendCallback);
    void OnItemChosen(int index);

    std::vector<OptionData> _options;
    int _value = 0;
    UIEvent<int> _onValueChanged;
    Ref<Text> _captionText;
    Ref<Image> _captionImage;
    float _itemHeight = 40;
    int _itemFontSize = 24;
    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
};

} // namespace engine
