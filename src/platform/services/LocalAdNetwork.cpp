/*
 * Plays the part of an ad network inside the process, timed by the runtime's clock. Load answers
 * and the shown and dismissed events are not called back directly: they are queued with a due
 * time, and Pump, run in the runtime's input phase, passes the due ones to Deliver, which updates
 * the ad slots and calls the game. One full-screen ad can be presented at a time, and presenting_
 * guards that. After Detach the network no longer pumps, so nothing more is delivered.
 */
#include "platform/services/LocalAdNetwork.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/Runtime.h"

namespace engine {

namespace {

template <class F, class... A>
void Call(const F& f, A&&... args) {
    // A callback the game left empty is skipped.
    if (f) f(std::forward<A>(args)...);
}

constexpr const char* kNetworkName = "local";

}  // namespace

// All random draws come from this one seeded generator, so the same seed and the same sequence of
// calls give the same fills and prices.
LocalAdNetwork::LocalAdNetwork(Runtime& runtime, LocalAdSettings settings)
    : runtime_(&runtime), settings_(settings), generator_(settings.seed) {
    settings_.fillRate = std::clamp(settings_.fillRate, 0.0, 1.0);
    settings_.loadSeconds = std::max(settings_.loadSeconds, 0.0);
    settings_.videoSeconds = std::max(settings_.videoSeconds, 0.0);
    settings_.closeAfterSeconds = std::max(settings_.closeAfterSeconds, 0.0);
    // Both hooks are registered under `this`, the key Detach removes them by. The shutdown hook
    // drops the runtime pointer before the destructor could use it on a runtime that has gone.
    runtime.inputPhase.Add(this, [this] { Pump(); });
    runtime.shutdown.Add(this, [this] { Detach(); });
}

LocalAdNetwork::~LocalAdNetwork() {
    Detach();
}

void LocalAdNetwork::Detach() {
    // Shutdown and the destructor both come here; the second call finds no runtime and does
    // nothing.
    if (!runtime_) return;
    runtime_->inputPhase.Remove(this);
    runtime_->shutdown.Remove(this);
    runtime_ = nullptr;
}

double LocalAdNetwork::Now() const {
    // Reads 0 once detached.
    return runtime_ ? runtime_->unscaledTime : 0.0;
}

void LocalAdNetwork::Start(const AdNetworkConfig& config) {
    if (started_) {
        spdlog::debug("ads: the network is already started");
        return;
    }
    config_ = config;
    started_ = true;
    spdlog::info("ads: local network started (fill {:.0f}%, loads take {} s)", settings_.fillRate * 100,
                 settings_.loadSeconds);
}

void LocalAdNetwork::SetCallbacks(AdCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
}

LocalAdNetwork::Slot& LocalAdNetwork::SlotOf(Kind kind) {
    switch (kind) {
        case Kind::Banner:
            return banner_;
        case Kind::Interstitial:
            return interstitial_;
        case Kind::Rewarded:
            break;
    }
    return rewarded_;
}

void LocalAdNetwork::Queue(Kind kind, Pending::What what, double due) {
    pending_.push_back({due, kind, what});
}

void LocalAdNetwork::RequestLoad(Slot& slot, Kind kind) {
    if (!started_) {
        // The refusal is queued too, so the game hears of it from a later Pump and not from inside
        // its own load call. The slot is not marked as loading.
        Queue(kind, Pending::What::Failed, Now());
        return;
    }
    if (slot.loading) return;  // one answer per outstanding load
    if (slot.loaded) {
        // An ad already in hand is reported again without a new draw or load time.
        Queue(kind, Pending::What::Loaded, Now());
        return;
    }
    slot.loading = true;
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    // The draw lies in [0, 1), so the strict comparison makes a rate of 1 always fill and 0 never.
    // At 0.8 a draw of 0.79 fills and 0.8 fails.
    const bool fills = draw(generator_) < settings_.fillRate;
    // The outcome is decided now but told later: a load asked for at 12 s that takes 1.5 s is due
    // at 13.5 s.
    Queue(kind, fills ? Pending::What::Loaded : Pending::What::Failed, Now() + settings_.loadSeconds);
}

void LocalAdNetwork::LoadBanner(bool autoShow) {
    // Read when the banner arrives, so the latest call decides, even if its load joined one
    // already under way.
    bannerAutoShow_ = autoShow;
    RequestLoad(banner_, Kind::Banner);
}

void LocalAdNetwork::ShowBanner() {
    // A request made before the banner has loaded is not remembered.
    if (banner_.loaded) bannerVisible_ = true;
}

void LocalAdNetwork::HideBanner() {
    bannerVisible_ = false;
}

bool LocalAdNetwork::IsInterstitialReady() const {
    // A loaded ad does not count as ready while another full-screen ad is up.
    return interstitial_.loaded && presenting_ == Presentation::None;
}

bool LocalAdNetwork::IsRewardedVideoReady() const {
    return rewarded_.loaded && presenting_ == Presentation::None;
}

void LocalAdNetwork::LoadInterstitial() {
    RequestLoad(interstitial_, Kind::Interstitial);
}

void LocalAdNetwork::LoadRewardedVideo() {
    RequestLoad(rewarded_, Kind::Rewarded);
}

void LocalAdNetwork::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    // Cleared at once, not when Shown is delivered, so a load requested meanwhile really fetches
    // another ad.
    interstitial_.loaded = false;  // a shown ad is used up
    presenting_ = Presentation::Interstitial;
    presentedAt_ = Now();
    Queue(Kind::Interstitial, Pending::What::Shown, Now());
}

