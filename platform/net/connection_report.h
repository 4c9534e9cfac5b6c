// What became of the program's connections, told to whoever started it: a failure once, with the server's address
// and the cause, then again only when the cause changes or the connection comes back. Repeats are counted.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

class ConnectionReport {
public:
    using Print = std::function<void(const std::string& line)>;

    explicit ConnectionReport(Print print) : print_(std::move(print)) {}

    // `reason` names the server and the cause, as a socket's failure does.
    void Failed(const std::string& url, const std::string& reason);
    void Opened(const std::string& url);

private:
    struct Failure {
        std::string reason;
        int count = 0;
    };

    Print print_;
    // The failure last told, by the server's address; none once its connection is open.
    std::map<std::string, Failure> failures_;
};

}  // namespace platform
