#pragma once
#include "platform/core/Component.h"

// Marks the object that carries the level info bar; it has no behaviour of its own.
class LevelInfo : public engine::Component {};
