// Writes the pack of pre-parsed content JSON the game reads beside its content (engine/util/
// ContentPack.h): pack_content <content folder> <pack file> <folder or .json file>...
#include <cstdio>
#include <string>
#include <vector>

#include "engine/util/ContentPack.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <content folder> <pack file> <folder or .json file>...\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> folders(argv + 3, argv + argc);
    std::string error;
    if (!eng::ContentPack::Write(argv[1], folders, argv[2], error)) {
        std::fprintf(stderr, "pack_content: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
