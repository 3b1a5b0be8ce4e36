#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace tg {

// The device back key of the current scene, dispatched to named actions for a
// single or a double press. Dies with its scene, and its actions with it.
class BackButtonManager : public Component {
public:
    enum class TapType { Single = 0, Double = 1 };

    struct ActionData {
        std::string name;
        std::function<void()> action;
        TapType type = TapType::Single;
        // Runs left; the largest value keeps the action for good.
        std::int32_t invokeCounter = 1;
    };

    // A press this soon after the previous one is a double press.
    static constexpr double DoubleTapMilliseconds = 500.0;

    // The live manager, or a new one on an object "BackButtonManager" of the
    // active scene.
    static BackButtonManager& instance();

    // Replaces the first entry of the same name in place, or appends.
    void Add(ActionData actionData);
    // Removes the first entry of that name, if any.
    void Remove(const std::string& name);

    void Awake() override;
    void Update() override;

private:
    // The serial names an entry across a walk in which actions edit the list.
    struct Entry {
        std::uint64_t serial;
        ActionData data;
    };

    void Dispatch(TapType type);
    std::vector<Entry>::iterator FindSerial(std::uint64_t serial);

    static inline Ref<BackButtonManager> _instance;
    std::vector<Entry> actionList; // oldest first
    std::int64_t lastTapTime = std::numeric_limits<std::int64_t>::min(); // local ticks
    std::uint64_t lastSerial_ = 0;
};

} // namespace tg
