#pragma once
// Every part a washed object's fields name, for a module that registers its washed object
// (reading its fields needs the whole types).
#include "GameContents/kits/washing_kit/core/WashedObject.h"
#include "GameContents/kits/washing_kit/instruments/BigBrush.h"
#include "GameContents/kits/washing_kit/instruments/Brush.h"
#include "GameContents/kits/washing_kit/instruments/HairDryer.h"
#include "GameContents/kits/washing_kit/instruments/Iron.h"
#include "GameContents/kits/washing_kit/instruments/Rag.h"
#include "GameContents/kits/washing_kit/instruments/Shower.h"
#include "GameContents/kits/washing_kit/layers/DirtsManager.h"
#include "GameContents/kits/washing_kit/layers/FoamsManager.h"
#include "GameContents/kits/washing_kit/layers/SoapManager.h"
#include "GameContents/kits/washing_kit/layers/WetnessManager.h"
#include "GameContents/kits/washing_kit/zones/AffectManagerBase.h"
