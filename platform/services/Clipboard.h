#pragma once

#include <functional>
#include <string>

namespace tg {

// The desktop's clipboard, which stands in for a phone's share sheet. The
// frame backend installs the writer; the last text is kept for tests.
class Clipboard {
public:
    using Writer = std::function<void(const std::string&)>;

    static void SetWriter(Writer writer) { writer_ = std::move(writer); }
    static void SetText(const std::string& text) {
        last_ = text;
        if (writer_) writer_(text);
    }
    static const std::string& LastText() { return last_; }

private:
    static inline Writer writer_;
    static inline std::string last_;
};

} // namespace tg
