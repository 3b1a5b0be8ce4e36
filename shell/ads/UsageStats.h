#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tg::AdSystem {

// How the learner uses the program: first open, last tap, periods and days of
// use, active seconds, watched videos and what happened since the last one.
// Dates are local times in DateFormat.
class UsageStats {
public:
    static constexpr const char* DateFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr double ActiveGapSeconds = 30;       // taps closer than this count as use
    static constexpr double SessionGapSeconds = 30 * 60; // a longer pause starts a new period

    // A new record: opened and last used now.
    UsageStats();
    // A record with no dates, which a stored text without one leaves behind.
    static UsageStats Absent();
    bool IsAbsent() const { return _firstOpenDate.empty(); }

    // Local ticks; 0 when the stored text does not parse.
    std::int64_t firstOpenDate() const;
    std::int64_t lastInteractionDate() const;
    int sessionCount() const { return _sessionCount; }
    int dayCount() const { return _dayCount; }
    float activeSec() const { return _activeSec; }
    int adCount() const { return _adCount; }
    const std::vector<std::string>& adWatched() const { return _adWatched; }
    float topicsCompleteSinceLastAd() const { return static_cast<float>(_topicsCompleteSinceLastAd); }
    float gameCompleteSinceLastAd() const { return static_cast<float>(_gameCompleteSinceLastAd); }
    float secSinceLastAd() const { return _secSinceLastAd; }

    // One tap. A gap below 30 s adds its seconds; 30 minutes or more start a
    // new period; another calendar day counts a day. A negative gap (the clock
    // went back) adds nothing and starts nothing; an unreadable last date counts
    // as long past.
    void LogSession();
    void LogTopicComplete() { ++_topicsCompleteSinceLastAd; }
    void LogGameComplete() { ++_gameCompleteSinceLastAd; }
    void LogAdWatch(const std::string& unitId);

    template <class V>
    void Fields(V& v) {
        v("_firstOpenDate", _firstOpenDate);
        v("_lastInteractionDate", _lastInteractionDate);
        v("_sessionCount", _sessionCount);
        v("_dayCount", _dayCount);
        v("_activeSec", _activeSec);
        v("_adCount", _adCount);
        v("_adWatched", _adWatched);
        v("_topicsCompleteSinceLastAd", _topicsCompleteSinceLastAd);
        v("_gameCompleteSinceLastAd", _gameCompleteSinceLastAd);
        v("_secSinceLastAd", _secSinceLastAd);
    }

private:
    struct NoDates {};
    explicit UsageStats(NoDates) {}

    std::string _firstOpenDate;
    std::string _lastInteractionDate;
    int _sessionCount = 1;
    int _dayCount = 1;
    float _activeSec = 0;
    int _adCount = 0;
    std::vector<std::string> _adWatched;
    int _topicsCompleteSinceLastAd = 0;
    int _gameCompleteSinceLastAd = 0;
    float _secSinceLastAd = 0;
};

} // namespace tg::AdSystem
