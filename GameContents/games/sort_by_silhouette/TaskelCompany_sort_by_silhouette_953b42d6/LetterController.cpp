/*
 * Leads the player through four lines of text, each with a gap to be filled from a set of cards.
 * Awake sets the places and shuffles the first cards; Start shows the first line, and after its
 * voice the cards rise one by one, become draggable and get a hint. Complete moves progress on to
 * the next line, whose routine plays the voices, swaps the old line for the new and raises its
 * cards; after the fourth line Closing sends the finish event. Timing hangs on the voice lengths,
 * and a missing sound controller counts as length zero.
 */
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterController.h"

#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterDrag.h"
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterSlot.h"

#include "GameContents/kits/counting_kit/Clips.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6 {

namespace {

constexpr int kRiseSound = 2;
// Shared by texts and pictures, so that a line and its picture fade in step.
constexpr float kFade = 1.0f;

void Warn(const std::string& what) { engine::Log::Warning("[LetterController] " + what); }

// Gives null for a missing object, child or text, which ColourTo then skips, so callers can ask
// for children a part may not have.
engine::Text* TextAt(engine::SceneObject* object, int child)
{
    if (!object) return nullptr;
    auto* t = object->GetTransform();
    if (child >= t->ChildCount()) return nullptr;
    return t->GetChild(child)->GetSceneObject()->GetComponent<engine::Text>();
}

engine::Text* TextAt(engine::Text* part, int child) { return part ? TextAt(part->GetSceneObject(), child) : nullptr; }

void ColourTo(engine::Text* text, engine::Color colour, float seconds)
{
    if (text) engine::DOColor(text, colour, seconds);
}

// A part counts as a gap if its object carries a LetterSlot; null marks plain text.
const LetterSlot* GapOf(const engine::Text* part) { return part ? part->GetSceneObject()->GetComponent<LetterSlot>() : nullptr; }

} // namespace

const LetterController::Line& LetterController::LineParts(int line) const
{
    static const Line none;
    const Line* lines[] = {&firstTargetTextLine, &secondTargetLine, &thirdTargetLine, &fourthTargetLine};
    return line >= 0 && line < kLines ? *lines[line] : none;
}

LetterController::Cards& LetterController::LineCards(int line)
{
    Cards* lines[] = {&firstWords, &secondWords, &thirdWords, &fourthWords};
    if (line >= 0 && line < kLines) return *lines[line];
    static Cards none;
    none.clear();
    return none;
}

const LetterController::Cards& LetterController::LineCards(int line) const
{
    // The cast only reuses the lookup above, which changes no member, and the result goes out as
    // const again.
    return const_cast<LetterController*>(this)->LineCards(line);
}

// The order within a list matters: MoveDownObjects drops entries 0 and 1, while entry 2 is faded
// out together with the line's gap.
const LetterController::Objects& LetterController::LineOthers(int line) const
{
    static const Objects none;
    const Objects* lines[] = {&firstOthers, &secondOthers, &thirdOthers, &fourthOthers};
    return line >= 0 && line < kLines ? *lines[line] : none;
}

void LetterController::CheckScene() const
{
    // Trusted content; a short list is told here, and the steps below skip what is missing.
    for (int line = 0; line < kLines; ++line) {
        const std::string which = "line " + std::to_string(line + 1);
        const Cards& cards = LineCards(line);
        if (cards.size() != size_t(kCards))
            Warn(which + " has " + std::to_string(cards.size()) + " cards for " + std::to_string(kCards));
        if (LineOthers(line).size() < 3) Warn(which + " has " + std::to_string(LineOthers(line).size()) + " others for 3");
        const LetterSlot* gap = size_t(line) < slots.size() ? slots[size_t(line)].Get() : nullptr;
        if (!gap) {
            Warn(which + " has no gap");
            continue;
        }
        // Card and gap belong together by equal ids. The hint relies on the same match and is left
        // out when no card has it.
        const bool fits = std::any_of(cards.begin(), cards.end(), [&](const auto& c) { return c && c->Id() == gap->Id(); });
        if (!fits) Warn(which + " has no card for its gap: it cannot be completed");
    }
    if (transforms.size() < size_t(kCards))
        Warn("there are " + std::to_string(transforms.size()) + " resting places for " + std::to_string(kCards) + " cards");
}

