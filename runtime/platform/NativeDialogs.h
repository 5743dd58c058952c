#pragma once
// NativeDialogs: the platform's own message dialogs.
//
//   Show(title, message, buttons, dismissAction)   opens a dialog; buttons in the order given
//   CallsAsJson()                                  every dialog, in order:
//        {"title":T,"message":M,"buttons":["Close","Yes"],"answer":null | 0 | 1 | "dismiss"}
//
// Exactly one of the actions runs, once, on the main thread: the chosen
// button's, or dismissAction when the player closes the dialog without one.
// An action may open the next dialog. Actions may be empty.
//
// Session recordings (class-wide, whichever facility is installed)
//   SetAnswerListener(fn)      fn hears every answer (a button index, or -1 for a dismissal)
//   AnswerAhead(answers)       the next dialogs are answered with these, in order, the moment
//                              they open, as a player answered them in the recorded session;
//                              none is shown
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/platform/CallRecord.h"

struct DialogButton {
    std::string label;
    std::function<void()> action;
};

class NativeDialogs {
public:
    virtual ~NativeDialogs() = default;

    void Show(const std::string& title, const std::string& message, std::vector<DialogButton> buttons,
              std::function<void()> dismissAction);
    nlohmann::json CallsAsJson() const { return record.AsJson(); }

    static void SetAnswerListener(std::function<void(int buttonIndex)> listener);
    static void AnswerAhead(std::deque<int> answers);

protected:
    static constexpr int kDismissed = -1;

    struct Dialog {
        size_t recordIndex = 0;   // its entry in the record, for the answer
        std::string title;
        std::string message;
        std::vector<DialogButton> buttons;
        std::function<void()> dismissAction;
    };

    // The dialog is on screen from here until the implementation calls Finish.
    virtual void Present(Dialog dialog) = 0;
    // Records the answer (a button index or kDismissed) and runs its action.
    // False, with nothing run, for an index that names no button.
    bool Finish(Dialog dialog, int buttonIndex);

    CallRecord record;
};
