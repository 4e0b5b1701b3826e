#pragma once

// A hostile cluster node on loopback, served from a thread of its own. Every client it accepts first gets a
// greeting and a login prompt, so that a login script gets through; once the client has sent a line (or
// two seconds later) the node turns hostile in the way it was made for, until it is destroyed. The client
// may reconnect as often as it likes: each new link gets the same treatment.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace veluna::soak {

enum class Hostility {
    NoLineEnds,  // printable text that never ends its line, as fast as the client takes it
    OptionFlood, // telnet option requests (DO, WILL and their withdrawals) of every option, 360 KiB/s
    OptionBurst, // the same requests as fast as the client takes them
    NeverReads,  // ordinary spot lines, two a second, and never a byte read of what the client sends
    SpotBurst,   // 50,000 spot lines at once, then one spot a second
    RandomBytes  // random bytes, as fast as the client takes them
};

struct HostileCase {
    Hostility hostility;
    const char* name; // as given to --case
    const char* description;
};

const std::vector<HostileCase>& hostileCases();

struct NodeCounts {
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
    int connections = 0;
    int droppedByClient = 0;      // links the client ended, reset or stopped taking data on
    double firstDropSeconds = -1; // after the node started; -1: none
};

class HostileNode {
public:
    static constexpr int kBurstLines = 50000;

    explicit HostileNode(Hostility hostility, std::uint32_t seed = 1);
    ~HostileNode();
    HostileNode(const HostileNode&) = delete;
    HostileNode& operator=(const HostileNode&) = delete;

    int port() const { return port_; }
    NodeCounts counts() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Client {
        int fd = -1;
        std::string out; // what waits to be sent
        std::size_t at = 0;
        Clock::time_point acceptedAt;
        Clock::time_point nextSpot;
        bool hostile = false;
        bool sawLine = false;
        bool burstSent = false;
    };

    void run(std::stop_token stop);
    void acceptClients();
    void readFrom(Client& client);
    void writeTo(Client& client);
    void refill(Client& client);
    void drop(Client& client);
    bool reads() const { return hostility_ != Hostility::NeverReads; }

    const Hostility hostility_;
    std::mt19937 random_;
    std::uint64_t spotNumber_ = 0;
    int listener_ = -1;
    int port_ = 0;
    Clock::time_point started_;
    std::vector<Client> clients_;
    mutable std::mutex countsLock_;
    NodeCounts counts_;
    std::jthread thread_;
};

} // namespace veluna::soak
