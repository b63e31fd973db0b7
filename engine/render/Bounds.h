#pragma once
// Bounds and Ray are core maths; this name stays for the code that still includes them here.
#include "engine/core/Bounds.h"
