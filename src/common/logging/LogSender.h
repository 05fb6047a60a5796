#pragma once
#include <string>
#include <string_view>

namespace boltreef::common::logging {

// Who a logger speaks for: a class (by its qualified C++ name) or a plain text.
class LogSender {
public:
    // `qualifiedName` as written in C++ ("boltreef::game::location::LocationBuilder").
    static LogSender ofClass(std::string_view qualifiedName);
    static LogSender ofText(std::string_view text);

    // Registry name: the qualified name with "." between namespaces, or the text.
    const std::string& name() const { return name_; }
    // Text shown in log lines: the class's short name, or the text.
    const std::string& displayName() const { return displayName_; }
    bool isClass() const { return isClass_; }

private:
    LogSender(std::string name, std::string displayName, bool isClass)
        : name_(std::move(name)), displayName_(std::move(displayName)), isClass_(isClass) {}
    std::string name_;
    std::string displayName_;
    bool isClass_;
};

// "a::b::C" -> "a.b.C"; any "::" becomes ".".
std::string dottedName(std::string_view qualifiedName);

}  // namespace boltreef::common::logging
