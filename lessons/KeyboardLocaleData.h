#pragma once

#include <string>

namespace tg {

// The languages the on-screen keyboard can be pruned to.
enum class KeyboardLocale { English = 0, Spanish = 1, French = 2, German = 3, Italian = 4, Russian = 5, Portuguese = 6, Korean = 7 };

// Every character the keyboard of a locale must offer.
struct KeyboardLocaleData {
    KeyboardLocale locale = KeyboardLocale::English;
    std::string characterList;
};

} // namespace tg
