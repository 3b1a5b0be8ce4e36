#include "data/Dictionary.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Build.h"
#include "platform/crypto/Md5.h"
#include "shell/assets/ContentNames.h"
#include "trainers/alphabet/Alphabet.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tg {
namespace {

namespace fs = std::filesystem;

const fs::path kGenerated = tg::Build::GeneratedDir();
const fs::path kBundles = kGenerated / "bundles";
constexpr const char* kSpeakers[] = {"Hakuren", "Neyumi"};
constexpr int kPictureSize = 256;

using Bytes = std::vector<std::uint8_t>;
using Bundle = std::map<std::string, Bytes>; // entry name -> bytes

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry of a bundle; nothing when it is missing or not a zip file.
std::optional<Bundle> ReadBundle(const fs::path& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) return std::nullopt;
    Bundle bundle;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_file_t* file = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0
                               ? zip_fopen_index(archive, zip_uint64_t(i), 0)
                               : nullptr;
        if (!file) continue;
        Bytes bytes(stat.size);
        const bool read = zip_fread(file, bytes.data(), bytes.size()) == zip_int64_t(bytes.size());
        zip_fclose(file);
        if (read) bundle[stat.name] = std::move(bytes);
    }
    zip_close(archive);
    return bundle;
}

// The share of a picture covered by ink, and whether the ink has shading
// (a character missing from the emoji font is drawn as a flat box). A plain
// picture's ink is what is not transparent; a card's is what stands out from
// the card at the left end of its row.
struct Ink {
    double share = 0;
    bool shaded = false;
};

std::optional<Ink> InkOf(const Bytes& png, bool carded) {
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1, "PNG");
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    std::optional<Ink> ink;
    if (rgba->w == kPictureSize && rgba->h == kPictureSize) {
        int inked = 0, low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            const std::uint8_t* ground = row + 4 * 12;
            for (int x = 0; x < rgba->w; ++x) {
                const std::uint8_t* p = row + 4 * x;
                const int distance = std::abs(p[0] - ground[0]) + std::abs(p[1] - ground[1]) + std::abs(p[2] - ground[2]);
                if (carded ? distance < 48 || p[3] < 128 : p[3] < 128) continue;
                ++inked;
                for (int c = 0; c < 3; ++c) low[c] = std::min<int>(low[c], p[c]), high[c] = std::max<int>(high[c], p[c]);
            }
        }
        const int spread = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
        ink = Ink{double(inked) / (rgba->w * rgba->h), spread >= 24};
    }
    SDL_FreeSurface(rgba);
    return ink;
}

double Rms(const AudioClip& clip) {
    double sum = 0;
    for (std::int16_t s : clip.Samples()) sum += double(s) * s;
    return std::sqrt(sum / double(clip.Samples().size())) / 32768.0;
}

std::shared_ptr<const AudioClip> LoadClip(const std::string& name, const Bytes& bytes) {
    return AudioClip::Load(name, {reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()});
}

class ContentBundlesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Resources::SetRoot(tg::Build::SourceDir() / "content");
        Resources::AddRoot(kGenerated);
        dictionary_ = new Dictionary();
        dictionary_->SetLanguage("1", Dictionary::LanguageType::Japanese, Dictionary::LanguageType::English, "");
    }
    static void TearDownTestSuite() {
        delete dictionary_;
        dictionary_ = nullptr;
    }

    static const std::vector<DictionaryLesson>& Lessons() {
        return dictionary_->GetDictionary(Dictionary::SourceType::Course);
    }

    static Dictionary* dictionary_;
};

Dictionary* ContentBundlesTest::dictionary_ = nullptr;

