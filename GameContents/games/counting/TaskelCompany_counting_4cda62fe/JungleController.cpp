/*
 * Runs a counting round three times: objects fly past, a question is asked, four cards appear, and
 * a right tap leads to the next round or to the finish. Start launches Iteration(0), which hands
 * over to TurnOnObjects and IterationAnswer; a card's release then leads to CorrectAnswer, which
 * ends in Complete, or to CheckAnswer, which moves the cards. Voices go four to a round: two
 * lead-ins, the question and a closing one. Controller and cards share currentIteration,
 * numbersCounter and isClickable, and the numbers must be dealt before the cards read them.
 */
#include "GameContents/games/counting/TaskelCompany_counting_4cda62fe/JungleController.h"

#include "GameContents/kits/counting_kit/Clips.h"
#include "GameContents/kits/counting_kit/NumberName.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::TaskelCompany_counting_4cda62fe {

using CountingKit::Draw;
using CountingKit::LengthOf;

namespace {
void Warn(const std::string& what) { engine::Log::Warning("[JungleController] " + what); }
} // namespace

void JungleController::Awake()
{
    // The home places have to be read before any card jumps, since Rearrange sends cards back to
    // these stored positions.
    GetNumbersPosition();
    // Three wrong numbers are drawn from position 1 on, so four are needed besides the count.
    if (removableNumbers.size() < 5)
        Warn("removableNumbers holds " + std::to_string(removableNumbers.size()) +
             " numbers: cards without a wrong number to draw keep the one they show");
}

void JungleController::Start()
{
    // The counts must be settled before the first round reads them through CountOf. Voice 0 is
    // played here, so Iteration(0) skips its own opening and just waits for that voice to end.
    RandomizIteration();
    if (soundController) soundController->PlayWithoutMegaphone(0);
    if (megaphoneController) {
        megaphoneController->ShowMegaphoneIconFirstTime();
        megaphoneController->RepeatTask();
    }
    StartRoutine(Iteration(0));
}

void JungleController::GetNumbersPosition()
{
    for (auto& card : numbers)
        if (card) numbersPositions.push_back(card->GetTransform()->LocalPosition());
}

void JungleController::RandomizIteration()
{
    // Without the flag the counts stored in the fields stay as they are.
    if (!randomizeObjects) return;
    firstIteration = engine::Random::Range(3, 6);
    secondIteration = engine::Random::Range(5, 9);
    thirdIteratiion = engine::Random::Range(7, 10);
}

int JungleController::CountOf(int iteration) const
{
    return iteration == 0 ? firstIteration : iteration == 1 ? secondIteration : thirdIteratiion;
}

// Gives 0 without a sound controller, so the waits shrink to nothing and the game still moves on.
float JungleController::VoiceLength(int index) const
{
    return soundController ? LengthOf(soundController->Voices(), index) : 0.0f;
}

engine::Routine JungleController::Iteration(int iteration)
{
    // Round 1 has first = 4: it waits out voice 3, which Complete started, plays 4 and 5, and
    // leaves question 6 to IterationAnswer.
    const int first = 4 * iteration;
    if (iteration > 0) {
        MakeNotInteractable();
        co_await engine::WaitForSeconds{VoiceLength(first - 1)};
        if (soundController) soundController->PlayWithoutMegaphone(first);
        if (megaphoneController) {
            megaphoneController->ShowMegaphoneIconFirstTime();
            megaphoneController->RepeatTask();
        }
    }
    co_await engine::WaitForSeconds{VoiceLength(first)};
    if (soundController) soundController->PlayWithoutMegaphone(first + 1);
    co_await engine::WaitForSeconds{VoiceLength(first + 1)};
    if (soundController) soundController->PlaySound(1);
    // Both routines run side by side. The answer routine waits for sound 1 and the question, not
    // for the objects to finish their flights.
    StartRoutine(TurnOnObjects(CountOf(iteration)));
    StartRoutine(IterationAnswer(iteration));
}

