/*
 * Runs the cooking game as a loop of foods: one is instantiated and slid in, its recipe steps are
 * laid out on the plates, and the finished food slides away before the next is made. CreateNewFood
 * leads to NextState, which clears the plates and then fills them from the step at statesIndex.
 * After that, events from the slots or the mixer drive it: NextState for a further layer, NextFood
 * for a complete food, whose closing sequence ends in CreateNewFood. The two form fields choose
 * the event source, the timing and the children used.
 */
#include "GameContents/kits/cooking_kit/FoodManager.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::CookingKit {

FoodManager::~FoodManager()
{
    Unsubscribe();
}

namespace {
LessonTemplate::HintsManager* LessonHints()
{
    return LessonTemplate::HintsManager::Inst();
}
LessonTemplate::VoiceOver* Voice()
{
    return LessonTemplate::VoiceOver::Inst();
}
} // namespace

// The flag keeps each handler registered once, however often this is called.
void FoodManager::Subscribe()
{
    if (_subscribed) return;
    if (form == FoodForm::Lemonade) GameEventManager::OnButtonRepetitionClick().Add(this, &FoodManager::RepetitionButtonHandler);
    else GameEventManager::OnButtonRepetitionClick().Add(this, &FoodManager::PlayTask);
    // The mixing box's pizza listens to the mixer's events, which nothing there raises for a food.
    if (kitForm == KitForm::MixingBox) {
        MixTarget::NextFood.Add(this, &FoodManager::NextFood);
        MixTarget::NextState.Add(this, &FoodManager::NextState);
    } else {
        DropSlot::NextFood.Add(this, &FoodManager::NextFood);
        DropSlot::NextState.Add(this, &FoodManager::NextState);
    }
    _subscribed = true;
}

// Removes every handler that Subscribe could have added for any form, so it need not work out
// which branch was taken.
void FoodManager::Unsubscribe()
{
    if (!_subscribed) return;
    GameEventManager::OnButtonRepetitionClick().Remove(this, &FoodManager::PlayTask);
    GameEventManager::OnButtonRepetitionClick().Remove(this, &FoodManager::RepetitionButtonHandler);
    DropSlot::NextFood.Remove(this, &FoodManager::NextFood);
    DropSlot::NextState.Remove(this, &FoodManager::NextState);
    MixTarget::NextFood.Remove(this, &FoodManager::NextFood);
    MixTarget::NextState.Remove(this, &FoodManager::NextState);
    _subscribed = false;
}

// The lemonade and the mixing box's pizza set up once, when the scene starts; the others each
// time they are enabled (a new food each time).
bool FoodManager::SetsUpAtStart() const { return form == FoodForm::Lemonade || kitForm == KitForm::MixingBox; }

void FoodManager::OnEnable()
{
    // This and Start test the same condition in opposite senses, so a given form is set up from
    // just one of them and does not get two foods at the start.
    if (!SetsUpAtStart()) SetUp();
}

void FoodManager::Start()
{
    if (SetsUpAtStart()) SetUp();
}

void FoodManager::SetUp()
{
    if (form == FoodForm::Lemonade) {
        engine::Log::Info(std::string("hmn: ") + (LessonHints() ? "False" : "True"));
        // The lesson hints rest until generateIngredients has a step to offer and unpauses them.
        if (auto* hints = LessonHints()) hints->PauseHintTimer();
    }
    audioPlayer = engine::SceneObject::FindObjectOfType<AudioPlayer>();
    if (!audioPlayer) engine::Log::Warning("[FoodManager] no AudioPlayer in the scene: the game plays silent");
    // Has to come before CreateNewFood: PlayTask may take the repeat handler off during the voice,
    // and TaskPlayHandler puts it back only while _subscribed is set.
    Subscribe();
    if (kitForm == KitForm::Containers && form == FoodForm::Pizza) {
        if (auto* row = _platesParent.Get()) {
            // Picks the row's x by screen shape: 2048 x 1536 gives 1.33 and the thin position,
            // 1920 x 1080 gives 1.78 and the wide one. The max avoids a division by zero height.
            const float aspect = float(engine::Screen::Width()) / float(std::max(1, engine::Screen::Height()));
            auto at = row->AnchoredPosition();
            row->SetAnchoredPosition({aspect <= 1.3666667f ? _platesXPosThin : _platesXPosWide, at.y});
        }
    }
    CreateNewFood();
}

void FoodManager::HoldTheHand()
{
    // Sets the countdown back to 16 whatever was left, so the idle hand does not come up while the
    // plates or the food change.
    if (auto* hand = engine::SceneObject::FindObjectOfType<CountingKit::HintTimer>()) hand->timeRemaining = 16;
}

