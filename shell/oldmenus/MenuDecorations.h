#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Camera;
class Image;
class RawImage;
class ScrollSnap;
class Sprite;
class Texture2D;
class Toggle;
} // namespace engine

namespace Velmora {

// A pack button that shrinks to 95 % while pressed and clicks when tapped.
class UIPackAnimationClick : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler {
public:
    static constexpr float ScaleSeconds = 0.3f;

    engine::AudioClipPtr clickSound;
    float scale = 1;

    static float CalculateScale(float index, float precent) { return index - index * precent / 100; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

// One page dot per panel of a scroll-snap strip; the selected panel's dot is on.
class UIPaginationSubsequence : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Toggle>> toggles;
    engine::Ref<engine::ScrollSnap> plinnet;

    template <class V>
    void Fields(V& v)
    {
        v("toggles", toggles)("plinnet", plinnet);
    }

protected:
    void Start() override;

private:
    void OnPanelSelected(int panel);
};

// The what's-new strip's next and previous buttons, shown where they lead somewhere.
class UIWhatsNew : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _prevButton;
    engine::Ref<engine::ScrollSnap> _plinnet;

    template <class V>
    void Fields(V& v)
    {
        v("_nextButton", _nextButton)("_prevButton", _prevButton)("_plinnet", _plinnet);
    }

protected:
    void Start() override;

private:
    void OnPanelChanged(int from, int to);
    void Refresh();
};

// An image whose sprite is made from a texture and owned by the component.
class CleanContentBunners : public engine::Behaviour {
public:
    engine::Ref<engine::Image> betterImage;
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<engine::Sprite> sprite;

    template <class V>
    void Fields(V& v)
    {
        v("betterImage", betterImage)("texture", texture);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { sprite.reset(); }
};

// The same for a tutorial picture, made and dropped by editor-bound calls.
class CleanContentTutorial : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Texture2D> texture;

    engine::Image* betterImage() const;
    void Init();
    void Clean() { sprite.reset(); }

    template <class V>
    void Fields(V& v)
    {
        v("texture", texture);
    }
};

class UIViewGameFavorite : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> imageIcon;

    template <class V>
    void Fields(V& v)
    {
        v("imageIcon", imageIcon);
    }
};

namespace UI::Games {

// Removes its object 100 frames after it starts.
class DestroyParticle : public engine::Behaviour {
public:
    static constexpr int Frames = 100;

protected:
    void Start() override { StartRoutine(DestroyPart()); }

private:
    engine::Routine DestroyPart();
};

// A particle at the touch point over a collider, at most one per 0.1 s while held.
class GameClickParticle : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> currentCamera;
    engine::Ref<engine::SceneObject> objectParticle;
    float _timeRemaining = 0.1f;
    bool _timeValue = false;

    template <class V>
    void Fields(V& v)
    {
        v("currentCamera", currentCamera)("objectParticle", objectParticle);
    }

protected:
    void Update() override;
};

} // namespace UI::Games

} // namespace Velmora
