#pragma once
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/ShapeSettings.h"
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/Star.h"

#include "GameContents/kits/connect_the_dots/DotPicture.h"

#include "engine/core/Routine.h"

#include <vector>

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

// One picture of the star game: one star at a time is shown on the outline, and each tap on
// it draws the next line and dot until the coloured picture appears.
class Shape : public ConnectTheDots::DotPicture {
public:
    std::vector<engine::Ref<Star>> _starsList;
    bool _lastDotOnLastStar = false;

    template <class V>
    void Fields(V& v)
    {
        DotPicture::Fields(v);
        v("_starsList", _starsList)("_lastDotOnLastStar", _lastDotOnLastStar);
    }

    int StarCount() const { return int(_starsList.size()); }
    Star* StarAt(int i) const;
    int LastShownStarIndex() const { return _lastShownStarIndex; }

    void InitializeProperties();
    void ShowInitialDemo();
    engine::Routine InitialDemoCrtn();
    void ShowFirstStar();
    // The star shown last; none before the first.
    Star* GetLastStar() const;
    void StarClicked(Star* star);
    void CompleteTheShape();

    // Authoring.
    void SetCollectionsEditor(std::vector<engine::Ref<ConnectTheDots::Dot>> dotList, std::vector<engine::Ref<Star>> starList,
                              std::vector<engine::Ref<ConnectTheDots::Line>> linesList);
    void PutStarsOnDotPosesEd();

protected:
    void Start() override;

private:
    const ShapeSettings* Se() const;

    int _lastShownStarIndex = -1;
    bool _completed = false;
};

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