void LetterController::Awake()
{
    screenWidth = float(engine::Screen::Width());
    screenHeight = float(engine::Screen::Height());
    engine::Log::Info(std::to_string(engine::Screen::Width()));
    // Narrow screens get places that scale with the width: 1024 x 768 has a ratio of 1.33, so the
    // outer cards go to about -172 and 172. At 1920 x 1080 the ratio is 1.78 and they go to -600
    // and 600. The height test comes first to avoid a division by zero.
    if (screenHeight > 0 && screenWidth / screenHeight < 1.5f) {
        oneThirdOffWidth = 0.168f * screenWidth;
        firstPos = -oneThirdOffWidth;
        thirdPos = oneThirdOffWidth;
    } else {
        firstPos = -600;
        thirdPos = 600;
    }
    if (auto* megaphone = megaPhoneController.Get()) megaphone->RemoveListener();
    // Only the alpha is forced; red, green and blue stay as set. Fading in must end opaque and
    // fading out fully clear, whatever alpha the colours came with.
    targetColor.a = 1;
    lineColor.a = 1;
    shadowColor.a = 1;
    vanishColor.a = 0;
    CheckScene();
    // Needs firstPos and thirdPos from above. The other lines are shuffled in Complete, each when
    // its turn comes.
    RandomizePosition(firstWords);
}

void LetterController::Start()
{
    PlayWithoutMegaphone(0);
    // Text and picture begin to show halfway through the voice: with a voice of 4 s, after 2 s.
    AppearLineText(firstTargetTextLine, 0.5f * VoiceLength(0));
    AppearLinePicture(0, 0.5f * VoiceLength(0));
    if (auto* megaphone = megaPhoneController.Get()) {
        megaphone->ShowMegaphoneIconFirstTime();
        megaphone->RepeatTask();
    }
    StartRoutine(FirstLine());
}

float LetterController::VoiceLength(int index) const
{
    auto* sound = soundController.Get();
    // Zero without a sound controller makes the waits built on it end at once, so the game still
    // moves on in silence.
    return sound ? CountingKit::LengthOf(sound->Voices(), index) : 0.0f;
}

void LetterController::PlayWithoutMegaphone(int index)
{
    if (auto* sound = soundController.Get()) sound->PlayWithoutMegaphone(index);
}

engine::Routine LetterController::FirstLine()
{
    co_await engine::WaitForSeconds{VoiceLength(0)};
    // The flag is cleared once the showing voice is over and before the task voice starts;
    // NextLine keeps to the same order.
    if (auto* megaphone = megaPhoneController.Get()) megaphone->isFirstRun = false;
    if (auto* sound = soundController.Get()) sound->PlayVoice(1);
    AppearObjects(firstWords);
}

void LetterController::AppearObjects(const Cards& cards)
{
    // This is the sound for the first card. RaiseCard plays it for the later ones only, so each
    // card is heard once.
    if (auto* sound = soundController.Get()) sound->PlaySound(kRiseSound);
    for (size_t i = 0; i < cards.size(); ++i) {
        auto* card = cards[i].Get();
        if (!card) continue;
        // Card i goes to resting place i, so the shuffle survives only as the order of the list.
        // Without such a place the card keeps the x it was given.
        const float x = i < transforms.size() && transforms[i] ? transforms[i]->LocalPosition().x : card->GetTransform()->LocalPosition().x;
        card->GetTransform()->SetLocalPosition(engine::Vector3(x, kBelowY, 0));
    }
    RaiseCard(cards, 0);
}

