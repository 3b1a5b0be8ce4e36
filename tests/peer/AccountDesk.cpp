/*
 * Answers the account and services requests of the tests from memory. Both paths lead to Serve,
 * which takes the lock, returns a fault if one is set for the op, and otherwise lets Answer choose
 * between the stored bytes of "load", JsonOp and Services. Accounts, PINs, messages and the
 * counter behind generated names live as long as the desk, so later requests see what earlier ones
 * changed. Public methods take the mutex, while the private ones expect it to be held; it is not
 * recursive, so a private method must not call a public one.
 */
#include "tests/peer/AccountDesk.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace tg::test {
namespace {

using Json = nlohmann::ordered_json;

// Two hex digits per byte, high half first: 0x3F becomes "3F". MD5 gives 16 bytes, hence 32
// characters. The case matters because "recover" compares the text exactly.
std::string UpperMd5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += "0123456789ABCDEF"[digest[i] >> 4];
        hex += "0123456789ABCDEF"[digest[i] & 0x0f];
    }
    return hex;
}

// Accepts a decimal number that fills the whole text. "-5" gives -5, while "", "12x", "+5" and a
// value too large for 64 bits give nullopt.
std::optional<std::int64_t> Number(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string StatusText(int status) { return Json{{"status", status}, {"message", ""}}.dump(); }

std::string ServicesStatus(const char* status) { return Json{{"status", status}, {"message", ""}}.dump(); }

} // namespace

// The handlers keep a pointer to this desk, so it must stay where it is for as long as the peer
// can deliver requests.
AccountDesk::AccountDesk(TestPeer& peer, std::string recoveryKey) : recoveryKey_(std::move(recoveryKey)) {
    peer.Handle(AccountPath, [this](const TestPeer::Request& request) { return Serve(request); });
    peer.Handle(ServicesPath, [this](const TestPeer::Request& request) { return Serve(request); });
}

// The function is later called with the mutex held, from the thread serving the request, so it
// must not call back into the desk.
void AccountDesk::SetClock(std::function<std::int64_t()> now) {
    std::lock_guard lock(mutex_);
    now_ = std::move(now);
}

// Faults go by op name without regard to the path; a second one for the same op replaces the
// first.
void AccountDesk::Fault(const std::string& op, TestPeer::Reply reply) {
    std::lock_guard lock(mutex_);
    faults_[op] = std::move(reply);
}

void AccountDesk::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

// Replaces an existing account of that user whole, its copy and totals included. The reference
// points into the map and stays valid when others are added, but the lock is gone by then, so
// write through it while no request is running.
AccountDesk::Account& AccountDesk::Add(Account account) {
    std::lock_guard lock(mutex_);
    const std::string user = account.user;
    return accounts_[user] = std::move(account);
}

