#pragma once
// The system's reasons as error codes, for the file code.

#include <cerrno>
#include <system_error>

namespace platform {

// The reason the last system call that failed gave.
inline std::error_code lastError() { return {errno, std::generic_category()}; }

inline std::error_code errorOf(std::errc code) { return std::make_error_code(code); }

}  // namespace platform
