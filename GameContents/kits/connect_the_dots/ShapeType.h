#pragma once
#include "engine/core/FieldVisitor.h"

#include <cstdint>
#include <span>

namespace GameContents::ConnectTheDots {

// Which picture a shape is: a label only, nothing branches on it. The per-shape-voices game
// labels its pictures from the second part of the list.
enum class ShapeType : std::int32_t {
    Strawberry, Apple, Jacket, Jeans, Diplodoc, Triceratops, Trex, Pterodactyl, Sheep, Chicken, WaterBottle,
    JuiceJug, TeaCup, Orange, Kiwi, Cherry, Grape, Bed, Pillow, Sponge, LiquidSoap, HairDryer, Mirror, Elephant,
    Panda, Monkey, Bear, Whale, Dolphin, Baobab, Sunflower, Oak, FirTree, Teacher, Singer, Scientist, Builder, Cook,
    Mailman, Heart, Star, Austsronaut, Rover, Rocket, Meteor, Kite, House, Plane, Boat, Taxi, Truck, Brocoli, Corn,
    ColiFlower, Carrot,
    // The per-shape-voices game's pictures.
    Hand, HumanBody, Stomach, Lungs, Batteries, Can, Bread, Pizza, Toothbrush, Toothpaste, Crocodile, Giraffe,
    KillerWhale, Octupus, Lotus, Chamomile, Tulip, Satellite, Telescope, Betroot, Rain, Sun,
};

std::span<const engine::EnumName> EnumNames(ShapeType);

} // namespace GameContents::ConnectTheDots
