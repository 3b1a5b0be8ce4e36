#pragma once

#include "data/Dictionary.h"
#include "data/ISaveFileHandler.h"
#include "data/ISaveFileSource.h"
#include "platform/core/Build.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tg {

// Writes, reads and deletes the save files of the learner's records. Release
// builds store the JSON encrypted (AES-256-ECB, PKCS#7) as Base64; debug builds
// store it plain and indented. T is a save-record type with a static TypeName;
// the handler is T's current record (SaveFileSingleton<T>::instance()).
// The source parameters take the owner by pointer so that an absent owner is
// reported instead of crashing; T is deduced from the handler alone.
class SaveManager {
public:
    template <class T>
    using Source = std::type_identity_t<ISaveFileSource<T>>;
    using DiskFull = std::function<void()>;

    // The save key (32 printable ASCII characters) and the account recovery key come
    // from the deployment configuration. A save key of another form is refused:
    // saves are then neither written nor read.
    static void SetKeys(const std::string& cryptKey, const std::string& recoverKey);
    // Whether SetKeys takes this save key; the configuration checks with it.
    static bool IsSaveKey(const std::string& cryptKey);
    static const std::string& RecoverKey();
    // Sent with every account request; "ja" unless set from the course.
    static const std::string& CourseCode();
    // Only the courses the account service knows change the code.
    static void SetCourseLanguage(Dictionary::LanguageType course);

    // Writes the owner's record; nothing while T is locked. The old file stays
    // whole when the write fails, the failure is logged with its reason, and
    // diskFull runs once when the disk is full.
    template <class T>
    static void Save(const ISaveFileHandler<T>& saveFile, Source<T>* source, const DiskFull& diskFull = {});
    // Loads the file into the owner. A file that cannot be decoded is kept as
    // "<file>.bad" (or "<file>.bad.2" and on when that is taken), so that
    // neither the next save nor a later damaged file destroys it.
    template <class T>
    static void Load(const ISaveFileHandler<T>& saveFile, Source<T>* source);
    // Loads plain JSON text into the owner.
    template <class T>
    static void Load(const ISaveFileHandler<T>& saveFile, const std::string& json, Source<T>* source);
    // Deletes the file and resets the record and the owner; nothing when there is no file.
    template <class T>
    static void Reset(const ISaveFileHandler<T>& saveFile, Source<T>* source);
    // The learner's start-again: the record and the owner start again whether
    // or not the file was ever written; the file goes when it exists.
    template <class T>
    static void ResetAlways(const ISaveFileHandler<T>& saveFile, Source<T>* source);
    // The file name and the plain JSON bytes of the owner's record, for the cloud archive.
    template <class T>
    static std::pair<std::string, std::vector<std::uint8_t>> GetSaveFile(const ISaveFileHandler<T>& saveFile,
                                                                         Source<T>* source);
    // A reply record of the account service; defaults for empty or malformed text.
    template <class T>
    static T ResultFromJson(const std::string& json);

    // Base64 of the AES cipher text of the UTF-8 text; "" without a usable key.
    static std::string EncryptString(const std::string& sourceString);
    // The same, using the text's own buffer for the cipher text on the way.
    static std::string EncryptString(std::string&& sourceString);
    // "" on any failure.
    static std::string DecryptString(const std::string& sourceString);
    // The same within the text's own buffer.
    static std::string DecryptString(std::string&& sourceString);
    // While a batch is held, the files that saves write are written when the
    // last batch ends, in the order they were asked for; reading, keeping aside
    // or deleting a save file first writes what waits. The first frame holds
    // one, so that its saves reach the disk once the frame is shown.
    class [[nodiscard]] WriteBatch {
    public:
        WriteBatch();
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
    };

    // Replaces the file whole or not at all (StoredFile); a failure is logged.
    static void WriteAllText(const std::filesystem::path& path, const std::string& contents,
                             const DiskFull& diskFull = {});
    // Makes the cipher from the save key once; false (and an error line) without a usable key.
    static bool InitCryptProvider();

private:
    static void SourceIsNull(const char* method, const char* typeName);
    static void WritePending();
    static std::optional<std::string> ReadSaveFile(const std::filesystem::path& path, const char* typeName);
    static void KeepAside(const std::filesystem::path& path, const char* typeName);
    static bool DeleteSaveFile(const std::filesystem::path& path, const char* typeName);
};

template <class T>
void SaveManager::Save(const ISaveFileHandler<T>& saveFile, Source<T>* source, const DiskFull& diskFull) {
    if (!source) return SourceIsNull("Save", T::TypeName);
    std::optional<std::string> text = saveFile.ToJson(*source);
    if (!text) return;
    if (!Build::IsDebug()) {
        *text = EncryptString(std::move(*text));
        if (text->empty()) return;
    }
    WriteAllText(saveFile.filePath(), *text, diskFull);
}

template <class T>
void SaveManager::Load(const ISaveFileHandler<T>& saveFile, Source<T>* source) {
    if (!source) return SourceIsNull("Load", T::TypeName);
    // Without a key every file would look damaged; leave them alone.
    if (!Build::IsDebug() && !InitCryptProvider()) return;
    const std::filesystem::path path = saveFile.filePath();
    std::optional<std::string> text = ReadSaveFile(path, T::TypeName);
    if (!text) return;
    if (!Build::IsDebug()) *text = DecryptString(std::move(*text));
    if (!saveFile.FromJson(*text, source, false)) KeepAside(path, T::TypeName);
}

template <class T>
void SaveManager::Load(const ISaveFileHandler<T>& saveFile, const std::string& json, Source<T>* source) {
    if (!source) return SourceIsNull("Load", T::TypeName);
    saveFile.FromJson(json, source, false);
}

template <class T>
void SaveManager::Reset(const ISaveFileHandler<T>& saveFile, Source<T>* source) {
    if (!source) return SourceIsNull("Reset", T::TypeName);
    if (!DeleteSaveFile(saveFile.filePath(), T::TypeName)) return;
    saveFile.Reset(source);
}

template <class T>
void SaveManager::ResetAlways(const ISaveFileHandler<T>& saveFile, Source<T>* source) {
    if (!source) return SourceIsNull("Reset", T::TypeName);
    WritePending();
    std::error_code error;
    if (std::filesystem::exists(saveFile.filePath(), error)) return Reset(saveFile, source);
    saveFile.Reset(source);
}

template <class T>
std::pair<std::string, std::vector<std::uint8_t>> SaveManager::GetSaveFile(const ISaveFileHandler<T>& saveFile,
                                                                            Source<T>* source) {
    std::pair<std::string, std::vector<std::uint8_t>> entry{saveFile.filePath().filename().string(), {}};
    if (!source) {
        SourceIsNull("GetSaveFile", T::TypeName);
        return entry;
    }
    if (std::optional<std::string> text = saveFile.ToJson(*source)) entry.second.assign(text->begin(), text->end());
    return entry;
}

template <class T>
T SaveManager::ResultFromJson(const std::string& json) {
    T result;
    if (json.empty()) return result;
    if (!Json::Read(json, result)) {
        Log::Warning(std::string("SaveFile<") + T::TypeName + ">:ResultFromJson() - The json '" + T::TypeName +
                     "' was malformated.");
        return T{};
    }
    return result;
}

} // namespace tg
