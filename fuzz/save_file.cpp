// The learner's save: the outer layer (Base64 of AES) and the JSON inside,
// loaded into a profile the way a start-up or a cloud download loads it.
#include "data/Profile.h"
#include "data/ProfileSaveFile.h"
#include "data/SaveManager.h"
#include "fuzz/FuzzChecks.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/Clock.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

using namespace tg;

namespace {

Profile& LiveProfile() {
    static Profile& profile = [] () -> Profile& {
        fuzz::Quiet();
        // Records take the current time as some defaults: a still clock keeps two reads alike.
        Clock::Set(std::make_shared<FakeClock>());
        Build::SetDebug(false);
        SaveManager::SetKeys("fuzz-save-key-0123456789abcdefgh", "");
        Resources::SetRoot(tg::Build::SourceDir() / "content");
        static Profile made;
        return made;
    }();
    return profile;
}

// Whatever a stored text held, the first save settles it: loading that save
// and saving again writes the same bytes.
void CheckProfile(const std::string& json) {
    fuzz::CheckRecord<ProfileSaveFile>(json);
    ProfileSaveFile stored;
    if (!Json::Read(json, stored)) return;
    Profile& profile = LiveProfile();
    profile.LoadDataFrom(stored);
    const std::string first = Json::Write(profile.SaveDataTo(), false);
    ProfileSaveFile reloaded;
    fuzz::Require(Json::Read(first, reloaded), "a saved profile does not read back");
    profile.LoadDataFrom(reloaded);
    fuzz::Require(Json::Write(profile.SaveDataTo(), false) == first, "a saved profile reads back different");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LiveProfile();
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckProfile(text); // a debug build's plain file
    const std::string plain = SaveManager::DecryptString(text);
    if (!plain.empty()) {
        fuzz::Require(SaveManager::DecryptString(SaveManager::EncryptString(plain)) == plain,
                      "a decrypted save does not encrypt back");
        CheckProfile(plain);
    }
    return 0;
}
