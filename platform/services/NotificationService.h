#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Local notifications of this machine. A desktop shows no notifications of
// its own, so the channels, the scheduled notifications, the permission and
// the visits to the notification settings are kept in "notifications.json" of
// the data folder, rewritten whole after each change, where a person or a
// test can read what the application asked for.
//
// The permission is allowed unless TANGOCHO_NOTIFICATION_PERMISSION names
// another state (not_requested, denied, denied_forever, blocked); a request
// stays pending until a later frame and then answers allowed from
// not_requested, otherwise the state it found. A start with
// `--notification DATA` is a start from the notification with that intent
// data, the same one all run.
class NotificationService {
public:
    static constexpr const char* FileName = "notifications.json";

    enum class Permission { NotRequested, Allowed, Denied, DeniedForever, RequestPending, Blocked };

    struct Channel {
        std::string id, name, description;
        int importance = 3;            // Android's scale: 2 low, 4 high
        bool showBadge = true;
        int lockScreenVisibility = 1;  // 1 public
    };
    struct Notification {
        int id = 0; // given by Send
        std::string channel, title, text, smallIcon, largeIcon, style, intentData;
        std::int64_t fireTime = 0; // local ticks
        std::optional<std::int64_t> repeatSeconds;
    };
    struct Opened {
        int id;
        std::string intentData;
    };

    static NotificationService& Get();
    // A fresh service for tests: the environment read again, nothing opened.
    static void Reset();

    void RegisterChannel(Channel channel);
    Permission CurrentPermission() const { return permission_; }
    void SetPermission(Permission permission); // tests
    void RequestPermission();
    void OpenSettings();
    // Returns the id the notification was given.
    int Send(Notification notification);
    // Clears the displayed and the scheduled notifications.
    void CancelAll();
    const std::vector<Notification>& Scheduled() const { return scheduled_; }

    // Marks this run as started from the notification with the intent data:
    // its id when the file of the last run holds it, else 1.
    void SetOpenedBy(std::string_view intentData);
    const std::optional<Opened>& LastOpened() const { return opened_; }

    // The id the kept file gives the notification with that intent data; 1
    // when the text names none (or is no such file).
    static int IdIn(std::string_view fileText, std::string_view intentData);

    // Changes within a batch are written once, when the last batch ends.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(NotificationService& service) : service_(service) { ++service_.batches_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        NotificationService& service_;
    };

    static std::string_view PermissionName(Permission permission);

private:
    NotificationService();
    void Changed();
    void Write();

    std::vector<Channel> channels_;
    std::vector<Notification> scheduled_;
    Permission permission_ = Permission::Allowed;
    int settingsOpenings_ = 0;
    int nextId_ = 1;
    int batches_ = 0;
    bool dirty_ = false;
    std::optional<Opened> opened_;
    unsigned generation_ = 0; // a reset drops the answers of old requests
};

} // namespace tg
