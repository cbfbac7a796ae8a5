// Hooks the runtime's own services into a frame loop: HTTP completions, the
// web views' fetches and native stand-in answers in the Poll phase, tweens, timelines, delayed calls
// and timers in the Timers phase, and the HTTP clock on the runtime's clock.
#pragma once

namespace rt {

class Runtime;

// Called by the outermost Runtime when it is created; starts the tween engine
// afresh, since a new runtime's clock starts again at 0.
void installStandardServices(Runtime& runtime);

}  // namespace rt
