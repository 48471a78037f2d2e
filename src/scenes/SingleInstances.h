#pragma once
// The long-lived single instances. Every scene builds them so that any scene can be loaded first
// (the driver and the tests do that); the copies a later scene brings remove themselves.
#include "platform/core/Scene.h"

// The gem budget. The loading scene creates it before anything else, so start-up finds it when it
// marks the first run.
void BuildBudget(engine::Scene& scene);
// The reminders. The loading scene creates it before its loader too, which schedules the start-up
// reminders when it first becomes active.
void BuildNotificationScheduler(engine::Scene& scene);
// Effects and music with their clips.
void BuildSoundAndMusic(engine::Scene& scene);
// Every other single instance, sound and music included. Not the board's pool: only the game scene
// knows its templates.
void BuildSingleInstances(engine::Scene& scene);