TEST_F(ContentBundlesTest, EveryCourseWordHasItsPictureInEachCardStyleItsLessonHas) {
    ASSERT_FALSE(Lessons().empty());
    for (const auto& lesson : Lessons()) {
        const std::string id = std::to_string(lesson.id);
        std::vector<std::pair<std::string, bool>> sets{{ContentNames::Cards(id), false}};
        if (ContentNames::HasNewCards(id)) sets.emplace_back(ContentNames::NewCards(id), true);
        for (const auto& [name, carded] : sets) {
            const auto bundle = ReadBundle(kBundles / name);
            ASSERT_TRUE(bundle) << name;
            EXPECT_EQ(bundle->size(), lesson.word_list.size()) << name << ": one picture per word, nothing else";
            std::map<Bytes, std::string> seen; // a lesson's answer cards must tell its words apart
            for (const auto& word : lesson.word_list) {
                ASSERT_FALSE(word.image.empty()) << word.id;
                const auto entry = bundle->find(word.image + ".png");
                ASSERT_TRUE(entry != bundle->end()) << name << " lacks " << word.image;
                const auto [first, added] = seen.emplace(entry->second, word.image);
                EXPECT_TRUE(added) << name << ": " << word.image << " has the picture of " << first->second;
                const auto ink = InkOf(entry->second, carded);
                ASSERT_TRUE(ink) << name << ": " << word.image << " is no " << kPictureSize << "px PNG";
                EXPECT_GT(ink->share, 0.05) << name << ": " << word.image << " is nearly empty";
                EXPECT_TRUE(ink->shaded) << name << ": " << word.image << " is drawn in one flat colour";
            }
        }
    }
}

TEST_F(ContentBundlesTest, EveryCourseWordIsSpokenByBothSpeakers) {
    for (const char* speaker : kSpeakers) {
        for (const auto& lesson : Lessons()) {
            const std::string name = ContentNames::Voice(speaker, std::to_string(lesson.id));
            const auto bundle = ReadBundle(kBundles / name);
            ASSERT_TRUE(bundle) << name;
            EXPECT_EQ(bundle->size(), lesson.word_list.size()) << name << ": one clip per word, nothing else";
            for (const auto& word : lesson.word_list) {
                auto entry = bundle->find(word.frame + ".wav");
                if (entry == bundle->end()) entry = bundle->find(word.frame + ".ogg");
                ASSERT_TRUE(entry != bundle->end()) << name << " lacks " << word.frame;
                const auto clip = LoadClip(word.frame, entry->second);
                ASSERT_TRUE(clip) << name << ": " << word.frame << " does not decode";
                EXPECT_GE(clip->LengthSeconds(), 0.2) << name << ": " << word.frame;
                EXPECT_LE(clip->LengthSeconds(), 5.0) << name << ": " << word.frame;
                EXPECT_GT(Rms(*clip), 0.02) << name << ": " << word.frame << " is silent";
            }
        }
    }
}

TEST_F(ContentBundlesTest, EachSpeakerHasTheArticleClipsTheDictionaryNames) {
    std::set<std::string> articles;
    for (const auto& lesson : Lessons()) {
        for (const auto& word : lesson.word_list) {
            if (!word.article.empty()) articles.insert(word.article + ".wav");
        }
    }
    for (const char* speaker : kSpeakers) {
        const auto bundle = ReadBundle(kBundles / ContentNames::Articles(speaker));
        ASSERT_TRUE(bundle) << speaker << ": the article bundle is there even when empty";
        std::set<std::string> names;
        for (const auto& [name, bytes] : *bundle) {
            names.insert(name);
            EXPECT_TRUE(LoadClip(name, bytes)) << speaker << ": " << name;
        }
        EXPECT_EQ(names, articles) << speaker;
    }
}

TEST_F(ContentBundlesTest, TheManifestListsEveryBundleWithItsHash) {
    // Loaded by the resource name "Android", beside the bundle folder it names.
    const auto manifest = nlohmann::json::parse(ReadFile(kGenerated / "Android.json"), nullptr, false);
    ASSERT_TRUE(manifest.is_object() && manifest.contains("bundles") && manifest["bundles"].is_array());
    EXPECT_EQ(manifest.value("folder", ""), "bundles");
    std::set<std::string> listed;
    for (const auto& entry : manifest["bundles"]) {
        const std::string name = entry.value("name", "");
        EXPECT_TRUE(listed.insert(name).second) << name << " is listed twice";
        EXPECT_EQ(entry.value("hash", ""), Md5::Hex(ReadFile(kBundles / name))) << name;
    }
    std::set<std::string> onDisk;
    for (const auto& file : fs::recursive_directory_iterator(kBundles)) {
        if (file.path().extension() == ".bundle") onDisk.insert(file.path().lexically_relative(kBundles).generic_string());
    }
    EXPECT_EQ(listed, onDisk);
    // What the screens will request, for every lesson and speaker.
    std::vector<std::string> lessons;
    for (const auto& lesson : Lessons()) lessons.push_back(std::to_string(lesson.id));
    const auto requested = ContentNames::Bundles(lessons, {std::begin(kSpeakers), std::end(kSpeakers)});
    EXPECT_EQ(listed, std::set<std::string>(requested.begin(), requested.end()));
    // The spelling the word card asks for, independent of the helper.
    for (const char* name : {"voice/hakuren/1.bundle", "voice/neyumi/article.bundle", "cards_new/38.bundle"})
        EXPECT_TRUE(listed.count(name)) << name;
    for (const char* name : {"voice/Hakuren/1.bundle", "cards_new/2.bundle"}) EXPECT_FALSE(listed.count(name)) << name;
}

