#pragma once

#include "data/Profile.h"
#include "platform/core/Event.h"
#include "platform/ui/Sprite.h"
#include "settings/PopupSettings.h"
#include "settings/SettingNames.h"

#include <string>
#include <vector>

namespace tg::settings {

// A single-choice popup over one enumerated setting of the profile. Opening
// turns on the stored member's row. By default the row that is on at hiding
// is stored, saved and announced by OnChange; a popup that stores at once
// overrides Select and only saves when hidden. With no row on at hiding
// nothing is stored.
template <typename T, typename E>
class EnumSettings : public PopupSettings<T> {
public:
    Event<> OnChange;
    std::vector<Sprite> iconSprites; // by member; the rest show fallbackIcon's
    std::size_t fallbackIcon = 0;

    void Show() override {
        PopupSettingsBase::Show();
        this->SetValue(NameOf(Stored()), true);
    }
    void Hide() override {
        PopupSettingsBase::Hide();
        if (storesAtOnce) {
            Profile::instance().Save();
            return;
        }
        const std::optional<E> chosen = Chosen();
        if (!chosen) return;
        Stored() = *chosen;
        Profile::instance().Save();
        AfterStore();
        OnChange.Invoke();
    }

    Sprite ToSprite(E value) const {
        const auto index = static_cast<std::size_t>(value);
        if (IsMember(value) && index < iconSprites.size()) return iconSprites[index];
        return fallbackIcon < iconSprites.size() ? iconSprites[fallbackIcon] : Sprite{};
    }

protected:
    bool storesAtOnce = false;

    virtual E& Stored() const = 0;
    // After the stored value was saved, before OnChange.
    virtual void AfterStore() {}
    std::optional<E> Chosen() const {
        const std::optional<std::string> on = this->GetOnValue();
        return on ? ParseName<E>(*on) : std::nullopt;
    }
};

} // namespace tg::settings
