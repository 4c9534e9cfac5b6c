// Failures are exceptions, caught at the edges: the frame loop, a dispatcher with several listeners, the socket.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

// The message names what was missing or wrong.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value or an object was not of the type asked for.
class CastError : public Error {
public:
    using Error::Error;
};

// A class's name without its namespace, as in "UIMgr".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

// Logs the exception in flight; call it only inside a catch block.
void LogCurrentException(std::string_view where) noexcept;

// Runs `work`; an exception is logged under `where` and goes no further. Returns whether `work` finished.
template <class Work>
bool Guarded(std::string_view where, Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (...) {
        LogCurrentException(where);
        return false;
    }
}

}  // namespace platform