// Music loops: what ends the track must run on into what starts it, so the
// step across the seam is no bigger than the steps just around it.
TEST_F(ContentBundlesTest, MusicLoopsWithoutASeam) {
    for (const char* path : {"Music/Happy", "Music/Magic", "Music/Rhythmic"}) {
        const auto file = Resources::Locate(path, {".wav", ".ogg"});
        ASSERT_TRUE(file) << path;
        const auto clip = AudioClip::Load(*file);
        ASSERT_TRUE(clip) << path;
        EXPECT_EQ(clip->Frequency(), 44100) << path;
        EXPECT_GT(clip->LengthSeconds(), 4.0) << path;
        EXPECT_GT(Rms(*clip), 0.05) << path;
        const auto samples = clip->Samples();
        ASSERT_EQ(clip->Channels(), 1) << path;
        const std::size_t n = samples.size(), around = 200;
        int largest = 0;
        for (std::size_t i = 0; i + 1 < around; ++i) {
            largest = std::max({largest, std::abs(samples[i + 1] - samples[i]),
                                std::abs(samples[n - 1 - i] - samples[n - 2 - i])});
        }
        EXPECT_LE(std::abs(samples[0] - samples[n - 1]), largest * 3 / 2 + 1) << path;
    }
}

TEST_F(ContentBundlesTest, SoundsAreShortAndAudible) {
    for (const char* path : {"Sound/ding", "Sound/ads_sample", "Sound/voice_sample_Hakuren", "Sound/voice_sample_hakuren",
                             "Sound/voice_sample_Neyumi", "Sound/voice_sample_neyumi", "Sound/answer_correct",
                             "Sound/answer_wrong", "Sound/answer_timeout", "Sound/answer_help"}) {
        const auto file = Resources::Locate(path, {".wav", ".ogg"});
        ASSERT_TRUE(file) << path;
        const auto clip = AudioClip::Load(*file);
        ASSERT_TRUE(clip) << path;
        EXPECT_GE(clip->LengthSeconds(), 0.2) << path;
        EXPECT_LE(clip->LengthSeconds(), 6.0) << path;
        EXPECT_GT(Rms(*clip), 0.01) << path;
    }
    for (const char* speaker : kSpeakers) {
        const auto names = ContentNames::VoiceSamples(speaker);
        EXPECT_EQ(ReadFile(kGenerated / (names[0] + ".wav")), ReadFile(kGenerated / (names[1] + ".wav"))) << speaker;
    }
}

// The trainer asks for every letter's frame and every example word's clip
// name, by the speaker as the enumeration spells it.
TEST_F(ContentBundlesTest, EveryKanaClipIsThereForBothSpeakers) {
    const Alphabet alphabet(Dictionary::LanguageType::Japanese);
    ASSERT_FALSE(alphabet.lessonList().empty());
    std::set<std::string> clips;
    for (const auto& lesson : alphabet.lessonList())
        for (const auto& letter : lesson.letterList) {
            clips.insert(letter.frame);
            for (std::size_t start = 0, comma = 0; comma != std::string::npos; start = comma + 1) {
                comma = letter.example.find(',', start);
                clips.insert(Alphabet::WordToAudioFileName(letter.example.substr(start, comma - start)));
            }
        }
    for (const char* speaker : kSpeakers)
        for (const std::string& clip : clips) {
            const std::string path = ContentNames::AlphabetClip(speaker, clip);
            const auto file = Resources::Locate(path, {".wav"});
            ASSERT_TRUE(file) << path;
            const auto loaded = AudioClip::Load(*file);
            ASSERT_TRUE(loaded) << path;
            EXPECT_GE(loaded->LengthSeconds(), 0.1) << path;
            EXPECT_LE(loaded->LengthSeconds(), 5.0) << path;
            EXPECT_GT(Rms(*loaded), 0.01) << path;
        }
}

} // namespace
} // namespace tg
