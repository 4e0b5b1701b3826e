#pragma once

// One soak case: a hostile node on loopback, the real program run headless against it for a given time
// with its memory read every second, then asked whether it still answers and told to stop.

#include "HostileNode.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace veluna::soak {

struct SoakSettings {
    std::filesystem::path program; // the veluna executable
    std::filesystem::path data;    // the folder of the files a new data folder starts with
    int seconds = 600;
    bool keepFolder = false; // leave the case's folder (data folder, store, output) behind
};

struct SoakFigures {
    std::string caseName;
    std::string failure; // why the case could not be run; empty when it ran
    std::filesystem::path folder;
    int seconds = 0;              // how long it ran against the node
    long peakKb = 0;              // VmHWM, or a larger sample (the kernel updates VmHWM lazily)
    long largestSampledKb = 0;    // the largest VmRSS of the samples
    long finalKb = 0;             // VmRSS at the end of the time, before the probe
    NodeCounts node;              // at the end, after the program was told to stop
    int linksDropped = 0;         // by the program before it was told to stop
    double firstDropSeconds = -1; // after the node started
    std::uint64_t typedBytes = 0; // lines typed on its standard input during the run
    bool aliveAtEnd = false;
    bool answered = false; // a line typed at the end came back as a terminal row
    double answerSeconds = -1;
    int endStatus = -1; // after SIGTERM; 128 + signal when killed
    double endSeconds = 0;
    std::uint64_t outputBytes = 0;
    std::uint64_t records = 0;
    std::uint64_t terminalRows = 0;
    std::uint64_t spotRows = 0;
    int linkDownRows = 0;
    std::string firstLinkDownRow;
    std::string lastMessage;
    std::string lastError; // the last line it wrote on standard error
};

SoakFigures runSoakCase(const HostileCase& hostileCase, const SoakSettings& settings, std::ostream& progress);

// The figures of a case, a few lines; limitKb is the goal for the peak.
void printFigures(std::ostream& out, const SoakFigures& figures, long limitKb);

} // namespace veluna::soak
