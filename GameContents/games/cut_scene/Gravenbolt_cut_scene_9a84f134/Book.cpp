/*
 * Runs a picture book whose chapters are opened from icons. Book::OnClicked starts a PageViewer at
 * the darkest point of a flash, and the viewer's routine walks its pages, awaiting Page::OpenPage
 * for the narration and then another flash before the next page. Book::Start must run first, since
 * it numbers the chapters, hands them one shared Carousel and subscribes to their completion. Skip
 * and carousel presses replace the running routine with one that starts at another page. Both a
 * natural end and an early close go through FinishPresenting, whose event brings the book screen
 * back.
 */
#include "GameContents/games/cut_scene/Gravenbolt_cut_scene_9a84f134/Book.h"

#include "protocol/GameEventManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"

#include <algorithm>

namespace GameContents::Gravenbolt_cut_scene_9a84f134 {

// ---------------------------------------------------------------- page

void Page::Init(int i)
{
    Index = i;
    audio = GetComponent<engine::AudioSource>();
    narratives.clear();
    // Clearing first keeps a second Init from doubling the pieces. Child order is the reading
    // order, and voiceOvers is matched to it by position.
    for (auto* child : GetTransform()->Children()) narratives.emplace_back(child->GetSceneObject());
}

// A piece with a 2 second clip stays up for 0.3 + 2 + 0.5 = 2.8 seconds, and one without a clip
// for 0.8. Each Ref is resolved again after a wait, because the object may have gone while the
// routine was suspended.
engine::Routine Page::OpenPage()
{
    for (auto& piece : narratives)
        if (auto* obj = piece.Get()) obj->SetActive(false);
    for (size_t i = 0; i < narratives.size(); ++i) {
        if (auto* obj = narratives[i].Get()) obj->SetActive(true);
        co_await engine::WaitForSeconds{SHOW_BEFORE_VOICE};
        float length = 0;
        // A piece without its voice-over (the content check said so at start) is shown in silence.
        if (i < voiceOvers.size() && voiceOvers[i]) {
            length = voiceOvers[i]->Length();
            if (auto* source = audio.Get()) {
                source->SetClip(voiceOvers[i]);
                source->Play();
            }
        }
        co_await engine::WaitForSeconds{length + HOLD_AFTER_VOICE};
        if (auto* obj = narratives[i].Get()) obj->SetActive(false);
    }
}

// Silences the voice only. The narration itself runs within the chapter's routine, so the chapter
// has to stop that separately.
void Page::StopPresentingPage()
{
    if (auto* source = audio.Get()) source->Stop();
}

// ---------------------------------------------------------------- carousel

void Carousel::Init()
{
    auto* group = carouselGroup.Get();
    if (!group) return;
    group->Init();
    group->OnButtonSelected.Add(this, &Carousel::OnButtonSelected);
}

// The group holds a raw pointer to this carousel in its event, so the subscription from Init must
// end here.
Carousel::~Carousel()
{
    if (auto* group = carouselGroup.Get()) group->OnButtonSelected.Remove(this, &Carousel::OnButtonSelected);
}

// Fits the buttons to the chapter about to play. With 5 buttons and 3 pages, buttons 0 to 2 end up
// active and 3 and 4 hidden; with more pages than buttons, the surplus pages simply have no
// button.
void Carousel::ResetCarouselState(int startPageIndex, int pagesCount)
{
    auto* group = carouselGroup.Get();
    if (!group) return;
    const auto& buttons = group->buttons;
    if (size_t(std::max(0, pagesCount)) > buttons.size())
        engine::Log::Warning("[Carousel] " + std::to_string(buttons.size()) + " page buttons for " +
                             std::to_string(pagesCount) + " pages");
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* b = buttons[i].Get();
        if (!b) continue;
        b->GetSceneObject()->SetActive(false);
        b->ResetToDeselectedState();
        if (int(i) < pagesCount) b->GetSceneObject()->SetActive(true);
    }
    if (startPageIndex >= 0 && size_t(startPageIndex) < buttons.size())
        if (auto* b = buttons[size_t(startPageIndex)].Get()) b->ResetToSelectedState();
}

void Carousel::OnPageOpened(int pageIndex)
{
    auto* group = carouselGroup.Get();
    if (!group) return;
    // Clearing the whole group first leaves only the open page's button selected. A page beyond
    // the last button leaves none selected.
    group->ResetToDeselectedState();
    if (pageIndex >= 0 && size_t(pageIndex) < group->buttons.size())
        if (auto* b = group->buttons[size_t(pageIndex)].Get()) b->ResetToSelectedState();
}

