#pragma once
// Every module's globals back to their start values, for tests and benchmarks: one call in
// place of picking each module's own reset by hand.

namespace zoz::test {

// The windows destroyed first (their procedures may still reach other modules), then the
// applications, the shell, the toolkit and last the platform layer. The N-cube's generator
// takes its default seed.
void ResetModules();
// The same, but keeping what the resource set loaded once for a whole suite: the fonts,
// textures, skins, sounds and the calibrated GUI plane.
void ResetModulesKeepingResources();

} // namespace zoz::test
