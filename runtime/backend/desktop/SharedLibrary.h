#pragma once
// SharedLibrary: a library the program opens while it runs instead of
// linking it, for the libraries only some runs need. A linked library is
// loaded, with everything it depends on, before main of every run; SDL2
// brings some fifty more (its video and sound systems), SDL_mixer forty more
// (MIDI, tracker and codec libraries, glib, jack) and SDL_ttf a dozen
// (FreeType, HarfBuzz, glib): milliseconds of every start, headless runs
// included, which never play a sound nor open a window.
//   SharedLibrary::Get<Functions>(soname, what, &error, fill)   the table, from the library opened
//                                  the first time (once per table, each got in one place; for the
//                                  rest of the run);
//                                  null with the reason ("WHAT could not be loaded: ...") when the
//                                  library or one of its functions is missing
// Functions is a plain table of function pointers; fill(library, table) calls
// library.Find(table.field, "name") for each. The library is never closed and
// the table never destroyed, so they serve while the program exits.
#include <string>

class SharedLibrary {
public:
    template <typename Functions, typename Fill>
    static const Functions* Get(const char* soname, const char* what, std::string* error, Fill fill) {
        static const auto* loaded = Load<Functions>(soname, what, fill);
        if (loaded->error.empty()) return &loaded->functions;
        if (error) *error = loaded->error;
        return nullptr;
    }

    // Points FUNCTION at the library's NAME; after a failure, finds nothing more.
    template <typename Function>
    void Find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(Address(name));
    }

private:
    template <typename Functions>
    struct Loaded {
        Functions functions{};
        std::string error;   // empty when the library and every function were found
    };

    template <typename Functions, typename Fill>
    static const Loaded<Functions>* Load(const char* soname, const char* what, Fill fill) {
        auto* loaded = new Loaded<Functions>();
        SharedLibrary library;
        if (library.Open(soname)) fill(library, loaded->functions);
        if (!library.error.empty()) loaded->error = std::string(what) + " could not be loaded: " + library.error;
        return loaded;
    }

    bool Open(const char* soname);
    void* Address(const char* name);

    void* handle = nullptr;
    std::string error;
};
