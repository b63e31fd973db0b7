/*
 * Stores values tuned for particular screen sizes and chooses or blends one for the actual screen.
 * A library registers its table through the handler interface, SetResolution then computes the
 * current value, and readers fetch it through the provider interface. The order matters: values
 * registered after SetResolution take effect only at its next call, and before the first call
 * GetData returns a default-constructed T.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace PelloMi {

struct DisplayResolution {
    int32_t Width = 0;
    int32_t Height = 0;
    // Converting before the division keeps the fraction: 1920x1080 gives about 1.78, where
    // integers would give 1. The height must not be 0.
    float AspectRatio() const { return float(Width) / float(Height); }
    std::string ToString() const { return std::to_string(Width) + "x" + std::to_string(Height); }
    bool operator==(const DisplayResolution&) const = default;
};

struct DeviceData {
    DisplayResolution Resolution;
    bool IsNone() const { return Resolution.Width == 0 && Resolution.Height == 0; }
    bool operator==(const DeviceData& o) const { return Resolution == o.Resolution; }
    std::string ToString() const { return Resolution.ToString(); }
};

// One row of the table: a screen size and the value tuned for it.
template <class T>
struct ResolutionDataNode {
    DeviceData Device;
    T Data{};
};

// A value that can blend towards another of its kind.
template <class T>
class IResolutionData {
public:
    virtual ~IResolutionData() = default;
    virtual T Lerp(const T& other, float t) const = 0;
};

// The writing side, kept apart from IResolutionDataProvider so that code which only reads the
// value cannot register data or change the resolution.
template <class T>
class IResolutionDataHandler {
public:
    virtual ~IResolutionDataHandler() = default;
    virtual void Register(DeviceData deviceData, T data) = 0;
    virtual void SetResolution(DisplayResolution resolution) = 0;
};

template <class T>
class IResolutionDataProvider {
public:
    virtual ~IResolutionDataProvider() = default;
    virtual T GetData() const = 0;
};

// Picks the value tuned for the screen: the exact resolution's, else the nearest aspect
// ratio's, or with interpolation a blend of the two entries around the screen's aspect.
template <class T>
class ResolutionDataService : public IResolutionDataHandler<T>, public IResolutionDataProvider<T> {
public:
    explicit ResolutionDataService(bool useLerpBetweenData) : _useLerpBetweenData(useLerpBetweenData) {}

    // Each resolution may be registered once; a repeat throws and leaves the stored entries
    // unchanged.
    void Register(DeviceData deviceData, T data) override
    {
        for (auto& [device, value] : _data)
            if (device == deviceData)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + deviceData.ToString());
        _data.emplace_back(deviceData, std::move(data));
    }

    void SetResolution(DisplayResolution resolution) override { _currentData = TargetData(resolution); }
    T GetData() const override { return _currentData; }

private:
    T TargetData(DisplayResolution r) const
    {
        // An exact size wins before ratios are compared, so two entries with the same aspect but
        // different sizes can hold different values.
        for (auto& [device, value] : _data)
            if (device.Resolution == r) return value;
        const float a = r.AspectRatio();
        const Entry* closest = Best(a, [](float, float) { return true; });
        // The filter above accepts every entry, so a null result means that the table is empty.
        if (!closest) throw std::out_of_range("no resolution data registered");
        if (!_useLerpBetweenData) return closest->second;
        // Finds the neighbours on both sides. With entries of 1.2, 1.78 and 2.57, a 2340x1080
        // screen (2.17) lies between the last two, and t comes to about 0.49.
        const Entry* lower = Best(a, [](float entry, float screen) { return entry <= screen; });
        const Entry* higher = Best(a, [](float entry, float screen) { return entry >= screen; });
        // A screen narrower or wider than all entries takes the nearest one; nothing is
        // extrapolated.
        if (!lower || !higher) return closest->second;
        float aL = lower->first.Resolution.AspectRatio(), aH = higher->first.Resolution.AspectRatio();
        float t = 0;
        // When the screen's ratio equals an entry's, as 3840x2160 does with 1920x1080, both
        // neighbours have the same aspect; t stays 0 and the division by zero is avoided.
        if (aL != aH) {
            t = (a - aL) / (aH - aL);
            if (t < 0) t = 0;
            if (t > 1) t = 1;
        }
        // T needs a matching Lerp even if blending is switched off, because this call is compiled
        // either way.
        return lower->second.Lerp(higher->second, t);
    }

    using Entry = std::pair<DeviceData, T>;
    // Returns the entry nearest in aspect among those that qualifies accepts, or null if there is
    // none. On a tie the entry registered first wins. The pointer leads into _data, so it must not
    // be kept across Register.
    template <class Qualifies>
    const Entry* Best(float a, Qualifies qualifies) const
    {
        const Entry* best = nullptr;
        float bestDistance = 0;
        for (auto& e : _data) {
            float aspect = e.first.Resolution.AspectRatio();
            if (!qualifies(aspect, a)) continue;
            float d = std::fabs(a - aspect);
            if (!best || d < bestDistance) {
                best = &e;
                bestDistance = d;
            }
        }
        return best;
    }

    std::vector<Entry> _data;
    T _currentData{};
    bool _useLerpBetweenData;
};

// The editor-set table of tuned values.
template <class T>
class ScriptableResolutionDataLibrary {
public:
    virtual ~ScriptableResolutionDataLibrary() = default;
    // Copies the rows in table order. With ResolutionDataService, a repeated resolution throws
    // partway, after the earlier rows have been registered.
    void RegisterTo(IResolutionDataHandler<T>& handler) const
    {
        for (auto& node : _resolutionData) handler.Register(node.Device, node.Data);
    }
    // Fills an empty table with three starting rows of ratio 1.2, 1.78 and 2.57, each holding the
    // default value; a table with any row is left alone.
    virtual void OnValidate()
    {
        if (!_resolutionData.empty()) return;
        for (auto [w, h] : {std::pair{1296, 1080}, std::pair{1920, 1080}, std::pair{2772, 1080}})
            _resolutionData.push_back({DeviceData{{w, h}}, GetDefaultData()});
    }
    virtual T GetDefaultData() const { return T{}; }

    std::vector<ResolutionDataNode<T>> _resolutionData;
};

} // namespace PelloMi
