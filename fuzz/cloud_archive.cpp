// A downloaded cloud archive: read whole, then applied only when its profile
// entry parses. Whatever the bytes, a refused archive changes nothing, and an
// applied one leaves a profile that saves.
#include "data/Profile.h"
#include "data/ProfileSaveFile.h"
#include "data/SaveManager.h"
#include "fuzz/FuzzChecks.h"
#include "online/account/AccountService.h"
#include "online/account/UploadResult.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

using namespace tg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Profile& profile = [] () -> Profile& {
        fuzz::Quiet();
        Build::SetDebug(true);
        DataFolder::SetPath(std::filesystem::temp_directory_path() / "tangocho-fuzz-cloud-archive");
        Resources::SetRoot(tg::Build::SourceDir() / "content");
        return Profile::instance();
    }();
    const auto before = SaveManager::GetSaveFile(ProfileSaveFile::instance(), &profile).second;
    const bool applied = AccountService::ApplySaveFiles({data, size});
    const auto after = SaveManager::GetSaveFile(ProfileSaveFile::instance(), &profile).second;
    if (!applied) fuzz::Require(before == after, "a refused archive changed the profile");
    fuzz::Require(!after.empty(), "the profile no longer writes");
    // The same bytes as an account reply.
    (void)SaveManager::ResultFromJson<UploadResult>(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
