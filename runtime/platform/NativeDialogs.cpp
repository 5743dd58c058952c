#include "NativeDialogs.h"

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
    Present(std::move(dialog));
}

bool NativeDialogs::Finish(Dialog dialog, int buttonIndex) {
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
