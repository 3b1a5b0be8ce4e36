#pragma once

#include "data/VolumeType.h"
#include "platform/core/Event.h"
#include "settings/PopupSettings.h"
#include "shell/widgets/DotSlider.h"

namespace tg::settings {

// Four sliders of 10 dots for the music, sound, voice and advertisement
// volumes. Every move by the learner is stored at once and announced; a
// music move also ends the mute. The profile is saved when the popup hides.
class VolumeSettings : public PopupSettings<VolumeSettings> {
public:
    Ref<DotSlider> musicDotSlider;
    Ref<DotSlider> soundDotSlider;
    Ref<DotSlider> voiceDotSlider;
    Ref<DotSlider> adsDotSlider;
    Event<> OnMusicChange;
    Event<> OnSoundChange;
    Event<> OnVoiceChange;
    Event<> OnAdsChange;

    // Half to even: 0.25 shows 2.
    static int VolumeToDots(float volume);

    void Show() override;
    void Hide() override;

protected:
    void OnCreate() override;

private:
    void Wire(const Ref<DotSlider>& slider, float VolumeType::*volume, Event<> VolumeSettings::*changed, bool unmutes);

    bool shown_ = false; // the sliders' own wake-up changes are no learner's
};

} // namespace tg::settings
