/*
 * Starts tweens on a Transform through the TweenManager of its owner's runtime. World position,
 * rotation and the scale punch go through closures, while plain local moves and scaling write
 * through a pointer to the field. Neither keeps the transform alive: the owner passed along lets
 * the manager end the tween when that object is destroyed. The transform's address is the target,
 * so one Kill on it reaches them all.
 */
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"

// Transform tweens: the transform's object owns them, the transform is their target.
namespace engine {

namespace {

TweenManager& ManagerOf(Transform& t) {
    return TweenManager::Of(t.Owner().GetRuntime());
}

// T has to be named by the caller, as it cannot be deduced from a lambda.
template <class T>
Tween TransformTo(Transform& t, std::function<T()> get, std::function<void(T)> set, T to, float d) {
    return ManagerOf(t).To(&t.Owner(), &t, std::move(get), std::move(set), to, d);
}

// One axis of the world position; the other axes follow wherever the object is moved meanwhile.
Tween WorldAxisTo(Transform& t, float Vec3::*axis, float to, float d) {
    return TransformTo<float>(
        t, [&t, axis] { return t.GetPosition().*axis; },
        [&t, axis](float v) {
            Vec3 p = t.GetPosition();
            p.*axis = v;
            t.SetPosition(p);
        },
        to, d);
}

}  // namespace

Tween DOMove(Transform& t, Vec3 to, float d) {
    return TransformTo<Vec3>(
        t, [&t] { return t.GetPosition(); }, [&t](Vec3 p) { t.SetPosition(p); }, to, d);
}

Tween DOMoveX(Transform& t, float to, float d) {
    return WorldAxisTo(t, &Vec3::x, to, d);
}

Tween DOMoveY(Transform& t, float to, float d) {
    return WorldAxisTo(t, &Vec3::y, to, d);
}

// The local pose is the transform's own field: tweened in place.
Tween DOLocalMove(Transform& t, Vec3 to, float d) {
    return ManagerOf(t).To(&t.Owner(), &t, &t.localPosition, to, d);
}

// Points at x alone, so an x and a y tween can run together without overwriting each other.
Tween DOLocalMoveX(Transform& t, float to, float d) {
    return ManagerOf(t).To(&t.Owner(), &t, &t.localPosition.x, to, d);
}

Tween DOLocalMoveY(Transform& t, float to, float d) {
    return ManagerOf(t).To(&t.Owner(), &t, &t.localPosition.y, to, d);
}

Tween DOScale(Transform& t, Vec3 to, float d) {
    return ManagerOf(t).To(&t.Owner(), &t, &t.localScale, to, d);
}

Tween DOScale(Transform& t, float uniform, float d) {
    return DOScale(t, Vec3(uniform, uniform, uniform), d);
}

// The angle is mixed as a plain number: from a reading of 350 to 10 it turns back through 180.
Tween DORotate(Transform& t, float zDegrees, float d) {
    return TransformTo<float>(
        t, [&t] { return t.GetRotation(); }, [&t](float z) { t.SetRotation(z); }, zDegrees, d);
}

// The swing count is vibrato times d, at least 2: 10 over 0.5 seconds gives 5.
Tween DOPunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    return ManagerOf(t).Punch(
        &t.Owner(), &t, [&t] { return t.localScale; }, [&t](Vec3 s) { t.localScale = s; }, punch, d, vibrato,
        elasticity);
}

}  // namespace engine
