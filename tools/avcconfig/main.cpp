// avcconfig: loads, saves and edits AVC encoder settings through the configuration module, as a host does.

#include "Commands.h"

#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2)
        return avcconfig::usage();
    for (const auto& command : avcconfig::commands())
        if (std::strcmp(argv[1], command.name) == 0)
            return command.run(avcconfig::Arguments(argv + 2, argv + argc));
    return avcconfig::usage();
}