// The cards rise one after the other; the last one's arrival lets them be taken.
void LetterController::RaiseCard(Cards cards, size_t i)
{
    // Reached after the last card, or at once for an empty list. Dragging is enabled only now, so
    // that no card can be taken while a tween still moves it; three cards take about 1.05 s.
    if (i >= cards.size()) {
        EnableDraggable(cards);
        InitDragHelper();
        return;
    }
    auto* card = cards[i].Get();
    if (!card) {
        // An empty entry is passed over without sound or delay, so the chain does not break off.
        RaiseCard(std::move(cards), i + 1);
        return;
    }
    if (i > 0)
        if (auto* sound = soundController.Get()) sound->PlaySound(kRiseSound);
    // The third card has a resting height of its own.
    const float y = i == 2 ? kLastRestY : kRestY;
    const float x = card->GetTransform()->LocalPosition().x;
    engine::Ref<LetterController> self = this;
    // The next card starts from this tween's completion, after RaiseCard has returned, which is
    // why the list is held by value and the controller is checked again.
    engine::DOLocalMove(card->GetTransform(), engine::Vector3(x, y, 0), 0.35f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, cards, i] {
            if (self) self->RaiseCard(cards, i + 1);
        });
}

void LetterController::EnableDraggable(const Cards& cards)
{
    for (const auto& card : cards)
        if (card) card->SetEnabled(true);
}

void LetterController::InitDragHelper()
{
    // After the last line progress equals kLines, and a hint callback that comes late ends here.
    if (progress < 0 || progress >= kLines) return;
    const LetterSlot* gap = size_t(progress) < slots.size() ? slots[size_t(progress)].Get() : nullptr;
    HintDragValidator(LineCards(progress), gap);
}

void LetterController::HintDragValidator(const Cards& cards, const LetterSlot* gap)
{
    auto* hint = hintController.Get();
    if (!hint || !gap) return;
    const LetterDrag* fitting = nullptr;
    // The search runs to the end, so if several cards carry the gap's id, the last of them is
    // shown.
    for (const auto& card : cards)
        if (card && card->Id() == gap->Id()) fitting = card.Get();
    if (!fitting) {
        Warn("no card of line " + std::to_string(progress + 1) + " fits its gap: no hint");
        return;
    }
    engine::Ref<LetterController> self = this;
    // Goes back through InitDragHelper rather than repeating these points, so the next hint uses
    // the line and the positions of that moment.
    hint->StartHint(fitting->GetTransform()->Position(), gap->GetPosition(), [self] {
        if (self) self->InitDragHelper();
    });
}

void LetterController::Complete()
{
    const int done = progress;
    // Raised before anything else is started, so that hints set up from here on belong to the new
    // line.
    progress = done + 1;
    switch (done) {
    case 0:
    case 1:
    case 2:
        MoveDownObjects(LineOthers(done));
        StartRoutine(NextLine(done + 1));
        // The order must be settled before AppearObjects hands out the places, which NextLine
        // reaches only after its waits.
        RandomizePosition(LineCards(done + 1));
        break;
    case 3:
        if (auto* hint = hintController.Get()) hint->StopHint();
        MoveDownObjects(fourthOthers);
        StartRoutine(Closing());
        break;
    // A further call after the fourth line raises progress but starts nothing.
    default:
        break;
    }
}

