/*
 * Hooks the backend into the runtime's draw phase under its own address; the hook holds a plain
 * this pointer, so detach before destroying the backend.
 */
#include "platform/render/RenderBackend.h"

#include "platform/core/Runtime.h"

namespace engine {

void RenderBackend::Attach(Runtime& runtime) {
    runtime.drawPhase.Remove(this);
    runtime.drawPhase.Add(this, [this, &runtime] { DrawFrame(runtime); });
}

void RenderBackend::Detach(Runtime& runtime) {
    runtime.drawPhase.Remove(this);
}

}  // namespace engine
