#pragma once

#include <string>

namespace tg {

// One word of a dictionary. Every field is text; an empty text stands for a
// field the document does not give. The same word has the same id in every
// language's dictionary.
struct DictionaryWord {
    std::string id;         // "<lesson id>_<number in the lesson>"
    std::string name;       // Japanese: kana, optionally followed by "（kanji）"; native: the translation
    std::string trn;        // course: phonetic transcription; native: the Japanese word in the learner's script
    std::string trn_native; // course: the native word's trn, filled when the languages are set
    std::string article;    // article voice clip
    std::string gender;     // "m", "f", "n" or "mf"
    std::string pos;        // part of speech
    std::string frame;      // voice clip; in the base dictionary also the picture
    std::string image;      // picture in the lesson's card bundle

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("trn", trn);
        v("trn_native", trn_native);
        v("article", article);
        v("gender", gender);
        v("pos", pos);
        v("frame", frame);
        v("image", image);
    }

    bool operator==(const DictionaryWord&) const = default;
};

} // namespace tg
