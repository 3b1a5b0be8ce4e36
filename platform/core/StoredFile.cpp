#include "platform/core/StoredFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tg {
namespace {

namespace fs = std::filesystem;

// The kernel's own bound on a chain of links.
constexpr int MaxLinkHops = 40;

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

int WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t n = ::write(fd, contents.data(), contents.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        contents.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The file that a chain of links ends at; the path itself when it is no link.
int FinalTarget(fs::path& path) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return error.value();
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return ELOOP;
}

int Replace(const fs::path& path, std::string_view contents, mode_t mode) {
    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode)) return EISDIR;
    fs::path temp = path;
    temp += ".tmp";
    // A stale temporary (or a link planted there) is removed, never followed.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return errno;
    Descriptor file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode)};
    if (file.fd < 0) return errno;
    int error = replacing && ::fchmod(file.fd, existing.st_mode & 07777) != 0 ? errno : 0;
    if (error == 0) error = WriteAll(file.fd, contents);
    if (error == 0 && ::fsync(file.fd) != 0) error = errno;
    if (::close(std::exchange(file.fd, -1)) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temp.c_str());
    return error;
}

} // namespace

bool StoredFile::Outcome::DiskFull() const { return error == ENOSPC || error == EDQUOT; }

std::string StoredFile::Outcome::Reason() const {
    if (DiskFull()) return "the disk is full";
    return std::strerror(error);
}

StoredFile::Outcome StoredFile::Write(const fs::path& path, std::string_view contents, mode_t mode) {
    fs::path target = path;
    if (const int error = FinalTarget(target)) return {error};
    return {Replace(target, contents, mode)};
}

std::optional<std::string> StoredFile::Read(const fs::path& path, Outcome* outcome) {
    const auto fail = [outcome](int error) -> std::optional<std::string> {
        if (outcome) outcome->error = error;
        return std::nullopt;
    };
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return fail(errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return fail(errno);
    if (!S_ISREG(info.st_mode)) return fail(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    std::string text;
    try {
        // One allocation of the stated size; a file that grew meanwhile is read on.
        text.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t done = 0;
        for (;;) {
            if (done == text.size()) text.resize(text.size() * 2);
            const ssize_t n = ::read(file.fd, text.data() + done, text.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(errno);
            }
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        text.resize(done);
    } catch (const std::bad_alloc&) {
        return fail(ENOMEM);
    }
    if (outcome) outcome->error = 0;
    return text;
}

StoredFile::Kept StoredFile::KeepAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path kept = path;
        kept += number == 1 ? std::string(".bad") : ".bad." + std::to_string(number);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return {kept, {}};
        if (errno != EEXIST) return {kept, {errno}};
    }
}

StoredFile::Outcome StoredFile::MakePrivateFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::exists(folder, error)) return {};
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
    if (error) return {error.value()};
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {errno};
    return {};
}

} // namespace tg
