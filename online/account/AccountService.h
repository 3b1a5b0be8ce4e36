#pragma once

#include "online/account/CreateResult.h"
#include "online/account/LoginResult.h"
#include "online/account/RecoverResult.h"
#include "online/account/RegisterResult.h"
#include "online/account/UploadResult.h"
#include "platform/crypto/ZipArchiver.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tg {

// The client of the account service on "/action2.php": six operations, each a
// form post whose reply comes back on the main thread, and only while its
// owner lives. Every request carries "op" and then the course code. A failed
// transfer counts as an empty reply: status 0, or false for a download. No
// field of a request reaches a log line.
class AccountService {
public:
    static constexpr const char* Path = "/action2.php";
    // A recover signature stays valid this long.
    static constexpr std::int64_t RecoverLifetimeSeconds = 600;

    // The service's base address (scheme and host); set once at start-up.
    static void SetServiceUrl(std::string baseUrl);
    static const std::string& ServiceUrl();

    static void Register(Ref<Object> owner, std::function<void(const RegisterResult&)> done);
    // Empty e-mail and password detach them again.
    static void Create(const std::string& user, const std::string& pass, const std::string& recoverEmail,
                       const std::string& recoverPass, Ref<Object> owner, std::function<void(const CreateResult&)> done);
    static void Login(const std::string& recoverEmail, const std::string& recoverPass, Ref<Object> owner,
                      std::function<void(const LoginResult&)> done);
    // Signed with the recovery key for the next ten minutes.
    static void Recover(const std::string& deviceId, Ref<Object> owner, std::function<void(const RecoverResult&)> done);
    // Sends the save files as one archive; syncTime is this device's last sync (0: never).
    static void Upload(const std::string& user, const std::string& pass, const std::string& deviceId,
                       std::int64_t syncTime, bool aggressive, Ref<Object> owner,
                       std::function<void(const UploadResult&)> done);
    // Fetches the stored copy and applies it (ApplySaveFiles); done gets whether it was applied.
    static void Download(const std::string& user, std::int64_t syncTime, const std::string& downloadKey,
                         Ref<Object> owner, std::function<void(bool)> done);

    // The recover signature: upper-case MD5 of device id, expiry and key as one text.
    static std::string RecoverSignature(const std::string& deviceId, const std::string& expire);
    // The achievement, advertising-statistics and profile records of their live
    // owners, as plain JSON entries of one archive, in that order.
    static ZipArchiver::Bytes PackSaveFiles();
    // Reads the whole archive first. Nothing changes unless it reads and holds a
    // profile entry that parses; then every entry that parses replaces its owner's
    // data in memory, while an owner whose entry is empty or malformed keeps its own.
    static bool ApplySaveFiles(std::span<const std::uint8_t> archive);
};

} // namespace tg
