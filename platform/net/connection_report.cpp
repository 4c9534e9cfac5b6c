/*
 * Keeps one entry for each failing address, printing a reason only when it differs from the last.
 * Opened removes the entry and tells the number of failures since the previous opening, whatever
 * their reasons.
 */
#include "platform/net/connection_report.h"

#include "platform/base/format.h"

namespace platform {

void ConnectionReport::Failed(const std::string& url, const std::string& reason) {
    Failure& failure = failures_[url];
    ++failure.count;
    if (failure.reason == reason) return;
    failure.reason = reason;
    print_(reason);
}

void ConnectionReport::Opened(const std::string& url) {
    const auto found = failures_.find(url);
    if (found == failures_.end()) return;
    const int count = found->second.count;
    failures_.erase(found);
    print_(Format("Connected to {0} again, after {1} {2}", url, count, count == 1 ? "failure" : "failures"));
}

}  // namespace platform