// Lines 2 to 4: the two voices after the line before, its fading, then the new line with its
// showing voice, its task voice and its cards. Voice waits are never cut short.
engine::Routine LetterController::NextLine(int line)
{
    const int a = 4 * line - 2, b = a + 1, c = a + 2, d = a + 3;
    auto* megaphone = megaPhoneController.Get();
    if (megaphone) megaphone->HideRepetition();
    PlayWithoutMegaphone(a);
    co_await engine::WaitForSeconds{VoiceLength(a)};
    PlayWithoutMegaphone(b);
    co_await engine::WaitForSeconds{VoiceLength(b)};
    const Objects& before = LineOthers(line - 1);
    // Entry 2 of the old line's others is handed over as the object in the gap, so it fades out
    // with the text around it.
    DisAppearLineText(LineParts(line - 1), before.size() > 2 ? before[2].Get() : nullptr);
    DisAppearLinePicture(line - 1);
    // The megaphone is looked up again after every wait, because the pointer from before it may no
    // longer be valid.
    if ((megaphone = megaPhoneController.Get())) megaphone->isFirstRun = true;
    // Shorter than the 1 s fade, so the new line's voice begins while the old line is still
    // fading.
    co_await engine::WaitForSeconds{0.25f};
    PlayWithoutMegaphone(c);
    AppearLineText(LineParts(line), 0.5f * VoiceLength(c));
    AppearLinePicture(line, 0.5f * VoiceLength(c));
    if ((megaphone = megaPhoneController.Get())) {
        megaphone->ShowMegaphoneIconFirstTime();
        megaphone->RepeatTask();
    }
    co_await engine::WaitForSeconds{VoiceLength(c)};
    if ((megaphone = megaPhoneController.Get())) megaphone->isFirstRun = false;
    if (auto* sound = soundController.Get()) sound->PlayVoice(d);
    AppearObjects(LineCards(line));
}

engine::Routine LetterController::Closing()
{
    if (auto* megaphone = megaPhoneController.Get()) megaphone->HideRepetition();
    PlayWithoutMegaphone(14);
    co_await engine::WaitForSeconds{VoiceLength(14)};
    PlayWithoutMegaphone(15);
    co_await engine::WaitForSeconds{VoiceLength(15)};
    DisAppearLineText(fourthTargetLine, fourthOthers.size() > 2 ? fourthOthers[2].Get() : nullptr);
    DisAppearLinePicture(kLines - 1);
    // Sent as the last fades begin, without waiting for them to end.
    GameEventManager::TriggerFinish();
}

void LetterController::RandomizePosition(Cards& cards)
{
    // Places are drawn without being put back, so no two cards share one. If index 1 is drawn from
    // {-600, 600, 0}, the card goes to 600 and {-600, 0} remain for the others.
    std::vector<float> values{firstPos, thirdPos, 0.0f};
    for (auto& card : cards) {
        if (values.empty()) {
            Warn("more cards than places in a line: the rest keep their places");
            break;
        }
        const size_t drawn = size_t(engine::Random::Range(0, int(values.size())));
        if (card) {
            auto* t = card->GetTransform();
            const engine::Vector3 at = t->LocalPosition();
            t->SetLocalPosition(engine::Vector3(values[drawn], at.y, at.z));
        }
        // Done for an empty entry as well, which therefore uses up a place.
        values.erase(values.begin() + std::ptrdiff_t(drawn));
    }
    // Brings the list into left-to-right order. Without it the drawn places would be lost, as
    // AppearObjects goes by index alone.
    SortingList(cards);
}

void LetterController::SortingList(Cards& cards)
{
    // An empty entry sorts as if it stood at x = 0.
    auto x = [](const engine::Ref<LetterDrag>& card) { return card ? card->GetTransform()->LocalPosition().x : 0.0f; };
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (x(cards[i]) > x(cards[j])) std::swap(cards[i], cards[j]);
}

void LetterController::MoveDownObjects(const Objects& objects)
{
    // Stops at two on purpose: the third entry has to stay visible until DisAppearLineText fades
    // it.
    for (size_t i = 0; i < 2 && i < objects.size(); ++i) {
        auto* object = objects[i].Get();
        if (!object) continue;
        auto* t = object->GetTransform();
        engine::Ref<engine::SceneObject> dropped = object;
        engine::DOLocalMove(t, engine::Vector3(t->LocalPosition().x, kDroppedY, 0), 0.5f).OnComplete([dropped] {
            if (dropped) dropped->SetActive(false);
        });
    }
}

