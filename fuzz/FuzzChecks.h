#pragma once

#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tg::fuzz {

// A property that must hold for every input: a failed one stops the run, so
// the fuzzer keeps the input as a crash.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// Loaders log what they refuse; millions of lines would only slow the run.
inline void Quiet() {
    static const bool once = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

// What a loaded record must satisfy: writing it and reading that back gives
// the same text (unknown keys, missing keys and odd spellings are settled by
// the first write), and the tree reader and the one-pass reader agree with the text reader.
template <class T>
void CheckRecord(std::string_view text) {
    T fast;
    const bool fastRead = Json::Read(text, fast);
    Json::Value tree;
    T slow;
    const bool slowRead = Json::Parse(text, tree) && Json::FromJson(tree, slow);
    if (fastRead && slowRead) {
        const std::string a = Json::Write(fast, false), b = Json::Write(slow, false);
        if (a != b) std::fprintf(stderr, "text reader: %s\ntree reader: %s\n", a.c_str(), b.c_str());
        Require(a == b, "the two readers differ");
    }
    T replaced;
    const bool replacedRead = Json::ReadReplacing(text, replaced);
    Require(replacedRead == fastRead, "the one-pass reader and the text reader take different texts");
    if (!fastRead) return;
    const std::string once = Json::Write(fast, false);
    Require(Json::Write(replaced, false) == once, "the one-pass reader and the text reader differ");
    T again;
    Require(Json::Read(once, again), "a written record does not read back");
    Require(Json::Write(again, false) == once, "a written record reads back different");
}

} // namespace tg::fuzz
