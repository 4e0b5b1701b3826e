/*
 * Runs a misbehaving cluster node on loopback for soak tests. The constructor binds a free
 * loopback port and starts a jthread running run(), a poll loop that accepts clients and marks
 * each one hostile after it sends a line or after two seconds. When a client's out buffer has been
 * fully sent, refill() puts in the next load for the chosen Hostility, and the loop reads and
 * writes until the client goes. counts_ is shared with callers of counts() under countsLock_. The
 * destructor stops and joins the thread before it closes any socket.
 */
#include "HostileNode.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace veluna::soak {

namespace {

// The size of one unpaced refill; the buffer is filled to at least this. The 49-byte NoLineEnds
// phrase needs 1,338 copies, giving 65,562 bytes.
constexpr std::size_t kChunk = 64 * 1024;
constexpr auto kHostileAfter = std::chrono::seconds(2);

// The n-th spot line of a run: a different spotted callsign for every n (for the first 350,000), on the
// bands in turn, in the columns a node writes them, stamped with the time of day.
std::string spotLine(std::uint64_t n) {
    // The call is a prefix (n % 20) plus three letters, which are n / 20 written in base 26. It
    // stays distinct for n < 20 × 26³ = 351,520. For example, n = 21 gives VK9 and rest 1, so the
    // call is VK9BAA.
    static constexpr std::array<const char*, 20> prefixes = {"JA1", "VK9", "W1",  "DL",  "F",   "G",  "EA8",
                                                             "ZS6", "PY2", "VE3", "K6",  "UA9", "I2", "SM5",
                                                             "LU1", "ZL2", "VU2", "HL5", "OH2", "9A"};
    static constexpr std::array<double, 7> bands = {1825.0,  3525.0,  7025.0, 10115.0,
                                                    14025.0, 21025.0, 28025.0};
    static constexpr std::array<const char*, 4> spotters = {"K1ABC:", "W3LPL:", "DL1XX:", "JA7QQ:"};
    static constexpr std::array<const char*, 4> remarks = {"CQ DX", "599 tnx QSO", "up 2",
                                                           "loud on long path"};
    std::string call = prefixes[n % prefixes.size()];
    std::uint64_t rest = n / prefixes.size();
    for (int i = 0; i < 3; ++i, rest /= 26)
        call.push_back(static_cast<char>('A' + rest % 26));
    // Adds (n / 7) % 200 tenths to the band's base. For n = 21 that is 1825.0 + 3 / 10 = 1825.3.
    const double frequency = bands[n % bands.size()] + static_cast<double>((n / bands.size()) % 200) / 10.0;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char line[128];
    std::snprintf(line, sizeof line, "DX de %-11s%7.1f  %-13s%-31s%02d%02dZ\r\n",
                  spotters[n % spotters.size()], frequency, call.c_str(), remarks[(n / 3) % remarks.size()],
                  utc.tm_hour, utc.tm_min);
    return line;
}

// Every option requested and withdrawn on both sides: each request is a change a telnet client answers.
std::string optionFlood() {
    // 256 options × 4 verbs × 3 bytes (255, verb, option) = 3,072 bytes.
    std::string flood;
    for (int option = 0; option < 256; ++option) {
        for (const int verb : {253, 251, 254, 252}) { // DO, WILL, DONT, WONT
            flood.push_back(static_cast<char>(255));
            flood.push_back(static_cast<char>(verb));
            flood.push_back(static_cast<char>(option));
        }
    }
    return flood;
}

} // namespace

const std::vector<HostileCase>& hostileCases() {
    static const std::vector<HostileCase> cases = {
        {Hostility::NoLineEnds, "no-line-ends", "text that never ends its line, as fast as it is taken"},
        {Hostility::OptionFlood, "option-flood", "telnet DO/WILL/DONT/WONT of every option, 360 KiB/s"},
        {Hostility::OptionBurst, "option-burst", "telnet option requests as fast as they are taken"},
        {Hostility::NeverReads, "never-reads", "spot lines, and never a byte read while lines are typed"},
        {Hostility::SpotBurst, "spot-burst", "50,000 spot lines at once, then one spot a second"},
        {Hostility::RandomBytes, "random-bytes", "random bytes, as fast as they are taken"},
    };
    return cases;
}

