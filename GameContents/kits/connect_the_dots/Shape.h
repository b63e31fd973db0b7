#pragma once
#include "GameContents/kits/connect_the_dots/ConnectClicker.h"
#include "GameContents/kits/connect_the_dots/DotPicture.h"
#include "GameContents/kits/connect_the_dots/ShapeSettings.h"

#include "engine/core/Routine.h"

#include <vector>

namespace GameContents::ConnectTheDots {

// One picture of the letter game: its clickers are tapped in order, each tap showing a dot and
// drawing the line from the previous one, until the coloured picture appears.
class Shape : public DotPicture {
public:
    std::vector<engine::Ref<ConnectClicker>> ClickersList;
    engine::AudioClipPtr _myIntroSound;

    template <class V>
    void Fields(V& v)
    {
        DotPicture::Fields(v);
        v("ClickersList", ClickersList)("_myIntroSound", _myIntroSound);
    }

    const engine::AudioClipPtr& MyIntroSound() const { return _myIntroSound; }
    ConnectClicker* WaitingClicker() const { return _waitingClicker.Get(); }
    // The clicker the next tap is for, counted from the taps; none once all are tapped.
    ConnectClicker* GetCurrentClickable() const;
    ConnectClicker* ClickerAt(int i) const;
    int ClickerCount() const { return int(ClickersList.size()); }
    int LastShownClickerIndex() const { return _lastShownClickerIndex; }
    int LastClickerClickedIndex() const { return _lastClickerClickedIndex; }

    void InitializeProperties();
    void ShowInitialDemo();
    void ShowClickersAppearDemo();
    engine::Routine InitialDemoCrtn();
    engine::Routine ClickerAppearDemoCrnt();
    void ConnectClickerClicked(ConnectClicker* clicker);
    void CompleteTheShape();
    void Drop();

    bool ContainsLetterType(LetterType lt) const;
    bool ContainsNumber(int n) const;

    // Authoring.
    void SetCollectionsEditor(std::vector<engine::Ref<Dot>> dotList, std::vector<engine::Ref<ConnectClicker>> clickersList,
                              std::vector<engine::Ref<Line>> linesList);
    void PutClickersOnDotPositions();

protected:
    void Start() override;

private:
    const ShapeSettings* Se() const;
    bool Revealing() const;
    // How many clickers show before the first tap: at least 2 and at most all of them.
    int InitialClickers() const;
    // One more clicker shown after a tap: the next one not yet shown, never the waiting one
    // nor a tapped one.
    void RevealNext();

    engine::Ref<ConnectClicker> _waitingClicker;
    int _lastShownClickerIndex = -1;
    int _lastClickerClickedIndex = -1;
    bool _completed = false;
};

} // namespace GameContents::ConnectTheDots
