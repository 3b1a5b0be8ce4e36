#pragma once

#include <functional>
#include <string>
#include <utility>

namespace tg {

// Writes the one line that says a neighbour is not there yet.
void LogMissingNeighbour(const std::string& name);

// One operation of a neighbouring subsystem, filled in by the code that builds
// it. Until then a call does nothing and returns the result's default; the
// first such call logs it once.
template <typename Signature>
class NeighbourEntry;

template <typename R, typename... Args>
class NeighbourEntry<R(Args...)> {
public:
    explicit NeighbourEntry(std::string name) : name_(std::move(name)) {}

    // Fills the entry; an empty function empties it again.
    NeighbourEntry& operator=(std::function<R(Args...)> function) {
        function_ = std::move(function);
        logged_ = false;
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(function_); }
    const std::string& Name() const { return name_; }

    R operator()(Args... args) const {
        if (function_) return function_(std::forward<Args>(args)...);
        if (!logged_) {
            logged_ = true;
            LogMissingNeighbour(name_);
        }
        return R();
    }

private:
    std::string name_;
    std::function<R(Args...)> function_;
    mutable bool logged_ = false;
};

} // namespace tg
