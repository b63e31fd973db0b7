#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6 {

class LetterDrag;
class LetterSlot;

// The letters game: four text lines, one after another, each with a gap and three letter cards
// that rise from below. The fitting card dropped into the gap completes the line: the other two
// drop away, two voices are spoken, the line fades and the next one comes with its cards. After
// the fourth two closing voices play, the last line fades and finish is raised. A line may have
// a picture of its word (`linePictures`, by line), which shows and fades with it, so a child who
// cannot read yet knows the word.
class LetterController : public engine::Behaviour {
public:
    static constexpr int kLines = 4;
    static constexpr int kCards = 3;
    static constexpr float kRestY = -300;
    static constexpr float kLastRestY = -300.5f; // the third card rests half a unit lower
    static constexpr float kBelowY = -1000;
    static constexpr float kDroppedY = -780;

    using Line = std::vector<engine::Ref<engine::Text>>;
    using Cards = std::vector<engine::Ref<LetterDrag>>;
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    engine::Ref<CountingKit::HintDragController> hintController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaPhoneController;
    int progress = 0;
    Line firstTargetTextLine, secondTargetLine, thirdTargetLine, fourthTargetLine;
    Cards firstWords, secondWords, thirdWords, fourthWords;
    Objects firstOthers, secondOthers, thirdOthers, fourthOthers;
    std::vector<engine::Ref<LetterSlot>> slots;
    std::vector<engine::Ref<engine::RectTransform>> transforms;
    std::vector<engine::Ref<engine::Image>> linePictures;
    engine::Color targetColor, lineColor, vanishColor, shadowColor;
    float screenWidth = 0, screenHeight = 0;
    float oneThirdOffWidth = 0, firstPos = 0, thirdPos = 0;

    template <class V>
    void Fields(V& v)
    {
        v("hintController", hintController)("soundController", soundController)("megaPhoneController",
                                                                                  megaPhoneController)(
            "progress", progress)("firstTargetTextLine", firstTargetTextLine)("secondTargetLine", secondTargetLine)(
            "thirdTargetLine", thirdTargetLine)("fourthTargetLine", fourthTargetLine)("firstWords", firstWords)(
            "secondWords", secondWords)("thirdWords", thirdWords)("fourthWords", fourthWords)("firstOthers",
                                                                                              firstOthers)(
            "secondOthers", secondOthers)("thirdOthers", thirdOthers)("fourthOthers", fourthOthers)("slots", slots)(
            "transforms", transforms)("linePictures", linePictures)("targetColor", targetColor)("lineColor", lineColor)(
            "vanishColor", vanishColor)("shadowColor", shadowColor);
    }

    int Progress() const { return progress; }

    // A gap took its card: the next line, or the closing after the fourth.
    void Complete();
    // Arms the idle hint for the line in play; also the hand's callback when it has shown a move.
    void InitDragHelper();
    void HintDragValidator(const Cards& cards, const LetterSlot* gap);
    void RandomizePosition(Cards& cards);
    static void SortingList(Cards& cards);
    void AppearObjects(const Cards& cards);
    static void EnableDraggable(const Cards& cards);
    static void MoveDownObjects(const Objects& objects);
    void AppearLineText(const Line& line, float delay);
    void DisAppearLineText(const Line& line, engine::SceneObject* target);
    // The line's picture, when it has one: fades in after `delay` as its letters colour in, and
    // out with them.
    void AppearLinePicture(int line, float delay);
    void DisAppearLinePicture(int line);
    engine::Image* LinePicture(int line) const;

    // The line's parts, cards and others by line number (0 to 3).
    const Line& LineParts(int line) const;
    Cards& LineCards(int line);
    const Cards& LineCards(int line) const;
    const Objects& LineOthers(int line) const;

protected:
    void Awake() override;
    void Start() override;

private:
    float VoiceLength(int index) const;
    void PlayWithoutMegaphone(int index);
    void CheckScene() const;
    engine::Routine FirstLine();
    engine::Routine NextLine(int line);
    engine::Routine Closing();
    engine::Routine ColourLine(Line line, float delay);
    void RaiseCard(Cards cards, size_t i);
};

} // namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6
