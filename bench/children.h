#pragma once

#include <string>

namespace bench {

// What a child process measures; the driver starts one process per mode.
// Each writes its results to stdout, one "<key> <nanoseconds>" a line.
enum class ChildMode {
    StartOrvalen,  // "app", "setup", "built", "painted" <t>: up to the main window's first paint
    StartFloor,    // the same for the bare window
    SwitchOrvalen, // "switch.<from>><to>[.build|.wait|.paint] <dt>": menu item to the new window painted
    SwitchFloor,   // "switch.bare[...] <dt>": close, create, show, paint a bare window
    Topics,        // "topic.<area>[...] <dt>": sub-topic button to the window repainted
};

bool childModeFromName(const std::string &name, ChildMode &mode);
const char *childModeName(ChildMode mode);

// Runs in the child process; `rounds` is how often each sample repeats.
int runChild(int argc, char **argv, ChildMode mode, int rounds);

} // namespace bench
