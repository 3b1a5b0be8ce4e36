#pragma once

#include "data/Profile.h"
#include "shell/assets/AssetData.h"

#include <memory>

#include <string>
#include <string_view>

namespace tg {

struct DictionaryWord;

// The requests for a word's picture and voice clips, for the word card and the
// answer cards; the bundle names come from ContentNames, as the build writes them.
class WordAssets {
public:
    // One asset of a list load.
    static std::shared_ptr<AssetData> Request(std::string name, std::string uri, AssetType type);
    // The lesson id part of a word id: the text before the first "_".
    static std::string LessonPart(std::string_view wordId);
    // "cards/5.bundle", or "cards_new/…" for the redrawn lessons when the new
    // pictures are switched on remotely.
    static std::string PictureBundle(std::string_view lessonPart);
    // "voice/hakuren/5.bundle": the speaker in lower case.
    static std::string VoiceBundle(Profile::SpeakerType speaker, std::string_view lessonPart);
    static std::string ArticleBundle(Profile::SpeakerType speaker);
    // The course word with its article in front when the article setting is
    // on: "l'" joins the word, any other article is followed by a blank.
    static std::string WithArticle(const DictionaryWord& word, bool withArticle);
};

} // namespace tg
