#include "trainers/alphabet/Alphabet.h"

#include "platform/assets/Resources.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Utf.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tg {
namespace {

struct JsonLetter {
    std::string id, name, eg, frame;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("eg", eg);
        v("frame", frame);
    }
};

struct JsonLesson {
    std::string id, name;
    int index = 0;
    std::vector<JsonLetter> letter_list;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("index", index);
        v("letter_list", letter_list);
    }
};

struct JsonAlphabet {
    std::string version;
    std::vector<JsonLesson> lesson_list;

    template <class V>
    void Fields(V& v) {
        v("version", version);
        v("lesson_list", lesson_list);
    }
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

struct KanaClip {
    char32_t kana;
    const char* latin;
};

// The clip names are spelled after this table, katakana exceptions included
// (フ fu, ヲ o, ヴ vu, ヅ dzu, ッ "-", バ..ボ pa..po and パ..ポ ba..bo).
constexpr std::array<KanaClip, 153> kKanaClips{{
    {U'あ', "a"},  {U'い', "i"},   {U'う', "u"},   {U'え', "e"},  {U'お', "o"},  {U'か', "ka"}, {U'き', "ki"},
    {U'く', "ku"}, {U'け', "ke"},  {U'こ', "ko"},  {U'さ', "sa"}, {U'し', "shi"}, {U'す', "su"}, {U'せ', "se"},
    {U'そ', "so"}, {U'た', "ta"},  {U'ち', "chi"}, {U'つ', "tsu"}, {U'て', "te"}, {U'と', "to"}, {U'な', "na"},
    {U'に', "ni"}, {U'ぬ', "nu"},  {U'ね', "ne"},  {U'の', "no"}, {U'は', "ha"}, {U'ひ', "hi"}, {U'ふ', "hu"},
    {U'へ', "he"}, {U'ほ', "ho"},  {U'ま', "ma"},  {U'み', "mi"}, {U'む', "mu"}, {U'め', "me"}, {U'も', "mo"},
    {U'や', "ya"}, {U'ゆ', "yu"},  {U'よ', "yo"},  {U'ら', "ra"}, {U'り', "ri"}, {U'る', "ru"}, {U'れ', "re"},
    {U'ろ', "ro"}, {U'わ', "wa"},  {U'を', "wo"},  {U'ん', "n"},  {U'ゔ', "v"},  {U'が', "ga"}, {U'ぎ', "gi"},
    {U'ぐ', "gu"}, {U'げ', "ge"},  {U'ご', "go"},  {U'ざ', "za"}, {U'じ', "ji"}, {U'ず', "zu"}, {U'ぜ', "ze"},
    {U'ぞ', "zo"}, {U'だ', "da"},  {U'ぢ', "ji"},  {U'づ', "zu"}, {U'で', "de"}, {U'ど', "do"}, {U'ば', "ba"},
    {U'び', "bi"}, {U'ぶ', "bu"},  {U'べ', "be"},  {U'ぼ', "bo"}, {U'ぱ', "pa"}, {U'ぴ', "pi"}, {U'ぷ', "pu"},
    {U'ぺ', "pe"}, {U'ぽ', "po"},  {U'っ', "_"},   {U'ゃ', "-"},  {U'ゅ', "-"},  {U'ょ', "-"},
    {U'ア', "a"},  {U'イ', "i"},   {U'ウ', "u"},   {U'エ', "e"},  {U'オ', "o"},  {U'カ', "ka"}, {U'キ', "ki"},
    {U'ク', "ku"}, {U'ケ', "ke"},  {U'コ', "ko"},  {U'サ', "sa"}, {U'シ', "shi"}, {U'ス', "su"}, {U'セ', "se"},
    {U'ソ', "so"}, {U'タ', "ta"},  {U'チ', "chi"}, {U'ツ', "tsu"}, {U'テ', "te"}, {U'ト', "to"}, {U'ナ', "na"},
    {U'ニ', "ni"}, {U'ヌ', "nu"},  {U'ネ', "ne"},  {U'ノ', "no"}, {U'ハ', "ha"}, {U'ヒ', "hi"}, {U'フ', "fu"},
    {U'ヘ', "he"}, {U'ホ', "ho"},  {U'マ', "ma"},  {U'ミ', "mi"}, {U'ム', "mu"}, {U'メ', "me"}, {U'モ', "mo"},
    {U'ヤ', "ya"}, {U'ユ', "yu"},  {U'ヨ', "yo"},  {U'ラ', "ra"}, {U'リ', "ri"}, {U'ル', "ru"}, {U'レ', "re"},
    {U'ロ', "ro"}, {U'ワ', "wa"},  {U'ヲ', "o"},   {U'ン', "n"},  {U'ヴ', "vu"}, {U'ガ', "ga"}, {U'ギ', "gi"},
    {U'グ', "gu"}, {U'ゲ', "ge"},  {U'ゴ', "go"},  {U'ザ', "za"}, {U'ジ', "ji"}, {U'ズ', "zu"}, {U'ゼ', "ze"},
    {U'ゾ', "zo"}, {U'ダ', "da"},  {U'ヂ', "ji"},  {U'ヅ', "dzu"}, {U'デ', "de"}, {U'ド', "do"}, {U'バ', "pa"},
    {U'ビ', "pi"}, {U'ブ', "pu"},  {U'ベ', "pe"},  {U'ボ', "po"}, {U'パ', "ba"}, {U'ピ', "bi"}, {U'プ', "bu"},
    {U'ペ', "be"}, {U'ポ', "bo"},  {U'ッ', "-"},   {U'ャ', "-"},  {U'ュ', "-"},  {U'ョ', "-"},  {U'ー', "_"},
}};

} // namespace