void Carousel::OnButtonSelected(ToggleButton* button)
{
    if (button) OnCarouselButtonSelected.Raise(button->index);
}

// ---------------------------------------------------------------- chapter

void PageViewer::Init(int i, Carousel* withCarousel)
{
    index = i;
    carousel = withCarousel;
    pages.clear();
    // Only direct children carrying a Page count, so a page's index is its place among the pages,
    // not among the children.
    for (auto* child : GetTransform()->Children())
        if (auto* page = child->GetSceneObject()->GetComponent<Page>()) pages.emplace_back(page);
    for (size_t k = 0; k < pages.size(); ++k) {
        pages[k]->Init(int(k));
        pages[k]->GetSceneObject()->SetActive(false);
    }
}

Page* PageViewer::PageAt(int i) const
{
    return i >= 0 && size_t(i) < pages.size() ? pages[size_t(i)].Get() : nullptr;
}

// Opens the chapter. The carousel is shared by all chapters, so only the open one listens to it;
// page changes use the other overload, which would otherwise subscribe again each time.
void PageViewer::ViewPages()
{
    if (auto* c = carousel.Get()) c->OnCarouselButtonSelected.Add(this, &PageViewer::OnCarouselButtonSelected);
    _presenting = true;
    ViewPages(0);
}

void PageViewer::ViewPages(int startPageIndex)
{
    GetSceneObject()->SetActive(true);
    // The old sequence must end before a new one starts, or two routines would switch pages and
    // narrate at once.
    if (pageCotask) StopRoutine(pageCotask);
    pageCotask = {};
    for (auto& ref : pages) {
        if (auto* page = ref.Get()) {
            page->GetSceneObject()->SetActive(false);
            page->StopPresentingPage();
        }
    }
    // With 3 pages, a request for page 3 warns and starts at page 0. An empty chapter asked for
    // page 0 passes without a warning, and its sequence goes straight to the finish.
    if (startPageIndex < 0 || (startPageIndex >= int(pages.size()) && !pages.empty())) {
        engine::Log::Warning("[PageViewer] chapter " + std::to_string(index) + " has no page " +
                             std::to_string(startPageIndex));
        startPageIndex = 0;
    }
    if (auto* c = carousel.Get()) c->ResetCarouselState(startPageIndex, int(pages.size()));
    pageCotask = StartRoutine(StartViewing(startPageIndex));
}

// Plays from the given page to the last one, then closes the chapter. currentPageIndex is set
// before the null check, so Skip counts from the right place even when a page is missing.
engine::Routine PageViewer::StartViewing(int startPageIndex)
{
    for (int i = startPageIndex; i < int(pages.size()); ++i) {
        currentPageIndex = i;
        if (auto* bg = BgContainer::shared.Get()) bg->SetBgImage(index, i);
        auto* page = PageAt(i);
        if (!page) continue;
        page->GetSceneObject()->SetActive(true);
        if (auto* c = carousel.Get()) c->OnPageOpened(i);
        co_await page->OpenPage();
        // This wait ends at the flash's darkest point, not at its end, so the page swap below
        // happens while the screen is dimmed.
        co_await TransitionFX::MakeTransitionFX();
        if (auto* still = PageAt(i)) still->GetSceneObject()->SetActive(false);
    }
    // The loop has just hidden the last page; it is shown again before completion is reported.
    // PageAt returns null for -1, which covers a chapter without pages.
    if (auto* last = PageAt(int(pages.size()) - 1)) last->GetSceneObject()->SetActive(true);
    FinishPresenting();
}

// The current page keeps playing until the flash is darkest; only then does ViewPages replace the
// sequence. The Ref lets the callback notice a chapter destroyed in the meantime.
void PageViewer::ChangePageAtFlash(int pageIndex)
{
    engine::Ref<PageViewer> self(this);
    TransitionFX::MakeTransitionFX([self, pageIndex] {
        // Closed while the flash darkened (its back button, say): it stays closed.
        if (auto* chapter = self.Get(); chapter && chapter->Presenting()) chapter->ViewPages(pageIndex);
    });
}

void PageViewer::OnCarouselButtonSelected(int pageIndex) { ChangePageAtFlash(pageIndex); }

