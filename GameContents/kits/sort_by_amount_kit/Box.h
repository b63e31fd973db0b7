#pragma once
#include "GameContents/kits/sort_by_amount_kit/Item.h"
#include "GameContents/kits/sort_by_amount_kit/RisingEntity.h"

namespace GameContents::SortByAmountKit {

// A box showing a number picture: child 0 is its picture, child 1 its number. It rises into its
// place and sinks away between iterations.
// Where a box shows its number and how big it stands (the sport boxes: child 2, 1.2).
// A negative child index counts from the last child (-1 the last): the third type's boxes show
// their number on the last child and their shared picture on the one before it.
struct BoxForm {
    int numberChild = 1;
    float shownScale = 1.0f;
    bool takesOwnPicture = false; // Init also takes the previous box's own picture
    int pictureChild = 0;
};

class Box : public RisingEntity, public ICountable {
public:
    Box(engine::SceneObject* view, int type, BoxForm form = {});

    int Type() const override { return _type; }

    // Takes the look of `previous`: its size, and its picture's size and sprite.
    void Init(engine::SceneObject* previous);
    void AddNumber(std::shared_ptr<engine::Sprite> picture);
    // The third type's: the box takes number `type` and shows its picture.
    void SetTypeNumber(int type, std::shared_ptr<engine::Sprite> picture);
    void SetPosition(engine::Vector3 position);
    // Shown, growing from nothing while it rises from `position` to where it stands (0.4 s).
    void MoveFrom(engine::Vector3 position);

private:
    int _type = 0;
    BoxForm _form;
};

} // namespace GameContents::SortByAmountKit