HostileNode::HostileNode(Hostility hostility, std::uint32_t seed)
    : hostility_(hostility), random_(seed), started_(Clock::now()) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        throw std::runtime_error("cannot make the node's socket");
    if (hostility_ == Hostility::NeverReads) {
        // Taken over by the accepted sockets: what the client sends soon has nowhere to go.
        const int small = 4096;
        ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The zeroed address leaves the port at 0, so the system picks a free one, which getsockname
    // reads back into port_.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The socket is closed here because a throwing constructor never reaches the destructor.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // The thread starts last, once listener_ and port_ are set.
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

// run() sees the stop request within one 20 ms poll; joining first keeps it from touching
// descriptors that are closed below.
HostileNode::~HostileNode() {
    thread_.request_stop();
    if (thread_.joinable())
        thread_.join();
    for (Client& c : clients_) {
        if (c.fd >= 0)
            ::close(c.fd);
    }
    ::close(listener_);
}

NodeCounts HostileNode::counts() const {
    std::lock_guard lock(countsLock_);
    return counts_;
}

void HostileNode::run(std::stop_token stop) {
    std::vector<pollfd> polled;
    while (!stop.stop_requested()) {
        polled.clear();
        polled.push_back({listener_, POLLIN, 0});
        const auto now = Clock::now();
        for (Client& c : clients_) {
            // hostile is never reset once set.
            if (!c.hostile && (c.sawLine || now - c.acceptedAt >= kHostileAfter))
                c.hostile = true;
            // refill() is only called once out is fully sent. In the paced cases it can leave out
            // empty, and then no POLLOUT is requested until a later pass refills it.
            if (c.at == c.out.size())
                refill(c);
            // POLLRDHUP is always asked for, so a peer's close shows up even where POLLIN is not
            // requested.
            short events = POLLRDHUP;
            if (reads())
                events |= POLLIN;
            if (c.at < c.out.size())
                events |= POLLOUT;
            polled.push_back({c.fd, events, 0});
        }
        // Any poll failure other than EINTR ends the loop. The 20 ms timeout is what drives the
        // timed refills.
        if (::poll(polled.data(), polled.size(), 20) < 0 && errno != EINTR)
            return;
        // acceptClients appends new clients after the polled ones, so polled[i] stays paired with
        // clients_[i - 1].
        if (polled[0].revents & POLLIN)
            acceptClients();
        // New clients were added at the end; the polled ones come first, in order.
        for (std::size_t i = 1; i < polled.size(); ++i) {
            Client& c = clients_[i - 1];
            const short revents = polled[i].revents;
            if (c.fd < 0 || revents == 0)
                continue;
            if (revents & POLLIN)
                readFrom(c);
            if (c.fd >= 0 && (revents & POLLOUT))
                writeTo(c);
            // A node that never reads still sees the client go.
            if (c.fd >= 0 && !reads() && (revents & (POLLRDHUP | POLLHUP | POLLERR)))
                drop(c);
            else if (c.fd >= 0 && (revents & (POLLHUP | POLLERR)))
                drop(c);
        }
        // Dropped clients are removed only after the pass, so the indices stay aligned while it
        // runs.
        std::erase_if(clients_, [](const Client& c) { return c.fd < 0; });
    }
}

void HostileNode::acceptClients() {
    // The listener does not block, so accept4 fails once no connection is waiting, and that ends
    // the loop.
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        Client c;
        c.fd = fd;
        c.acceptedAt = Clock::now();
        // Paced output also waits the two-second grace period.
        c.nextSpot = c.acceptedAt + kHostileAfter;
        // The greeting waits in out. refill() adds nothing until the client is hostile.
        c.out = "Welcome to the soak node\r\nlogin: ";
        clients_.push_back(std::move(c));
        std::lock_guard lock(countsLock_);
        ++counts_.connections;
    }
}

