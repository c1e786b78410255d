/*
 * Carries either a value or the reason for a failure as an ordinary return value. The general form
 * keeps one of the two in a variant; the void form needs just a flag and a reason.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// Why an operation failed. Failures travel as values between subsystems, never as throws.
struct Error {
    std::string reason;
};

template <class T>
class Result {
public:
    Result(T value) : data_(std::move(value)) {}
    Result(Error error) : data_(std::move(error)) {}

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Throws std::bad_variant_access on a failed result, so check ok() first.
    T& value() & { return std::get<0>(data_); }
    const T& value() const& { return std::get<0>(data_); }
    T&& value() && { return std::get<0>(std::move(data_)); }
    const std::string& error() const { return std::get<1>(data_).reason; }

private:
    std::variant<T, Error> data_;
};

template <>
class Result<void> {
public:
    Result() = default;
    Result(Error error) : failed_(true), reason_(std::move(error.reason)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    // Empty on success, whereas the general form's error() throws there.
    const std::string& error() const { return reason_; }

private:
    bool failed_ = false;
    std::string reason_;
};

}  // namespace engine
