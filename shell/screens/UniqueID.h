#pragma once

namespace Velmora::ScreenMgr {

// One counter per type, from 0; each NextUID is one more.
template <class T>
class UniqueID {
public:
    static int NextUID() { return ++s_counter; }

private:
    static inline int s_counter = 0;
};

} // namespace Velmora::ScreenMgr
