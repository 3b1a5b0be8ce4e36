/*
 * Works out the bundle names and load requests behind the word and answer cards from a word id, a
 * speaker and the remote picture switch. The text LessonPart cuts from a word id is the lessonPart
 * that PictureBundle and VoiceBundle take. It keeps no state, so the methods can be called in any
 * order.
 */
#include "lessons/WordAssets.h"

#include "data/DictionaryWord.h"
#include "data/RemoteValues.h"
#include "shell/assets/ContentNames.h"

namespace tg {

std::shared_ptr<AssetData> WordAssets::Request(std::string name, std::string uri, AssetType type) {
    auto request = std::make_shared<AssetData>();
    request->assetName = std::move(name);
    request->uri = std::move(uri);
    request->type = type;
    return request;
}

std::string WordAssets::LessonPart(std::string_view wordId) { return ContentNames::LessonOf(wordId); }

std::string WordAssets::PictureBundle(std::string_view lessonPart) {
    // IsReady is asked first, so the switch is not read before the remote values are there; until
    // then the ordinary card pictures are used.
    const bool newIllustrations = RemoteValues::IsReady() && RemoteValues::Boolean("new_illustrations", false);
    return newIllustrations && ContentNames::HasNewCards(lessonPart) ? ContentNames::NewCards(lessonPart)
                                                                     : ContentNames::Cards(lessonPart);
}

std::string WordAssets::VoiceBundle(Profile::SpeakerType speaker, std::string_view lessonPart) {
    return ContentNames::Voice(Profile::SpeakerName(speaker), lessonPart);
}

std::string WordAssets::ArticleBundle(Profile::SpeakerType speaker) {
    return ContentNames::Articles(Profile::SpeakerName(speaker));
}

std::string WordAssets::WithArticle(const DictionaryWord& word, bool withArticle) {
    if (!withArticle || word.article.empty()) return word.name;
    // "l'" and "eau" give "l'eau", while "la" and "mer" give "la mer".
    return word.article + (word.article == "l'" ? "" : " ") + word.name;
}

} // namespace tg
