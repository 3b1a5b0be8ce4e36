#pragma once

#include "platform/engine/Task.h"
#include "settings/EnumSettings.h"
#include "shell/widgets/ButtonAnimated.h"

#include <array>
#include <string>

namespace tg::settings {

// The course to learn, and buttons that open the store pages of the courses'
// own applications a second after the tap, unless the popup closes first.
class CourseSettings : public EnumSettings<CourseSettings, Dictionary::LanguageType> {
public:
    static constexpr double OpenAppDelaySeconds = 1.0;
    using Language = Dictionary::LanguageType;
    // The languages of the nine application buttons, in appButtons' order.
    static constexpr std::array<Language, 9> AppLanguages{
        Language::English, Language::Spanish,    Language::French,   Language::German, Language::Italian,
        Language::Russian, Language::Portuguese, Language::Japanese, Language::Korean};

    Sprite defaultIconSprite;
    std::array<Ref<ButtonAnimated>, 9> appButtons; // each optional

    // Of the eleven known courses; any other logs an error and answers "".
    static std::string ToKeyName(Language value);
    Sprite ToSprite(Language value) const;
    void OpenApp(Language language);

    void OnDestroy() override;

protected:
    Language& Stored() const override { return Profile::instance().course; }
    void OnCreate() override;
    // The account requests carry the course.
    void AfterStore() override;

private:
    Task OpenAppLater(Language language);
    std::array<Event<>::Handle, 9> appHandles_{};
};

} // namespace tg::settings
