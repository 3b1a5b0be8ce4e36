#include "platform/core/Build.h"

namespace tg {
namespace {
#ifdef TANGOCHO_DEBUG_BUILD
bool debugFlavour = true;
#else
bool debugFlavour = false;
#endif
} // namespace

bool Build::IsDebug() { return debugFlavour; }
void Build::SetDebug(bool debug) { debugFlavour = debug; }
const char* Build::Version() { return TANGOCHO_VERSION; }
const char* Build::ProductName() { return TANGOCHO_PRODUCT_NAME; }
std::filesystem::path Build::SourceDir() { return TANGOCHO_SOURCE_DIR; }
std::filesystem::path Build::GeneratedDir() { return TANGOCHO_GENERATED_DIR; }

} // namespace tg
