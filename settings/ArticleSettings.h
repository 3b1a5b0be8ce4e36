#pragma once

#include "settings/EnumSettings.h"

#include <string>

namespace tg::settings {

// Whether course words keep their polite prefix.
class ArticleSettings : public EnumSettings<ArticleSettings, ProfileEnums::ArticleType> {
public:
    // The prefix's key depends on the course; "" outside the enumeration.
    static std::string ToKeyName(ProfileEnums::ArticleType value);

protected:
    ProfileEnums::ArticleType& Stored() const override { return Profile::instance().wordArticle; }
};

} // namespace tg::settings
