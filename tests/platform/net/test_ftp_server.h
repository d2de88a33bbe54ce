// A tiny FTP server on 127.0.0.1 for one account: it serves files from memory in passive mode
// and answers for their modification times.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace zx::test {

// Plays an FTP server on a background thread, so a test can run a real client against it in the
// same process. The constructor opens the listener and starts serve(), which hands one connection
// at a time to session(); there commands are read line by line, while file contents go over a
// second, passive connection. Tests fill files_, set broken_ and read commands_ while the thread
// uses them, so these three are touched only under mutex_. The destructor raises stop_ and joins,
// which is why the loops wait in short steps instead of blocking.
class TestFtpServer {
public:
    struct File {
        std::string content;
        std::string mdtm;  ///< "YYYYMMDDHHMMSS", UTC.
    };

    TestFtpServer(std::string user, std::string password)
        : user_(std::move(user)), password_(std::move(password)) {
        // The listener is open and port_ is set before the thread starts, so a client may connect
        // as soon as the constructor returns, and port_ can then be read without a lock.
        listener_ = listenOn(port_);
        thread_ = std::thread([this] { serve(); });
    }
    ~TestFtpServer() {
        // The order matters: the flag ends the loops, the join waits for them, and only then is
        // the listener closed, as serve() polls it until the end.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    void put(const std::string& path, File file) {
        std::lock_guard lock(mutex_);
        // An entry under the same path is replaced. The key has to be the full path that session()
        // builds, such as "/videos/a.ogv".
        files_[path] = std::move(file);
    }
    /// Makes the next download of that path break off after a few bytes.
    void breakNext(const std::string& path) {
        std::lock_guard lock(mutex_);
        // Only one path is held, so a second call before the download replaces the first. The
        // matching RETR clears it, and the download after that is whole again.
        broken_ = path;
    }
    std::string address(const std::string& folder) const {
        return "ftp://127.0.0.1:" + std::to_string(port_) + folder;
    }
    std::vector<std::string> commands() const {
        // The list is copied under the lock, so the caller can walk through it while the session
        // goes on adding commands.
        std::lock_guard lock(mutex_);
        return commands_;
    }

private:
    // Opens a listening socket on loopback and writes its port to the argument. The caller owns
    // the descriptor and has to close it; it serves both the control listener and the passive
    // ones.
    static int listenOn(int& port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroing leaves the port at 0, which asks the system for a free one; getsockname() below
        // then tells which it chose. Servers in parallel tests therefore do not clash.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0)
            throw std::system_error(errno, std::generic_category(),
                                    "the test FTP server cannot listen");
        socklen_t size = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
        port = ntohs(a.sin_port);
        return fd;
    }
    // True also when the peer has closed, since poll() reports that as well; the recv() that
    // follows then returns 0. False means the time ran out or poll() failed.
    static bool readable(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }
    static void say(int fd, const std::string& line) {
        // The line ending is added here, so callers pass bare text. MSG_NOSIGNAL below keeps a
        // client that has hung up from killing the test process with SIGPIPE.
        const std::string text = line + "\r\n";
        ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    }

    void serve() {
        while (!stop_) {
            if (!readable(listener_, 20)) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            // The session runs on this same thread, so a second client waits in the listen queue
            // until the first has left.
            if (client >= 0) session(client);
        }
    }

