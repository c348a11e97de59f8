// SPDX-License-Identifier: MIT
// Replays a fuzz target's corpus without libFuzzer: every file below the
// folders given is fed to the target once. This is what the test suite runs;
// `make fuzz` runs the real fuzzers.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

int main(int argc, char** argv) {
    int dateien = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& eintrag : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!eintrag.is_regular_file()) continue;
            std::ifstream datei(eintrag.path(), std::ios::binary);
            const std::vector<char> inhalt{std::istreambuf_iterator<char>(datei), {}};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()),
                                   inhalt.size());
            ++dateien;
        }
    }
    std::printf("%d inputs replayed\n", dateien);
    return dateien > 0 ? 0 : 1;
}
