#pragma once

#include "tests/shell/ShellFixture.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "online/account/AccountService.h"
#include "platform/core/Build.h"
#include "platform/engine/Object.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Reachability.h"
#include "tests/peer/AccountDesk.h"
#include "tests/peer/TestPeer.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

namespace tg::test {

// The stand-in service over trusted TLS on the loopback address, the client
// trusting only the test's authority and giving up on an exchange quiet for
// 1 s, the learner without an account, plain-JSON saves and the internet
// reachable. Connecting (TCP and the TLS handshake) may take 10 s: on a busy
// machine, a sanitized handshake took longer than 1 s.
class OnlineFixture : public ShellFixture {
protected:
    static inline const std::string SaveKey = "online-test-save-key-0123456789a";
    static inline const std::string RecoveryKey = std::string(40, 'k') + "online-test-recovery-key";

    void SetUp() override {
        ShellFixture::SetUp();
        Build::SetDebug(true);
        Reachability::Override(true);
        SaveManager::SetKeys(SaveKey, RecoveryKey);
        UseClient({.caFile = TestPeer::Authority(), .connectTimeoutMs = 10000, .idleTimeoutSeconds = 1});
        StartPeer(TestPeer::Tls::Trusted);
        Profile& profile = Profile::instance();
        profile.user.clear();
        profile.pass.clear();
        profile.recoverEmail.clear();
        profile.lastSyncTime = 0;
        profile.coin = 500;
        profile.isFirstTimeStart = true;
        profile.replacedThisRun = false;
        profile.crossPromoGateTime = profile.tovrikPromoGateTime = profile.notificationPermissionGateTime = 0;
        desk->SetClock([this] { return deskNow.load(); });
    }
    void TearDown() override {
        HttpClient::Get().CancelAll();
        desk.reset();
        peer.reset();
        Reachability::Override(std::nullopt);
        Build::SetDebug(false);
        ShellFixture::TearDown();
    }

    static void UseClient(HttpSettings settings) { HttpClient::Get().Configure(std::move(settings)); }
    void StartPeer(TestPeer::Tls tls) {
        desk.reset();
        peer = std::make_unique<TestPeer>(tls);
        desk = std::make_unique<AccountDesk>(*peer, RecoveryKey);
        desk->SetClock([this] { return deskNow.load(); });
        AccountService::SetServiceUrl(peer->BaseUrl());
    }
    // Frames, with the web client polled as the frame loop does, until the
    // condition holds or `seconds` of real time have passed.
    template <class Condition>
    bool Await(Condition condition, double seconds = 5) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame();
            HttpClient::Get().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Until every transfer has finished.
    bool Settle(double seconds = 5) {
        return Await([] { return !HttpClient::Get().Busy(); }, seconds);
    }

    static std::string ReadData(const std::string& name) {
        std::ifstream in(DataFolder::File(name));
        return {std::istreambuf_iterator<char>(in), {}};
    }

    struct Owner : Object {};
    Owner owner;
    std::unique_ptr<TestPeer> peer;
    std::unique_ptr<AccountDesk> desk;
    std::atomic<std::int64_t> deskNow{1'767'000'000};
};

} // namespace tg::test
