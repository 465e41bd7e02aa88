#pragma once
// The module's failures are exceptions of this kind, carrying a UTF-16 message.
#include <exception>
#include <string>

class ModuleError : public std::exception {
public:
    explicit ModuleError(std::wstring message);
    const std::wstring& Message() const { return message_; }
    const char* what() const noexcept override { return ansi_.c_str(); }

private:
    std::wstring message_;
    std::string ansi_;
};

// The message of the exception being handled; call it only inside a catch.
std::wstring CurrentExceptionMessage();
