#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "content/HiddenCategories.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// Keeps the hidden-category record delivered by the remote configuration. Until a record has
// been delivered and parsed nothing is hidden. One instance for the whole run: a later copy
// destroys its whole object.
class GameDataController : public engine::Component {
public:
    static inline GameDataController* instance = nullptr;
    static constexpr const char* hiddenCategoriesKey = "HiddenCategories";

    HiddenCategories hiddenCategories;
    // Set by the fetch's completion, which may run on another thread; shared so that a fetch that
    // ends after this component is gone still has a flag to set.
    std::shared_ptr<std::atomic<bool>> remoteConfigReady = std::make_shared<std::atomic<bool>>(false);

    // Where the values are fetched from; from the settings at start-up. Empty: no fetch, the
    // defaults apply.
    static void ConfigureRemoteConfigUrl(std::string url);
    static const std::string& RemoteConfigUrl();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetDefaultDatas();
    void InitializeRemoteComponents();
    void InitializeRemoteConfig();

    // A delivered value: the record, or nothing when it does not parse. A limit with mod 0 (which
    // would hide by a division by zero) is dropped with a log line; the rest of the record stays.
    static std::optional<HiddenCategories> ParseHiddenCategories(const std::string& text);

private:
    engine::Routine LoadRemoteData();
    std::string defaultText_;
    static inline std::string remoteConfigUrl_;
};
