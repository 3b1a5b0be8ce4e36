#include "data/Profile.h"
#include "data/RemoteValues.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg {
namespace {

// A speaker's name or number; anything else leaves `speaker` alone.
void ParseSpeaker(std::string_view text, ProfileEnums::SpeakerType& speaker) {
    using Speaker = ProfileEnums::SpeakerType;
    std::int64_t number = -1;
    if (text == "Hakuren")
        speaker = Speaker::Hakuren;
    else if (text == "Neyumi")
        speaker = Speaker::Neyumi;
    else if (text == "Random")
        speaker = Speaker::Random;
    else if (Format::ParseInt64(text, number) && number >= 0 && number <= 2)
        speaker = static_cast<Speaker>(number);
}

} // namespace

Profile::SpeakerType Profile::GetSpeaker() const {
    SpeakerType choice = speaker;
    if (RemoteValues::IsReady()) {
        const std::optional<std::string> remote = RemoteValues::Text("speaker");
        if (remote && *remote != "default") ParseSpeaker(*remote, choice);
    }
    if (choice != SpeakerType::Random) return choice;
    return Random::Range(0, 2) == 0 ? SpeakerType::Neyumi : SpeakerType::Hakuren;
}

Profile::MusicType Profile::GetMusic() const {
    if (music != MusicType::Random) return music;
    // Happy, Magic or Rhythmic.
    return static_cast<MusicType>(Random::Range(1, 4));
}

} // namespace tg
