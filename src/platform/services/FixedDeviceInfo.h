#pragma once
#include <string>

#include "platform/services/DeviceInfo.h"

namespace engine {

// A device whose answers are plain fields: tests set what they need, the desktop build fills it once.
class FixedDeviceInfo final : public DeviceInfo {
public:
    std::string appVersion = "0.1.0";
    std::string systemLanguage = "English";
    std::string deviceModel = "Desktop";
    std::string operatingSystem = "Linux";
    std::string platform = "Linux";

    std::string AppVersion() const override { return appVersion; }
    std::string SystemLanguage() const override { return systemLanguage; }
    std::string DeviceModel() const override { return deviceModel; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string Platform() const override { return platform; }
};

}  // namespace engine
