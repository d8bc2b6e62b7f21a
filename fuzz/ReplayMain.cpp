// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target's checks once over every file in the folders given, as libFuzzer would
// on its corpus. With --all-accepted, every file must also be one the reader takes as sound.

#include "FuzzSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    bool allAccepted = false;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--all-accepted") {
            allAccepted = true;
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(arg))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "no inputs\n";
        return 1;
    }
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        const std::size_t accepted = FuzzTally.Accepted;
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        if (allAccepted && FuzzTally.Accepted == accepted) {
            std::cerr << path.string() << ": not accepted\n";
            return 1;
        }
    }
    std::cout << FuzzTally.Inputs << " inputs, " << FuzzTally.Accepted << " accepted\n";
    return 0;
}