engine::Routine JungleController::IterationAnswer(int iteration)
{
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->Sounds(), 1) : 0.0f};
    const int question = 4 * iteration + 2;
    if (megaphoneController) megaphoneController->SetIsFirstRun(false);
    if (soundController) soundController->PlayVoice(question);
    // Deals the numbers while the question is spoken; the cards take them over only in
    // NumbersImageChanger, after the wait.
    SetNumbersDigit(CountOf(iteration));
    co_await engine::WaitForSeconds{VoiceLength(question)};
    // Must be set, and the cards' numbers updated, before NumbersInit, because the hint looks for
    // the card whose number equals currentIteration.
    currentIteration = CountOf(iteration);
    NumbersImageChanger();
    StartRoutine(NumbersInit());
    // Only later rounds disable the cards in their opening, so the first has nothing to switch
    // back on.
    if (iteration > 0) MakeInteractable();
    isClickable = true;
}

engine::Routine JungleController::TurnOnObjects(int numberOfBirds)
{
    for (int i = 0; i < numberOfBirds; ++i) {
        co_await engine::WaitForSeconds{0.5f};
        // A missing object ends the launch, and the ones after it stay off.
        if (i >= int(sceneObjects.size()) || !sceneObjects[size_t(i)]) {
            Warn("no flying object " + std::to_string(i));
            co_return;
        }
        sceneObjects[size_t(i)]->SetActive(true);
        if (auto* flying = sceneObjects[size_t(i)]->GetComponent<FlyingObjects>()) flying->Move();
    }
}

// Returns a start point for a flying object, not the controller's own transform. The bag is
// refilled from transforms once it is empty. With five points the first draw is Draw(4), which
// leaves out the last; with one left, that last point is taken.
engine::Transform* JungleController::GetTransform()
{
    if (compliteTransforms.empty()) compliteTransforms = transforms;
    if (compliteTransforms.empty()) return nullptr;
    // The last point in the bag is always the last drawn before a refill.
    const int at = Draw(int(compliteTransforms.size()) - 1);
    auto point = compliteTransforms[size_t(at)];
    compliteTransforms.erase(compliteTransforms.begin() + at);
    return point.Get();
}

void JungleController::SetNumbersDigit(int iteration)
{
    const int r = Draw(4);
    if (numbersCounter.size() < 4) numbersCounter.resize(4, 0);
    // Works on a copy, so removableNumbers is whole again for the next round. For a count of 5 and
    // a list of 1 to 9 the pool becomes 1, 2, 3, 4, 6, 7, 8, 9, and 1 is never shown.
    std::vector<int> pool = removableNumbers;
    numbersCounter[size_t(r)] = iteration;
    if (auto it = std::find(pool.begin(), pool.end(), iteration); it != pool.end()) pool.erase(it);
    for (int k = 1; k <= 3; ++k) {
        // Card r holds the count, so its turn goes to card 0. With r = 2 the wrong numbers go to
        // cards 1, 0 and 3; with r = 0 they go to 1, 2 and 3.
        const int card = k == r ? 0 : k;
        // Position 0 of the pool is never drawn.
        if (pool.size() < 2) {
            Warn("no wrong number left for card " + std::to_string(card));
            continue;
        }
        const int at = 1 + Draw(int(pool.size()) - 1);
        numbersCounter[size_t(card)] = pool[size_t(at)];
        // Taking the drawn number out keeps the next cards from showing it as well.
        pool.erase(pool.begin() + at);
    }
}

void JungleController::NumbersImageChanger()
{
    for (auto& card : numbers)
        if (card) card->ChangeImages();
}

engine::Routine JungleController::NumbersInit()
{
    InitTapHelper();
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The cards pop up 0.1 s apart, the first without delay.
        if (i > 0) co_await engine::WaitForSeconds{0.1f};
        if (soundController) soundController->PlaySound(0);
        if (auto* card = numbers[i].Get())
            engine::DOScale(card->GetTransform(), engine::Vector3(1.3f, 1.3f, 0), 0.5f).SetEase(engine::Ease::OutBack);
    }
}

