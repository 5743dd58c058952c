/*
 * Takes each dialog from Show to its answer. Show records it with a null answer, then either
 * answers it from answersAhead or hands it to Present; Finish checks the answer, reports it,
 * records it and runs the matching action.
 */
#include "runtime/platform/NativeDialogs.h"

namespace {
std::function<void(int)> answerListener;
std::deque<int> answersAhead;
}

void NativeDialogs::SetAnswerListener(std::function<void(int)> listener) { answerListener = std::move(listener); }
void NativeDialogs::AnswerAhead(std::deque<int> answers) { answersAhead = std::move(answers); }

void NativeDialogs::Show(const std::string& title, const std::string& message,
                         std::vector<DialogButton> buttons, std::function<void()> dismissAction) {
    nlohmann::json labels = nlohmann::json::array();
    for (const auto& button : buttons) labels.push_back(button.label);
    Dialog dialog;
    dialog.recordIndex = record.Add(
        {{"title", title}, {"message", message}, {"buttons", labels}, {"answer", nullptr}});
    dialog.title = title;
    dialog.message = message;
    dialog.buttons = std::move(buttons);
    dialog.dismissAction = std::move(dismissAction);
    if (!answersAhead.empty()) {
        int answer = answersAhead.front();
        // Taken off before Finish runs the action: an action that opens another dialog enters Show
        // again, and that dialog needs the next answer.
        answersAhead.pop_front();
        // Finish gets a copy, which leaves dialog whole for Present if the answer is refused.
        if (Finish(dialog, answer)) return;
        // An answer that fits no button of this dialog: the replay has left the recorded path.
    }
    Present(std::move(dialog));
}

bool NativeDialogs::Finish(Dialog dialog, int buttonIndex) {
    // Told before the action runs, so if the action opens and answers a further dialog, the
    // listener still hears both in order. With two buttons, -1, 0 and 1 are reported and 2 is not.
    if (answerListener && (buttonIndex == kDismissed || (buttonIndex >= 0 && static_cast<size_t>(buttonIndex) < dialog.buttons.size())))
        answerListener(buttonIndex);
    if (buttonIndex == kDismissed) {
        record.Update(dialog.recordIndex, "answer", "dismiss");
        if (dialog.dismissAction) dialog.dismissAction();
        return true;
    }
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= dialog.buttons.size()) return false;
    record.Update(dialog.recordIndex, "answer", buttonIndex);
    if (dialog.buttons[buttonIndex].action) dialog.buttons[buttonIndex].action();
    return true;
}
