#pragma once
// SharedLibrary: a library the program opens while it runs instead of
// linking it, for the libraries only some runs need. A linked library is
// loaded, with everything it depends on, before main of every run; SDL_mixer
// brings about forty more (MIDI, tracker and codec libraries, glib, jack) and
// SDL_ttf a dozen (FreeType, HarfBuzz, glib), milliseconds of every start,
// headless runs included, which never play a sound.
//   SharedLibrary::Load<Functions>(soname, what, fill)   the library opened once, for the rest of the run,
//                                                         and its functions found; error names what failed
// Functions is a plain table of function pointers; fill(library, table) calls
// library.Find(table.field, "name") for each. The library is never closed, so
// what it made stays valid while the program exits.
#include <string>

class SharedLibrary {
public:
    template <typename Functions>
    struct Loaded {
        Functions functions{};
        std::string error;   // empty when the library and every function were found

        // The table, or null with the reason.
        const Functions* Table(std::string* reason) const {
            if (error.empty()) return &functions;
            if (reason) *reason = error;
            return nullptr;
        }
    };

    template <typename Functions, typename Fill>
    static Loaded<Functions> Load(const char* soname, const char* what, Fill fill) {
        Loaded<Functions> loaded;
        SharedLibrary library;
        if (library.Open(soname)) fill(library, loaded.functions);
        if (!library.error.empty()) loaded.error = std::string(what) + " could not be loaded: " + library.error;
        return loaded;
    }

    // Points FUNCTION at the library's NAME; after a failure, finds nothing more.
    template <typename Function>
    void Find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(Address(name));
    }

private:
    bool Open(const char* soname);
    void* Address(const char* name);

    void* handle = nullptr;
    std::string error;
};
