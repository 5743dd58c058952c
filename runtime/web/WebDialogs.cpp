// Native dialogs in the browser: the page's own modal boxes, which block the
// game until the player answers, as the desktop's message boxes do. One
// button is an alert; two are a confirm box (OK is the first button, Cancel
// the second); more buttons ask for the button's number.
#include "runtime/web/WebDialogs.h"

#include <emscripten.h>

#include <cstdlib>

#include "runtime/core/Log.h"

namespace {
// The chosen button's index, or -1 when the box was closed without one.
EM_JS(int, AskInPage, (const char* title, const char* message, const char* labels, int count), {
    var text = UTF8ToString(title) + "\n\n" + UTF8ToString(message);
    if (count <= 1) { window.alert(text); return count == 1 ? 0 : -1; }
    var names = UTF8ToString(labels).split("\n");
    if (count == 2) return window.confirm(text + "\n\nOK: " + names[0] + "    Cancel: " + names[1]) ? 0 : 1;
    var list = names.map(function (n, i) { return (i + 1) + ". " + n; }).join("\n");
    var answer = window.prompt(text + "\n\n" + list, "1");
    var index = answer === null ? -1 : parseInt(answer, 10) - 1;
    return index >= 0 && index < count ? index : -1;
});
}  // namespace

void WebDialogs::Present(Dialog dialog) {
    std::string labels;
    for (size_t i = 0; i < dialog.buttons.size(); ++i) labels += (i ? "\n" : "") + dialog.buttons[i].label;
    Debug::Log("Dialogs: \"" + dialog.title + "\" is waiting for the player");
    int chosen = AskInPage(dialog.title.c_str(), dialog.message.c_str(), labels.c_str(), (int)dialog.buttons.size());
    Finish(std::move(dialog), chosen < 0 ? kDismissed : chosen);
}
