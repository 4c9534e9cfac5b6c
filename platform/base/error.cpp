/*
 * Logs the exception in flight under its short type name, rethrowing it to find out what it is.
 */
#include "platform/base/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/format.h"
#include "platform/base/log.h"

namespace platform {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search starts at the first '<', so scopes inside template arguments do not count:
    // a::Box<b::Item> becomes Box<b::Item>.
    const size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void LogCurrentException(std::string_view where) noexcept {
    try {
        // Outside a catch block this would end the program, as there is nothing to rethrow.
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogKind::Exception, Format("{0}: {1}", TypeName(typeid(error)), error.what()), where);
    } catch (...) {
        Log::Write(LogKind::Exception, "Unknown exception", where);
    }
}

}  // namespace platform
