#pragma once
// An ad network that runs on the machine, behaving as a mediation network does: loads take a while
// and only some of them fill, every answer comes back on the main thread in a later frame, an
// interstitial covers the screen until it is closed, a rewarded video counts down and pays only
// when it has played to the end, and a loaded banner sits at the bottom. Its clock is the runtime's
// unscaled time and its fill draws come from its own seed, so a driven run repeats exactly.
//
// It knows nothing of the screens it covers: it says what is showing (`Presenting`, `SecondsLeft`,
// `BannerVisible`) and takes the player's close (`Close`); the game's overlay draws and wires them.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace engine {

class Runtime;

struct LocalAdSettings {
    double fillRate = 0.8;         // the share of loads that fill, 0..1
    double loadSeconds = 1.5;      // from a load to its answer
    double videoSeconds = 15;      // the length of a rewarded video
    double closeAfterSeconds = 2;  // an interstitial's close button shows after this long
    std::uint32_t seed = 1;        // the fill draws
};

class LocalAdNetwork final : public AdNetwork {
public:
    enum class Presentation { None, Interstitial, RewardedVideo };

    LocalAdNetwork(Runtime& runtime, LocalAdSettings settings = {});
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    void Start(const AdNetworkConfig& config) override;
    bool IsInitialized() const override { return started_; }
    void SetCallbacks(AdCallbacks callbacks) override;
    void LoadBanner(bool autoShow) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo() override;
    void OnDestroy() override;
    void StartTestSuite(const std::vector<std::string>& zoneIds) override;

    // What covers the screen now.
    Presentation Presenting() const { return presenting_; }
    // The video's countdown (0 once it has played to the end), or the wait before an interstitial's
    // close button shows.
    double SecondsLeft() const;
    // An interstitial can be closed once its wait is over; a video at any time (early pays nothing).
    bool CanClose() const;
    // The player's close button. A video closed before its end is abandoned.
    void Close();
    bool BannerVisible() const { return banner_.loaded && bannerVisible_; }

    const LocalAdSettings& Settings() const { return settings_; }
    const AdNetworkConfig& Config() const { return config_; }
    // Delivers the answers that are due; the runtime calls it once a frame.
    void Pump();

private:
    struct Slot {
        bool loading = false;
        bool loaded = false;
        double answerAt = 0;
    };
    enum class Kind { Banner, Interstitial, Rewarded };
    struct Pending {
        double due;
        Kind kind;
        enum class What { Loaded, Failed, Shown, Dismissed } what;
    };

    double Now() const;
    void RequestLoad(Slot& slot, Kind kind);
    void Queue(Kind kind, Pending::What what, double due);
    void Deliver(const Pending& p);
    void Detach();
    Slot& SlotOf(Kind kind);

    Runtime* runtime_;
    LocalAdSettings settings_;
    AdNetworkConfig config_;
    AdCallbacks callbacks_;
    std::mt19937 generator_;
    bool started_ = false;
    Slot banner_, interstitial_, rewarded_;
    bool bannerAutoShow_ = false;
    bool bannerVisible_ = false;
    std::vector<Pending> pending_;
    Presentation presenting_ = Presentation::None;
    double presentedAt_ = 0;
    bool videoCompleted_ = false;
};

}  // namespace engine
