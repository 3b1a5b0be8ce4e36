// Speaks one voice bundle of a speaker ("--speaker Hakuren") into the bundle
// folder ("--root"): the words of a lesson ("--bundle 5") or the article clips
// the dictionary names ("--bundle article"); or the speaker's sample
// ("--text ...") under both of its names in the resource folder; or the kana
// of one alphabet lesson ("--alphabet ja.json --lesson 3": each letter and
// each of its example words) into the speaker's kana folder of the resource
// folder. Words are said as their spoken reading ("--readings"), not always as
// written.
#include "shell/assets/ContentNames.h"
#include "tools/common/BundleWriter.h"
#include "tools/common/CourseDictionary.h"
#include "tools/common/OutputFile.h"
#include "tools/common/SpokenReading.h"
#include "tools/common/ToolArguments.h"
#include "tools/voices/EspeakVoice.h"
#include "trainers/alphabet/Alphabet.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <stdexcept>

namespace {

tg::EspeakSettings SettingsOf(const tg::ToolArguments& args) {
    tg::EspeakSettings settings;
    settings.program = args.Optional("espeak", settings.program);
    settings.voice = args.Optional("voice", settings.voice);
    settings.pitch = std::stoi(args.Optional("pitch", std::to_string(settings.pitch)));
    settings.speed = std::stoi(args.Optional("speed", std::to_string(settings.speed)));
    return settings;
}

void PackBundle(const tg::ToolArguments& args, tg::EspeakVoice& voice) {
    const auto lessons = tg::CourseDictionary::Load(args.Required("dictionary"));
    const std::string& speaker = args.Required("speaker");
    const std::string& bundle = args.Required("bundle");
    tg::BundleWriter writer;
    if (bundle == "article") {
        for (const auto& clip : tg::CourseDictionary::ArticleClips(lessons))
            writer.Add(clip + ".wav", voice.Speak(clip).Encode());
    } else {
        const auto reading = tg::SpokenReading::Load(args.Required("readings"));
        for (const auto& word : tg::CourseDictionary::Lesson(lessons, std::stoi(bundle)).words)
            writer.Add(word.frame + ".wav", voice.Speak(reading.Of(word)).Encode());
    }
    const std::filesystem::path root = args.Required("root");
    writer.Write(root / (bundle == "article" ? tg::ContentNames::Articles(speaker) : tg::ContentNames::Voice(speaker, bundle)));
}

void SpeakSample(const tg::ToolArguments& args, tg::EspeakVoice& voice) {
    const auto wav = voice.Speak(args.Required("text")).Encode();
    const std::filesystem::path root = args.Required("root");
    for (const auto& name : tg::ContentNames::VoiceSamples(args.Required("speaker")))
        tg::OutputFile::Write(root / (name + ".wav"), wav);
}

// The example words of a letter, as written ("[か]さ").
std::vector<std::string> Examples(const tg::Alphabet::Letter& letter) {
    std::vector<std::string> words;
    for (std::size_t start = 0, comma = 0; comma != std::string::npos; start = comma + 1) {
        comma = letter.example.find(',', start);
        words.push_back(letter.example.substr(start, comma == std::string::npos ? comma : comma - start));
    }
    return words;
}

// The clip names are the trainer's own (ContentNames, WordToAudioFileName), so
// that what is written here is what the screen asks for. A clip that an
// earlier lesson also needs (an example word, or a letter's sound that the
// other script shares) is that lesson's to write: the lessons are spoken side
// by side, and two writers of one file would remove each other's temporary.
void SpeakAlphabetLesson(const tg::ToolArguments& args, tg::EspeakVoice& voice) {
    const std::string& speaker = args.Required("speaker");
    const auto reading = tg::SpokenReading::Load(args.Required("readings"));
    const auto text = tg::OutputFile::Read(args.Required("alphabet"));
    const tg::Alphabet alphabet = tg::Alphabet::Parse(std::string(text.begin(), text.end()));
    const tg::Alphabet::Lesson* lesson = alphabet.GetLessonById(args.Required("lesson"));
    if (!lesson) throw std::runtime_error("no alphabet lesson " + args.Required("lesson"));
    std::set<std::string> earlier;
    for (const auto& other : alphabet.lessonList()) {
        if (&other == lesson) break;
        for (const auto& letter : other.letterList) {
            earlier.insert(letter.frame);
            for (const auto& word : Examples(letter)) earlier.insert(tg::Alphabet::WordToAudioFileName(word));
        }
    }
    const std::filesystem::path root = args.Required("root");
    const auto write = [&](const std::string& clip, const std::string& said) {
        tg::OutputFile::Write(root / (tg::ContentNames::AlphabetClip(speaker, clip) + ".wav"), voice.Speak(said).Encode());
    };
    for (const auto& letter : lesson->letterList) {
        if (!earlier.count(letter.frame)) write(letter.frame, letter.name);
        for (const auto& word : Examples(letter)) {
            const std::string clip = tg::Alphabet::WordToAudioFileName(word);
            if (earlier.count(clip)) continue;
            std::string kana;
            for (const char c : word)
                if (c != '[' && c != ']') kana += c;
            write(clip, reading.Of({.kana = kana, .pos = "n"}));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        const tg::ToolArguments args(argc, argv);
        tg::EspeakVoice voice(SettingsOf(args));
        if (args.Has("text")) {
            SpeakSample(args, voice);
        } else if (args.Has("alphabet")) {
            SpeakAlphabetLesson(args, voice);
        } else {
            PackBundle(args, voice);
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tg_voices: " << e.what() << "\n";
        return 1;
    }
}