// In a chapter of 4 pages, skipping on page 1 flashes to page 2, while skipping on page 3 closes
// the chapter at once.
void PageViewer::Skip()
{
    if (currentPageIndex + 1 >= int(pages.size())) StopPresenting();
    else ChangePageAtFlash(currentPageIndex + 1);
}

// Stopping the routines first keeps the sequence from reaching its own FinishPresenting and
// reporting completion twice.
void PageViewer::StopPresenting()
{
    StopAllRoutines();
    pageCotask = {};
    for (auto& ref : pages)
        if (auto* page = ref.Get()) page->GetSceneObject()->SetActive(false);
    FinishPresenting();
}

void PageViewer::FinishPresenting()
{
    if (auto* c = carousel.Get()) c->OnCarouselButtonSelected.Remove(this, &PageViewer::OnCarouselButtonSelected);
    // Cleared before the event, so listeners already see the chapter as closed, and a page change
    // still waiting on its flash is dropped.
    _presenting = false;
    OnViewingCompleted.Raise(index);
}

// ---------------------------------------------------------------- book

void Book::Start()
{
    // References set in the scene data win; the search only fills in the ones left empty.
    if (!audioController) audioController = engine::SceneObject::FindObjectOfType<AudioFonController>();
    if (auto* music = audioController.Get()) music->PlayBookFon();
    if (auto* c = carousel.Get()) c->Init();
    if (!skipButton)
        if (auto* custom = engine::SceneObject::FindObjectOfType<CustomButton>()) skipButton = custom->GetSceneObject();
    if (auto* canvas = carouselCanvas.Get()) canvas->GetSceneObject()->SetActive(false);
    if (auto* canvas = backButtonCanvas.Get()) canvas->GetSceneObject()->SetActive(false);
    for (size_t i = 0; i < pageViewers.size(); ++i) {
        auto* chapter = pageViewers[i].Get();
        if (!chapter) continue;
        chapter->Init(int(i), carousel.Get());
        chapter->OnViewingCompleted.Add(this, &Book::OnPageViewingCompleted);
        chapter->GetSceneObject()->SetActive(false);
    }
    // OnTouchUp is static and outlives this screen, so the destructor has to remove the
    // subscription. It isn't tied to the book object being active, which matters because HideBook
    // deactivates that object during a chapter.
    InputHandler::OnTouchUp.Add(this, &Book::OnPointerUp);
    if (auto* hint = hintController.Get()) _hintSupply.Supply(hint, [this] { return OnHintShouldBeShown(); });
    // Must come after the chapters' Init, which fills the page and narrative lists being counted.
    CheckContent();
}

Book::~Book()
{
    InputHandler::OnTouchUp.Remove(this, &Book::OnPointerUp);
    _hintSupply.Withdraw();
    for (auto& ref : pageViewers)
        if (auto* chapter = ref.Get()) chapter->OnViewingCompleted.Remove(this, &Book::OnPageViewingCompleted);
}

// Only logs mismatches and changes nothing; playback copes with a missing voice-over or
// background.
void Book::CheckContent() const
{
    auto* bg = BgContainer::shared.Get();
    for (size_t i = 0; i < pageViewers.size(); ++i) {
        auto* chapter = pageViewers[i].Get();
        if (!chapter) continue;
        for (auto& ref : chapter->pages) {
            auto* page = ref.Get();
            if (page && page->narratives.size() != page->voiceOvers.size())
                engine::Log::Error("Voice over count is not thr same as the narrative count, PageViewer ind: " +
                                   std::to_string(i) + ", page ind: " + std::to_string(page->Index));
        }
        // Without a background container, or without an entry for this chapter, the count is 0, so
        // a chapter that has pages is reported.
        const size_t backgrounds = bg && i < bg->bgSprites.size() ? bg->bgSprites[i].bgs.size() : 0;
        if (chapter->pages.size() != backgrounds)
            engine::Log::Error("Bg sprites count is not the same as pages count, PageViewer ind: " + std::to_string(i));
    }
}

PageViewer* Book::Current() const
{
    if (currentPageViewerIndex < 0 || size_t(currentPageViewerIndex) >= pageViewers.size()) return nullptr;
    return pageViewers[size_t(currentPageViewerIndex)].Get();
}

