/*
 * Ties four volume sliders to the profile. OnCreate wires each slider to its volume field and its
 * event, Show copies the stored volumes into the sliders, and Hide saves the profile.
 */
#include "settings/VolumeSettings.h"

#include "data/Profile.h"

#include <cmath>

namespace tg::settings {

int VolumeSettings::VolumeToDots(float volume) { return static_cast<int>(std::nearbyint(volume * 10)); }

// The member pointers let one handler serve all four sliders: they select the field to write and
// the event to raise.
void VolumeSettings::Wire(const Ref<DotSlider>& slider, float VolumeType::*volume, Event<> VolumeSettings::*changed,
                          bool unmutes) {
    if (!slider) return;
    Ref<VolumeSettings> self(this);
    slider->OnChange.Add([self, slider, volume, changed, unmutes] {
        if (!self || !self->shown_ || !slider) return;
        Profile& profile = Profile::instance();
        profile.volume.*volume = static_cast<float>(slider->progress()) / 10;
        // Cleared before the event, so listeners already see the music unmuted.
        if (unmutes) profile.isMusicMute = false;
        (self.Get()->*changed).Invoke();
    });
}

void VolumeSettings::OnCreate() {
    Wire(musicDotSlider, &VolumeType::music, &VolumeSettings::OnMusicChange, true);
    Wire(soundDotSlider, &VolumeType::sound, &VolumeSettings::OnSoundChange, false);
    Wire(voiceDotSlider, &VolumeType::voice, &VolumeSettings::OnVoiceChange, false);
    Wire(adsDotSlider, &VolumeType::ads, &VolumeSettings::OnAdsChange, false);
}

void VolumeSettings::Show() {
    PopupSettingsBase::Show();
    const VolumeType& volume = Profile::instance().volume;
    // A slider that already shows the right dots is left alone. Changes made here are not stored,
    // because shown_ is still false: a volume of 0.25 shows 2 dots but stays 0.25 until the
    // learner moves the slider.
    for (const auto& [slider, value] : {std::pair{musicDotSlider, volume.music}, std::pair{soundDotSlider, volume.sound},
                                        std::pair{voiceDotSlider, volume.voice}, std::pair{adsDotSlider, volume.ads}})
        if (slider && slider->progress() != VolumeToDots(value)) slider->SetProgress(VolumeToDots(value));
    shown_ = true;
}

void VolumeSettings::Hide() {
    shown_ = false;
    PopupSettingsBase::Hide();
    Profile::instance().Save();
}

} // namespace tg::settings
