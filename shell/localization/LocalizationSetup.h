#pragma once

namespace tg {

// Starts the localized interface: the translation table from the content, and
// the right-to-left shaping of the dictionary's Arabic and Farsi native names.
// Hindi names keep the pass-through: the renderer orders Devanagari vowel signs
// itself, so reordering them beforehand would misplace them. Call before the
// learner data loads.
class LocalizationSetup {
public:
    // False, logged, when the table could not be loaded.
    static bool Install();
};

} // namespace tg