// Returns a snapshot: later requests don't alter it, and changes to it don't reach the desk.
std::optional<AccountDesk::Account> AccountDesk::Find(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto it = accounts_.find(user);
    if (it == accounts_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::pair<std::string, std::string>> AccountDesk::Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::int64_t AccountDesk::Now() const { return now_ ? now_() : static_cast<std::int64_t>(std::time(nullptr)); }

// One counter serves users, passes, keys and PINs, so no key repeats. On a fresh desk a
// registration takes user1 and pass2, and the first save then gets key3.
std::string AccountDesk::NewKey() { return "key" + std::to_string(++serial_); }

// The result points into accounts_ and is to be used under the same lock. An empty user is refused
// even if an account is stored under that name.
AccountDesk::Account* AccountDesk::Authenticated(const std::string& user, const std::string& pass) {
    const auto it = accounts_.find(user);
    return it != accounts_.end() && !user.empty() && it->second.pass == pass ? &it->second : nullptr;
}

TestPeer::Reply AccountDesk::Serve(const TestPeer::Request& request) {
    std::lock_guard lock(mutex_);
    const std::string op = request.Field("op");
    // Leaves before any op runs, so a faulted request changes nothing on the desk.
    if (const auto fault = faults_.find(op); fault != faults_.end()) return fault->second;
    TestPeer::Reply reply{.contentType = "application/json"};
    reply.body = Answer(request, op, reply.contentType);
    return reply;
}

std::string AccountDesk::Answer(const TestPeer::Request& request, const std::string& op, std::string& contentType) {
    if (request.path == ServicesPath) return Services(op, request);
    if (op == "load") {
        contentType = "application/zip";
        const auto it = accounts_.find(request.Field("user"));
        if (it == accounts_.end() || !it->second.copy) return {};
        const Copy& copy = *it->second.copy;
        // An unreadable time is nullopt and equals no stamp. Each save makes a new key, so the
        // details of a replaced copy no longer fit and yield an empty body.
        const bool exact = Number(request.Field("sync_time")) == copy.stamp && request.Field("download_key") == copy.key;
        return exact ? copy.bytes : std::string();
    }
    return JsonOp(op.c_str(), request);
}

// Status 1 is success, a negative number is a refusal whose meaning depends on the op, and 0 is an
// unknown op.
std::string AccountDesk::JsonOp(const char* opText, const TestPeer::Request& request) {
    const std::string op = opText;
    const auto field = [&](const char* name) { return request.Field(name); };
    if (op == "register") {
        Account account;
        account.user = "user" + std::to_string(++serial_);
        account.pass = "pass" + std::to_string(++serial_);
        accounts_[account.user] = account;
        return nlohmann::ordered_json{{"status", 1}, {"message", ""}, {"user", account.user}, {"pass", account.pass}}.dump();
    }
    if (op == "create") {
        Account* account = Authenticated(field("user"), field("pass"));
        if (!account) return StatusText(-1);
        const std::string email = field("recover_email");
        // The account's own address doesn't count as taken, so it can be sent again with a new
        // password. An empty address is never taken, and sending one clears the address.
        const bool taken = !email.empty() && std::any_of(accounts_.begin(), accounts_.end(), [&](const auto& entry) {
            return entry.second.email == email && entry.first != account->user;
        });
        if (taken) return StatusText(-2);
        account->email = email;
        account->emailPass = field("recover_pass");
        return StatusText(1);
    }
    // An account without a copy is still a success, with syncTime 0 and an empty key.
    const auto withCopy = [](const Account& account) {
        return nlohmann::ordered_json{{"status", 1},
                                      {"message", ""},
                                      {"user", account.user},
                                      {"syncTime", account.copy ? account.copy->stamp : 0},
                                      {"downloadKey", account.copy ? account.copy->key : ""}}
            .dump();
    };
    if (op == "login") {
        const std::string email = field("recover_email");
        const auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& entry) {
            // Accounts without an address hold an empty one, so an empty request would otherwise
            // match the first of them.
            return !email.empty() && entry.second.email == email;
        });
        if (it == accounts_.end()) return StatusText(-1);
        if (it->second.emailPass != field("recover_pass")) return StatusText(-2);
        return withCopy(it->second);
    }
    if (op == "recover") {
        const std::optional<std::int64_t> expire = Number(field("expire"));
        // The second named by expire itself still counts as valid.
        if (!expire || *expire < Now()) return StatusText(-3);
        // The expiry is hashed as the text that was sent, so "042" and "42" need different keys
        // although they are the same number.
        if (field("recover_key") != UpperMd5(field("device_id") + field("expire") + recoveryKey_)) return StatusText(-2);
        // Takes the first match in the map's text order, where "user10" comes before "user2".
        const auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& entry) {
            return entry.second.copy && entry.second.copy->device == field("device_id");
        });
        if (it == accounts_.end()) return StatusText(-1);
        return withCopy(it->second);
    }
    if (op == "save") {
        Account* account = Authenticated(field("user"), field("pass"));
        if (!account) return StatusText(-1);
        const std::string sent = field("sync_time");
        const std::int64_t syncTime = Number(sent).value_or(0);
        // Protects a copy from another device. With a stamp of 1000 from device A, device B is
        // refused at sync_time 900 and told the stamp and key of the copy, but accepted at 1000 or
        // with aggressive set to "1". An unreadable time counts as 0.
        const bool take = !account->copy || field("aggressive") == "1" || account->copy->device == field("device_id") ||
                          syncTime >= account->copy->stamp;
        if (!take)
            return nlohmann::ordered_json{{"status", -2}, {"message", ""}, {"syncTime", account->copy->stamp},
                                          {"downloadKey", account->copy->key}}
                .dump();
        const std::string bytes = request.files.empty() ? std::string() : request.files.front().content;
        // The stamp is the desk's own time, while the reply below returns the time the client
        // sent, which is the echo a sync looks for.
        account->copy = Copy{bytes, Now(), NewKey(), field("device_id")};
        return nlohmann::ordered_json{{"status", 1}, {"message", ""}, {"syncTime", syncTime},
                                      {"downloadKey", account->copy->key}}
            .dump();
    }
    return StatusText(0);
}

