#pragma once
// The ads of the local ad network on screen: the bottom banner, the interstitial and the rewarded
// video, on a canvas of their own above every scene. Built once, by the first scene, and only when
// the local network is the one in use (a phone's network draws its own).
namespace engine {
class Scene;
}  // namespace engine

void BuildAdOverlay(engine::Scene& scene);
