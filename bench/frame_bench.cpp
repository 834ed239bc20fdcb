// One frame of the screen: composing the 800 x 600 picture from a board-sized picture box under a side
// panel of labels, and uploading it to the window (SDL's dummy video driver, so no display is needed).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/headless/headless_machine.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_window.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/units.h"

namespace {

using namespace toolkit::design;

toolkit::FormDesign screenDesign() {
    toolkit::FormDesign d;
    d.name = "screen";
    d.controls.push_back(pictureBox("board").place(-592, -228, 1984, 1056));
    d.controls.push_back(frame("panel").place(624, -16, 178, 618).bordered(false).back(toolkit::rgb(140, 179, 242)));
    for (int i = 0; i < 30; ++i)
        d.controls.push_back(label("item", i)
                                 .in("panel")
                                 .place(16 + (i % 2) * 80, 40 + (i / 2) * 36, 72, 28)
                                 .caption("Item " + std::to_string(i))
                                 .font({"Comic Sans MS", 12, true})
                                 .bordered()
                                 .centred()
                                 .transparent());
    return d;
}

struct Screen {
    platform::headless::HeadlessMachine machine;
    platform::Services services = machine.servicesFor(".");
    toolkit::Application app{services};
    toolkit::Form form{app, screenDesign()};
    Screen() {
        form.show();
        form.picture("board").image().fill(0x336633);
    }
};

void ComposeFrame(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        screen.app.requestFrame();
        benchmark::DoNotOptimize(screen.app.composeFrame().row(0));
    }
}
BENCHMARK(ComposeFrame)->Unit(benchmark::kMicrosecond);

void UploadFrame(benchmark::State& state) {
    Screen screen;
    platform::sdl::SdlSession session;
    platform::sdl::SdlWindow window;
    const toolkit::Picture& frame = screen.app.composeFrame();
    for (auto _ : state) window.present(frame.pixels().data());
}
BENCHMARK(UploadFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
