#include "lessons/WordAssets.h"

#include "data/DictionaryWord.h"
#include "data/RemoteValues.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tg {
namespace {

std::string SpeakerFolder(Profile::SpeakerType speaker) {
    std::string name = speaker == Profile::SpeakerType::Neyumi ? "Neyumi" : "Hakuren";
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

} // namespace

std::shared_ptr<AssetData> WordAssets::Request(std::string name, std::string uri, AssetType type) {
    auto request = std::make_shared<AssetData>();
    request->assetName = std::move(name);
    request->uri = std::move(uri);
    request->type = type;
    return request;
}

std::string WordAssets::LessonPart(std::string_view wordId) {
    return std::string(wordId.substr(0, wordId.find('_')));
}

std::string WordAssets::PictureBundle(std::string_view lessonPart) {
    static constexpr std::array<std::string_view, 4> Redrawn{"1", "13", "24", "38"};
    const bool newIllustrations = RemoteValues::IsReady() && RemoteValues::Boolean("new_illustrations", false);
    const bool redrawn = std::find(Redrawn.begin(), Redrawn.end(), lessonPart) != Redrawn.end();
    return std::string(newIllustrations && redrawn ? "cards_new/" : "cards/") + std::string(lessonPart) + ".bundle";
}

std::string WordAssets::VoiceBundle(Profile::SpeakerType speaker, std::string_view lessonPart) {
    return "voice/" + SpeakerFolder(speaker) + "/" + std::string(lessonPart) + ".bundle";
}

std::string WordAssets::ArticleBundle(Profile::SpeakerType speaker) {
    return "voice/" + SpeakerFolder(speaker) + "/article.bundle";
}

std::string WordAssets::WithArticle(const DictionaryWord& word, bool withArticle) {
    if (!withArticle || word.article.empty()) return word.name;
    return word.article + (word.article == "l'" ? "" : " ") + word.name;
}

} // namespace tg
