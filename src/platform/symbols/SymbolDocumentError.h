#pragma once
// A symbol document that cannot be used: names the document, the line and the problem.
#include <string>

#include "common/errors/ContractErrors.h"

namespace boltreef::platform::symbols {

class SymbolDocumentError : public common::errors::GameError {
public:
    SymbolDocumentError(const std::string& document, int line, const std::string& problem)
        : GameError("Bad symbol document " + document + ", line " + std::to_string(line) + ": " + problem),
          document_(document), line_(line), problem_(problem) {}

    const std::string& document() const { return document_; }
    int line() const { return line_; }
    const std::string& problem() const { return problem_; }

private:
    std::string document_;
    int line_;
    std::string problem_;
};

}  // namespace boltreef::platform::symbols
