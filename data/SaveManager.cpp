#include "data/SaveManager.h"

#include "platform/core/StoredFile.h"
#include "platform/core/Utf.h"
#include "platform/crypto/Aes256Ecb.h"
#include "platform/crypto/Base64.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace tg {
namespace {

namespace fs = std::filesystem;

struct State {
    std::unique_ptr<Aes256Ecb> cryptProvider;
    std::string cryptKey;
    std::string recoverKey;
    std::string courseCode = "ja";
};

State& state() {
    static State current;
    return current;
}

struct PendingWrite {
    fs::path path;
    std::string contents;
    SaveManager::DiskFull diskFull;
};

struct Batches {
    int held = 0;
    std::vector<PendingWrite> pending;
};

Batches& batches() {
    static Batches current;
    return current;
}

void WriteNow(const fs::path& path, const std::string& contents, const SaveManager::DiskFull& diskFull) {
    const StoredFile::Outcome outcome = StoredFile::Write(path, contents);
    if (outcome.Ok()) return;
    // The learner must hear that his work was not kept, even with no one listening.
    Log::Error("SaveManager:WriteAllText() cannot write '" + path.string() + "': " + outcome.Reason());
    if (outcome.DiskFull() && diskFull) diskFull();
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool IsPrintableAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

} // namespace

void SaveManager::SetKeys(const std::string& cryptKey, const std::string& recoverKey) {
    State& s = state();
    s.cryptProvider.reset();
    s.recoverKey = recoverKey;
    if (IsSaveKey(cryptKey)) {
        s.cryptKey = cryptKey;
        return;
    }
    s.cryptKey.clear();
    Log::Error("SaveManager:SetKeys() the save key must be 32 printable ASCII characters");
}

bool SaveManager::IsSaveKey(const std::string& cryptKey) {
    return cryptKey.size() == Aes256Ecb::KeySize && IsPrintableAscii(cryptKey);
}

const std::string& SaveManager::RecoverKey() { return state().recoverKey; }

const std::string& SaveManager::CourseCode() { return state().courseCode; }

void SaveManager::SetCourseLanguage(Dictionary::LanguageType course) {
    using Language = Dictionary::LanguageType;
    const char* code = nullptr;
    switch (course) {
    case Language::English: code = "en"; break;
    case Language::Russian: code = "ru"; break;
    case Language::Spanish:
    case Language::Mexican: code = "es"; break;
    case Language::French: code = "fr"; break;
    case Language::German: code = "de"; break;
    case Language::Italian: code = "it"; break;
    case Language::Portuguese:
    case Language::Brazilian: code = "pt"; break;
    case Language::Japanese: code = "ja"; break;
    default: break;
    }
    if (!code) {
        Log::Error("SaveManager:SetCourseLanguage(" + Dictionary::LanguageName(course) + ") invalid course language!");
        return;
    }
    state().courseCode = code;
}

bool SaveManager::InitCryptProvider() {
    State& s = state();
    if (s.cryptProvider) return true;
    if (s.cryptKey.empty()) {
        Log::Error("SaveManager:InitCryptProvider() no save key is set");
        return false;
    }
    s.cryptProvider = std::make_unique<Aes256Ecb>(Bytes(s.cryptKey));
    return true;
}

std::string SaveManager::EncryptString(const std::string& sourceString) { return EncryptString(std::string(sourceString)); }

std::string SaveManager::EncryptString(std::string&& sourceString) {
    if (!InitCryptProvider()) return "";
    try {
        state().cryptProvider->EncryptInPlace(sourceString);
        return Base64::Encode(Bytes(sourceString));
    } catch (const std::exception& e) {
        Log::Error(std::string("SaveManager:EncryptString() ") + e.what());
        return "";
    }
}

std::string SaveManager::DecryptString(const std::string& sourceString) { return DecryptString(std::string(sourceString)); }

std::string SaveManager::DecryptString(std::string&& sourceString) {
    if (!InitCryptProvider()) return "";
    // The room after the bytes (the text took a third more) spares the JSON parser a padded copy.
    std::string plain = std::move(sourceString);
    if (!Base64::DecodeInPlace(plain)) {
        // Tools and editors break Base64 into lines; line breaks carry no data. A
        // text with them never decodes as it is, so only such a text is joined.
        const bool broken = std::memchr(plain.data(), '\n', plain.size()) || std::memchr(plain.data(), '\r', plain.size());
        std::string joined;
        if (broken) {
            joined.reserve(plain.size());
            std::copy_if(plain.begin(), plain.end(), std::back_inserter(joined),
                         [](char c) { return c != '\n' && c != '\r'; });
        }
        if (!broken || !Base64::DecodeInPlace(joined)) {
            // The text may hold the account's credentials: only its length is logged.
            Log::Error("SaveManager:DecryptString() The input is not a valid Base-64 string (" +
                       std::to_string(Utf::Utf16Length(plain)) + " characters).");
            return "";
        }
        plain = std::move(joined);
    }
    state().cryptProvider->DecryptInPlace(plain);
    return plain;
}

SaveManager::WriteBatch::WriteBatch() { ++batches().held; }

SaveManager::WriteBatch::~WriteBatch() {
    if (--batches().held == 0) WritePending();
}

void SaveManager::WriteAllText(const fs::path& path, const std::string& contents, const DiskFull& diskFull) {
    if (batches().held > 0) return batches().pending.push_back({path, contents, diskFull});
    WriteNow(path, contents, diskFull);
}

void SaveManager::WritePending() {
    const std::vector<PendingWrite> pending = std::exchange(batches().pending, {});
    for (const PendingWrite& write : pending) WriteNow(write.path, write.contents, write.diskFull);
}

void SaveManager::SourceIsNull(const char* method, const char* typeName) {
    Log::Error(std::string("SaveManager:") + method + "<" + typeName + ">() source is null");
}

std::optional<std::string> SaveManager::ReadSaveFile(const fs::path& path, const char* typeName) {
    WritePending();
    StoredFile::Outcome outcome;
    std::optional<std::string> text = StoredFile::Read(path, &outcome);
    if (outcome.error == ENOENT) {
        Log::Warning("SaveManager:Load() saveFile '" + path.string() + "' does not exist");
    } else if (!text) {
        Log::Warning(std::string("SaveManager:Load<") + typeName + ">() saveFile '" + path.string() +
                     "' cannot be read: " + outcome.Reason());
    }
    return text;
}

void SaveManager::KeepAside(const fs::path& path, const char* typeName) {
    WritePending();
    const StoredFile::Kept kept = StoredFile::KeepAside(path);
    const std::string line = std::string("SaveManager:Load<") + typeName + ">() saveFile '" + path.string() +
                             "' cannot be decoded; ";
    if (!kept.outcome.Ok())
        Log::Warning(line + "it cannot be kept as '" + kept.path.string() + "': " + kept.outcome.Reason());
    else
        Log::Warning(line + "kept as '" + kept.path.string() + "'");
}

bool SaveManager::DeleteSaveFile(const fs::path& path, const char* typeName) {
    WritePending();
    std::error_code error;
    if (!fs::exists(path, error)) {
        Log::Warning(std::string("SaveManager:Reset<") + typeName + ">() saveFile '" + path.string() +
                     "' does not exist!");
        return false;
    }
    if (!fs::remove(path, error)) {
        Log::Error(std::string("SaveManager:Reset<") + typeName + ">() saveFile '" + path.string() +
                   "' cannot be deleted: " + error.message());
        return false;
    }
    return true;
}

} // namespace tg
