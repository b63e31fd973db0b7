#pragma once
#include "GameContents/games/cut_scene/Gravenbolt_cut_scene_9a84f134/BookParts.h"
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/Toggle.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace GameContents::Gravenbolt_cut_scene_9a84f134 {

using InstrumentKit::ToggleButton;
using InstrumentKit::ToggleGroup;
using HintTapController = BoardGameKit::IdleTapHint;

// One page: its narrative pieces shown one at a time, each with its voice-over.
class Page : public engine::Behaviour {
public:
    static constexpr float SHOW_BEFORE_VOICE = 0.3f;
    static constexpr float HOLD_AFTER_VOICE = 0.5f;

    std::vector<engine::AudioClipPtr> voiceOvers;
    int Index = -1;
    std::vector<engine::Ref<engine::SceneObject>> narratives;
    engine::Ref<engine::AudioSource> audio;

    template <class V>
    void Fields(V& v)
    {
        v("voiceOvers", voiceOvers);
    }

    const std::vector<engine::AudioClipPtr>& VoiceOvers() const { return voiceOvers; }
    void Init(int i);
    // Narrates the page piece by piece; run inside its chapter's page sequence.
    engine::Routine OpenPage();
    void StopPresentingPage();
};

// The page buttons of a chapter; they follow the pages without raising selections, and a
// press on one asks the open chapter for that page.
class Carousel : public engine::Behaviour {
public:
    engine::Ref<ToggleGroup> carouselGroup;
    engine::Event<int> OnCarouselButtonSelected;

    template <class V>
    void Fields(V& v)
    {
        v("carouselGroup", carouselGroup);
    }

    void Init();
    void ResetCarouselState(int startPageIndex, int pagesCount);
    void OnPageOpened(int pageIndex);
    void OnButtonSelected(ToggleButton* button);

    ~Carousel() override;
};

// One chapter: its pages in child order, played one after another with a flash between.
class PageViewer : public engine::Behaviour {
public:
    std::vector<engine::Ref<Page>> pages;
    engine::Ref<Carousel> carousel;
    engine::Event<int> OnViewingCompleted;
    int index = -1;
    engine::RoutineHandle pageCotask;
    int currentPageIndex = 0;

    template <class V>
    void Fields(V&)
    {
    }

    int PageViewerIndex() const { return index; }
    int PageCount() const { return int(pages.size()); }
    // Whether the chapter is open (from its opening to its completion).
    bool Presenting() const { return _presenting; }

    void Init(int i, Carousel* withCarousel);
    void ViewPages();
    void ViewPages(int startPageIndex);
    engine::Routine StartViewing(int startPageIndex);
    void OnCarouselButtonSelected(int pageIndex);
    void Skip();
    void StopPresenting();
    void FinishPresenting();

private:
    // A page change at the next flash's darkest point, unless the chapter closed meanwhile.
    void ChangePageAtFlash(int pageIndex);
    Page* PageAt(int i) const;
    bool _presenting = false;
};

// The book screen: one icon a chapter; a tap opens it behind a flash, and the book screen
// returns when the chapter ends.
class Book : public engine::Behaviour {
public:
    static constexpr float BUTTON_FADE = 0.5f;

    std::vector<engine::Ref<engine::Transform>> chapterIcons;
    std::vector<engine::Ref<PageViewer>> pageViewers;
    engine::Ref<engine::Canvas> carouselCanvas;
    engine::Ref<engine::Canvas> backButtonCanvas;
    engine::Ref<engine::SceneObject> skipButton;
    engine::Ref<Carousel> carousel;
    engine::Ref<HintTapController> hintController;
    engine::Ref<AudioFonController> audioController;
    int currentPageViewerIndex = -1;

    template <class V>
    void Fields(V& v)
    {
        v("chapterIcons", chapterIcons)("pageViewers", pageViewers)("carouselCanvas", carouselCanvas)(
            "backButtonCanvas", backButtonCanvas)("skipButton", skipButton)("carousel", carousel)(
            "hintController", hintController)("audioController", audioController);
    }

    // Bound to the chapter icon of that index.
    void OnClicked(int pageViewerIndex);
    // Bound to the skip button and to the chapter's own back button.
    void SkipClicked();
    void BackClicked();
    void ShowBook();
    void HideBook();
    void OnPageViewingCompleted(int pageViewerIndex);
    engine::Transform* OnHintShouldBeShown();
    void OnPointerUp(engine::PointerEventData& eventData);

    ~Book() override;

protected:
    void Start() override;

private:
    PageViewer* Current() const;
    void CheckContent() const;
    static void FadeIn(engine::Image* image);
    BoardGameKit::HintSupply _hintSupply;
    // A chapter is opening behind its flash or open: the icons wait.
    bool _chapterOpen = false;
};

} // namespace GameContents::Gravenbolt_cut_scene_9a84f134
