#pragma once

namespace tg::UniversalAnalytics {

// The one stand-in of a remote service behind its interface: made on first
// use and never destroyed, so that it still serves callers during exit.
template <class Interface, class Implementation>
class UniversalService {
public:
    static Interface& instance() {
        static Interface* const made = new Implementation;
        return *made;
    }
};

} // namespace tg::UniversalAnalytics
