#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::Gravenbolt_cut_scene_9a84f134 {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// The background pictures of one chapter, one a page.
struct BgSprites {
    std::vector<SpritePtr> bgs;

    template <class V>
    void Fields(V& v)
    {
        v("bgs", bgs);
    }
};

// The full-screen background of the chapters, shown only while one plays. The first one made
// is the shared one; a further one removes its own component.
class BgContainer : public engine::Behaviour {
public:
    static engine::Ref<BgContainer> shared;

    std::vector<BgSprites> bgSprites;
    engine::Ref<engine::Image> bgImage;

    template <class V>
    void Fields(V& v)
    {
        v("bgSprites", bgSprites)("bgImage", bgImage);
    }

    const std::vector<BgSprites>& BG_Sprites() const { return bgSprites; }
    // Shows the page's background; a page without one keeps the picture shown.
    void SetBgImage(int pageViewerIndex, int pageIndex);

protected:
    void Awake() override;
};

// The short dark flash behind which chapters open and pages change.
class TransitionFX : public engine::Behaviour {
public:
    static constexpr float HALF = 0.2f;
    static constexpr float DARKEST = 0.75f;
    static engine::Ref<engine::Image> image;

    engine::Ref<engine::Image> transitionImage;

    template <class V>
    void Fields(V& v)
    {
        v("transitionImage", transitionImage);
    }

    // Fades the flash in and out, calling `onDarkest` at its darkest point and `onCleared` at
    // its end; the wait ends at the darkest point. Without a flash image both run at once.
    static engine::WaitUntil MakeTransitionFX(std::function<void()> onDarkest = {}, std::function<void()> onCleared = {});

protected:
    void Awake() override;
};

// The book screen's music and the chapters' music.
class AudioFonController : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr bookFon;
    engine::AudioClipPtr pagesFon;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("bookFon", bookFon)("pagesFon", pagesFon);
    }

    void PlayBookFon() { Play(bookFon); }
    void PlayPagesFon() { Play(pagesFon); }

protected:
    void Awake() override;

private:
    void Play(const engine::AudioClipPtr& clip);
};

// A button that sounds when clicked.
class CustomButton : public engine::Behaviour {
public:
    engine::AudioClipPtr get;
    engine::Ref<engine::AudioSource> audioSource;

    template <class V>
    void Fields(V& v)
    {
        v("get", get);
    }

    void Click();

protected:
    void Start() override;
    void OnDisable() override;

private:
    bool _wired = false;
};

// One instance of a component per scene: the first one made, or the first found, or a new
// object "[Name]" made for it.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance()
    {
        if (auto* live = _instance.Get()) return live;
        if (auto* found = engine::SceneObject::FindObjectOfType<T>()) {
            _instance = found;
            found->Setup();
            return found;
        }
        auto* obj = engine::SceneObject::Create("[" + T::SingletonName() + "]");
        obj->template AddComponent<T>();
        return _instance.Get();
    }
    virtual void Setup() {}

protected:
    void Awake() override
    {
        if (_instance) return;
        _instance = static_cast<T*>(this);
        Setup();
    }

private:
    static inline engine::Ref<T> _instance;
};

// Reports the pointers on its object to whoever listens, through static events.
class InputHandler : public Singleton<InputHandler>,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler {
public:
    using InputDelegate = engine::Event<engine::PointerEventData&>;

    static inline engine::Event<engine::PointerEventData&> OnStartHold;
    static inline engine::Event<engine::PointerEventData&> OnStopHold;
    static inline InputDelegate OnTouchEnter;
    static inline InputDelegate OnTouchExit;
    static inline InputDelegate OnTouchDown;
    static inline InputDelegate OnTouchStay;
    static inline InputDelegate OnTouchUp;
    static inline InputDelegate OnTouchDrag;
    static inline InputDelegate OnTouchBeginDrag;
    static inline InputDelegate OnTouchEndDrag;

    // Every pointer down on or over the object, by id.
    std::map<int, engine::PointerEventData> pointers;

    template <class V>
    void Fields(V&)
    {
    }
    static std::string SingletonName() { return "InputHandler"; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override { OnTouchDrag.Raise(eventData); }
    void OnBeginDrag(engine::PointerEventData& eventData) override { OnTouchBeginDrag.Raise(eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override { OnTouchEndDrag.Raise(eventData); }

protected:
    void Update() override;

private:
    void Keep(const engine::PointerEventData& eventData);
};

} // namespace GameContents::Gravenbolt_cut_scene_9a84f134