    void session(int client) {
        say(client, "220 ready");
        std::string buffer, cwd = "/", user;
        bool in = false;
        int passive = -1;
        char chunk[1024];
        while (!stop_) {
            const size_t eol = buffer.find("\r\n");
            // Commands may arrive in pieces or several at once. After "USER a\r\nPA" the first
            // line is handled and "PA" stays in the buffer until the rest comes; more is read only
            // when no full line is left.
            if (eol == std::string::npos) {
                if (!readable(client, 50)) continue;
                const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
                if (n <= 0) break;
                buffer.append(chunk, size_t(n));
                continue;
            }
            const std::string line = buffer.substr(0, eol);
            buffer.erase(0, eol + 2);
            const std::string verb = line.substr(0, line.find(' '));
            // A command without an argument has no space, so the verb is the whole line and the
            // argument stays empty: "QUIT" has 4 characters, not more than 5. For "CWD a", 5 is
            // more than 4 and "a" is cut out.
            const std::string arg =
                line.size() > verb.size() + 1 ? line.substr(verb.size() + 1) : "";
            {
                // The block frees the lock before any reply is sent. The password is masked, so a
                // test that prints the commands does not show it.
                std::lock_guard lock(mutex_);
                commands_.push_back(verb == "PASS" ? "PASS ***" : line);
            }
            const std::string path = arg.starts_with("/") ? arg : cwd + arg;
            if (verb == "USER") {
                user = arg;
                say(client, "331 password please");
            } else if (verb == "PASS") {
                in = user == user_ && arg == password_;
                say(client, in ? "230 logged in" : "530 wrong account");
            } else if (!in) {
                say(client, "530 log in first");
            } else if (verb == "PWD") {
                say(client, "257 \"/\"");
            } else if (verb == "CWD") {
                // The trailing slash lets a relative name be appended as it is: after "CWD videos"
                // from "/", the name "a.ogv" becomes "/videos/a.ogv".
                cwd = (arg.starts_with("/") ? arg : cwd + arg) + "/";
                say(client, "250 ok");
            } else if (verb == "EPSV" || verb == "PASV") {
                int port = 0;
                // Each passive command opens a new listener, so the one before it is closed first
                // or its descriptor would leak. The new one listens before its port is announced,
                // so the client can connect at once.
                if (passive >= 0) ::close(passive);
                passive = listenOn(port);
                // EPSV names the port as it is, PASV as two bytes: 40001 is sent as 156,65, since
                // 156 * 256 + 65 = 40001.
                if (verb == "EPSV")
                    say(client,
                        "229 Entering Extended Passive Mode (|||" + std::to_string(port) + "|)");
                else
                    say(client, "227 Entering Passive Mode (127,0,0,1," +
                                    std::to_string(port / 256) + "," + std::to_string(port % 256) +
                                    ")");
            } else if (verb == "TYPE") {
                say(client, "200 ok");
            } else if (verb == "REST") {
                say(client, "350 ok");
            } else if (verb == "SIZE" || verb == "MDTM" || verb == "RETR") {
                // The file is copied under the lock and sent without it, so a slow transfer does
                // not hold up put() or commands().
                File file;
                bool found = false, broken = false;
                {
                    std::lock_guard lock(mutex_);
                    if (auto it = files_.find(path); it != files_.end()) {
                        file = it->second;
                        found = true;
                    }
                    // Only a RETR uses up the break; asking for SIZE or MDTM of the same path
                    // leaves it set, and SIZE still tells the full length.
                    if (verb == "RETR" && broken_ == path) {
                        broken = true;
                        broken_.clear();
                    }
                }
                if (!found) {
                    say(client, "550 no such file");
                } else if (verb == "SIZE") {
                    say(client, "213 " + std::to_string(file.content.size()));
                } else if (verb == "MDTM") {
                    say(client, "213 " + file.mdtm);
                } else {
                    say(client, "150 sending");
                    if (passive >= 0 && readable(passive, 2000)) {
                        const int data = ::accept4(passive, nullptr, nullptr, SOCK_CLOEXEC);
                        // A broken transfer sends at most 3 bytes, closes the data connection and
                        // then reports 426 in place of 226, so the client sees both the short data
                        // and the error reply.
                        const size_t n =
                            broken ? std::min<size_t>(3, file.content.size()) : file.content.size();
                        ::send(data, file.content.data(), n, MSG_NOSIGNAL);
                        ::close(data);
                    }
                    say(client, broken ? "426 connection closed; transfer aborted" : "226 done");
                }
            } else if (verb == "QUIT") {
                say(client, "221 bye");
                break;
            } else {
                say(client, "502 not here");
            }
        }
        if (passive >= 0) ::close(passive);
        ::close(client);
    }

    std::string user_, password_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    // Started in the constructor's body, not in the initialiser list: the members declared below
    // are built after this one and have to exist before serve() uses them.
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, File> files_;
    std::string broken_;
    std::vector<std::string> commands_;
};

}  // namespace zx::test