Alphabet::Alphabet(LanguageType language) {
    if (const auto text = Resources::LoadText("Alphabet/" + Dictionary::LanguageToCode(language)))
        *this = Parse(*text);
}

Alphabet Alphabet::Parse(std::string_view text) {
    JsonAlphabet file;
    Json::Read(text, file);
    Alphabet alphabet;
    alphabet.version_ = std::move(file.version);
    alphabet.lessonList_.reserve(file.lesson_list.size());
    for (JsonLesson& source : file.lesson_list) {
        Lesson& lesson = alphabet.lessonList_.emplace_back();
        lesson.id = std::move(source.id);
        lesson.name = std::move(source.name);
        lesson.index = source.index;
        for (JsonLetter& letter : source.letter_list) {
            lesson.letterIdList.push_back(letter.id);
            lesson.letterList.push_back(
                {std::move(letter.id), std::move(letter.name), std::move(letter.eg), std::move(letter.frame)});
        }
    }
    return alphabet;
}

const Alphabet::Lesson* Alphabet::GetLessonById(std::string_view id) const {
    const auto lesson = std::find_if(lessonList_.begin(), lessonList_.end(), [&](const Lesson& l) { return l.id == id; });
    if (lesson != lessonList_.end()) return &*lesson;
    Log::Error("Alphabet:GetLessonById(" + std::string(id) + ") lesson does not exist");
    return nullptr;
}

const Alphabet::Letter* Alphabet::GetLetterById(std::string_view id) const {
    if (const Lesson* lesson = GetLessonById(id.substr(0, id.find('_')))) {
        const auto& letters = lesson->letterList;
        const auto letter = std::find_if(letters.begin(), letters.end(), [&](const Letter& l) { return l.id == id; });
        if (letter != letters.end()) return &*letter;
    }
    Log::Error("Alphabet:GetWordById(" + std::string(id) + ") word does not exist");
    return nullptr;
}

std::string Alphabet::AddFormattingTags(std::string text) {
    ReplaceAll(text, "<open>", "<sprite name=\"Open Syllable\" tint=1>");
    ReplaceAll(text, "<close>", "<sprite name=\"Close Syllable\" tint=1>");
    ReplaceAll(text, "<consonant>", "<sprite name=\"Consonant\" tint=1>");
    ReplaceAll(text, "<vowel>", "<sprite name=\"Vowel\" tint=1>");
    ReplaceAll(text, "[", "<color=#EE222B>");
    ReplaceAll(text, "]", "</color>");
    return text;
}

std::string Alphabet::WordToAudioFileName(std::string_view word) {
    std::string name;
    for (std::size_t at = 0; at < word.size();) {
        const std::size_t start = at;
        const char32_t c = Utf::Next(word, at);
        if (c == U'[' || c == U']') continue;
        const auto clip = std::find_if(kKanaClips.begin(), kKanaClips.end(), [c](const KanaClip& k) { return k.kana == c; });
        if (clip != kKanaClips.end())
            name += clip->latin;
        else
            name.append(word.substr(start, at - start));
    }
    return name;
}

const std::vector<Alphabet::LanguageType>& Alphabet::SupportedLanguageList() {
    using L = LanguageType;
    static const std::vector<LanguageType> list{
        L::English,   L::Russian,   L::Ukrainian, L::Belarusian, L::Spanish, L::Mexican, L::French,     L::German,
        L::Italian,   L::Portuguese, L::Brazilian, L::Polish,    L::Czech,   L::Dutch,   L::Turkish,    L::Hungarian,
        L::Thai,      L::Romanian,  L::Greek,     L::Korean,     L::Chinese, L::Farsi,   L::Arabic,     L::Indonesian};
    return list;
}

} // namespace tg