engine::Routine JungleController::CorrectAnswer(int index)
{
    for (auto& card : numbers) {
        if (!card) continue;
        auto* t = card->GetTransform();
        if (card->index == index) {
            // The tapped card grows for 0.5 s and then shrinks for 0.5 s, which fills the 1 s wait
            // before Complete; the others shrink at once.
            engine::DOScale(t, engine::Vector3(1.4f, 1.4f, 0), 0.5f).OnComplete([t] {
                engine::DOScale(t, engine::Vector3(0, 0, 0), 0.5f);
            });
        } else {
            engine::DOScale(t, engine::Vector3(0, 0, 0), 0.5f);
        }
    }
    progress += 1;
    co_await engine::WaitForSeconds{1.0f};
    Complete();
}

void JungleController::Complete()
{
    if (hintController) hintController->StopHint();
    if (megaphoneController) megaphoneController->HideRepetition();
    if (progress < 1 || progress > 3) return;
    // Progress 1, 2 and 3 give the closing voices 3, 7 and 11. Progress is also the index of the
    // next round, so one right answer starts Iteration(1).
    if (soundController) soundController->PlayWithoutMegaphone(4 * progress - 1);
    if (progress == 3)
        StartRoutine(EndGame());
    else
        StartRoutine(Iteration(progress));
}

engine::Routine JungleController::EndGame()
{
    co_await engine::WaitForSeconds{VoiceLength(11)};
    GameEventManager::TriggerFinish();
}

void JungleController::CheckAnswer()
{
    // Each row gives the home place for cards 0 to 3. Card 0 goes to place 2, then 1, then 0; the
    // last row sends every card home, so the third wrong tap restores the layout. A right answer
    // does not reset the counter, so the cycle carries over into the next round.
    static constexpr int kPlaces[3][4] = {{2, 3, 0, 1}, {1, 0, 3, 2}, {0, 1, 2, 3}};
    static constexpr int kPowers[3][4] = {{-200, 200, 200, -200}, {-200, 200, -200, 200}, {200, -200, -200, 200}};
    const int old = wrongCounter;
    wrongCounter += 1;
    Rearrange(kPlaces[old % 3], kPowers[old % 3]);
    if (old >= 2) wrongCounter = 0;
}

void JungleController::Rearrange(const int (&places)[4], const int (&powers)[4])
{
    if (hintController) hintController->StopHint();
    MakeNotInteractable();
    for (size_t i = 0; i < 4 && i < numbers.size(); ++i) {
        auto* card = numbers[i].Get();
        if (!card || size_t(places[i]) >= numbersPositions.size()) {
            Warn("no card or home place for card " + std::to_string(i));
            continue;
        }
        auto jump = engine::DOLocalJump(card->GetTransform(), numbersPositions[size_t(places[i])], float(powers[i]), 1, 1.0f);
        // All the jumps last 1 s, so the end of card 3's jump stands for the others. The hint is
        // started only now because it needs the right card's new position.
        if (i == 3) jump.OnComplete([this] {
            MakeInteractable();
            InitTapHelper();
        });
    }
}

void JungleController::MakeInteractable()
{
    for (auto& card : numbers)
        if (card) card->SetEnabled(true);
}

// Works beside isClickable: after a wrong tap that flag returns in 0.5 s, while the cards stay
// disabled until their jump is over.
void JungleController::MakeNotInteractable()
{
    for (auto& card : numbers)
        if (card) card->SetEnabled(false);
}

void JungleController::InitTapHelper()
{
    if (!hintController) return;
    for (auto& card : numbers)
        if (card && card->number == currentIteration)
            hintController->StartHint(card->GetTransform()->Position(), [this] { InitTapHelper(); });
}

