#include "runtime/core/WholeFile.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) {
        do descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
        while (descriptor < 0 && errno == EINTR);
    }
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    bool Stat(struct stat& status) const { return ::fstat(descriptor, &status) == 0; }

    // Reads to the end: a regular file's size is a first guess of the room
    // needed (one byte more, so its end is seen without growing the text).
    void ReadAll(std::string& bytes, size_t expected) const {
        bytes.resize(expected + 1);
        size_t length = 0;
        while (true) {
            if (length == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);
            const ssize_t got = ::read(descriptor, bytes.data() + length, bytes.size() - length);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            length += size_t(got);
        }
        bytes.resize(length);
    }

private:
    int descriptor = -1;
};

size_t SizeOf(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_size > 0 ? size_t(status.st_size) : 0;
}
}  // namespace

bool WholeFile::Read(const std::string& path, std::string& bytes) {
    bytes.clear();
    OpenFile file(path, 0);
    if (!file.IsOpen()) return false;
    struct stat status {};
    file.ReadAll(bytes, file.Stat(status) ? SizeOf(status) : 0);
    return true;
}

WholeFile::Found WholeFile::ReadRegular(const std::string& path, std::string& bytes) {
    bytes.clear();
    // Not held up by a pipe of that name, which a stream would wait on for a
    // writer: it is no regular file, and nothing is read from it.
    OpenFile file(path, O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen()) {
        // Not opened: either nothing is there, or a regular file this
        // program may not read, which a look-up of the path tells apart.
        std::error_code error;
        return std::filesystem::is_regular_file(path, error) ? Found::Unreadable : Found::NotARegularFile;
    }
    struct stat status {};
    if (!file.Stat(status) || !S_ISREG(status.st_mode)) return Found::NotARegularFile;
    file.ReadAll(bytes, SizeOf(status));
    return Found::Read;
}
