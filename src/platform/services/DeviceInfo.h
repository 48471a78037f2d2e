#pragma once
// What the game may ask about the app and the device (support mail, analytics).
#include <string>

namespace engine {

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual std::string AppVersion() const = 0;
    virtual std::string SystemLanguage() const = 0;  // e.g. "Turkish", "English"
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Platform() const = 0;  // e.g. "Android", "Linux"
};

}  // namespace engine
