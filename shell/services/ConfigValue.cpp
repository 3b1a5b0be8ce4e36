#include "shell/services/ConfigValue.h"

#include "platform/services/ConfigReading.h"

namespace tg::UniversalAnalytics {

bool ConfigValue::BooleanValue() const { return ConfigReading::Boolean(value); }
double ConfigValue::DoubleValue() const { return ConfigReading::Double(value); }
std::int64_t ConfigValue::LongValue() const { return ConfigReading::Long(value); }

} // namespace tg::UniversalAnalytics