void HostileNode::readFrom(Client& c) {
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            // The next pass of run() turns the client hostile.
            if (std::find(buffer, buffer + n, '\n') != buffer + n)
                c.sawLine = true;
            std::lock_guard lock(countsLock_);
            counts_.bytesReceived += static_cast<std::uint64_t>(n);
            continue;
        }
        // recv returning 0 means the peer closed the link.
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            drop(c);
        return;
    }
}

void HostileNode::writeTo(Client& c) {
    while (c.at < c.out.size()) {
        // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising
        // SIGPIPE.
        const ssize_t n = ::send(c.fd, c.out.data() + c.at, c.out.size() - c.at, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                drop(c);
            return;
        }
        // Partial sends move at forward; the loop stops when the socket would block.
        c.at += static_cast<std::size_t>(n);
        std::lock_guard lock(countsLock_);
        counts_.bytesSent += static_cast<std::uint64_t>(n);
    }
}

void HostileNode::refill(Client& c) {
    if (!c.hostile)
        return;
    // out is cleared even when nothing is added below, for example before nextSpot.
    c.out.clear();
    c.at = 0;
    switch (hostility_) {
    case Hostility::NoLineEnds: {
        static const std::string words = "this text goes on and on and never ends its line ";
        while (c.out.size() < kChunk)
            c.out += words;
        break;
    }
    case Hostility::OptionFlood:
    case Hostility::OptionBurst: {
        // Paced, the client reads what comes in small pieces; unpaced, a backlog may arrive in one read.
        const auto now = Clock::now();
        if (hostility_ == Hostility::OptionFlood && now < c.nextSpot)
            break;
        static const std::string flood = optionFlood();
        // Paced: six rounds of 3,072 bytes every 50 ms.
        const std::size_t size = hostility_ == Hostility::OptionFlood ? 6 * flood.size() : kChunk;
        while (c.out.size() < size)
            c.out += flood;
        // After a stall the schedule restarts from now, instead of sending the missed rounds back
        // to back.
        c.nextSpot = std::max(c.nextSpot + std::chrono::milliseconds(50), now);
        break;
    }
    case Hostility::RandomBytes:
        c.out.resize(kChunk);
        for (char& b : c.out)
            b = static_cast<char>(random_() & 0xFF);
        break;
    case Hostility::SpotBurst:
        // The burst is sent once per client. spotNumber_ is shared across clients, so each client
        // gets different calls.
        if (!c.burstSent) {
            c.burstSent = true;
            for (int i = 0; i < kBurstLines; ++i)
                c.out += spotLine(spotNumber_++);
            c.nextSpot = Clock::now() + std::chrono::seconds(1);
            break;
        }
        [[fallthrough]];
    case Hostility::NeverReads: {
        const auto now = Clock::now();
        if (now < c.nextSpot)
            break;
        c.out = spotLine(spotNumber_++);
        // NeverReads sends two spots a second; SpotBurst, once past its burst, sends one.
        const auto interval = hostility_ == Hostility::NeverReads ? std::chrono::milliseconds(500)
                                                                  : std::chrono::milliseconds(1000);
        c.nextSpot = std::max(c.nextSpot + interval, now);
        break;
    }
    }
}

void HostileNode::drop(Client& c) {
    ::close(c.fd);
    // An fd of -1 marks the client for erasure at the end of the pass and keeps the destructor
    // from closing it again.
    c.fd = -1;
    std::lock_guard lock(countsLock_);
    ++counts_.droppedByClient;
    // The time is measured from construction, and only the first drop is recorded.
    if (counts_.firstDropSeconds < 0)
        counts_.firstDropSeconds = std::chrono::duration<double>(Clock::now() - started_).count();
}

} // namespace veluna::soak
