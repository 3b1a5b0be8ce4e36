#pragma once

#include "tests/peer/TestPeer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tg::test {

// The maker's service behind a TestPeer: accounts with one stored copy each on
// "/action2.php", and profile transfer by PIN, leaderboards and support
// messages on "/misc/tovrik/action". Each op's reply can be replaced by a
// fault (a stall, a delay, an HTML error page, bad JSON, a forced reply, a
// cut connection). Requests arrive on the peer's threads; every member locks.
class AccountDesk {
public:
    static constexpr const char* AccountPath = "/action2.php";
    static constexpr const char* ServicesPath = "/misc/tovrik/action";
    static constexpr std::int64_t PinLifetimeSeconds = 600;
    static constexpr std::size_t TopListLength = 10;

    struct Copy {
        std::string bytes;
        std::int64_t stamp = 0; // Unix seconds of the desk's clock
        std::string key;
        std::string device;
    };
    struct Account {
        std::string user, pass;
        std::string email, emailPass;
        std::optional<Copy> copy;
        std::map<std::pair<int, int>, std::int64_t> exp; // leaderboard totals by (skill, id)
        std::string nick;
    };
    struct Pin {
        std::string profile;
        std::int64_t expire = 0;
    };

    // Installs itself as the handler of both paths.
    AccountDesk(TestPeer& peer, std::string recoveryKey);

    // Unix seconds; the system clock unless set.
    void SetClock(std::function<std::int64_t()> now);
    // Every later request of this op gets the reply instead of the desk's answer.
    void Fault(const std::string& op, TestPeer::Reply reply);
    void ClearFaults();

    Account& Add(Account account);
    std::optional<Account> Find(const std::string& user) const;
    std::vector<std::pair<std::string, std::string>> Messages() const; // subject, message

    TestPeer::Reply Serve(const TestPeer::Request& request);

private:
    std::string Answer(const TestPeer::Request& request, const std::string& op, std::string& contentType);
    std::string JsonOp(const char* op, const TestPeer::Request& request);
    std::string Services(const std::string& op, const TestPeer::Request& request);
    Account* Authenticated(const std::string& user, const std::string& pass);
    std::int64_t Now() const;
    std::string NewKey();

    std::string recoveryKey_;
    mutable std::mutex mutex_;
    std::function<std::int64_t()> now_;
    std::map<std::string, TestPeer::Reply> faults_;
    std::map<std::string, Account> accounts_;
    std::map<std::string, Pin> pins_;
    std::vector<std::pair<std::string, std::string>> messages_;
    int serial_ = 0;
};

} // namespace tg::test