void LocalAdNetwork::ShowRewardedVideo() {
    if (!IsRewardedVideoReady()) return;
    rewarded_.loaded = false;
    presenting_ = Presentation::RewardedVideo;
    presentedAt_ = Now();
    // An earlier video may have left this set, which would keep this one from paying.
    videoCompleted_ = false;
    Queue(Kind::Rewarded, Pending::What::Shown, Now());
}

double LocalAdNetwork::SecondsLeft() const {
    // For an interstitial closable after 5 s and shown at 20 s, at 22 s elapsed is 2 and 3 s are
    // left.
    const double elapsed = Now() - presentedAt_;
    switch (presenting_) {
        case Presentation::Interstitial:
            return std::max(0.0, settings_.closeAfterSeconds - elapsed);
        case Presentation::RewardedVideo:
            return videoCompleted_ ? 0.0 : std::max(0.0, settings_.videoSeconds - elapsed);
        case Presentation::None:
            break;
    }
    return 0;
}

bool LocalAdNetwork::CanClose() const {
    // An interstitial holds the player until its countdown ends. A video can be closed at any
    // moment, but closing it early forfeits the reward, since Pump completes only a video still on
    // screen.
    if (presenting_ == Presentation::Interstitial) return SecondsLeft() <= 0;
    return presenting_ == Presentation::RewardedVideo;
}

void LocalAdNetwork::Close() {
    if (!CanClose()) return;
    // Has to be read before presenting_ is cleared below.
    const Kind kind = presenting_ == Presentation::Interstitial ? Kind::Interstitial : Kind::Rewarded;
    if (kind == Kind::Rewarded && !videoCompleted_) spdlog::debug("ads: the video was closed early");
    // Another loaded ad counts as ready from here on, even before Dismissed has been delivered.
    presenting_ = Presentation::None;
    Queue(kind, Pending::What::Dismissed, Now());
}

void LocalAdNetwork::OnDestroy() {
    // Queued answers are dropped, so their callbacks never run. The runtime hooks stay in place
    // until Detach.
    pending_.clear();
    presenting_ = Presentation::None;
    bannerVisible_ = false;
}

void LocalAdNetwork::StartTestSuite(const std::vector<std::string>& zoneIds) {
    spdlog::info("ads: test suite asked for {} zone(s); the local network has none to show", zoneIds.size());
}

void LocalAdNetwork::Pump() {
    if (!pending_.empty()) {
        // Answers in the order they were due; a callback may queue more, which wait for a later frame.
        const double now = Now();
        std::vector<Pending> due;
        // Due entries are moved out before any is delivered, because a callback may add to
        // pending_ and that would upset a loop running over it.
        std::erase_if(pending_, [&](const Pending& p) {
            if (p.due > now) return false;
            due.push_back(p);
            return true;
        });
        // Stable, so answers due at the same moment keep the order they were queued in: dues of 5,
        // 3 and 5 come out as 3, the first 5, the second 5.
        std::stable_sort(due.begin(), due.end(),
                         [](const Pending& a, const Pending& b) { return a.due < b.due; });
        for (const Pending& p : due) Deliver(p);
    }
    // The video pays the moment it has played to the end, before the player closes it.
    if (presenting_ == Presentation::RewardedVideo && !videoCompleted_ &&
        Now() >= presentedAt_ + settings_.videoSeconds) {
        // Set before the callback, so one video pays once whatever the callback does.
        videoCompleted_ = true;
        Call(callbacks_.rewardedCompleted);
    }
}

void LocalAdNetwork::Deliver(const Pending& p) {
    Slot& slot = SlotOf(p.kind);
    // Prices use the generator that also decides fills, so each delivered load shifts the later
    // fill draws.
    std::uniform_real_distribution<double> ecpmDraw(0.5, 4.0);
    using What = Pending::What;
    switch (p.what) {
        case What::Loaded: {
            slot.loading = false;
            // The slot is updated before the game is called, so a callback can ask whether the ad
            // is ready and show it straight away.
            slot.loaded = true;
            const double ecpm = ecpmDraw(generator_);
            if (p.kind == Kind::Banner) {
                if (bannerAutoShow_) bannerVisible_ = true;
                Call(callbacks_.bannerReady, kNetworkName, ecpm);
            } else if (p.kind == Kind::Interstitial) {
                Call(callbacks_.interstitialReady, kNetworkName, ecpm);
            } else {
                Call(callbacks_.rewardedReady, kNetworkName, ecpm);
            }
            return;
        }
        case What::Failed: {
            // Cleared before the callback, so a retry made inside it starts a new load instead of
            // being ignored as a duplicate.
            slot.loading = false;
            const std::string error = started_ ? "no fill" : "the network has not started";
            if (p.kind == Kind::Banner)
                Call(callbacks_.bannerFailed, error);
            else if (p.kind == Kind::Interstitial)
                Call(callbacks_.interstitialFailed, error);
            else
                Call(callbacks_.rewardedFailed, error);
            return;
        }
        case What::Shown:
            // Only the two full-screen kinds queue Shown and Dismissed, so anything but an
            // interstitial here is a rewarded video.
            Call(p.kind == Kind::Interstitial ? callbacks_.interstitialShown : callbacks_.rewardedShown);
            return;
        case What::Dismissed:
            Call(p.kind == Kind::Interstitial ? callbacks_.interstitialDismissed
                                              : callbacks_.rewardedDismissed);
            return;
    }
}

}  // namespace engine
