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

} // namespace tg
