#pragma once
// A file's bytes read in as few system calls as it allows: open, its kind and
// size, reads to its end, close. Scene, template and sprite settings files
// are read so at every start, tens of them, where a look-up of the path
// before opening it and a stream's buffer and locale cost more than the read.
#include <string>

class WholeFile {
public:
    // The file's bytes, to its end (a regular file that grew meanwhile
    // included); false if it cannot be opened. A file that fails while being
    // read gives the bytes read up to then, as a stream would.
    static bool Read(const std::string& path, std::string& bytes);

    enum class Found { Read, NotARegularFile, Unreadable };
    // Only a regular file (a link followed, as std::filesystem::is_regular_file
    // sees it) is read: nothing there, a folder or a device is NotARegularFile,
    // and a regular file that cannot be opened (no read permission) is
    // Unreadable.
    static Found ReadRegular(const std::string& path, std::string& bytes);
};
