#pragma once
#include <string>

#include "platform/core/Component.h"

// Hands a text to the device's share sheet (on the desktop: the clipboard). While one share is
// under way, until the app has focus again after the sheet, further requests are ignored, so a
// double tap opens one sheet.
class NativeTextShare : public engine::Component {
public:
    static constexpr const char* shareSubject = "Tessaroon";

    bool isFocus = true;  // the app has focus when it starts
    bool isProcessing = false;

    // Returns whether the text was handed on (false while an earlier share is under way).
    bool ShareText(const std::string& infoText);

    void OnApplicationFocus(bool focused) override { isFocus = focused; }

    nlohmann::ordered_json Describe() const override {
        return {{"isFocus", isFocus}, {"isProcessing", isProcessing}};
    }

private:
    engine::Routine ShareTextInAnroid(std::string infoText);
};
