#pragma once

// Whether the first finger touches an interface element.
class RaycastHelper {
public:
    static bool IsPointerOverUIObject();
};
