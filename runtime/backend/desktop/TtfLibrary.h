#pragma once
// TtfLibrary: the functions of SDL_ttf the fonts use, from the library opened
// while the program runs rather than linked. A window opens it before its
// display's setup (OpenAhead); headless, SdlTtfFontRasterizer loads it at the
// first text it draws (it measures without it).
//   TtfLibrary::Get(&error)    the table; null with the reason when the library or a function is missing
//   TtfLibrary::OpenAhead()    opens it now, on this thread (a failure is told by Get, when asked)
//   TtfLibrary::OpenedAhead()  whether that happened, so the fonts need no thread to load it
// TTF_GetError is SDL_GetError, which stays linked.
#include <string>

#include <SDL_ttf.h>

#define BLOCKPUZZLE_TTF_FUNCTIONS(X) \
    X(Init) X(OpenFont) X(CloseFont) X(FontLineSkip) X(SizeUTF8) X(RenderUTF8_Blended)

struct TtfLibrary {
#define BLOCKPUZZLE_TTF_FIELD(name) decltype(&TTF_##name) name;
    BLOCKPUZZLE_TTF_FUNCTIONS(BLOCKPUZZLE_TTF_FIELD)
#undef BLOCKPUZZLE_TTF_FIELD

    static const TtfLibrary* Get(std::string* error);
    static void OpenAhead();
    static bool OpenedAhead();
};
