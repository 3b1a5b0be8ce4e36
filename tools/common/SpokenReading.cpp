#include "tools/common/SpokenReading.h"

#include "tools/common/OutputFile.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace tg {
namespace {

constexpr std::string_view kU = "う", kLongMark = "ー";
// The o-row of the syllabary, with the small よ that ends きょ, しょ, ...
constexpr std::string_view kORow[] = {"お", "こ", "ご", "そ", "ぞ", "と", "ど", "の", "ほ",
                                      "ぼ", "ぽ", "も", "よ", "ょ", "ろ", "を"};

bool EndsInORow(std::string_view text) {
    for (const auto kana : kORow) {
        if (text.ends_with(kana)) return true;
    }
    return false;
}

} // namespace

SpokenReading SpokenReading::Load(const std::filesystem::path& file) {
    const auto bytes = OutputFile::Read(file);
    const auto table = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!table.is_object()) throw std::runtime_error("'" + file.string() + "' is not an object of kana and readings");
    SpokenReading reading;
    for (const auto& [kana, said] : table.items()) {
        if (!said.is_string() || said.get<std::string>().empty())
            throw std::runtime_error("'" + file.string() + "': no reading for '" + kana + "'");
        reading.respelt_[kana] = said.get<std::string>();
    }
    return reading;
}

std::string SpokenReading::Of(const CourseWord& word) const {
    const auto found = respelt_.find(word.kana);
    return found != respelt_.end() ? found->second : LongVowels(word.kana, word.pos == "verb");
}

std::string SpokenReading::LongVowels(const std::string& kana, bool verb) {
    std::string said;
    for (std::size_t i = 0; i < kana.size();) {
        const bool last = i + kU.size() == kana.size();
        if (kana.compare(i, kU.size(), kU) == 0 && EndsInORow(said) && !(verb && last)) {
            said += kLongMark;
            i += kU.size();
        } else {
            said += kana[i++];
        }
    }
    return said;
}

} // namespace tg