std::string AccountDesk::Services(const std::string& op, const TestPeer::Request& request) {
    const auto field = [&](const char* name) { return request.Field(name); };
    if (op == "message") {
        // Handled before the login check, so a message needs no account.
        messages_.emplace_back(field("subject"), field("message"));
        return ServicesStatus("ok");
    }
    Account* account = Authenticated(field("u"), field("p"));
    if (!account) return ServicesStatus("er1");
    if (op == "exportprofile") {
        std::string pin;
        // Always six digits, from 100000 to 999999. Counter 1 gives 107919; 114 gives 902766,
        // which wraps to 2766 and so to 102766. The loop moves on while a PIN is still in the
        // table.
        do pin = std::to_string(100000 + (++serial_ * 7919) % 900000);
        while (pins_.contains(pin));
        pins_[pin] = {field("profile"), Now() + PinLifetimeSeconds};
        return nlohmann::ordered_json{{"status", "ok"}, {"message", ""}, {"pin", pin}}.dump();
    }
    if (op == "importprofile") {
        const auto it = pins_.find(field("pin"));
        // An expired PIN gets the same answer as an unknown one. It is not erased here, so its
        // number stays reserved.
        if (it == pins_.end() || it->second.expire < Now()) return ServicesStatus("er2");
        // Copied out first, because erasing the entry destroys the text.
        const std::string profile = it->second.profile;
        pins_.erase(it); // one use
        return nlohmann::ordered_json{{"status", "ok"}, {"message", ""}, {"profile", profile}}.dump();
    }
    if (op == "usertoplist") {
        // With exceptions switched off, bad JSON gives a value that is not an object. No points
        // are added then, and the list is still returned.
        const nlohmann::json data = nlohmann::json::parse(field("data"), nullptr, false);
        if (data.is_object() && data["list"].is_array())
            for (const auto& points : data["list"])
                if (points.is_object() && points["skill"].is_number_integer() && points["id"].is_number_integer() &&
                    points["expPoints"].is_number_integer())
                    account->exp[{points["skill"].get<int>(), points["id"].get<int>()}] +=
                        points["expPoints"].get<std::int64_t>();
        const std::pair<int, int> board{static_cast<int>(Number(field("skill")).value_or(-1)),
                                        static_cast<int>(Number(field("id")).value_or(0))};
        std::vector<std::pair<std::int64_t, const Account*>> ranked;
        // Runs after the points were added, so the list already counts what this request sent.
        // Accounts without a total on this board are left out.
        for (const auto& [user, entry] : accounts_)
            if (const auto total = entry.exp.find(board); total != entry.exp.end()) ranked.emplace_back(total->second, &entry);
        // Equal totals keep the order of the user names and still get separate positions: 50, 50
        // and 30 become 1, 2 and 3.
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < ranked.size() && i < TopListLength; ++i)
            list.push_back({{"pos", i + 1}, {"user", ranked[i].second->user}, {"nick", ranked[i].second->nick},
                            {"exp", ranked[i].first}});
        return nlohmann::ordered_json{{"status", "ok"}, {"message", ""}, {"list", list}}.dump();
    }
    return ServicesStatus("er0");
}

} // namespace tg::test
