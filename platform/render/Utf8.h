#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tg {

// UTF-8 to code points and back. Malformed input decodes to U+FFFD per bad
// byte, so text from saves and input fields can never derail layout.
class Utf8 {
public:
    static void Decode(std::string_view utf8, std::vector<char32_t>& out);
    static void Append(char32_t code, std::string& out);
};

} // namespace tg
