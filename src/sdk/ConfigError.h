#pragma once

#include <stdexcept>

namespace sdk {

/// Thrown by a configuration read that the platform cannot answer.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sdk