void FoodManager::LemonadeTaskVoice()
{
    auto* voice = Voice();
    if (!voice) {
        engine::Log::Warning("[FoodManager] no voice helper in the scene: the task voice is skipped");
        return;
    }
    voice->PlayInterruptableSound(intro, true, false, false, [] { GameEventManager::TriggerShowButtonRepetition(); });
}

void FoodManager::RepetitionButtonHandler()
{
    auto* voice = Voice();
    // NextFood sets this flag and CreateNewFood clears it, so presses are ignored while a finished
    // lemonade is leaving.
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    LemonadeTaskVoice();
}

engine::Routine FoodManager::FadeIn(engine::Ref<engine::Image> image)
{
    float elapsed = 0;
    co_await engine::NextFrame{};
    // The image is tested on every pass, as it belongs to the food and may be destroyed with it
    // during the fade.
    while (image && elapsed < fadeTime) {
        elapsed += engine::Time::DeltaTime();
        auto c = image->Color();
        // Opacity follows elapsed time: 0.25 s of a 0.5 s fade gives 0.5. The last frame usually
        // overshoots, say 0.52 s, and the clamp holds it at 1.
        c.a = std::clamp(fadeTime > 0 ? elapsed / fadeTime : 1.0f, 0.0f, 1.0f);
        image->SetColor(c);
        if (elapsed >= fadeTime) break;
        co_await engine::NextFrame{};
    }
}

void FoodManager::OnDisable()
{
    Unsubscribe();
}

void FoodManager::Play(const engine::AudioClipPtr& clip, float volume)
{
    if (auto* player = audioPlayer.Get()) player->PlayClip(clip, volume);
}

void FoodManager::PlayTask()
{
    // The containers form's pizza answers no repeat press while its voice plays.
    const bool guarded = (kitForm == KitForm::Containers || kitForm == KitForm::Snapped) && form == FoodForm::Pizza;
    // TaskPlayHandler adds the handler again once the intro's length has passed.
    if (guarded) GameEventManager::OnButtonRepetitionClick().Remove(this, &FoodManager::PlayTask);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    Play(intro, 1);
    // The wait goes by the clip's length and not by the sound itself, so the buttons come back
    // even when no player was found. The callback holds a bare this, so the routine must not
    // outlive the manager.
    StartRoutine(WaitForSound(intro, [this] { TaskPlayHandler(); }));
}

engine::Routine FoodManager::WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback)
{
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    if (callback) callback();
}