void LetterController::AppearLineText(const Line& line, float delay)
{
    for (const auto& part : line) {
        if (!part) continue;
        auto* object = part->GetSceneObject();
        object->SetActive(true);
        auto* t = object->GetTransform();
        // Only a part with exactly two children has them switched on; these are the shadow and the
        // face that ColourLine colours.
        if (t->ChildCount() == 2)
            for (int c = 0; c < 2; ++c) t->GetChild(c)->GetSceneObject()->SetActive(true);
    }
    // Objects are activated at once, but their colour comes after the delay.
    StartRoutine(ColourLine(line, delay));
}

// The line is taken by value because the routine is still using it after its wait, when a
// reference from the caller might have ended.
engine::Routine LetterController::ColourLine(Line line, float delay)
{
    co_await engine::WaitForSeconds{delay};
    for (const auto& ref : line) {
        auto* part = ref.Get();
        if (!part) continue;
        if (const LetterSlot* gap = GapOf(part)) {
            // Only the gap of id 1 is coloured in.
            if (gap->Id() == 1) ColourTo(part, targetColor, kFade);
            continue;
        }
        ColourTo(part, lineColor, kFade);
        // Child 0 takes the shadow colour, child 1 the same colour as the part itself.
        ColourTo(TextAt(part, 0), shadowColor, kFade);
        ColourTo(TextAt(part, 1), lineColor, kFade);
    }
}

void LetterController::DisAppearLineText(const Line& line, engine::SceneObject* target)
{
    const engine::Ref<engine::SceneObject> kept = target;
    for (const auto& ref : line) {
        auto* part = ref.Get();
        if (!part) continue;
        const engine::Ref<engine::SceneObject> partObject = part->GetSceneObject();
        // Every part's hide also switches off the object in the gap, so that object goes even when
        // its own gap is skipped below. Doing it more than once has no further effect.
        auto hide = [partObject, kept] {
            if (partObject) partObject->SetActive(false);
            if (kept) kept->SetActive(false);
        };
        const LetterSlot* gap = GapOf(part);
        // Gaps with another id were not coloured in by ColourLine, and they are not faded out
        // either.
        if (gap && gap->Id() != 1) continue;
        // The last of the fades ends the part (and the card in the gap) in either case.
        engine::Text* last = nullptr;
        if (!gap) {
            ColourTo(part, vanishColor, kFade);
            ColourTo(TextAt(part, 0), vanishColor, kFade);
            last = TextAt(part, 1);
        } else {
            ColourTo(part, vanishColor, kFade);
            if (target) {
                ColourTo(target->GetComponent<engine::Text>(), vanishColor, kFade);
                ColourTo(TextAt(target, 0), vanishColor, kFade);
            }
            last = TextAt(target, 1);
        }
        // A part or card without its children ends with its own fade.
        if (!last) last = gap && target ? target->GetComponent<engine::Text>() : part;
        // Only this fade carries the callback, so hide runs once for a part, however many texts
        // fade with it. The fades have equal length, so the others are due to end at the same
        // time.
        if (last) engine::DOColor(last, vanishColor, kFade).OnComplete(hide);
        else hide();
    }
}

engine::Image* LetterController::LinePicture(int line) const
{
    // A line may have no picture; null then makes both picture methods do nothing.
    return line >= 0 && size_t(line) < linePictures.size() ? linePictures[size_t(line)].Get() : nullptr;
}

void LetterController::AppearLinePicture(int line, float delay)
{
    auto* picture = LinePicture(line);
    if (!picture) return;
    engine::Color clear = picture->Color();
    clear.a = 0;
    // Made clear before it is activated, otherwise the picture would show at its old alpha until
    // the delayed fade begins.
    picture->SetColor(clear);
    picture->GetSceneObject()->SetActive(true);
    engine::DOFade(picture, 1.0f, kFade).SetDelay(delay);
}

void LetterController::DisAppearLinePicture(int line)
{
    auto* picture = LinePicture(line);
    if (!picture) return;
    const engine::Ref<engine::SceneObject> object = picture->GetSceneObject();
    // Deactivated only at the end of the fade, and through a Ref, as the object may be gone by
    // then.
    engine::DOFade(picture, 0.0f, kFade).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

} // namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6
