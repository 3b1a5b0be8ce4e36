#pragma once

namespace tg {

// Channel volumes, 0 to 1.
struct VolumeType {
    float sound = 0.5f;
    float music = 0.3f;
    float voice = 0.7f;
    float ads = 0.5f;
    float tutorial = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("sound", sound);
        v("music", music);
        v("voice", voice);
        v("ads", ads);
        v("tutorial", tutorial);
    }
};

} // namespace tg
