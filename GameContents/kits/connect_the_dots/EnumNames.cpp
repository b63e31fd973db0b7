/*
 * Supplies the text names of the ShapeType and ShapesForm enumerators, as one EnumNames overload
 * for each enum. The argument's type picks the table and its value is ignored. Both overloads
 * return a view of a static array, so callers neither copy nor own the rows.
 */
#include "GameContents/kits/connect_the_dots/LetterType.h"
#include "GameContents/kits/connect_the_dots/ShapeType.h"

namespace GameContents::ConnectTheDots {

// The parameter is unnamed because only its type matters: passing ShapeType::Apple or
// ShapeType::Sun gives the same whole table. To find one name, a caller has to search the rows for
// its value, as nothing here ties a row's position to the enumerator's number.
std::span<const engine::EnumName> EnumNames(ShapeType)
{
    // Static storage keeps the returned span valid after the function ends; a plain local array
    // would leave it dangling. Each string repeats its enumerator letter for letter, as in
    // Austsronaut, Octupus and ColiFlower, so an exact text match needs that same spelling. The
    // compiler does not report an enumerator without a row, so a new shape has to be added here by
    // hand.
    static constexpr engine::EnumName names[] = {
        {ShapeType::Strawberry, "Strawberry"},
        {ShapeType::Apple, "Apple"},
        {ShapeType::Jacket, "Jacket"},
        {ShapeType::Jeans, "Jeans"},
        {ShapeType::Diplodoc, "Diplodoc"},
        {ShapeType::Triceratops, "Triceratops"},
        {ShapeType::Trex, "Trex"},
        {ShapeType::Pterodactyl, "Pterodactyl"},
        {ShapeType::Sheep, "Sheep"},
        {ShapeType::Chicken, "Chicken"},
        {ShapeType::WaterBottle, "WaterBottle"},
        {ShapeType::JuiceJug, "JuiceJug"},
        {ShapeType::TeaCup, "TeaCup"},
        {ShapeType::Orange, "Orange"},
        {ShapeType::Kiwi, "Kiwi"},
        {ShapeType::Cherry, "Cherry"},
        {ShapeType::Grape, "Grape"},
        {ShapeType::Bed, "Bed"},
        {ShapeType::Pillow, "Pillow"},
        {ShapeType::Sponge, "Sponge"},
        {ShapeType::LiquidSoap, "LiquidSoap"},
        {ShapeType::HairDryer, "HairDryer"},
        {ShapeType::Mirror, "Mirror"},
        {ShapeType::Elephant, "Elephant"},
        {ShapeType::Panda, "Panda"},
        {ShapeType::Monkey, "Monkey"},
        {ShapeType::Bear, "Bear"},
        {ShapeType::Whale, "Whale"},
        {ShapeType::Dolphin, "Dolphin"},
        {ShapeType::Baobab, "Baobab"},
        {ShapeType::Sunflower, "Sunflower"},
        {ShapeType::Oak, "Oak"},
        {ShapeType::FirTree, "FirTree"},
        {ShapeType::Teacher, "Teacher"},
        {ShapeType::Singer, "Singer"},
        {ShapeType::Scientist, "Scientist"},
        {ShapeType::Builder, "Builder"},
        {ShapeType::Cook, "Cook"},
        {ShapeType::Mailman, "Mailman"},
        {ShapeType::Heart, "Heart"},
        {ShapeType::Star, "Star"},
        {ShapeType::Austsronaut, "Austsronaut"},
        {ShapeType::Rover, "Rover"},
        {ShapeType::Rocket, "Rocket"},
        {ShapeType::Meteor, "Meteor"},
        {ShapeType::Kite, "Kite"},
        {ShapeType::House, "House"},
        {ShapeType::Plane, "Plane"},
        {ShapeType::Boat, "Boat"},
        {ShapeType::Taxi, "Taxi"},
        {ShapeType::Truck, "Truck"},
        {ShapeType::Brocoli, "Brocoli"},
        {ShapeType::Corn, "Corn"},
        {ShapeType::ColiFlower, "ColiFlower"},
        {ShapeType::Carrot, "Carrot"},
        {ShapeType::Hand, "Hand"},
        {ShapeType::HumanBody, "HumanBody"},
        {ShapeType::Stomach, "Stomach"},
        {ShapeType::Lungs, "Lungs"},
        {ShapeType::Batteries, "Batteries"},
        {ShapeType::Can, "Can"},
        {ShapeType::Bread, "Bread"},
        {ShapeType::Pizza, "Pizza"},
        {ShapeType::Toothbrush, "Toothbrush"},
        {ShapeType::Toothpaste, "Toothpaste"},
        {ShapeType::Crocodile, "Crocodile"},
        {ShapeType::Giraffe, "Giraffe"},
        {ShapeType::KillerWhale, "KillerWhale"},
        {ShapeType::Octupus, "Octupus"},
        {ShapeType::Lotus, "Lotus"},
        {ShapeType::Chamomile, "Chamomile"},
        {ShapeType::Tulip, "Tulip"},
        {ShapeType::Satellite, "Satellite"},
        {ShapeType::Telescope, "Telescope"},
        {ShapeType::Betroot, "Betroot"},
        {ShapeType::Rain, "Rain"},
        {ShapeType::Sun, "Sun"},
    };
    // The span takes its length from the array type, so adding a row needs no separate count.
    return names;
}

} // namespace GameContents::ConnectTheDots

#include "GameContents/kits/connect_the_dots/ShapesForm.h"

namespace GameContents::ConnectTheDots {

// Chosen by overload resolution when the argument is a ShapesForm.
std::span<const engine::EnumName> EnumNames(ShapesForm)
{
    // ConnectClicker compares the form with Revealing to decide on the canvas group and on
    // stopping sounds.
    static constexpr engine::EnumName names[] = {{ShapesForm::Revealing, "Revealing"}, {ShapesForm::AllShown, "AllShown"}};
    return names;
}

} // namespace GameContents::ConnectTheDots
