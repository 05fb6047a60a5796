// boltreef: the game's executable. Parses the command line and starts a backend.
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

void printHelp() {
    std::puts(
        "Usage: boltreef [options]\n"
        "\n"
        "Bolt Reef, an underwater physics puzzle game.\n"
        "\n"
        "Options:\n"
        "  --help              Show this text and exit.\n");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        }
        std::fprintf(stderr, "boltreef: unknown option '%s' (see --help)\n", argv[i]);
        return 2;
    }
    std::puts("Bolt Reef: the game window is not built yet; see --help.");
    return 0;
}
