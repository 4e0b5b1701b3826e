#pragma once

// What the fuzz targets share: a check that stops the run with its reason (the fuzzer then keeps the input),
// a scratch folder of the process for the parsers that read files, and a repeatable cutting of the input
// into chunks.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>

namespace veluna::fuzz {

inline void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process in memory (/dev/shm) where there is one, else under the temporary folder, created
// at first use and removed at exit. The targets that read files write each input into it.
class ScratchFolder {
public:
    static const std::filesystem::path& path() {
        static ScratchFolder folder;
        return folder.path_;
    }

private:
    ScratchFolder() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        path_ = base / ("veluna-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path path_;
};

// A sub-folder of the scratch folder, emptied: the data folder of one input.
inline std::filesystem::path freshScratchFolder(const std::string& name) {
    const std::filesystem::path folder = ScratchFolder::path() / name;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    require(out.good(), "cannot write the scratch file");
}

inline std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Chunk lengths from a seed byte, the same for the same input.
class ChunkCutter {
public:
    explicit ChunkCutter(std::uint8_t seed, std::uint32_t longest = 64)
        : state_(seed * 2654435761u + 1), longest_(longest) {}
    std::uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    std::size_t length() { return 1 + next() % longest_; }

private:
    std::uint32_t state_;
    std::uint32_t longest_;
};

} // namespace veluna::fuzz
