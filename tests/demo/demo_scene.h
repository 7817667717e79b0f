#pragma once
// The demo scene: N cascaded 400x300 windows full of widgets, and one more window
// with the rest of the widget kinds. Shared by the demo program and the benchmarks.
namespace zoz::demo {
void OpenDemoScene(int windows);
// Only the N cascaded windows full of widgets (benchmarks).
void OpenDemoWindows(int windows);
} // namespace zoz::demo