void FoodManager::TaskPlayHandler()
{
    if (kitForm == KitForm::Reference)
        engine::Log::Info(form == FoodForm::Burger ? "burger manager task play handler" : "pizza manager task play handler");
    // The manager may have been disabled during the wait; adding the handler then would leave it
    // registered after Unsubscribe had run.
    if ((kitForm == KitForm::Containers || kitForm == KitForm::Snapped) && form == FoodForm::Pizza && _subscribed) {
        // Removing before adding leaves a single registration even if the handler is already
        // there.
        GameEventManager::OnButtonRepetitionClick().Remove(this, &FoodManager::PlayTask);
        GameEventManager::OnButtonRepetitionClick().Add(this, &FoodManager::PlayTask);
    }
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

void FoodManager::CreateNewFood()
{
    if (form == FoodForm::Lemonade) {
        if (auto* hints = LessonHints()) {
            // Clears the hint progress of the previous lemonade so that it does not carry over to
            // the new one.
            hints->_currentHintTimeout = 0;
            hints->_hintIsReady = false;
        }
        if (auto* voice = Voice()) voice->RepetitionButtonDoesNothing = false;
        LemonadeTaskVoice();
        GameEventManager::TriggerShowIconMegafone();
    } else {
        PlayTask();
    }
    // The previous food was kept until its closing sequence ended; its hand, parented below it,
    // goes with it.
    if (auto* old = localFood.Get()) engine::Object::Destroy(old);
    localFood = nullptr;
    auto* templ = foodBlueprint.Get();
    if (!templ || !foodSpawnPoint || !foodPoint) {
        engine::Log::Error("[FoodManager] no food template or its points: no food is made");
        return;
    }
    auto* food = engine::Instantiate(templ, foodSpawnPoint.Get());
    if (!food) return;
    food->SetActive(true);
    // The food keeps its template's offset under the spawn point; the containers form's pizza
    // starts on the point itself.
    if (kitForm == KitForm::Containers && form == FoodForm::Pizza) food->GetTransform()->SetLocalPosition({0, 0, 0});
    localFood = food;
    // The set-up warnings are given for the first food only, as later foods come from the same
    // template. Three steps for four layers warn here, and generateIngredients warns again when
    // the fourth is asked for.
    if (!_checked) {
        _checked = true;
        const size_t slots = food->GetComponentsInChildren<DropSlot>(true).size();
        if (states.size() < slots)
            engine::Log::Warning("[FoodManager] " + std::to_string(states.size()) + " steps for " + std::to_string(slots) +
                                 " layers: the later layers offer nothing");
        if (handsImages.empty()) engine::Log::Warning("[FoodManager] no hand pictures: the hand keeps its own");
    }
    engine::Ref<FoodManager> self(this);
    auto move = engine::DOMove(food->GetTransform(), foodPoint->Position(), foodMoveTime);
    // The first step starts at different moments: the burger waits until the food has arrived, the
    // lemonade until its plate background has, and the others begin while the food is still
    // sliding in.
    if (form == FoodForm::Burger) {
        move.OnComplete([self] {
            if (self) self->NextState();
        });
    } else if (form == FoodForm::Lemonade) {
        if (platesBg && platesPoint) {
            engine::DOMove(platesBg.Get(), platesPoint->Position(), foodMoveTime).OnComplete([self] {
                if (self) self->NextState();
            });
        } else {
            // Without the background or its target there is no tween to wait for, so the step
            // starts at once.
            NextState();
        }
    } else {
        NextState();
    }
}

void FoodManager::NextState()
{
    if (kitForm == KitForm::Containers && form == FoodForm::Burger) HoldTheHand();
    engine::Ref<FoodManager> self(this);
    hideIngredients([self] {
        if (self) self->generateIngredients();
    });
    // Raised before the clearing ends: the filling reads the new step.
    ++statesIndex;
}

void FoodManager::hideIngredients(std::function<void()> onEnd)
{
    auto sequence = engine::Sequence::Create();
    engine::Ref<FoodManager> self(this);
    for (auto& plate : plates) {
        auto* tr = plate.Get();
        // The containers form's pizza shrinks an empty plate too.
        const bool everyPlate = (kitForm == KitForm::Containers || kitForm == KitForm::Snapped) && form == FoodForm::Pizza;
        // A dragged item sits under the canvas, so its plate counts as empty here and keeps its
        // scale unless the form shrinks every plate.
        if (!tr || (tr->ChildCount() == 0 && !everyPlate)) continue;
        engine::Ref<engine::SceneObject> obj(tr->GetSceneObject());
        // The plates go one after another: three with a moveTime of 0.2 take 0.6 s, plus the short
        // pause below.
        sequence.Append(engine::DOScale(tr, 0.0f, moveTime).OnComplete([self, obj] {
            if (self && obj) self->hideIngredient(obj.Get());
        }));
    }
    // A move to its own position is a 0.1 s pause. It also gives the sequence something to run
    // when no plate qualifies, so that the completion below still has an end to follow.
    sequence.Append(engine::DOMove(GetTransform(), GetTransform()->Position(), 0.1f));
    sequence.SetEase(engine::Ease::Linear);
    sequence.OnComplete([onEnd = std::move(onEnd)] {
        // NextFood passes an empty function, as nothing is to be refilled then.
        if (onEnd) onEnd();
    });
}

void FoodManager::hideIngredient(engine::SceneObject* plate)
{
    auto* tr = plate->GetTransform();
    // An empty plate that was shrunk along with the rest makes no sound.
    if (tr->ChildCount() == 0) return;
    Play(platesHide, 1);
    // A plate carries one item, so removing the first child clears it.
    if (tr->ChildCount() > 0) engine::Object::Destroy(tr->GetChild(0)->GetSceneObject());
}

void FoodManager::generateIngredients()
{
    // Runs only after the clearing, so a step beyond the recipe leaves the plates without new
    // items.
    if (statesIndex < 0 || size_t(statesIndex) >= states.size()) {
        engine::Log::Warning("[FoodManager] no step " + std::to_string(statesIndex) + ": nothing is offered");
        return;
    }
    if (form == FoodForm::Lemonade)
        if (auto* hints = LessonHints()) hints->UnpauseHintTimer();
    const State& step = states[size_t(statesIndex)];
    auto* templ = dragAndDropBlueprint.Get();
    if (!templ) {
        engine::Log::Error("[FoodManager] no item template: nothing is offered");
        return;
    }
    auto sequence = engine::Sequence::Create();
    engine::Ref<FoodManager> self(this);
    for (size_t i = 0; i < plates.size(); ++i) {
        auto* plate = plates[i].Get();
        if (!plate) continue;
        // Plates and ingredients pair up by index: with three plates and two ingredients, plate 2
        // is reported and left as it is.
        if (i >= step.ingredients.size()) {
            engine::Log::Warning("[FoodManager] step " + std::to_string(statesIndex) + " has no ingredient for plate " +
                                 std::to_string(i));
            continue;
        }
        // The plates turn transparent at index 4, the fifth step, and white at the others; the
        // white has to be set again because the same plates serve the next food.
        if (kitForm == KitForm::Snapped && form == FoodForm::Pizza)
            if (auto* plateImage = plate->GetSceneObject()->GetComponent<engine::Image>())
                plateImage->SetColor(statesIndex == 4 ? engine::Color(0, 0, 0, 0) : engine::Color::White());
        auto* item = engine::Instantiate(templ, plate);
        if (!item) continue;
        item->GetSceneObject()->SetActive(true);
        // The mixing box's item has no ingredient to take.
        if (kitForm != KitForm::MixingBox) item->Init(step.ingredients[i]);
        item->GetTransform()->SetLocalScale({0, 0, 0});
        // Append queues the plates one behind another, while the Join below lets each item grow
        // together with its own plate. The sound marks each plate's full size.
        sequence.Append(engine::DOScale(plate, 1.0f, moveTime).OnComplete([self] {
            if (self) self->Play(self->platesAppearance, 1);
        }));
        sequence.Join(engine::DOScale(item->GetTransform(), 1.0f, moveTime));
    }
}

// Builds the farewell as one sequence: an extra burger move, the hand reaching in, the food
// leaving, then a new food. The food's parts are found by child index, so the order of children in
// the template matters, and each step is left out when the child it needs is missing.
void FoodManager::NextFood()
{
    if (kitForm == KitForm::Containers || (kitForm == KitForm::Snapped && form == FoodForm::Pizza)) HoldTheHand();
    hideIngredients({});
    auto sequence = engine::Sequence::Create();
    auto* food = localFood.Get();
    engine::Ref<FoodManager> self(this);
    const bool lemonade = form == FoodForm::Lemonade;
    if (food) {
        auto* tr = food->GetTransform();
        // Brings child 3 to where child 2 is before the hand comes in; the count must exceed 3 for
        // index 3 to exist.
        if (form == FoodForm::Burger && tr->ChildCount() > 3)
            sequence.Append(engine::DOMove(tr->GetChild(3), tr->GetChild(2)->Position(), foodMoveTime));
        if (lemonade) {
            GameEventManager::TriggerHideButtonRepetition();
            // Hiding the button is backed by this flag, which makes RepetitionButtonHandler return
            // early until the next food is made.
            if (auto* voice = Voice()) voice->RepetitionButtonDoesNothing = true;
            auto* straw = tr->ChildCount() > 1 ? tr->GetChild(1)->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
            if (straw) {
                if (!straws.empty()) straw->SetSprite(straws[size_t(engine::Random::Range(0, int(straws.size())))]);
                else engine::Log::Warning("[FoodManager] no straw pictures");
                StartRoutine(FadeIn(engine::Ref<engine::Image>(straw)));
            }
            // Runs outside the sequence, so the plates slide off while the hand is still coming
            // in.
            if (platesBg && platesRight) engine::DOMove(platesBg.Get(), platesRight->Position(), foodMoveTime);
        }
        // Child 1 is the straw in the lemonade, so its place for the hand is child 3 instead.
        const int handChild = lemonade ? 3 : 1;
        if (handBlueprint && tr->ChildCount() > handChild) {
            auto* hand = engine::Instantiate(handBlueprint.Get(), handSpawnPoint.Get());
            if (hand) {
                hand->SetActive(true);
                if (!handsImages.empty())
                    if (auto* image = hand->GetComponent<engine::Image>())
                        image->SetSprite(handsImages[size_t(engine::Random::Range(0, int(handsImages.size())))]);
                auto* place = tr->GetChild(handChild);
                // Parenting below the food makes the hand travel with it on the last move. The
                // world position is kept, so the hand still starts from its spawn point.
                hand->GetTransform()->SetParent(place, true);
                sequence.Append(engine::DOMove(hand->GetTransform(), place->Position(), lemonade ? handMoveTime : foodMoveTime)
                                    .OnComplete([self] {
                    if (self) self->Play(self->foodEndMove, 1);
                }));
            }
        }
    }
    // Plays at once, as the sequence above has only been set up; foodEndMove follows when the hand
    // arrives.
    Play(foodComplete, 1);
    if (food && foodEndPoint)
        sequence.Append(engine::DOMove(food->GetTransform(), foodEndPoint->Position(), foodMoveTime));
    sequence.OnComplete([self] {
        if (self) self->CreateNewFood();
    });
    // The next NextState raises this to 0, the first step. Setting it here is possible because the
    // clearing started above does not read it.
    statesIndex = -1;
}

} // namespace GameContents::CookingKit