void Book::OnClicked(int pageViewerIndex)
{
    if (pageViewerIndex < 0 || size_t(pageViewerIndex) >= pageViewers.size() || !pageViewers[size_t(pageViewerIndex)]) {
        engine::Log::Warning("[Book] no chapter " + std::to_string(pageViewerIndex));
        return;
    }
    // A second icon tapped while the first chapter opens would start two chapters at once.
    if (_chapterOpen) return;
    // Set before the flash rather than inside it, so taps during the darkening are refused too.
    // OnPageViewingCompleted releases it.
    _chapterOpen = true;
    engine::Ref<Book> self(this);
    // The index was checked above, so the callback only has to check again whether the book and
    // the chapter still exist.
    TransitionFX::MakeTransitionFX([self, pageViewerIndex] {
        auto* book = self.Get();
        if (!book) return;
        auto* chapter = book->pageViewers[size_t(pageViewerIndex)].Get();
        if (!chapter) return;
        chapter->ViewPages();
        book->currentPageViewerIndex = pageViewerIndex;
        if (auto* canvas = book->carouselCanvas.Get()) canvas->GetSceneObject()->SetActive(true);
        if (auto* bg = BgContainer::shared.Get()) bg->GetSceneObject()->SetActive(true);
        // Both chapter buttons start hidden; OnPointerUp fades them in at the next touch release.
        if (auto* skip = book->skipButton.Get()) skip->SetActive(false);
        if (auto* canvas = book->backButtonCanvas.Get()) canvas->GetSceneObject()->SetActive(false);
        book->HideBook();
    });
}

// The Presenting check matters because currentPageViewerIndex keeps its value after a chapter
// ends.
void Book::SkipClicked()
{
    if (auto* chapter = Current(); chapter && chapter->Presenting()) chapter->Skip();
}

void Book::BackClicked()
{
    if (auto* chapter = Current(); chapter && chapter->Presenting()) chapter->StopPresenting();
}

void Book::HideBook()
{
    if (auto* music = audioController.Get()) music->PlayPagesFon();
    GetSceneObject()->SetActive(false);
    GameEventManager::TriggerHideButtonBack(0);
    if (auto* hint = hintController.Get()) hint->StopTimer();
}

void Book::ShowBook()
{
    GetSceneObject()->SetActive(true);
    GameEventManager::TriggerShowButtonBack(0);
    if (auto* canvas = backButtonCanvas.Get()) canvas->GetSceneObject()->SetActive(false);
    if (auto* music = audioController.Get()) music->PlayBookFon();
    if (auto* hint = hintController.Get()) hint->StartTimer();
}

// Undoes what opening the chapter switched on, then lets the icons respond again and shows the
// book screen.
void Book::OnPageViewingCompleted(int pageViewerIndex)
{
    if (pageViewerIndex >= 0 && size_t(pageViewerIndex) < pageViewers.size())
        if (auto* chapter = pageViewers[size_t(pageViewerIndex)].Get()) chapter->GetSceneObject()->SetActive(false);
    if (auto* canvas = carouselCanvas.Get()) canvas->GetSceneObject()->SetActive(false);
    if (auto* bg = BgContainer::shared.Get()) bg->GetSceneObject()->SetActive(false);
    _chapterOpen = false;
    ShowBook();
}

// Picks a random icon to hint at, or none when there are no icons. The index relies on Range
// leaving out its upper bound: with 4 icons it must give 0 to 3.
engine::Transform* Book::OnHintShouldBeShown()
{
    if (chapterIcons.empty()) return nullptr;
    return chapterIcons[size_t(engine::Random::Range(0, int(chapterIcons.size())))].Get();
}

// Starts from zero alpha and tweens to opaque white over BUTTON_FADE, so any other tint on the
// image is lost.
void Book::FadeIn(engine::Image* image)
{
    if (!image) return;
    auto c = image->Color();
    c.a = 0;
    image->SetColor(c);
    engine::DOColor(image, engine::Color{1, 1, 1, 1}, BUTTON_FADE);
}

void Book::OnPointerUp(engine::PointerEventData&)
{
    // Acting only on a hidden button keeps repeated touches from restarting the fade.
    if (auto* skip = skipButton.Get(); skip && !skip->ActiveSelf()) {
        skip->SetActive(true);
        FadeIn(skip->GetComponent<engine::Image>());
    }
    if (auto* canvas = backButtonCanvas.Get(); canvas && !canvas->GetSceneObject()->ActiveSelf()) {
        canvas->GetSceneObject()->SetActive(true);
        FadeIn(canvas->GetSceneObject()->GetComponentInChildren<engine::Image>());
    }
}

} // namespace GameContents::Gravenbolt_cut_scene_9a84f134
