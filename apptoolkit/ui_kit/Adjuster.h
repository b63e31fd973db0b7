#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>

namespace engine {
class Text;
}

namespace PelloMi::UIKit {

// A placeholder settings asset that adjusters may reference.
struct UIKitConfig {
    template <class V> void Fields(V&) {}
};

class IAdaptive {
public:
    virtual ~IAdaptive() = default;
    virtual void UpdateLayout() = 0;
};

// The base of the layout adjusters: the device and orientation tests, and a layout update at
// the end of every frame in which its rectangle changed size.
class Adjuster : public engine::UIBehaviour, public IAdaptive {
public:
    std::shared_ptr<UIKitConfig> _uiKitConfig;

    // Phone unless the diagonal is above 6.5 inches with a long-to-short ratio below 1.71.
    static bool IsTablet();
    static bool IsHorizontal(); // width at least height
    static bool IsVertical() { return !IsHorizontal(); }
    static bool IsVerticalPhone() { return !IsTablet() && IsVertical(); }
    static bool IsHorizontalPhone() { return !IsTablet() && IsHorizontal(); }
    static bool IsVerticalTablet() { return IsTablet() && IsVertical(); }
    static bool IsHorizontalTablet() { return IsTablet() && IsHorizontal(); }

    void UpdateLayout() override {}
    bool IsActivationProcessComplete() const { return _isActivationProcessComplete; }

    const char* TypeName() const override { return "Adjuster"; }
    template <class V>
    void Fields(V& v)
    {
        v("_uiKitConfig", _uiKitConfig);
    }

protected:
    void OnEnable() override { _isActivationProcessComplete = true; }
    void OnDisable() override { _isActivationProcessComplete = false; }
    void OnRectTransformDimensionsChange() override;
    void LateUpdate() override;

    bool _isActivationProcessComplete = false;

private:
    bool _layoutPending = false;
};

// A label aligned one way on a vertical phone and another way elsewhere.
class TextAdjuster : public Adjuster {
public:
    engine::Ref<engine::Text> _textField;
    engine::TextAnchor _baseAlignment = engine::TextAnchor::UpperLeft;
    engine::TextAnchor _alignment = engine::TextAnchor::UpperLeft;

    void UpdateLayout() override;

    const char* TypeName() const override { return "TextAdjuster"; }
    template <class V>
    void Fields(V& v)
    {
        Adjuster::Fields(v);
        v("_textField", _textField)("_baseAlignment", _baseAlignment)("_alignment", _alignment);
    }
};

// Lays its children out as a column or as a row.
class AdaptiveLayoutGroup : public engine::HorizontalOrVerticalLayoutGroup {
public:
    bool IsVertical() const { return _isVertical; }
    void SetIsVertical(bool vertical);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    const char* TypeName() const override { return "AdaptiveLayoutGroup"; }
    template <class V>
    void Fields(V& v)
    {
        engine::HorizontalOrVerticalLayoutGroup::Fields(v);
        v("_isVertical", _isVertical);
    }

private:
    bool _isVertical = true;
};

// Keeps its sprite's aspect at whatever width the layout gives it.
class InlineImage : public engine::Image {
public:
    const char* TypeName() const override { return "InlineImage"; }

protected:
    void Update() override;
};

} // namespace PelloMi::UIKit