void Number::ChangeImages()
{
    auto* c = gameController.Get();
    if (!c) return;
    // Set before the picture checks, so the answer test works even for a card without a picture.
    // Number 5 uses numbersImages[4]; 0 has no picture and leaves the old one showing.
    number = index >= 0 && index < int(c->numbersCounter.size()) ? c->numbersCounter[size_t(index)] : 0;
    auto* t = GetTransform();
    if (t->ChildCount() == 0) return;
    auto* image = t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>();
    if (!image) return;
    if (number < 1 || number > int(c->numbersImages.size())) {
        engine::Log::Warning("[Number] no number picture for " + std::to_string(number));
        return;
    }
    image->SetSprite(c->numbersImages[size_t(number - 1)]);
    image->SetNativeSize();
}

void Number::OnPointerDown(engine::PointerEventData&)
{
    auto* c = gameController.Get();
    if (!c || !c->isClickable) return;
    if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(pressed);
}

void Number::OnPointerUp(engine::PointerEventData&)
{
    auto* c = gameController.Get();
    if (!c || !c->isClickable) return;
    // Cleared first, so another release is ignored until TurnOnClickable sets it again 0.5 s
    // later.
    c->isClickable = false;
    if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(notPressed);
    auto* t = GetTransform();
    auto* face = t->ChildCount() > 0 ? t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
    // The spoken number is the picture's, not `number`.
    if (auto spoken = CountingKit::NumberNamed(face ? face->GetSprite() : nullptr, "Number"); spoken && soundController)
        soundController->PlayNumber(*spoken - 1);
    if (number == c->currentIteration) {
        if (soundController) soundController->PlaySound(2);
        c->StartRoutine(c->CorrectAnswer(index));
        SetEnabled(false);
    } else {
        if (soundController) soundController->PlaySound(3);
        // The shake lasts 0.5 s, and the controller may be gone by its end; the reference is
        // checked again before use.
        engine::Ref<JungleController> controller = gameController;
        engine::Sequence::Create()
            .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, 20), 0.25f))
            .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, 0), 0.25f))
            .OnComplete([controller] {
                if (auto* jc = controller.Get()) jc->CheckAnswer();
            });
    }
    StartRoutine(TurnOnClickable());
}

engine::Routine Number::TurnOnClickable()
{
    co_await engine::WaitForSeconds{0.5f};
    if (auto* c = gameController.Get()) c->isClickable = true;
}

FlyingObjects::FlyingObjects()
{
    // Flight durations from the screen width.
    minSpeed = float(engine::Screen::Width()) * 0.22f / 60.0f;
    maxSpeed = float(engine::Screen::Width()) * 0.32f / 60.0f;
}

void FlyingObjects::RandomizePosition()
{
    auto* c = gameController.Get();
    auto* point = c ? c->GetTransform() : nullptr;
    if (!point) return;
    startPos = point->LocalPosition().x;
    mowePosY = point->LocalPosition().y;
    GetTransform()->SetLocalPosition({startPos, mowePosY, 0});
}

void FlyingObjects::Move()
{
    RandomizePosition();
    // An earlier flight is stopped before a new one starts, so that two tweens never move the same
    // object.
    if (tweener.IsActive()) {
        tweener.Kill();
        GetTransform()->SetLocalPosition({startPos, mowePosY, 0});
    }
    float duration = 0;
    if (speed == SpeedType::min)
        duration = minSpeed;
    else if (speed == SpeedType::max)
        duration = maxSpeed;
    else
        return;
    auto* t = GetTransform();
    tweener = engine::DOLocalMove(t, engine::Vector3(float(engine::Screen::Width()), t->LocalPosition().y, 0), duration)
                  .OnComplete([this] {
                      GetTransform()->SetLocalPosition({startPos, mowePosY, 0});
                      // Draws a second point from the bag for the same flight. The next Move draws
                      // again, so one full flight uses up two points.
                      RandomizePosition();
                      GetSceneObject()->SetActive(false);
                  });
}

} // namespace GameContents::TaskelCompany_counting_4cda62fe
